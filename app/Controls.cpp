#include "app/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tarvel {

void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height) {
  window->setObjectName(QString::fromLatin1(name));
  window->setWindowTitle(caption);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(width, height);
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

QPushButton* MakeCloseButton(QWidget* window, const QRect& geometry) {
  auto* button = new QPushButton(QStringLiteral("关闭"), window);
  button->setObjectName(QStringLiteral("Command1"));
  button->setGeometry(geometry);
  QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
  return button;
}

}  // namespace tarvel
