#include "core/Errors.h"

#include <utility>

#include "core/FolderName.h"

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
    case BuildFailure::TooSmall: return msg::kTooSmall;
    case BuildFailure::NoSkinsFolder: return msg::kLocateSkins;
    case BuildFailure::EmptyName: return msg::kEnterName;
    case BuildFailure::FolderExists: return msg::FolderExists(subject);
    case BuildFailure::BadFolderName: return msg::BadFolderName(subject);
    case BuildFailure::CannotWrite: return msg::CannotWrite(subject, reason);
    case BuildFailure::ArchiveFailed: return msg::ArchiveFailed(subject, reason);
    case BuildFailure::OutOfMemory: return msg::kOutOfMemory;
    case BuildFailure::Unexpected: break;
  }
  return msg::Unexpected(reason);
}

namespace msg {

std::string CannotReadPicture(const std::string& file, const std::string& reason) {
  return "无法读取图片文件 \"" + file + "\"：" + reason;
}

std::string PictureTooSmall(const std::string& file, int width, int height) {
  return "图片 \"" + file + "\" 只有" + std::to_string(width) + "*" + std::to_string(height) + "像素。" +
         kTooSmall;
}

std::string FolderExists(const std::string& folder) {
  return "已经有一个名为\"" + PrintableName(folder) + "\" 的皮肤存在！";
}

std::string BadFolderName(const std::string& folder) {
  return "皮肤文件夹名称\"" + PrintableName(folder) + "\"无效：" + FolderNameRuleText(CheckFolderName(folder)) + "！";
}

std::string CannotWrite(const std::string& folder, const std::string& reason) {
  return "无法在\"" + folder + "\"中创建或写入皮肤：" + reason + "。皮肤没有生成。";
}

std::string ArchiveFailed(const std::string& file, const std::string& reason) {
  return "无法写入皮肤包\"" + file + "\"：" + reason + "。皮肤没有生成。";
}

std::string Unexpected(const std::string& reason) {
  return "生成皮肤时发生意外错误：" + reason + "。皮肤没有生成。";
}

}  // namespace msg

}  // namespace tarvel
