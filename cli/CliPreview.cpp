/*
 * Runs the preview command. ParsePreview turns the words into PreviewOptions. RunPreviewCli then
 * checks the output path against the skin with CheckOutputFile, loads the skin, renders it with
 * the chosen shade, focus and scale, and SavePng encodes and writes the PNG. WritePlayerPreview
 * does the same render and save for paths given in code, leaving focus unset, and reports failure
 * by exception rather than by status.
 */
#include "cli/CliPreview.h"

#include <span>
#include <stdexcept>

#include "cli/Cli.h"
#include "cli/CliArguments.h"
#include "core/OutputFile.h"
#include "core/PngWrite.h"
#include "messages/Messages.h"
#include "messages/Translate.h"
#include "player/PlayerRender.h"
#include "player/PlayerSkin.h"

namespace tarvel {

namespace {

// The help's Chinese source; it is shown through Translate("Cli", kPreviewHelp).
constexpr const char* kPreviewHelp = QT_TRANSLATE_NOOP("Cli", R"(用法：
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]

从文件夹或 .wsz 压缩包中的皮肤画出经典播放器的主窗口、均衡器和播放列表编辑器，像播放器
那样上下排列，存为 PNG 图片。皮肤缺少的位图用 Tarvel 的灰色替代位图画出，就像播放器用
默认皮肤补上缺少的文件。

  --out FILE.png   要写入的图片（已存在的普通文件会被替换；不写入链接、管道、
                   皮肤本身或皮肤文件夹里面）
  --scale 1|2      每个像素画一次或放大一倍（默认 1）
  --shade          三个窗口都画成收起（shade）模式
  --focus WINDOW   标题栏画成活动状态的窗口（默认 main）

图片写好时状态为 0，参数错误或皮肤无法读取时为 2，图片写不成时为 1。
)");

// Defaults match the help: scale 1, not shaded, main window focused; skin and out stay empty until
// parsing fills them.
struct PreviewOptions {
  std::string skin;
  std::string out;
  int scale = 1;
  bool shade = false;
  PlayerWindow focus = PlayerWindow::Main;
  bool help = false;
};

// ParsePreview turns CliUsageError into this type too, so RunPreviewCli catches one type for every
// argument error.
struct PreviewUsageError {
  std::string text;
};

PreviewOptions ParsePreview(const std::vector<std::string>& args) {
  CliArguments parsed;
  try {
    // out, scale and focus take a value; shade is a flag, declared with nullptr for its value name
    // and read with Has.
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()),
                               {{"out", "FILE.png"}, {"scale", "1|2"}, {"focus", "WINDOW"}, {"shade", nullptr}}, 1);
  } catch (const CliUsageError& e) {
    throw PreviewUsageError{e.text};
  }
  PreviewOptions o;
  o.help = parsed.help;
  // With help set, nothing else is checked, so help with no skin and no --out still succeeds.
  if (o.help) return o;
  o.shade = parsed.Has("shade");
  if (const auto value = parsed.Value("out")) {
    if (value->empty()) throw PreviewUsageError{Translate("Cli", "--out 需要一个文件名")};
    o.out = *value;
  }
  if (const auto value = parsed.Value("focus")) {
    // Names must match exactly, so "Main" or "EQ" is refused.
    if (*value == "main") o.focus = PlayerWindow::Main;
    else if (*value == "equalizer") o.focus = PlayerWindow::Equalizer;
    else if (*value == "playlist") o.focus = PlayerWindow::Playlist;
    else throw PreviewUsageError{Translate("Cli", "--focus 的值只能是 main、equalizer 或 playlist")};
  }
  if (const auto value = parsed.Value("scale")) {
    // Only the exact strings pass, so "02" or "2.0" is refused before being mapped to 1 or 2.
    if (*value != "1" && *value != "2") throw PreviewUsageError{Translate("Cli", "--scale 的值只能是 1 或 2")};
    o.scale = *value == "1" ? 1 : 2;
  }
  if (parsed.positional.empty() || parsed.positional[0].empty()) {
    throw PreviewUsageError{Translate("Cli", "需要一个皮肤文件夹或 .wsz 压缩包")};
  }
  o.skin = parsed.positional[0];
  // This is checked after the skin path, so when both are missing the skin error is the one
  // reported.
  if (o.out.empty()) throw PreviewUsageError{Translate("Cli", "缺少 --out")};
  return o;
}

// Encodes the picture as PNG and puts it in place by rename (see ReplaceFile).
void SavePng(const Picture& picture, const std::filesystem::path& file, const OutputGuard& guard) {
  try {
    const std::vector<unsigned char> png = EncodePng(picture);
    ReplaceFile(file, std::span(png.data(), png.size()), guard);
  } catch (const std::exception& e) {
    // Any failure, in encoding or in writing, is rethrown as runtime_error, and its text names the
    // file that could not be written.
    throw std::runtime_error(Fill(Translate("Cli", "无法写入 %1"), {file.string()}) + ": " + FailureText(e));
  }
}

}  // namespace

void WritePlayerPreview(const std::filesystem::path& folderOrArchive, const std::filesystem::path& file, int scale,
                        bool shade) {
  PlayerState state;
  // Only shade is set here; focus keeps PlayerState's own value, unlike in RunPreviewCli.
  state.shade = shade;
  // Never into the skin drawn, which for a build is the skin it has just made.
  SavePng(*RenderPlayer(LoadPlayerSkin(folderOrArchive), state, scale), file, OutputGuard{{folderOrArchive}, {}, {}});
}

int RunPreviewCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PreviewOptions o;
  try {
    o = ParsePreview(args);
  } catch (const PreviewUsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << Translate("Cli", kPreviewHelp);
    return 2;
  }
  if (o.help) {
    out << Translate("Cli", kPreviewHelp);
    return 0;
  }
  try {
    // The picture is never written over the skin it is drawn from, nor into its folder.
    CheckOutputFile(o.out, OutputGuard{{o.skin}, {}, {}});
  } catch (const OutputRefused& e) {
    err << "tarvel-cli: --out " << o.out << ": " << MessageOf(e) << '\n';
    // The output path is checked before the skin is loaded, so a refused --out gives status 1 even
    // when the skin is unreadable.
    return 1;
  }
  PlayerSkin skin;
  try {
    skin = LoadPlayerSkin(o.skin);
  } catch (const std::exception& e) {
    // The reason names the skin's path already.
    err << "tarvel-cli: " << FailureText(e) << '\n';
    // Any exception while loading counts as an unreadable skin.
    return 2;
  }
  PlayerState state;
  state.shade = o.shade;
  state.focused = o.focus;
  try {
    // The same guard is handed to the write, so the path is checked again when the file is put in
    // place.
    SavePng(*RenderPlayer(skin, state, o.scale), o.out, OutputGuard{{o.skin}, {}, {}});
  } catch (const std::exception& e) {
    err << "tarvel-cli: " << e.what() << '\n';
    return 1;
  }
  // The output path is echoed only after the file has been written.
  out << o.out << '\n';
  return 0;
}

}  // namespace tarvel
