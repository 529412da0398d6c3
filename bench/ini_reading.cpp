// Reading the interface skin's INI files: the settings file as the start-up reads it, and a
// polygon file of many points as a window reshaped after each resize step evaluates it.
#include <benchmark/benchmark.h>

#include "uikit/IniFile.h"
#include "uikit/ShapedWindow.h"

namespace {

QString PolygonText(int points) {
  QByteArray text = "[TRANAPARENY]\r\nPtsCount=" + QByteArray::number(points) + "\r\n";
  for (int i = 1; i <= points; ++i) {
    text += "X(" + QByteArray::number(i) + ")=FW-" + QByteArray::number(i % 50) + "\r\n";
    text += "Y(" + QByteArray::number(i) + ")=" + QByteArray::number(i % 200) + "\r\n";
  }
  return QString::fromLatin1(text);
}

void BM_ParseSettings(benchmark::State& state) {
  const QString text = QStringLiteral(
      "[General]\r\nSkinName=Titanium\r\n[SkinableForm]\r\nBackColor=14867673\r\nCaptionTop=120\r\n"
      "CaptionColor=2498074\r\n[SkinableButton]\r\nForeColor=2498074\r\n[ListObject]\r\nForeColor=1\r\n"
      "MouseDownColor=2\r\nMouseMoveColor=3\r\n");
  for (auto _ : state) {
    const tarvel::uikit::IniFile ini = tarvel::uikit::IniFile::Parse(text);
    benchmark::DoNotOptimize(ini.Value(u"ListObject", u"MouseMoveColor"));
  }
}
BENCHMARK(BM_ParseSettings);

void BM_ReadPolygon(benchmark::State& state) {
  const QString text = PolygonText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const tarvel::uikit::IniFile file = tarvel::uikit::IniFile::Parse(text);
    benchmark::DoNotOptimize(tarvel::uikit::ShapedWindow::ReadPolygon(file, QSize(788, 555)));
  }
}
BENCHMARK(BM_ReadPolygon)->Arg(8)->Arg(1000)->Arg(32767);

}  // namespace

BENCHMARK_MAIN();
