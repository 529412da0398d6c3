// tarvel-cli: builds a skin from the command line, the same build the main window runs.
#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Cli.h"
#include "core/Language.h"

namespace {

// Qt's platform start-up makes the user's runtime folder (/tmp/runtime-<user>) when
// XDG_RUNTIME_DIR is not set, and leaves it behind. The command line writes nothing but what
// it is asked to, so it gives Qt a private folder of its own instead and removes it at exit.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    std::error_code ec;
    const std::string pattern = (std::filesystem::temp_directory_path(ec) / "tarvel-cli-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (ec || ::mkdtemp(name.data()) == nullptr) return;  // Qt then falls back to its own
    folder_ = name.data();
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder_));
  }
  ~PrivateRuntimeFolder() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
  // The command line never needs a display; text is rendered on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRuntimeFolder runtime;  // outlives the application object
  // Qt's own notes (a missing runtime folder, and the warnings the picture libraries pass on
  // while decoding, such as "libpng warning: iCCP: too short") are not for the user: every
  // message of this program is written by the program itself, with the reason a picture
  // cannot be read where there is one.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  QGuiApplication app(argc, argv);
  // Messages and help in the locale's language (English or Chinese); --lang overrides it.
  tarvel::UseInterfaceLanguage(tarvel::LanguageFromEnvironment());
  std::vector<std::string> args(argv + 1, argv + argc);
  return tarvel::RunCli(args, std::cout, std::cerr);
}
