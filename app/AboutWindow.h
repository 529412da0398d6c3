// frmAbout: the About window with the about text and a close button.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace tarvel {

namespace uikit {
class ctrl_Panel;
class ctrl_SkinableButton;
class ctrl_SkinableForm;
}  // namespace uikit

inline constexpr const char* kAboutText = "Tarvel\r\n\r\n版本：0.2\r\n功能：Winamp皮肤制作";

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  uikit::ctrl_SkinableForm* ctrl_SkinableForm;
  uikit::ctrl_Panel* ctrl_Panel;
  QPlainTextEdit* Text1;
  uikit::ctrl_SkinableButton* Command1;
};

}  // namespace tarvel
