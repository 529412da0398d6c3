#include "uikit/ShapedWindow.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "uikit/InterfaceSkin.h"
#include "uikit/Numbers.h"

namespace tarvel::uikit {

// The outline drawn on the window: a child covering the window, transparent to the mouse. It is
// made once, when a skin is applied; a resize gives it new points.
class WindowOutline : public QWidget {
 public:
  explicit WindowOutline(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("windowOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void SetPoints(const QPolygon& points) {
    points_ = points;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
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

namespace {

const QString kSection = QStringLiteral("TRANAPARENY");
constexpr int kReadCapacity = 255;

QString ReadValue(const IniFile& ini, const QString& key) {
  QString buffer = ReadProfileBuffer(ini, kSection, key, QString(), kReadCapacity);
  return TrimReadBuffer(buffer);
}

}  // namespace

ShapedWindow::ShapedWindow(QWidget* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("shapedWindow"));
  window->installEventFilter(this);
}

double ShapedWindow::EvaluateCoordinate(QStringView text, QStringView letters, double extent) {
  if (!text.startsWith(letters)) return LeadingNumber(text);
  if (text.size() == letters.size()) return extent;
  const double number = LeadingNumber(text.mid(letters.size() + 1));
  return text[letters.size()] == u'-' ? extent - number : extent + number;
}

QPolygon ShapedWindow::ReadPolygon(const IniFile& ini, QSize window) {
  const int n = FitInt16(LeadingNumber(ReadValue(ini, QStringLiteral("PtsCount")))).value_or(0);
  QPolygon points;
  // An outline of more points than any window needs is not read: the region of thousands of
  // points would take minutes to build. The window stays rectangular.
  if (n < 1 || n > kMaxOutlinePoints) return points;
  points.reserve(n);
  // A point may lie outside the window by up to the window's size on each side; further out
  // it changes nothing that shows, and would only make the region larger to build.
  const auto clamp = [](int v, int extent) { return std::clamp(v, -extent, 2 * extent); };
  for (int i = 1; i <= n; ++i) {
    const QString index = QString::number(i);
    const double x = EvaluateCoordinate(ReadValue(ini, QStringLiteral("X(") + index + u')'), u"FW", window.width());
    const double y = EvaluateCoordinate(ReadValue(ini, QStringLiteral("Y(") + index + u')'), u"FH", window.height());
    points.append(QPoint(clamp(FitInt32(x).value_or(0), window.width()), clamp(FitInt32(y).value_or(0), window.height())));
  }
  return points;
}

void ShapedWindow::Apply(const InterfaceSkin& skin) {
  outline_ = skin.shape;
  if (!window_) return;
  window_->clearMask();
  delete outlineWidget_.data();
  window_->update();
  if (!outline_ || ReadPolygon(*outline_, window_->size()).isEmpty()) return;
  // Made here, not during a resize: a child made while the window is being shown would take
  // the window's suspended updates and never paint.
  outlineWidget_ = new WindowOutline(window_);
  Reshape();
}

void ShapedWindow::Reshape() {
  if (!window_ || !outline_ || !outlineWidget_) return;
  const QPolygon points = ReadPolygon(*outline_, window_->size());
  // An empty region (a polygon enclosing nothing) sets no mask: the whole window shows.
  window_->setMask(QRegion(points, Qt::WindingFill));
  outlineWidget_->SetPoints(points);
}

bool ShapedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) Reshape();
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvel::uikit
