// SkinnedButton: a push button drawn from the skin's three-state tile sheet (normal, hover,
// pressed): a left cap, a repeated middle tile and a right cap, 24 px high and as wide as the
// button, with a centred caption on top.
//
// The face shows the hover look while the pointer moves over it outside the caption, the
// pressed look from a left press on the caption, and the hover look again at the release,
// which emits Clicked() wherever the pointer is. The pointer leaving the button returns it to
// the normal look; so does the window calling Refresh() when the pointer moves over its own
// surface. With the keyboard focus, Space or Enter clicks it, and a dotted frame shows the focus.
#pragma once

#include <QColor>
#include <QImage>

#include "uikit/KitWidget.h"

namespace tarvel::uikit {

struct InterfaceSkin;
class KitLabel;
class PictureStrip;

class SkinnedButton : public KitWidget {
  Q_OBJECT

 public:
  enum class Look { Normal, Hover, Pressed };
  static constexpr int kFaceHeight = 24;

  // A button with the caption "Caption" in white and no tiles until a skin is applied.
  explicit SkinnedButton(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  QString Caption() const;
  QColor TextColor() const { return textColor_; }

  // Takes the skin's tile sheet and text colour and draws the normal look. Returns false,
  // drawing nothing, when the skin has no button sheet.
  bool Apply(const InterfaceSkin& skin);
  // Draws the normal look again from the sheet already applied.
  void Refresh();

  // The look drawn last.
  Look CurrentLook() const { return look_; }

 signals:
  void Clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawLook(Look look);
  void Hover();

  PictureStrip* face_;
  KitLabel* captionText_;
  PictureStrip* tiles_;
  QWidget* focusFrame_;  // the dotted frame over the face while the button has the focus

  QSize laidOut_;  // the size the face was last drawn for
  QColor textColor_{Qt::white};
  bool pressedOnCaption_ = false;
  Look look_ = Look::Normal;
};

}  // namespace tarvel::uikit
