#include "app/CliLint.h"

#include <filesystem>

#include "app/CliBuild.h"
#include "skin/Lint.h"

namespace tarvel {

int RunLint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || args[1].empty() || args[1].rfind("--", 0) == 0) {
    err << "tarvel-cli: lint takes one skin folder or .wsz file\n";
    return kExitUsage;
  }
  SkinFileMap files;
  try {
    files = ReadSkinFiles(std::filesystem::path(args[1]));
  } catch (const SkinReadError& e) {
    err << "tarvel-cli: " << e.what() << '\n';
    return kExitUsage;
  }
  const LintReport report = LintSkin(files);
  out << LintTable(report);
  return report.Passed() ? kExitOk : kExitFailed;
}

}  // namespace tarvel
