// libFuzzer driver for the interface skin's INI reading: any file text must parse, every
// lookup must answer, and the polygon reader must give a point list the window region can take,
// never crash or hang.
//   clang++ -std=c++20 -fsanitize=fuzzer,address -I. tests/fuzz/fuzz_ini.cpp \
//     build/uikit/libtarvel_uikit.a build/core/libtarvel_core.a \
//     $(pkg-config --cflags --libs Qt6Widgets) -o fuzz_ini
//   ./fuzz_ini -max_len=4096 corpus/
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
  if (points.size() > 32767) __builtin_trap();
  return 0;
}
