// What a key does in the main window, decided without widgets: the window says which key came
// where, and performs the action it is given.
#pragma once

#include <Qt>

namespace tarvel {

// Where a key arrived: the control that had the focus, or the window itself when no control
// took the key.
enum class KeyPlace { PictureFrame, QuickHelp, NameBox, Window, Other };

// How the key came: pressed, or first offered to the focused control before the window's
// shortcuts (Qt's shortcut override).
enum class KeyStage { Press, ShortcutOverride };

struct MainWindowKey {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  KeyPlace place = KeyPlace::Other;
  KeyStage stage = KeyStage::Press;
  // The live player preview is open.
  bool playerPreviewShown = false;
};

enum class KeyAction {
  None,                // the key goes on as it would without the window
  MoveUpOneWindow,     // the picture's crop one player window (116 rows) higher
  MoveDownOneWindow,   // ... and one lower
  MoveToTopLeft,       // the crop to the picture's top-left corner
  MoveToBottomRight,   // ... and to its bottom-right corner
  HideQuickHelp,       // the quick help goes and the skin name box takes the focus
  Build,               // the skin is built
  // Ctrl+V in a name box: when the clipboard holds a picture, a file or a folder, the window
  // takes it (on the press) and keeps the key from the box (in either stage); with text on the
  // clipboard the box pastes it as usual.
  PasteIntoWindow,
  ClosePlayerPreview,
};

// The action of a key; every action but None takes the key, except PasteIntoWindow, which
// takes it only when the clipboard holds something for the window.
KeyAction DecideKey(const MainWindowKey& key);

// Whether the key with its modifiers is one of the platform's paste keys (Ctrl+V, Shift+Insert,
// ...), the keypad modifier not counting.
bool IsPasteCombination(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tarvel
