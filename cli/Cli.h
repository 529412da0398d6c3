// The command-line front end tarvel-cli: takes out the language choice, then hands the
// remaining words to the command they name (build, preview, lint), or prints the help or the
// version.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "messages/Translate.h"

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

// The help of every command, in the interface language.
std::string CliHelp();

int RunCli(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err);

}  // namespace tarvel
