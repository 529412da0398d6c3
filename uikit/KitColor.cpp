/*
 * Sets the widget's palette Window colour and turns on auto-fill so Qt paints that colour behind
 * it.
 */
#include "uikit/KitColor.h"

#include <QPalette>
#include <QWidget>

namespace tarvel::uikit {

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, color);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

}  // namespace tarvel::uikit
