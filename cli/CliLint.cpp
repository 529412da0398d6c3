/*
 * Runs the lint command: it reads the single skin path, loads the skin as the player would, lints
 * it with hints taken from the same path, and prints the report's table on standard output.
 * Argument errors and unreadable skins are reported on the error stream with the usage status. A
 * report that does not pass gives the failed status.
 */
#include "cli/CliLint.h"

#include <filesystem>

#include "cli/CliArguments.h"
#include "cli/CliBuild.h"
#include "messages/Messages.h"
#include "messages/Translate.h"
#include "player/Lint.h"
#include "player/PlayerSkin.h"

namespace tarvel {

namespace {

// The help's Chinese source; it is shown through Translate("Cli", kLintHelp).
constexpr const char* kLintHelp = QT_TRANSLATE_NOOP("Cli", R"(用法：
  tarvel-cli lint SKIN_DIR_OR_WSZ

检查一个经典皮肤（文件夹或 .wsz 文件，由 Tarvel 制作或手工制作）能否像播放器那样读取并看清：
播放器需要的文件及其尺寸，以及数字、滚动歌名字体、播放列表文字、均衡器曲线和播放按钮符号的
对比度（WCAG 比值）。打印这些数值的表。

文字和数字达到 4.5:1、符号达到 3:1、正在播放的条目与其他条目分得开时，状态为 0；有一项
达不到时为 1；路径不是可读的皮肤或参数错误时为 2。
)");

}  // namespace

int RunLint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliArguments parsed;
  try {
    // The command word args[0] is dropped before parsing, and no named options are declared.
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()), {}, 1);
  } catch (const CliUsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << Translate("Cli", kLintHelp);
    return kExitUsage;
  }
  if (parsed.help) {
    out << Translate("Cli", kLintHelp);
    return kExitOk;
  }
  // An empty path string counts as missing, the same usage error as no argument at all.
  if (parsed.positional.empty() || parsed.positional[0].empty()) {
    err << "tarvel-cli: " << Translate("Cli", "lint 需要一个皮肤文件夹或 .wsz 文件") << "\n\n" << Translate("Cli", kLintHelp);
    return kExitUsage;
  }
  // One line for a skin that cannot be read: the reason names the path.
  PlayerSkin skin;
  try {
    skin = LoadPlayerSkin(std::filesystem::path(parsed.positional[0]));
  } catch (const SkinReadError& e) {
    err << "tarvel-cli: " << MessageOf(e) << '\n';
    return kExitUsage;
  }
  // The hints come from the path itself, apart from the skin already loaded from it.
  const LintReport report = LintSkin(skin, SkinHintsAt(std::filesystem::path(parsed.positional[0])));
  out << LintTable(report);
  // The table is printed whether or not the report passes; only the status differs.
  return report.Passed() ? kExitOk : kExitFailed;
}

}  // namespace tarvel
