// ShapedWindow: gives a window the polygon outline of the interface skin's "Transparency.ini",
// and keeps it fitted to the window's size.
//
//   [TRANAPARENY]
//   PtsCount=n
//   X(1)=...   Y(1)=...   ...   X(n)=...   Y(n)=...
//
// A coordinate is a number, or "FW" (x) / "FH" (y) for the window's width / height, optionally
// followed by one operator character and a number: "-" subtracts it, any other character adds
// it ("FW-20", "FH+15"; "FW5" is the width itself, the 5 being taken as the operator). The
// letters are upper case and compared exactly. Points are pixels from the window's top left
// corner, at the nearest integer (halves to even); a coordinate that does not fit 32 bits
// reads as 0, and so does a point count that does not fit 16 bits.
//
// The polygon, filled with the winding rule, becomes the window's mask, and a 2 px black
// outline is drawn along it on top of the window's contents. Every change of the window's size
// evaluates the file again, so edge-relative points stay on the edges.
#pragma once

#include <QObject>
#include <QPolygon>
#include <QPointer>
#include <QSize>
#include <QStringView>

#include <optional>

#include "uikit/IniFile.h"

class QWidget;

namespace tarvel::uikit {

struct InterfaceSkin;
class WindowOutline;

class ShapedWindow : public QObject {
  Q_OBJECT

 public:
  // Shapes `window` (its parent) once a skin with an outline is applied.
  explicit ShapedWindow(QWidget* window);

  // Takes the skin's outline and shapes the window with it now and after every resize. A skin
  // without an outline file, or whose file has fewer than one point, leaves the window
  // rectangular and without an outline.
  void Apply(const InterfaceSkin& skin);

  // The value of a coordinate text over a window extent; `letters` is "FW" or "FH".
  static double EvaluateCoordinate(QStringView text, QStringView letters, double extent);
  // The most points an outline may have.
  static constexpr int kMaxOutlinePoints = 1024;
  // The points of an outline file for a window of that size (no points when the count is
  // below 1 or above kMaxOutlinePoints, or the file is empty); each coordinate is kept within
  // one window size outside the window.
  static QPolygon ReadPolygon(const IniFile& file, QSize window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Reshape();

  QPointer<QWidget> window_;
  std::optional<IniFile> outline_;
  QPointer<WindowOutline> outlineWidget_;
};

}  // namespace tarvel::uikit
