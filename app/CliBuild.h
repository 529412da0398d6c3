// The command-line front end: parses the arguments of `tarvel-cli build`, prepares a
// workbench as the main window does at start-up, runs one build and maps its outcome to an
// exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarvel {

// Exit statuses of tarvel-cli.
enum CliStatus : int {
  kExitOk = 0,
  kExitFailed = 1,      // any other build failure
  kExitUsage = 2,       // bad arguments or an unreadable picture
  kExitTooSmall = 3,    // the picture does not fill the frame
};

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvel
