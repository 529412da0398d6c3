// libFuzzer driver for the interface skin's INI reading: any file text must parse, every
// lookup must answer, and the polygon reader must give a point list the window region can take
// (at most kMaxOutlinePoints, each within one window size of the window), never crash or
// hang. Built and run by scripts/fuzz.
#include <QSize>

#include <cstddef>
#include <cstdint>

#include "uikit/IniFile.h"
#include "uikit/Numbers.h"
#include "uikit/ShapedWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvel::uikit;
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const IniFile ini = IniFile::Parse(text);
  for (const char16_t* key : {u"PtsCount", u"X(1)", u"BackColor", u"CaptionTop"}) {
    QString buffer = ReadProfileBuffer(ini, u"TRANAPARENY", key, QString(), 255);
    if (buffer.size() != 255) __builtin_trap();
    const double v = LeadingNumber(TrimReadBuffer(buffer));
    (void)FitInt16(v);
    (void)FitInt32(v);
  }
  const QPolygon points = ShapedWindow::ReadPolygon(ini, QSize(300, 200));
  if (points.size() > ShapedWindow::kMaxOutlinePoints) __builtin_trap();
  for (const QPoint& p : points) {
    if (p.x() < -300 || p.x() > 600 || p.y() < -200 || p.y() > 400) __builtin_trap();
  }
  return 0;
}
