/*
 * Sets up and draws the skin's main window on the Workbench canvases. Picture2 holds the source
 * picture and scrolls inside the frame Picture1, and the scroll values pick the 275 x 116 crop
 * that DrawMainBackground copies onto Picture3 and bevels. LayoutSource must run after a picture
 * is set and resets the crop to (0, 0); the msg functions only build message texts.
 */
#include "core/SkinMain.h"

#include "core/Errors.h"
#include "core/Shade.h"
#include "core/Templates.h"
#include "core/Workbench.h"

namespace tarvel {

namespace {

// The viewport frame: outer 281 x 350 at (18, 64) of the main window.
constexpr int kFrameLeft = 18;
constexpr int kFrameTop = 64;
constexpr int kFrameOuterWidth = 277 + 4;
constexpr int kFrameOuterHeight = 346 + 4;

// Throws for a value outside -32768..32767: a picture 40,000 wide gives a maximum of 40,004 - 281
// = 39,723 and is refused.
int To16(int value) {
  if (value < -32768 || value > 32767) throw BuildError(kErrOverflow, "overflow");
  return value;
}

}  // namespace

void PrepareTemplatesAndOptions(Workbench& bench) {
  // Failures of the first two steps are swallowed; SelectOption3 is not guarded, so its errors
  // reach the caller.
  try {
    LoadTemplates(bench);
  } catch (const std::exception&) {
  }
  try {
    bench.SelectOption1();
  } catch (const std::exception&) {
  }
  bench.SelectOption3();
}

void LayoutSource(Workbench& bench) {
  Canvas& frame = bench.Picture1;
  Canvas& picture = bench.Picture2;
  frame.Move(kFrameLeft, kFrameTop);
  picture.Move(0, 0);
  // Outer sizes add 4, as the frame's do. A 400 x 300 picture gives maxima of 123 and -46, so only
  // the horizontal bar shows.
  const int pictureOuterWidth = picture.ScaleWidth() + 4;
  const int pictureOuterHeight = picture.ScaleHeight() + 4;
  bench.HScroll1.Max = To16(pictureOuterWidth - kFrameOuterWidth);
  bench.VScroll1.Max = To16(pictureOuterHeight - kFrameOuterHeight);
  bench.VScroll1.Visible = kFrameOuterHeight < pictureOuterHeight;
  bench.HScroll1.Visible = kFrameOuterWidth < pictureOuterWidth;
  bench.HScroll1.Value = 0;
  bench.VScroll1.Value = 0;
  ScrollMoved(bench);
}

void ScrollMoved(Workbench& bench) {
  bench.Picture2.Move(-bench.HScroll1.Value, -bench.VScroll1.Value);
}

void DrawMainBackground(Workbench& bench) {
  Canvas& main = bench.Picture3;
  const int h = bench.HScroll1.Value;
  const int v = bench.VScroll1.Value;
  // The bevels below shade the pixels just copied, so they must come after this paint, and Commit
  // must come after both.
  main.PaintPicture(bench.Picture2.GetPicture(), 0, 0, 275, 116, h, v);

  struct Frame {
    int x1, y1, x2, y2, delta;
  };
  static constexpr Frame kFrames[] = {
      {0, 0, 274, 115, +64},    // outer edge of the window
      {1, 1, 273, 114, +64},    // inner ring of the same edge
      {110, 25, 265, 34, +64},  // song-title display, raised
      {23, 42, 100, 59, -64},   // visualisation area, sunken
  };
  for (const Frame& f : kFrames) DrawBevel(main, f.x1, f.y1, f.x2, f.y2, f.delta);
  if (bench.Option4) DrawBevel(main, 15, 71, 264, 82, -64);  // the 3-D position-bar groove
  main.Commit();
}

namespace msg {

std::string FolderExists(const std::string& folder) {
  return "已经有一个名为\"" + folder + "\" 的皮肤存在！";
}

std::string BuildFailed(int code) { return "在生成皮肤时产生错误 " + std::to_string(code) + " !"; }

std::string BadFolderName(const std::string& folder) {
  return "皮肤文件夹名称\"" + folder +
         "\"无效：名称不能包含路径分隔符或盘符，也不能是\".\"或\"..\"！";
}

std::string ArchiveFailed(const std::string& file, const std::string& reason) {
  return "无法写入皮肤包\"" + file + "\"：" + reason + "。皮肤没有生成。";
}

}  // namespace msg

}  // namespace tarvel
