// Shared pieces of the desktop tool's widget tests: the test classes, and stand-ins for the
// dialogs, the message boxes and the desktop's link handler.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <vector>

#include "app/Dialogs.h"
#include "core/BuildObserver.h"
#include "core/SkinRequest.h"
#include "tests/TestSupport.h"

namespace tarvel {
class LinkBox;
}

namespace tarvel::test {

std::vector<QObject*> AppTests();
QObject* NewMainWindowTest();
QObject* NewBuildTest();
QObject* NewLocatorTest();
QObject* NewLinksTest();
QObject* NewAppArtTest();
QObject* NewSkinnedWindowsTest();
QObject* NewPlayerPreviewTest();
QObject* NewPictureInputTest();
QObject* NewLanguageTest();
QObject* NewLayoutTest();
QObject* NewPictureZoomTest();
QObject* NewDesktopConventionsTest();

// The control of that class and object name on a window, looked up through the window's
// children and theirs (its own children first). A window without it ends the test program with
// the name: every later step of the test would need it.
template <typename T>
T* Find(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("%s has no control %s", qPrintable(window.objectName()), name);
  return control;
}

// The main window's link n (0 to 6; object name link<n>).
LinkBox* Link(const QWidget& window, int n);

// A visible top-level window with that object name, or nullptr.
QWidget* VisibleWindow(const QString& name);

// Clicks a skinnable button where it takes clicks: on its caption.
void ClickButton(QWidget* skinnableButton);

// Records every message instead of showing it, with whether a progress window was visible.
class RecordingPresenter : public MessagePresenter {
 public:
  struct Shown {
    Message message;
    bool progressVisible;
  };
  void Show(QWidget* parent, const Message& message) override;
  std::vector<Shown> shown;
};

// Replaces the dialogs, the message boxes and the link handler for one test, and points the
// program folder and the home folder (where the players' skins folders are looked for) at fresh
// temporary folders. Everything is put back by the destructor.
class Seams {
 public:
  Seams();
  ~Seams();
  Seams(const Seams&) = delete;
  Seams& operator=(const Seams&) = delete;

  std::filesystem::path ProgramDir() const { return program_.Path(); }
  QString ProgramFolder() const;
  std::filesystem::path Home() const { return home_.Path(); }

  RecordingPresenter presenter;
  QString nextOpenFile;        // what the open dialog answers
  QStringList dialogFilters;   // the filter of every open dialog shown
  QStringList dialogFolders;   // the folder every open dialog started in
  QStringList opened;          // every target handed to the desktop
  QStringList questions;       // every question asked
  QList<int> nextAnswers;      // the answers given, in order; the cancelling one when none is left
  QString nextSaveFile;        // what the save dialog answers
  QStringList saveSuggestions; // the path every save dialog suggested

 private:
  TempDir program_;
  TempDir home_;
  QByteArray previousHome_;
};

}  // namespace tarvel::test
