#include "app/AboutWindow.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvel {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("关于Tarvel"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(339, 302);

  ctrl_Panel = new QFrame(this);
  ctrl_Panel->setObjectName(QStringLiteral("ctrl_Panel"));
  ctrl_Panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  ctrl_Panel->setGeometry(16, 56, 305, 201);

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(24, 64, 289, 185);
  Text1->setReadOnly(true);
  // The text's lines are separated by CR LF; the text box shows them as lines.
  Text1->setPlainText(QString::fromUtf8(kAboutText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

  Command1 = new QPushButton(QStringLiteral("关闭"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(128, 264, 81, 25);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace tarvel
