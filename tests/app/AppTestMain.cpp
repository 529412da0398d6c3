// Widget tests of the desktop tool on Qt's offscreen platform. The home folder is a fresh
// temporary folder and QStandardPaths runs in test mode, so no test touches the user's own
// settings or configuration.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/Application.h"
#include "tests/app/AppTests.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  // The tests read the Chinese texts, whatever the locale of the machine they run on.
  tarvel::ConfigureApplication(app, QStringLiteral("zh"));
  int failed = 0;
  for (QObject* test : tarvel::test::AppTests()) {
    failed += QTest::qExec(test, argc, argv) != 0 ? 1 : 0;
    delete test;
  }
  return failed;
}
