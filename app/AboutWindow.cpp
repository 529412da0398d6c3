#include "app/AboutWindow.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "app/Controls.h"
#include "app/UiText.h"
#include "uikit/SkinnedButton.h"

namespace tarvel {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetUpWindow(this, "aboutWindow", UiText("AboutWindow", "关于Tarvel"), 339, 302);
  frame = MakeFrame(this, windowTitle(), false);
  textPanel = MakePanel(this, "aboutTextPanel", {16, 56, 305, 201});

  aboutText = new QPlainTextEdit(this);
  aboutText->setObjectName(QStringLiteral("aboutText"));
  aboutText->setGeometry(24, 64, 289, 185);
  aboutText->setReadOnly(true);
  aboutText->setPlainText(UiText("AboutWindow", kAboutText));

  closeButton = MakeCloseButton(this, frame, {128, 264, 81, 25});
  ApplyInstalledSkin(this);
  closeButton->setFocus();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tarvel
