// The About window: the about text and a close button. Esc closes it.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace tarvel {

namespace uikit {
class SkinnedButton;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

inline constexpr const char* kAboutText =
    QT_TRANSLATE_NOOP("AboutWindow", "Tarvel\n\n版本：0.2\n功能：Winamp皮肤制作");

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* textPanel;
  QPlainTextEdit* aboutText;
  uikit::SkinnedButton* closeButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvel
