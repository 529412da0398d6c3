// The About window: the version, what the tool does, its licence and the credits (the
// third-party notices among them), "关于 Qt" and a close button. Esc closes it.
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace tarvel {

namespace uikit {
class SkinnedButton;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

// The about text; %1 is the version, which comes from the build (the same one --version prints),
// %2 where the licence's full text is and %3 where the third-party notices are
// (DocumentPlace).
inline constexpr const char* kAboutText = QT_TRANSLATE_NOOP(
    "AboutWindow",
    "Tarvel\n"
    "\n"
    "版本：%1\n"
    "功能：Winamp皮肤制作\n"
    "\n"
    "许可证：Tarvel 是自由软件，按 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本"
    "（GPL-3.0-or-later）发布，您可以复制、修改和再发布它。它不提供任何担保。"
    "许可证全文见 %2，或 https://www.gnu.org/licenses/gpl-3.0.html。\n"
    "\n"
    "致谢：\n"
    "- Qt（LGPL-3.0），Tarvel 的窗口、图片解码和设置都靠它。\n"
    "- FreeType 和 fontconfig，播放列表文字的绘制。\n"
    "- 播放列表文字的抗锯齿覆盖率沿用 Skia 的解析扫描转换算法（BSD-3-Clause，"
    "版权所有 2006-2017 Google Inc. 和 Android 开源项目），使预览与 Webamp 在 Chromium 中的显示逐像素一致。\n"
    "- 文泉驿字体，中文和西文的界面文字。\n"
    "- Winamp、Webamp、Audacious 和 qmmp，经典皮肤格式和它们的皮肤显示方式。\n"
    "\n"
    "所有第三方声明的全文见 %3。");

// Where a document of the installation is: the file in the documentation folder of the prefix
// the program is installed under (<prefix>/share/doc/tarvel/<name>, the program being in
// <prefix>/bin), when it is there; otherwise the file of the source code it is made from,
// named as such ("源代码中的 docs/copyright").
QString DocumentPlace(const QString& installedName, const QString& sourcePath);

// The about text in the interface language, with this build's version and the places of the
// licence (COPYING) and the third-party notices (copyright).
QString AboutText();

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* textPanel;
  QPlainTextEdit* aboutText;
  uikit::SkinnedButton* aboutQtButton;
  uikit::SkinnedButton* closeButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvel
