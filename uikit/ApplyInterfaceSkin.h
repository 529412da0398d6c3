// Applying the interface skin to a window: every kit control on it takes what concerns it from
// one loaded InterfaceSkin.
#pragma once

class QWidget;

namespace tarvel::uikit {

struct InterfaceSkin;

// Walks the window's controls in their creation order and applies the skin to each frame,
// button and panel, and gives each item list menu its colours; then draws the menus, then
// shapes the window where it holds a ShapedWindow. A control that cannot draw for want of a
// picture abandons the rest (controls not yet reached stay unskinned, the menu undrawn, the
// window unshaped) and the call returns false, after a warning naming the control.
bool ApplyInterfaceSkin(QWidget* window, const InterfaceSkin& skin);

}  // namespace tarvel::uikit
