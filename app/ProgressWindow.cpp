#include "app/ProgressWindow.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "app/Application.h"

namespace tarvel {

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("正在生成皮肤"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(443, 160);

  ctrl_Panel = new QFrame(this);
  ctrl_Panel->setObjectName(QStringLiteral("ctrl_Panel"));
  ctrl_Panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  ctrl_Panel->setGeometry(16, 88, 407, 49);

  Label1 = new QLabel(QStringLiteral("正在生成皮肤，请稍候！"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(56, 58, 339, 21);
  Label1->setAlignment(Qt::AlignCenter);
  QFont bold = InterfaceFont(16);  // 12 points
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setAttribute(Qt::WA_TranslucentBackground);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setGeometry(25, 97, 390, 31);
  ProgressBar->setRange(0, 180);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);

  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, &ProgressWindow::Tick);
}

void ProgressWindow::SetProgress(int value) {
  ProgressBar->setValue(value);
  // The build holds the event loop; draw the bar now so that its progress shows.
  ProgressBar->repaint();
}

void ProgressWindow::Succeeded(const QString& text) {
  Label1->setText(text);
  Label1->repaint();
  Timer1.start();
}

void ProgressWindow::Tick() {
  ++counter_;
  if (counter_ == 2) {
    counter_ = 0;
    Timer1.stop();
    close();
  }
}

}  // namespace tarvel
