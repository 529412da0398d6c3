/*
 * Assembles the About window. The about text gets the build's version and two document places.
 * Each place is the installed documentation file when that file exists, and otherwise the file's
 * path in the source tree. The text is shown read-only in a wrapping box, above an "about Qt"
 * button and a close button. Esc closes the window.
 */
#include "app/AboutWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "app/Application.h"
#include "app/Controls.h"
#include "app/UiText.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"

namespace tarvel {

QString DocumentPlace(const QString& installedName, const QString& sourcePath) {
  const QString installed =
      QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/doc/tarvel/") + installedName);
  // isFile, not exists, so a folder with that name does not count. When the file is missing, the
  // text names the source-tree path instead of giving a path that would lead nowhere.
  if (QFileInfo(installed).isFile()) return installed;
  return UiText("AboutWindow", "源代码中的 %1").arg(sourcePath);
}

QString AboutText() {
  return UiText("AboutWindow", kAboutText)
      .arg(QStringLiteral(TARVEL_VERSION), DocumentPlace(QStringLiteral("COPYING"), QStringLiteral("COPYING")),
           DocumentPlace(QStringLiteral("copyright"), QStringLiteral("docs/copyright")));
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  SetUpWindow(this, "aboutWindow", UiText("AboutWindow", "关于Tarvel"), 339, 302);
  frame = MakeFrame(this, windowTitle(), false);
  textPanel = MakePanel(this, "aboutTextPanel", {16, 56, 305, 201});

  aboutText = new QPlainTextEdit(this);
  aboutText->setObjectName(QStringLiteral("aboutText"));
  aboutText->setGeometry(24, 64, 289, 185);
  aboutText->setReadOnly(true);
  // The licence and credits are paragraphs; they wrap at the box's width.
  aboutText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  aboutText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  aboutText->setPlainText(AboutText());

  aboutQtButton = new uikit::SkinnedButton(this);
  aboutQtButton->setObjectName(QStringLiteral("aboutQtButton"));
  aboutQtButton->setGeometry(72, 264, 97, 25);
  aboutQtButton->SetCaption(UiText("AboutWindow", "关于 Qt"));
  connect(aboutQtButton, &uikit::SkinnedButton::Clicked, this, [this] { QApplication::aboutQt(); });
  // Each mouse move that the frame reports over its surface makes the Qt button refresh itself.
  connect(frame, &uikit::SkinnedFrame::SurfaceMouseMoved, aboutQtButton, &uikit::SkinnedButton::Refresh);
  closeButton = MakeCloseButton(this, frame, {184, 264, 81, 25});
  ApplyInstalledSkin(this);
  closeButton->setFocus();
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Every other key goes to QWidget, which ignores it, so the key can still reach the parent.
  QWidget::keyPressEvent(event);
}

}  // namespace tarvel
