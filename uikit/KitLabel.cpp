/*
 * Paints one line of text in the caption font, top-aligned, with the horizontal alignment given at
 * construction. The label's colour is used, or the palette's disabled colour when the label is
 * disabled.
 */
#include "uikit/KitLabel.h"

#include <QPainter>

namespace tarvel::uikit {

QFont CaptionFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("WenQuanYi Zen Hei")});
  // A pixel size keeps the text 11 pixels high whatever the screen's dots per inch.
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  return font;
}

KitLabel::KitLabel(QWidget* parent, Qt::Alignment alignment) : KitWidget(parent), alignment_(alignment) {
  setFont(CaptionFont());
  // Keeps the current width and fixes only the height.
  resize(width(), kLabelHeight);
}

void KitLabel::SetText(const QString& text) {
  text_ = text;
  update();
}

void KitLabel::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void KitLabel::Draw(QPainter& painter) {
  // A disabled label shows its text greyed, as the platform draws disabled text.
  painter.setPen(isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.setFont(font());
  painter.drawText(rect(), static_cast<int>(alignment_ | Qt::AlignTop) | Qt::TextSingleLine, text_);
}

}  // namespace tarvel::uikit
