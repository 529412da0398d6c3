// tarvel-cli lint SKIN_DIR_OR_WSZ: the linter's table on standard output; status 0 when every
// legibility floor holds, 1 when one does not, 2 when the path is not a readable skin.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarvel {

// args[0] is "lint".
int RunLint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvel
