#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "app/Application.h"
#include "app/LinkBox.h"
#include "app/Links.h"
#include "app/PictureZoom.h"
#include "tests/app/AppTests.h"

namespace tarvel::test {

std::vector<QObject*> AppTests() {
  return {NewMainWindowTest(), NewBuildTest(), NewLocatorTest(), NewLinksTest(), NewAppArtTest(),
          NewSkinnedWindowsTest(), NewPlayerPreviewTest(), NewPictureInputTest(), NewLanguageTest(), NewLayoutTest(),
          NewPictureZoomTest(), NewDesktopConventionsTest()};
}

LinkBox* Link(const QWidget& window, int n) {
  return Find<LinkBox>(window, qPrintable(QStringLiteral("link%1").arg(n)));
}

QWidget* VisibleWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name && w->isVisible()) return w;
  }
  return nullptr;
}

void ClickButton(QWidget* skinnableButton) {
  QTest::mouseClick(skinnableButton->findChild<QWidget*>(QStringLiteral("captionText")), Qt::LeftButton);
}

void RecordingPresenter::Show(QWidget*, const Message& message) {
  // The visibility of progressWindow is taken when the message arrives, so tests can tell messages
  // shown during a build from those after it.
  shown.push_back({message, VisibleWindow(QStringLiteral("progressWindow")) != nullptr});
}

namespace {

// The per-user skinsdoc.skn (in the test mode's configuration folder) is read first: each
// test starts without one.
void RemoveUserSkinsDoc() {
  QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/skinsdoc.skn"));
}

}  // namespace

// previousHome_ is read in the initialiser list, before the body overwrites HOME.
Seams::Seams() : previousHome_(qgetenv("HOME")) {
  qputenv("HOME", QByteArray::fromStdString(home_.Path().string()));
  SetProgramFolder(QString::fromStdString(program_.Path().string()));
  SetMessagePresenter(&presenter);
  SetOpenFileDialog([this](QWidget*, const QString& filter, const QString& folder) {
    dialogFilters << filter;
    dialogFolders << folder;
    return nextOpenFile;
  });
  SetShellOpen([this](const QString& target) { opened << target; });
  SetQuestionDialog([this](QWidget*, const QString& text, const QStringList& answers) {
    questions << text;
    // With no scripted answer left, the last offered answer's index is returned.
    return nextAnswers.isEmpty() ? static_cast<int>(answers.size()) - 1 : nextAnswers.takeFirst();
  });
  SetSaveFileDialog([this](QWidget*, const QString&, const QString& suggested) {
    saveSuggestions << suggested;
    return nextSaveFile;
  });
  // Settings and the per-user skinsdoc.skn are cleared both here and in the destructor, so no test
  // sees values stored by another.
  QSettings().clear();
  RemoveUserSkinsDoc();
}

Seams::~Seams() {
  QSettings().clear();
  RemoveUserSkinsDoc();
  SetShellOpen({});
  SetQuestionDialog({});
  SetSaveFileDialog({});
  SetOpenFileDialog({});
  SetMessagePresenter(nullptr);
  SetProgramFolder(QString());
  // Restores the HOME value saved at construction.
  qputenv("HOME", previousHome_);
  // Clears the zoom choice kept for the session so it does not carry into the next test.
  PictureZoom::ForgetSessionChoice();
  // Windows closed by a test are deleted later; let that happen while the test's objects live.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Seams::ProgramFolder() const { return QString::fromStdString(program_.Path().string()); }

}  // namespace tarvel::test
