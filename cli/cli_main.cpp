// tarvel-cli: builds a skin from the command line, the same build the main window runs.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "messages/Language.h"

int main(int argc, char** argv) {
  // Messages and help in the locale's language (English or Chinese); --lang overrides it.
  tarvel::UseInterfaceLanguage(tarvel::LanguageFromEnvironment());
  // The words are bytes and stay so: paths are used exactly as given.
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tarvel::RunCli(args, std::cout, std::cerr);
}
