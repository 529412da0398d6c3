// A text label of the kit: one line of text in the caption font, left-aligned or centred, on a
// transparent background, drawn from the label's top edge.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "uikit/KitWidget.h"

namespace tarvel::uikit {

// Tahoma 8.25 pt at 96 dots per inch is 11 pixels; the families after it stand in where Tahoma
// is missing and cover Chinese text.
QFont CaptionFont();
// Labels of the kit are 13 px high.
constexpr int kLabelHeight = 13;

class KitLabel : public KitWidget {
  Q_OBJECT

 public:
  explicit KitLabel(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignLeft);

  void SetText(const QString& text);
  const QString& Text() const { return text_; }
  void SetColor(const QColor& color);
  QColor Color() const { return color_; }

 protected:
  void Draw(QPainter& painter) override;

 private:
  QString text_;
  QColor color_{Qt::black};
  Qt::Alignment alignment_;
};

}  // namespace tarvel::uikit
