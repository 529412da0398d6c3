#include "core/Errors.h"

#include <utility>

#include "core/FolderName.h"
#include "core/Translate.h"

namespace tarvel {

namespace {

std::string Describe(BuildFailure failure, const std::string& subject, const std::string& reason) {
  std::string text;
  switch (failure) {
    case BuildFailure::TooSmall: text = "picture too small"; break;
    case BuildFailure::NoSkinsFolder: text = "no skins folder"; break;
    case BuildFailure::EmptyName: text = "empty folder name"; break;
    case BuildFailure::FolderExists: text = "folder exists"; break;
    case BuildFailure::BadFolderName: text = "bad folder name"; break;
    case BuildFailure::CannotWrite: text = "cannot create or write"; break;
    case BuildFailure::ArchiveFailed: text = "archive failed"; break;
    case BuildFailure::OutOfMemory: text = "out of memory"; break;
    case BuildFailure::Unexpected: text = "unexpected failure"; break;
  }
  if (!subject.empty()) text += ": " + subject;
  if (!reason.empty()) text += ": " + reason;
  return text;
}

}  // namespace

BuildError::BuildError(BuildFailure failure, std::string subject, std::string reason)
    : std::runtime_error(Describe(failure, subject, reason)),
      failure_(failure),
      subject_(std::move(subject)),
      reason_(std::move(reason)) {}

std::string FailureMessage(BuildFailure failure, const std::string& subject, const std::string& reason) {
  switch (failure) {
    case BuildFailure::TooSmall: return msg::TooSmall();
    case BuildFailure::NoSkinsFolder: return msg::LocateSkins();
    case BuildFailure::EmptyName: return msg::EnterName();
    case BuildFailure::FolderExists:
      return reason.empty() ? msg::FolderExists(subject) : msg::FolderExistsInOtherCase(subject, reason);
    case BuildFailure::BadFolderName: return msg::BadFolderName(subject);
    case BuildFailure::CannotWrite: return msg::CannotWrite(subject, reason);
    case BuildFailure::ArchiveFailed: return msg::ArchiveFailed(subject, reason);
    case BuildFailure::OutOfMemory: return msg::OutOfMemory();
    case BuildFailure::Unexpected: break;
  }
  return msg::Unexpected(reason);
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
  return Fill(Translate("Errors", "图片 \"%1\" 只有%2*%3像素。"),
              {file, std::to_string(width), std::to_string(height)}) +
         TooSmall();
}

std::string FolderExists(const std::string& folder) {
  return Fill(Translate("Errors", "已经有一个名为\"%1\" 的皮肤存在！"), {PrintableName(folder)});
}

std::string FolderExistsInOtherCase(const std::string& folder, const std::string& existing) {
  return Fill(Translate("Errors", "已经有一个名为\"%1\"的皮肤，与\"%2\"只是大小写不同：在 Windows 和 macOS 上它们是同一个文件夹。皮肤没有生成。"),
              {PrintableName(existing), PrintableName(folder)});
}

std::string BadFolderName(const std::string& folder) {
  return Fill(Translate("Errors", "皮肤文件夹名称\"%1\"无效：%2！"),
              {PrintableName(folder), FolderNameRuleText(CheckFolderName(folder))});
}

std::string CannotWrite(const std::string& folder, const std::string& reason) {
  return Fill(Translate("Errors", "无法在\"%1\"中创建或写入皮肤：%2。皮肤没有生成。"), {folder, reason});
}

std::string ArchiveFailed(const std::string& file, const std::string& reason) {
  return Fill(Translate("Errors", "无法写入皮肤包\"%1\"：%2。皮肤没有生成。"), {file, reason});
}

std::string Unexpected(const std::string& reason) {
  return Fill(Translate("Errors", "生成皮肤时发生意外错误：%1。皮肤没有生成。"), {reason});
}

}  // namespace msg

}  // namespace tarvel
