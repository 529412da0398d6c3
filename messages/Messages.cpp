/*
 * Turns the typed failures of picture reading, building, skin reading and output checks into text
 * in the interface language, each text passed through Translate and, where it carries details,
 * through Fill. FailureText sends any exception to the matching MessageOf. MessageOf for a build
 * error goes through FailureMessage, which picks a msg:: text for each failure, and BuildMessage
 * wraps that text in a message box with an icon and a title. An enum value that no switch names
 * falls back to the exception's own what() text, to the unexpected-error text or to an empty
 * string.
 */
#include "messages/Messages.h"

#include "messages/Translate.h"

namespace tarvel {

namespace {

// The failure's i-th number as text; empty where a failure was raised without it.
std::string Number(const std::vector<long long>& numbers, std::size_t i) {
  // A missing number fills its placeholder with nothing rather than failing, so TooLarge raised
  // with one number shows "1200 x " with nothing after the x.
  return i < numbers.size() ? std::to_string(numbers[i]) : std::string();
}

}  // namespace

std::string PictureFailureReason(const PictureError& e) {
  const std::vector<long long>& n = e.Numbers();
  switch (e.Failure()) {
    case PictureFailure::Missing: return Translate("Picture", "文件不存在");
    case PictureFailure::CannotOpen: return Fill(Translate("Picture", "无法打开文件（%1）"), {e.Detail()});
    case PictureFailure::Empty: return Translate("Picture", "文件为空");
    case PictureFailure::UnknownFormat: return Translate("Picture", "不是支持的图片格式（BMP、JPEG、PNG、WebP、GIF、TIFF）");
    case PictureFailure::ZeroSize: return Translate("Picture", "图片尺寸为零");
    // The first two numbers fill %1 and %2 in the order the text sets them, width x height.
    case PictureFailure::TooLarge: return Fill(Translate("Picture", "图片尺寸过大（%1 x %2）"), {Number(n, 0), Number(n, 1)});
    case PictureFailure::TooFewBytes:
      // Three numbers: the file's byte count, then the width and height its header declares. For
      // example, 500 bytes against a declared 100 x 100 pixels.
      return Fill(Translate("Picture", "文件已截断或已损坏（%1 字节容不下文件头声明的 %2 x %3 像素）"),
                  {Number(n, 0), Number(n, 1), Number(n, 2)});
    case PictureFailure::Truncated: return Translate("Picture", "文件已截断");
    case PictureFailure::Damaged: return Translate("Picture", "文件已损坏");
    case PictureFailure::DamagedData: return Fill(Translate("Picture", "文件已截断或已损坏（%1）"), {e.Detail()});
    case PictureFailure::BmpHeader: return Translate("Picture", "不支持的BMP文件头");
    case PictureFailure::BmpBitDepth: return Fill(Translate("Picture", "不支持的BMP位深度 %1"), {Number(n, 0)});
    case PictureFailure::BmpCompression: return Translate("Picture", "不支持的BMP压缩方式");
    case PictureFailure::BmpRunsShort: return Translate("Picture", "文件已截断或已损坏（压缩数据没有画满图片）");
    case PictureFailure::GifNoWholeFirstFrame: return Translate("Picture", "文件已截断或已损坏（GIF没有完整的第一帧）");
    case PictureFailure::GifFirstFrameUnderHalf: return Translate("Picture", "文件已损坏（GIF的第一帧不到画面的一半）");
    case PictureFailure::JpegTooManyScans:
      return Fill(Translate("Picture", "文件已损坏（渐进式JPEG的扫描超过 %1 次）"), {Number(n, 0)});
    case PictureFailure::JpegScanWork: return Translate("Picture", "文件已损坏（渐进式JPEG的扫描次数与图片尺寸不相称）");
  }
  // Reached only for a value outside the listed enumerators.
  return e.what();
}

std::string MessageOf(const PictureError& e) { return msg::CannotReadPicture(e.File(), PictureFailureReason(e)); }

// subject is the folder or file the message names, and reason fills its detail where the text has
// one.
std::string FailureMessage(BuildFailure failure, const std::string& subject, const std::string& reason) {
  switch (failure) {
    case BuildFailure::TooSmall: return msg::TooSmall();
    case BuildFailure::NoSkinsFolder: return msg::LocateSkins();
    case BuildFailure::EmptyName: return msg::EnterName();
    case BuildFailure::FolderExists:
      // A non-empty reason here is the name of the existing folder that differs only in case, not
      // a sentence.
      return reason.empty() ? msg::FolderExists(subject) : msg::FolderExistsInOtherCase(subject, reason);
    case BuildFailure::BadFolderName: return msg::BadFolderName(subject);
    case BuildFailure::CannotWrite: return msg::CannotWrite(subject, reason);
    case BuildFailure::ArchiveFailed: return msg::ArchiveFailed(subject, reason);
    case BuildFailure::OutOfMemory: return msg::OutOfMemory();
    // Unexpected, and any value not listed above, ends below with reason as the detail.
    case BuildFailure::Unexpected: break;
  }
  return msg::Unexpected(reason);
}

std::string MessageOf(const BuildError& e) {
  // An unexpected failure that wraps another exception reports that exception's text through
  // FailureText, so a wrapped picture error reads as its picture message. An inner value that is
  // not a std::exception is dropped, and the failure is worded as usual below.
  if (e.Failure() == BuildFailure::Unexpected && e.Inner()) {
    try {
      // Rethrowing is the only way to reach the stored exception's type.
      std::rethrow_exception(e.Inner());
    } catch (const std::exception& inner) {
      return msg::Unexpected(FailureText(inner));
    } catch (...) {
    }
  }
  // A known cause replaces the stored reason with its own translated sentence. For
  // ArchiveInsideSkinFolder, that sentence says the archive cannot be placed inside the skin
  // folder.
  switch (e.Cause()) {
    case BuildCause::ArchiveInsideSkinFolder:
      return FailureMessage(e.Failure(), e.Subject(), Translate("Errors", "皮肤包不能放在皮肤文件夹里面"));
    case BuildCause::None: break;
  }
  return FailureMessage(e.Failure(), e.Subject(), e.Reason());
}

Message BuildMessage(const BuildError& e) {
  // The five failures listed first get a warning icon and an empty title. Every other value,
  // OutOfMemory and Unexpected included, takes the default branch as an error.
  switch (e.Failure()) {
    case BuildFailure::TooSmall:
    case BuildFailure::NoSkinsFolder:
    case BuildFailure::EmptyName:
    case BuildFailure::FolderExists:
    case BuildFailure::BadFolderName:
      return {MessageOf(e), MessageIcon::Warning, ""};
    default:
      return {MessageOf(e), MessageIcon::Error, msg::ErrorTitle()};
  }
}

std::string MessageOf(const SkinReadError& e) {
  const std::string& path = e.Path();
  switch (e.Failure()) {
    case SkinReadFailure::NotASkin: return Fill(Translate("SkinFiles", "%1 既不是皮肤文件夹，也不是 .wsz 文件"), {path});
    case SkinReadFailure::NotZip: return Fill(Translate("SkinFiles", "%1 不是 zip 压缩包（.wsz）"), {path});
    case SkinReadFailure::CannotReadFolder: return Fill(Translate("SkinFiles", "无法读取文件夹 %1：%2"), {path, e.Reason()});
    case SkinReadFailure::CannotReadFile: return Fill(Translate("SkinFiles", "无法读取 %1：%2"), {path, e.Reason()});
    case SkinReadFailure::CannotReadArchive: return Fill(Translate("SkinFiles", "无法读取压缩包 %1：%2"), {path, e.Reason()});
    case SkinReadFailure::TooLarge:
      // The limit is in bytes, and shifting by 20 gives whole MiB rounded down: 100 MiB plus one
      // byte shows as 100.
      return Fill(Translate("SkinFiles", "%1：皮肤文件合计超过 %2 MiB"), {path, std::to_string(e.Limit() >> 20)});
    case SkinReadFailure::NoReadableSheet:
      return Fill(Translate("SkinFiles", "%1 不是可读的皮肤：没有能读取的皮肤位图"), {path});
  }
  return e.what();
}

std::string MessageOf(const OutputRefused& e) {
  switch (e.Refusal()) {
    case OutputRefusal::SymbolicLink: return Translate("OutputFile", "是一个符号链接，不会经由它写入");
    case OutputRefusal::Folder: return Translate("OutputFile", "是一个文件夹，不是文件");
    case OutputRefusal::NotRegular: return Translate("OutputFile", "不是普通文件（管道、设备或套接字）");
    case OutputRefusal::ReadThisRun: return Translate("OutputFile", "是这次读取的文件，不会被替换");
    case OutputRefusal::OtherOutput: return Translate("OutputFile", "这次运行的另一个输出文件也是它");
    case OutputRefusal::InsideSkin: return Translate("OutputFile", "在正在生成的皮肤文件夹里面");
    case OutputRefusal::InsideRead: return Translate("OutputFile", "在这次读取的皮肤里面");
    case OutputRefusal::NotAFileName: return Translate("OutputFile", "不是文件名");
  }
  return e.what();
}

std::string FolderNameRuleText(FolderNameRule rule) {
  switch (rule) {
    case FolderNameRule::Valid: return {};
    case FolderNameRule::PathComponent: return Translate("FolderName", "名称不能包含路径分隔符或盘符，也不能是\".\"或\"..\"");
    case FolderNameRule::ReservedName:
      return Translate("FolderName", "名称不能是Windows保留的设备名（CON、PRN、AUX、NUL、COM1至COM9、LPT1至LPT9，带或不带扩展名）");
    case FolderNameRule::ForbiddenCharacter: return Translate("FolderName", "名称不能包含字符 < > : \" | ? *");
    case FolderNameRule::ControlCharacter: return Translate("FolderName", "名称不能包含控制字符（如换行或制表符）");
    case FolderNameRule::TrailingDotOrSpace: return Translate("FolderName", "名称不能以点或空格结尾");
    case FolderNameRule::InvalidUtf8: return Translate("FolderName", "名称不是有效的UTF-8文本");
    case FolderNameRule::TooLong: return Translate("FolderName", "名称不能超过255字节");
  }
  return {};
}

std::string FailureText(const std::exception& e) {
  // Tried in this order with dynamic_cast. An exception of none of these types, such as
  // std::bad_alloc, gives its own what().
  if (const auto* picture = dynamic_cast<const PictureError*>(&e)) return MessageOf(*picture);
  if (const auto* build = dynamic_cast<const BuildError*>(&e)) return MessageOf(*build);
  if (const auto* skin = dynamic_cast<const SkinReadError*>(&e)) return MessageOf(*skin);
  if (const auto* output = dynamic_cast<const OutputRefused*>(&e)) return MessageOf(*output);
  return e.what();
}

namespace msg {

std::string TooSmall() { return Translate("Errors", "您调入的图片太小，图片尺寸必须大于277*346像素！"); }
std::string LocateSkins() { return Translate("Errors", "请先定位播放器的皮肤目录！"); }
std::string EnterName() { return Translate("Errors", "请输入皮肤名称！"); }
std::string Saved() { return Translate("Errors", "保存皮肤成功！"); }
std::string ErrorTitle() { return Translate("Errors", "错误"); }
std::string OutOfMemory() { return Translate("Errors", "内存不足，皮肤没有生成。"); }

std::string CannotReadPicture(const std::string& file, const std::string& reason) {
  return Fill(Translate("Errors", "无法读取图片文件 \"%1\"：%2"), {file, reason});
}

std::string PictureTooSmall(const std::string& file, int width, int height) {
  // The file's own size comes first, then the general TooSmall sentence is appended: a 200 x 150
  // picture gets its size sentence followed by the required minimum.
  return Fill(Translate("Errors", "图片 \"%1\" 只有%2*%3像素。"),
              {file, std::to_string(width), std::to_string(height)}) +
         TooSmall();
}

std::string FolderExists(const std::string& folder) {
  // Folder names go through PrintableName in the three folder-name messages. CannotWrite and
  // ArchiveFailed insert their subject as given.
  return Fill(Translate("Errors", "已经有一个名为\"%1\" 的皮肤存在！"), {PrintableName(folder)});
}

std::string FolderExistsInOtherCase(const std::string& folder, const std::string& existing) {
  // The arguments are swapped relative to the parameters: %1 is the existing skin's name and %2
  // the one asked for.
  return Fill(Translate("Errors", "已经有一个名为\"%1\"的皮肤，与\"%2\"只是大小写不同：在 Windows 和 macOS 上它们是同一个文件夹。皮肤没有生成。"),
              {PrintableName(existing), PrintableName(folder)});
}

std::string BadFolderName(const std::string& folder) {
  // The rule text is recomputed from the name by CheckFolderName. For a name that passes the
  // check, the reason part comes out empty.
  return Fill(Translate("Errors", "皮肤文件夹名称\"%1\"无效：%2！"),
              {PrintableName(folder), FolderNameRuleText(CheckFolderName(folder))});
}

std::string CannotWrite(const std::string& folder, const std::string& reason) {
  return Fill(Translate("Errors", "无法在\"%1\"中创建或写入皮肤：%2。皮肤没有生成。"), {folder, reason});
}

std::string ArchiveFailed(const std::string& file, const std::string& reason) {
  return Fill(Translate("Errors", "无法写入皮肤包\"%1\"：%2。皮肤没有生成。"), {file, reason});
}

// Serves both BuildFailure::Unexpected and the text of a wrapped exception.
std::string Unexpected(const std::string& reason) {
  return Fill(Translate("Errors", "生成皮肤时发生意外错误：%1。皮肤没有生成。"), {reason});
}

}  // namespace msg

}  // namespace tarvel
