/*
 * Runs the lint command. It takes one path after the command word, reads the skin's files from
 * that folder or .wsz archive, measures them with LintSkin and prints the report as a table. The
 * report's pass or fail gives status 0 or 1; bad arguments or an unreadable skin give 2.
 */
#include "app/CliLint.h"

#include <filesystem>

#include "app/CliArguments.h"
#include "app/CliBuild.h"
#include "skin/Lint.h"

namespace tarvel {

namespace {

constexpr const char* kLintHelp = R"(Usage:
  tarvel-cli lint SKIN_DIR_OR_WSZ

Checks whether a classic skin, a folder or a .wsz file made by Tarvel or by hand, can be read
as players read it: the files players need and their sizes, and the contrast (WCAG ratio) of
its digits, song-title font, playlist text, equalizer curve and transport-button symbols.
Prints a table of the figures.

The status is 0 when text and digits reach 4.5:1, symbols 3:1 and the playing entry stands
apart from the others, 1 when one of these floors does not hold, 2 when the path is not a
readable skin or the arguments are wrong.
)";

}  // namespace

int RunLint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CliArguments parsed;
  try {
    // args[0] is the command word and is skipped. No named options are declared, so the path
    // arrives as a positional argument.
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()), {}, 1);
  } catch (const CliUsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << kLintHelp;
    return kExitUsage;
  }
  if (parsed.help) {
    out << kLintHelp;
    return kExitOk;
  }
  // An empty path string counts as no path.
  if (parsed.positional.empty() || parsed.positional[0].empty()) {
    err << "tarvel-cli: lint takes one skin folder or .wsz file\n\n" << kLintHelp;
    return kExitUsage;
  }
  SkinFileMap files;
  try {
    files = ReadSkinFiles(std::filesystem::path(parsed.positional[0]));
  } catch (const SkinReadError& e) {
    err << "tarvel-cli: " << e.what() << '\n';
    return kExitUsage;
  }
  const LintReport report = LintSkin(files);
  out << LintTable(report);
  return report.Passed() ? kExitOk : kExitFailed;
}

}  // namespace tarvel
