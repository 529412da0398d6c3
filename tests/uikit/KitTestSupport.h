// Helpers for the interface skin kit tests: a synthetic skin folder whose every picture encodes
// where each pixel came from, and mouse events for elements.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace tarvel::uikit::test {

// Pixel (x, y) of synthetic picture `tag` has red x, green y and blue tag, so a copied pixel
// tells its source.
QRgb Code(int x, int y, int tag);
struct Source {
  int x;
  int y;
  int tag;
  bool operator==(const Source&) const = default;
};
Source Decode(QRgb pixel);
QImage SyntheticPicture(int width, int height, int tag);

// Tags and sizes of the synthetic skin's pictures.
enum Tag {
  kLeftCaption = 1, kCenterCaption, kRightCaption, kClose, kRestore, kMaximize, kMinimize,
  kBorders, kButtonSheet, kPanelSheet, kListSheet,
};
constexpr int kLeftW = 24, kCenterW = 60, kRightW = 70, kCaptionH = 48;
constexpr int kCloseW = 12, kRestoreW = 13, kMaximizeW = 14, kMinimizeW = 15, kButtonH = 10;

// A temporary skin folder holding the synthetic pictures under the kit's file names.
class SyntheticSkin {
 public:
  // The skin is written into `subfolder` of a fresh temporary folder (Root()).
  explicit SyntheticSkin(const QString& subfolder = QString());
  QString Root() const { return dir_.path(); }
  QString Path() const { return path_; }
  QString File(const QString& name) const { return path_ + u'/' + name; }
  void Remove(const QString& name) const;
  void WriteBroken(const QString& name) const;  // a file that is not a picture
  void WriteText(const QString& name, const QByteArray& text) const;

 private:
  QTemporaryDir dir_;
  QString path_;
};

// Mouse events sent straight to an element, as the window system delivers them to the element
// under the pointer or holding the implicit grab. Positions are pixels within the element.
void Press(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
void Release(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
// A move with exactly the given buttons held.
void Move(QWidget* w, QPoint pos, Qt::MouseButtons held);

}  // namespace tarvel::uikit::test
