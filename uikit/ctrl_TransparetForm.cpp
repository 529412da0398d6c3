/*
 * Shapes a window to a polygon read from an INI file. ShapeForm loads the file through
 * ReadPolygon, which reads the point count and each X(i) and Y(i) value and evaluates
 * window-relative coordinates with EvaluateCoordinate. The polygon becomes the window's mask, and
 * a PolygonOutline child draws it. Turning the shape off clears the mask and deletes outline
 * children by their object name.
 */
#include "uikit/ctrl_TransparetForm.h"

#include <QPainter>
#include <QRegion>

#include "uikit/IniFile.h"
#include "uikit/Numbers.h"

namespace tarvel::uikit {

namespace {

const QString kSection = QStringLiteral("TRANAPARENY");
// Each value is read into a buffer of this capacity and then trimmed by TrimString.
constexpr int kReadCapacity = 255;
// The object name RemoveOutline looks for, so the next call finds any outline this code made.
const QString kOutlineName = QStringLiteral("TransparetFormOutline");

// The outline drawn on the window: a child covering the window, transparent to the mouse.
class PolygonOutline : public QWidget {
 public:
  PolygonOutline(QWidget* window, const QPolygon& points) : QWidget(window), points_(points) {
    setObjectName(kOutlineName);
    // Mouse events pass through the outline to the controls beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    // Raised above the window's existing children so the line draws over them.
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(points_, Qt::WindingFill);
  }

 private:
  QPolygon points_;
};

void RemoveOutline(QWidget* window) {
  // Only direct children of the window carrying that name are deleted.
  for (QWidget* w : window->findChildren<QWidget*>(kOutlineName, Qt::FindDirectChildrenOnly)) delete w;
}

QString ReadValue(const IniFile& ini, const QString& key) {
  QString buffer = ReadProfileBuffer(ini, kSection, key, QString(), kReadCapacity);
  return ctrl_TransparetForm::TrimString(buffer);
}

}  // namespace

ctrl_TransparetForm::ctrl_TransparetForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ctrl_TransparetForm"));
  hide();  // it draws nothing of its own
}

QString ctrl_TransparetForm::TrimString(QString& m_Str) { return TrimReadBuffer(m_Str); }

double ctrl_TransparetForm::EvaluateCoordinate(QStringView text, QStringView letters, double extent) {
  // With extent 400, "120" gives 120, "FW" gives 400, "FW-20" skips the '-' and gives 380, and
  // "FW+15" gives 415.
  if (!text.startsWith(letters)) return LeadingNumber(text);
  if (text.size() == letters.size()) return extent;
  const double number = LeadingNumber(text.mid(letters.size() + 1));
  return text[letters.size()] == u'-' ? extent - number : extent + number;
}

QPolygon ctrl_TransparetForm::ReadPolygon(const QString& file, QSize window) {
  const IniFile ini = IniFile::Load(file);
  // A count that FitInt16 cannot hold reads as 0, and no points are read.
  const int n = FitInt16(LeadingNumber(ReadValue(ini, QStringLiteral("PtsCount")))).value_or(0);
  QPolygon points;
  if (n < 1) return points;
  points.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const QString index = QString::number(i);
    // Keys are numbered from 1: X(1), Y(1), and so on up to the count.
    const double x = EvaluateCoordinate(ReadValue(ini, QStringLiteral("X(") + index + u')'), u"FW", window.width());
    const double y = EvaluateCoordinate(ReadValue(ini, QStringLiteral("Y(") + index + u')'), u"FH", window.height());
    // A coordinate that does not fit 32 bits becomes 0 on its axis.
    points.append(QPoint(FitInt32(x).value_or(0), FitInt32(y).value_or(0)));
  }
  return points;
}

void ctrl_TransparetForm::ShapeForm(QWidget* m_Form, const QString& folder, bool m_Active) {
  if (m_Form == nullptr) return;
  // Turning the shape off reads no file.
  if (!m_Active) {
    m_Form->clearMask();
    RemoveOutline(m_Form);
    m_Form->update();
    return;
  }
  const QPolygon points = ReadPolygon(folder + QStringLiteral("/Transparency.ini"), m_Form->size());
  if (points.isEmpty()) return;
  // An empty region (a polygon enclosing nothing) sets no mask: the whole window shows.
  m_Form->setMask(QRegion(points, Qt::WindingFill));
  RemoveOutline(m_Form);
  // The old outline is deleted first, so only one outline child remains; the window owns the new
  // one.
  new PolygonOutline(m_Form, points);
}

}  // namespace tarvel::uikit
