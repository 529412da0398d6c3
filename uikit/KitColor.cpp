#include "uikit/KitColor.h"

#include <QPalette>
#include <QWidget>

namespace tarvel::uikit {

void SetBackground(QWidget* widget, Color c) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

}  // namespace tarvel::uikit
