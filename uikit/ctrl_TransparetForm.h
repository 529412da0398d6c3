// ctrl_TransparetForm: gives a window a polygon outline read from "Transparency.ini" in a
// folder, or takes it away again.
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
// outline is drawn along it on top of the window's contents; the outline stays until the next
// call. Every call re-reads the file for the window's current size.
#pragma once

#include <QPolygon>
#include <QSize>
#include <QStringView>
#include <QWidget>

namespace tarvel::uikit {

class ctrl_TransparetForm : public QWidget {
  Q_OBJECT

 public:
  explicit ctrl_TransparetForm(QWidget* parent = nullptr);

  // Flag on: shape m_Form from folder + "/Transparency.ini"; with fewer than one point nothing
  // changes. Flag off: remove any shape and outline; no file is read.
  Q_INVOKABLE void ShapeForm(QWidget* m_Form, const QString& folder, bool m_Active);

  // Removes the trailing blanks and then the terminator of a read buffer; also stores the
  // result in m_Str.
  static QString TrimString(QString& m_Str);

  // The value of a coordinate text over a window extent; `letters` is "FW" or "FH".
  static double EvaluateCoordinate(QStringView text, QStringView letters, double extent);
  // The points of the polygon file for a window of that size (no points when the count is
  // below 1 or the file is missing).
  static QPolygon ReadPolygon(const QString& file, QSize window);
};

}  // namespace tarvel::uikit
