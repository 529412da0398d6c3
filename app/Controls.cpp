/*
 * Helpers that build a secondary window's parts at fixed geometry and give each an object name.
 * The window is set up first, then the frame is made so that it lies beneath everything else.
 * Panels come next, then labels, check boxes and the close button. ApplyInstalledSkin is called
 * last, once every skinned control exists. A check box's explanation goes through WrappedTip so
 * its tool tip wraps.
 */
#include "app/Controls.h"

#include <QCheckBox>
#include <QLabel>

#include "app/UiText.h"
#include "uikit/ApplyInterfaceSkin.h"
#include "uikit/InterfaceSkin.h"
#include "uikit/SkinnedButton.h"
#include "uikit/SkinnedFrame.h"
#include "uikit/SkinnedPanel.h"

namespace tarvel {

void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height) {
  window->setObjectName(QString::fromLatin1(name));
  window->setWindowTitle(caption);
  window->setWindowFlag(Qt::FramelessWindowHint);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(width, height);
}

uikit::SkinnedFrame* MakeFrame(QWidget* window, const QString& caption, bool resizable) {
  auto* frame = new uikit::SkinnedFrame(window);
  // The frame covers the window's rectangle at the moment it is made, so the window must already
  // have its final size.
  frame->setGeometry(window->rect());
  frame->SetCaption(caption);
  // A fixed-size window loses both the maximise button and the resize zones. A resizable one keeps
  // the frame's own settings.
  if (!resizable) {
    frame->SetMaximizeButton(false);
    frame->SetAllowResizing(false);
  }
  return frame;
}

uikit::SkinnedPanel* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new uikit::SkinnedPanel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(geometry);
  panel->SetBackColor(QColor::fromRgb(kPanelColor));
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, const QString& explanation,
                        const QRect& geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  // The tool tip gets the escaped, wrapped form; What's This gets the explanation as it was given.
  box->setToolTip(WrappedTip(explanation));
  box->setWhatsThis(explanation);
  return box;
}

QString WrappedTip(const QString& text) {
  // An empty explanation stays empty instead of becoming an empty paragraph. Other text is
  // escaped, so "<" or "&" in it shows as written.
  if (text.isEmpty()) return text;
  // A tool tip in rich text is word-wrapped by Qt at a reading width; in plain text it is one
  // line however long. Chinese wraps between any two characters.
  return QStringLiteral("<p>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
         QStringLiteral("</p>");
}

uikit::SkinnedButton* MakeCloseButton(QWidget* window, uikit::SkinnedFrame* frame, const QRect& geometry) {
  auto* button = new uikit::SkinnedButton(window);
  button->setObjectName(QStringLiteral("closeButton"));
  button->setGeometry(geometry);
  button->SetCaption(UiText("Controls", "关闭"));
  // Because SetUpWindow marks the window delete-on-close, this button ends the window's life as
  // well as hiding it.
  QObject::connect(button, &uikit::SkinnedButton::Clicked, window, &QWidget::close);
  // The button cannot see the pointer leave it; the window's surface around it can.
  QObject::connect(frame, &uikit::SkinnedFrame::SurfaceMouseMoved, button, &uikit::SkinnedButton::Refresh);
  return button;
}

// Whether the skin applied is discarded here; failure shows only as the warning.
void ApplyInstalledSkin(QWidget* window) { (void)uikit::ApplyInterfaceSkin(window, uikit::InstalledInterfaceSkin()); }

}  // namespace tarvel
