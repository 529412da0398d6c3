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

inline constexpr const char* kAboutText = "Tarvel\r\n\r\n版本：0.2\r\n功能：Winamp皮肤制作";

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
