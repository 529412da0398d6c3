// tarvel-cli: builds a skin from the command line, the same build the main window runs.
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "core/Language.h"

int main(int argc, char** argv) {
  // The command line never needs a display; text is rendered on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's own start-up notes (such as a missing runtime folder) are not for the user.
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) qputenv("QT_LOGGING_RULES", "default.warning=false");
  QGuiApplication app(argc, argv);
  // Messages and help in the locale's language (English or Chinese); --lang overrides it.
  tarvel::UseInterfaceLanguage(tarvel::LanguageFromEnvironment());
  std::vector<std::string> args(argv + 1, argv + argc);
  return tarvel::RunCli(args, std::cout, std::cerr);
}
