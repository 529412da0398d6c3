// The whole picture, shrunk to fit a box, with the three areas the player's windows are cut
// from (main window, equalizer, playlist, stacked) drawn over it. Dragging the areas moves
// the cut; the view only reports where to, through cutMoved.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "core/Picture.h"

namespace tarvel {

class PictureOverview : public QWidget {
  Q_OBJECT

 public:
  explicit PictureOverview(QWidget* parent = nullptr);

  // Shows picture (shrunk again only when it is another picture) and the cut at (x, y).
  void SetPicture(const PicturePtr& picture, int x, int y);
  // The scale of the shrunk picture (shown pixels per picture pixel), 0 without a picture.
  double Scale() const { return scale_; }
  // Where a picture point shows in the widget.
  QPoint ToWidget(int x, int y) const;

 signals:
  // The cut's new top-left corner in picture pixels, kept within the picture.
  void cutMoved(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF ToPicture(QPointF widgetPoint) const;
  void MoveTo(QPointF widgetPoint);

  PicturePtr picture_;
  QImage shrunk_;
  double scale_ = 0;
  QPoint origin_;  // the shrunk picture's top-left corner in the widget
  QPoint cut_;
  bool dragging_ = false;
  QPointF grab_;  // the point of the cut, in picture pixels, that the pointer holds
};

}  // namespace tarvel
