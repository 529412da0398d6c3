// The build command of tarvel-cli: parses the arguments of `tarvel-cli build`, assembles one
// skin request, runs one build and maps its outcome to an exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "core/Errors.h"

namespace tarvel {

// The exit status of a failed build.
int ExitStatusOf(BuildFailure failure);

// `tarvel-cli build ...`: args[0] is the command word.
int RunBuildCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvel
