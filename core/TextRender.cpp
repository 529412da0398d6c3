#include "core/TextRender.h"

#include <algorithm>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <map>
#include <string>
#include <utility>

namespace tarvel {

namespace {

// Text needs a GUI application for its font database. A program that has none (the command
// line, the core tests) gets one on the offscreen platform, which needs no display.
void EnsureGuiApplication() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) return;
  static int argc = 1;
  static char arg0[] = "tarvel";
  static char* argv[] = {arg0, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// Where the font configuration rejects bitmap fonts (some systems do), the 12-pixel strike
// is registered from its file for this program alone.
void EnsureBitmapFont() {
  static const bool done = [] {
    if (!QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Bitmap Song"))) {
      QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf"));
    }
    return true;
  }();
  (void)done;
}

// The bitmap font has a 12-pixel strike of its own, so nothing is scaled. Characters it
// lacks come from WenQuanYi Zen Hei, also without smoothing.
QFont PrintFont() {
  EnsureBitmapFont();
  QFont font(QStringLiteral("WenQuanYi Bitmap Song"));
  font.setFamilies({QStringLiteral("WenQuanYi Bitmap Song"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

namespace {

TextMask Render(std::string_view utf8, int maxWidth) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  static const QFont font = PrintFont();
  const QFontMetrics metrics(font);
  // Two spare columns for glyphs whose ink reaches past their advance.
  const int width = std::min(metrics.horizontalAdvance(text) + 2, maxWidth);
  if (width <= 0) return {};
  QImage image(width, kTextCellHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, kTextBaseline, text);
  }
  TextMask mask;
  mask.width = width;
  mask.height = kTextCellHeight;
  mask.on.resize(static_cast<std::size_t>(width) * kTextCellHeight);
  for (int y = 0; y < kTextCellHeight; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // Only fully set pixels count; a smoothed edge pixel (from a fallback font) is not ink.
      mask.on[static_cast<std::size_t>(y) * width + x] = (line[x] & 0xFFFFFF) == 0xFFFFFF;
    }
  }
  return mask;
}

}  // namespace

// A build prints the same name twice, and every build of a session prints it again; the few
// most recent masks are kept so that the font is rasterised once per name.
TextMask RenderText(std::string_view utf8, int maxWidth) {
  if (utf8.empty() || maxWidth <= 0) return {};
  EnsureGuiApplication();
  static std::map<std::pair<std::string, int>, TextMask> cache;
  auto key = std::make_pair(std::string(utf8), maxWidth);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= 8) cache.clear();
  TextMask mask = Render(utf8, maxWidth);
  cache.emplace(std::move(key), mask);
  return mask;
}

std::string TextFontFamily() {
  EnsureGuiApplication();
  return QFontInfo(PrintFont()).family().toStdString();
}

}  // namespace tarvel
