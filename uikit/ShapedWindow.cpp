#include "uikit/ShapedWindow.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "uikit/InterfaceSkin.h"
#include "uikit/Numbers.h"

namespace tarvel::uikit {

namespace {

const QString kSection = QStringLiteral("TRANAPARENY");
constexpr int kReadCapacity = 255;
const QString kOutlineName = QStringLiteral("windowOutline");

// The outline drawn on the window: a child covering the window, transparent to the mouse.
class PolygonOutline : public QWidget {
 public:
  PolygonOutline(QWidget* window, const QPolygon& points) : QWidget(window), points_(points) {
    setObjectName(kOutlineName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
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
  for (QWidget* w : window->findChildren<QWidget*>(kOutlineName, Qt::FindDirectChildrenOnly)) delete w;
}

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
  if (n < 1) return points;
  points.reserve(n);
  for (int i = 1; i <= n; ++i) {
    const QString index = QString::number(i);
    const double x = EvaluateCoordinate(ReadValue(ini, QStringLiteral("X(") + index + u')'), u"FW", window.width());
    const double y = EvaluateCoordinate(ReadValue(ini, QStringLiteral("Y(") + index + u')'), u"FH", window.height());
    points.append(QPoint(FitInt32(x).value_or(0), FitInt32(y).value_or(0)));
  }
  return points;
}

void ShapedWindow::apply(const InterfaceSkin& skin) {
  outline_ = skin.shape;
  if (!window_) return;
  window_->clearMask();
  RemoveOutline(window_);
  window_->update();
  reshape();
}

void ShapedWindow::reshape() {
  if (!window_ || !outline_) return;
  const QPolygon points = ReadPolygon(*outline_, window_->size());
  if (points.isEmpty()) return;
  // An empty region (a polygon enclosing nothing) sets no mask: the whole window shows.
  window_->setMask(QRegion(points, Qt::WindingFill));
  RemoveOutline(window_);
  new PolygonOutline(window_, points);
}

bool ShapedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize) reshape();
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvel::uikit
