/*
 * Applies one InterfaceSkin to a window in three passes over its descendants, and stops at the
 * first control whose Apply reports a missing picture. Menus take their colours in the first pass
 * but draw their strips only in the second.
 */
#include "uikit/ApplyInterfaceSkin.h"

#include <QWidget>
#include <QtDebug>

#include "uikit/InterfaceSkin.h"
#include "uikit/ItemListMenu.h"
#include "uikit/ShapedWindow.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel::uikit {

namespace {

// Logs which window and control stopped the walk and returns false, so each caller can fail with a
// single return.
bool Abandon(const QWidget* window, const QObject* control) {
  qWarning("Interface skin not applied to %s beyond %s: a picture it needs is missing",
           qUtf8Printable(window->objectName()), qUtf8Printable(control->objectName()));
  return false;
}

}  // namespace

bool ApplyInterfaceSkin(QWidget* window, const InterfaceSkin& skin) {
  if (window == nullptr) return false;
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    // The casts are tried in this order and the first match wins, so each control is handled by
    // one branch only.
    if (auto* frame = qobject_cast<SkinnedFrame*>(control)) {
      if (!frame->Apply(skin)) return Abandon(window, frame);
    } else if (auto* button = qobject_cast<SkinnedButton*>(control)) {
      if (!button->Apply(skin)) return Abandon(window, button);
    } else if (auto* panel = qobject_cast<SkinnedPanel*>(control)) {
      if (!panel->Apply(skin)) return Abandon(window, panel);
    } else if (auto* menu = qobject_cast<ItemListMenu*>(control)) {
      menu->SetTextColor(skin.menuTextColor);
      menu->SetPressedTextColor(skin.menuPressedTextColor);
      menu->SetHoverTextColor(skin.menuHoverTextColor);
    }
  }
  // The menus are drawn after every other control has its skin.
  for (ItemListMenu* menu : window->findChildren<ItemListMenu*>())
    if (!menu->Apply(skin)) return Abandon(window, menu);
  // Only direct children are looked for here, and shaping cannot make the call return false.
  for (ShapedWindow* shape : window->findChildren<ShapedWindow*>(Qt::FindDirectChildrenOnly)) shape->Apply(skin);
  return true;
}

}  // namespace tarvel::uikit
