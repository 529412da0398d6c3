// The workbench owns the 26 canvases of the composition by their names and the state the
// generators read from the main window's controls: scroll bars, option buttons, the two text
// boxes and the skins folder. Every generator is a free function over it. The GUI keeps one
// for its whole life, so canvases persist between builds; tarvel-cli makes one per run.
#pragma once

#include <array>
#include <string>

#include "core/Canvas.h"

namespace tarvel {

struct ScrollBar {
  int Value = 0;  // 16-bit signed
  int Max = 0;    // 16-bit signed, may be negative (the bar is hidden then)
  bool Visible = false;
};

enum class MessageIcon { None, Warning, Error };

// A message box: text, icon and title (the application title when none is given).
struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::string title;
};

// What a build shows the user. The GUI drives its progress window and message boxes from it;
// the command line prints; tests record.
class BuildObserver {
 public:
  virtual ~BuildObserver() = default;
  virtual void ShowProgressWindow() {}
  virtual void ProcessEvents() {}
  virtual void SetProgress(int /*value*/) {}
  // The progress window's message becomes text and its closing timer starts.
  virtual void BuildSucceeded(const std::string& /*text*/) {}
  virtual void CloseProgressWindow() {}
  virtual void ShowMessage(const Message& /*message*/) {}
};

class Workbench {
 public:
  Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // Picture1 .. Picture26 by number (1-based).
  Canvas& ByNumber(int n);

  Canvas Picture1, Picture2, Picture3, Picture4, Picture5, Picture6, Picture7, Picture8,
      Picture9, Picture10, Picture11, Picture12, Picture13, Picture14, Picture15, Picture16,
      Picture17, Picture18, Picture19, Picture20, Picture21, Picture22, Picture23, Picture24,
      Picture25, Picture26;

  // The scrolling-title font of complete skins: template 112 and the finished text.bmp.
  Canvas TextTemplate, TextSheet;

  ScrollBar HScroll1;
  ScrollBar VScroll1;

  // Option buttons; selecting one through Select* runs its effect at once.
  bool Option1 = false, Option2 = false;  // shuffle/repeat style 1 / 2
  bool Option3 = false, Option4 = false;  // flat / 3-D position bar
  bool Option5 = true, Option6 = false;   // equalizer slider sprites shown / hidden
  void SelectOption1();
  void SelectOption2();
  void SelectOption3();
  void SelectOption4();
  void SelectOption5();
  void SelectOption6();

  std::string Text1;  // skin name (UTF-8)
  std::string Text2;  // folder name (UTF-8)
  std::string SkinsDrive;
  std::string SkinsDir;

  // A complete skin also holds text.bmp, pledit.txt and viscolor.txt, which players other
  // than the classic one need (Audacious refuses a skin without text.bmp).
  bool CompleteSkin = false;
  // When not empty, the finished skin is also written to this path as a zip archive (.wsz).
  std::string ArchiveFile;

  BuildObserver* Observer = nullptr;
  // Sets the progress window's bar (0..180).
  void SetProgress(int value) {
    if (Observer) Observer->SetProgress(value);
  }

 private:
  std::array<Canvas*, 26> byNumber_;
};

}  // namespace tarvel
