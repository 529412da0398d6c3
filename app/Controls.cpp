#include "app/Controls.h"

#include <QLabel>

#include "uikit/ctrl_Panel.h"
#include "uikit/ctrl_SkinableButton.h"
#include "uikit/ctrl_SkinableForm.h"

namespace tarvel {

void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height) {
  window->setObjectName(QString::fromLatin1(name));
  window->setWindowTitle(caption);
  window->setWindowFlag(Qt::FramelessWindowHint);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(width, height);
}

uikit::ctrl_SkinableForm* MakeFrame(QWidget* window, const QString& caption, bool resizable) {
  auto* frame = new uikit::ctrl_SkinableForm(window);
  frame->setGeometry(window->rect());
  QVariantMap description{{"Caption", caption}, {"BackColor", kFormBackColor},
                          {"CaptionTop", kCaptionTop}, {"CaptionColor", kTextColor}};
  if (!resizable) {
    description.insert("MaximizeBtn", false);
    description.insert("AllowResizing", false);
  }
  frame->ReadProperties(description);
  return frame;
}

uikit::ctrl_Panel* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new uikit::ctrl_Panel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(geometry);
  panel->ReadProperties({{"BackColor", kFormBackColor}});
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

uikit::ctrl_SkinableButton* MakeCloseButton(QWidget* window, uikit::ctrl_SkinableForm* frame,
                                            const QRect& geometry) {
  auto* button = new uikit::ctrl_SkinableButton(window);
  button->setObjectName(QStringLiteral("Command1"));
  button->setGeometry(geometry);
  button->ReadProperties({{"Caption", QStringLiteral("关闭")}, {"ForeColor", kTextColor}});
  QObject::connect(button, &uikit::ctrl_SkinableButton::Click, window, &QWidget::close);
  // The button cannot see the pointer leave it; the window's surface around it can.
  QObject::connect(frame, &uikit::ctrl_SkinableForm::MouseMove, button, &uikit::ctrl_SkinableButton::Refresh);
  return button;
}

void ApplyFormSkin(QWidget* window, uikit::ctrl_SkinableForm* frame,
                   std::initializer_list<uikit::ctrl_Panel*> panels, uikit::ctrl_SkinableButton* button) {
  if (!frame->LoadSkin(window)) return;
  for (uikit::ctrl_Panel* panel : panels) {
    panel->SetSkinPath(frame->SkinPath());
    if (!panel->DrawPanel()) return;
  }
  if (button != nullptr) {
    button->SetSkinPath(frame->SkinPath());
    (void)button->LoadSkin();
  }
}

}  // namespace tarvel
