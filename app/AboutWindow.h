// frmAbout: the About window with the about text and a close button.
#pragma once

#include <QWidget>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace tarvel {

inline constexpr const char* kAboutText = "Tarvel\r\n\r\n版本：0.2\r\n功能：Winamp皮肤制作";

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  QFrame* ctrl_Panel;
  QPlainTextEdit* Text1;
  QPushButton* Command1;
};

}  // namespace tarvel
