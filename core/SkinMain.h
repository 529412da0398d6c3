// Positioning of the picture under the frame, the main background, and the build driver.
#pragma once

#include <filesystem>
#include <string>

namespace tarvel {

class Workbench;

// The composition part of the main window's start-up: the templates onto their canvases,
// shuffle/repeat style 1 and the flat position bar selected. Tolerant like the start-up: a
// template that cannot be loaded leaves its canvas, and those loaded after it, empty.
void PrepareTemplatesAndOptions(Workbench& bench);

// Places the frame, the picture and the two scroll bars after a picture has been set on
// Picture2, and puts both scroll values back to 0. Throws BuildError(kErrOverflow) when a
// scroll maximum does not fit 16 bits.
void LayoutSource(Workbench& bench);

// A scroll handler: moves Picture2 to mirror the scroll values.
void ScrollMoved(Workbench& bench);

// Cuts the 275 x 116 main background out of the picture at the crop offset onto Picture3,
// bevels it and commits it.
void DrawMainBackground(Workbench& bench);

// Result of a build, for callers that need more than the messages shown.
struct BuildOutcome {
  enum class Kind { Built, TooSmall, Failed } kind = Kind::Failed;
  int code = 0;                    // the failure code, 0 when built or refused as too small
  std::filesystem::path folder;    // the skin folder when built
};

// The message texts of the build.
namespace msg {
inline constexpr const char* kTooSmall = "您调入的图片太小，图片尺寸必须大于275*330像素！";
inline constexpr const char* kLocateSkins = "请先定位Winamp的皮肤目录！";
inline constexpr const char* kEnterName = "请输入皮肤名称！";
inline constexpr const char* kSaved = "保存皮肤成功！";
inline constexpr const char* kErrorTitle = "错误";
std::string FolderExists(const std::string& folder);
std::string BuildFailed(int code);
std::string BadFolderName(const std::string& folder);
std::string ArchiveFailed(const std::string& file, const std::string& reason);
}  // namespace msg

}  // namespace tarvel
