#include "app/MainWindowKeys.h"

#include <QKeySequence>
#include <QList>

namespace tarvel {

bool IsPasteCombination(int key, Qt::KeyboardModifiers modifiers) {
  // As QKeyEvent::matches: the keypad and group-switch modifiers are left out of the search.
  const int combination = (static_cast<int>(modifiers.toInt()) | key) & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  return QKeySequence::keyBindings(QKeySequence::Paste).contains(QKeySequence(combination));
}

KeyAction DecideKey(const MainWindowKey& key) {
  if (key.stage == KeyStage::ShortcutOverride) {
    // Only a name box keeps a key from the window's shortcuts, and only the paste key.
    return key.place == KeyPlace::NameBox && IsPasteCombination(key.key, key.modifiers) ? KeyAction::PasteIntoWindow
                                                                                          : KeyAction::None;
  }
  switch (key.place) {
    case KeyPlace::PictureFrame:
      // With or without modifiers; the arrows are the navigator's, the zoom keys the zoom's.
      switch (key.key) {
        case Qt::Key_PageUp: return KeyAction::MoveUpOneWindow;
        case Qt::Key_PageDown: return KeyAction::MoveDownOneWindow;
        case Qt::Key_Home: return KeyAction::MoveToTopLeft;
        case Qt::Key_End: return KeyAction::MoveToBottomRight;
        default: return KeyAction::None;
      }
    case KeyPlace::QuickHelp:
      return key.key == Qt::Key_Escape ? KeyAction::HideQuickHelp : KeyAction::None;
    case KeyPlace::NameBox:
      if (IsPasteCombination(key.key, key.modifiers)) return KeyAction::PasteIntoWindow;
      // Return or Enter with any modifiers the box receives (Ctrl+Return is the build shortcut's
      // and does not reach the box), as a line edit takes them.
      if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) return KeyAction::Build;
      return KeyAction::None;
    case KeyPlace::Window:
      // Esc that no control took: the player preview goes (the quick help handles its own Esc).
      return key.key == Qt::Key_Escape && key.playerPreviewShown ? KeyAction::ClosePlayerPreview : KeyAction::None;
    case KeyPlace::Other: return KeyAction::None;
  }
  return KeyAction::None;
}

}  // namespace tarvel
