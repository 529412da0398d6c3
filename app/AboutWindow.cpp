#include "app/AboutWindow.h"

#include <QPlainTextEdit>

#include "app/Controls.h"

namespace tarvel {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetUpWindow(this, "frmAbout", QStringLiteral("关于Tarvel"), 339, 302);
  frame = MakeFrame(this, windowTitle(), false);
  panel = MakePanel(this, "aboutTextPanel", {16, 56, 305, 201});

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(24, 64, 289, 185);
  Text1->setReadOnly(true);
  // The text's lines are separated by CR LF; the text box shows them as lines.
  Text1->setPlainText(QString::fromUtf8(kAboutText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  Command1 = MakeCloseButton(this, frame, {128, 264, 81, 25});
  ApplyFormSkin(this);
}

}  // namespace tarvel
