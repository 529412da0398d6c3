// The command-line front end: parses the arguments of `tarvel-cli build`, assembles one skin
// request, runs one build and maps its outcome to an exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/Errors.h"

namespace tarvel {

// Exit statuses of tarvel-cli.
enum CliStatus : int {
  kExitOk = 0,
  kExitFailed = 1,      // any other build failure
  kExitUsage = 2,       // bad arguments or an unreadable picture
  kExitTooSmall = 3,    // the picture does not fill the frame
  kExitFolderTaken = 75,    // the folder exists, or the name is empty
  kExitNoSkinsFolder = 76,  // the skins folder does not exist
};

// The exit status of a failed build.
int ExitStatusOf(BuildFailure failure);

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvel
