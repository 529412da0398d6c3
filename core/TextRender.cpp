#include "core/TextRender.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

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

QFont PrintFont() {
  QFont font(QStringLiteral("WenQuanYi Bitmap Song"));
  font.setFamilies({QStringLiteral("WenQuanYi Bitmap Song"), QStringLiteral("WenQuanYi Zen Hei")});
  font.setPixelSize(12);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

TextMask RenderText(std::string_view utf8) {
  TextMask mask;
  if (utf8.empty()) return mask;
  EnsureGuiApplication();
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const QFont font = PrintFont();
  const QFontMetrics metrics(font);
  mask.width = metrics.horizontalAdvance(text) + 2;
  mask.height = metrics.height();
  if (mask.width <= 0 || mask.height <= 0) return {};
  QImage image(mask.width, mask.height, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(0, metrics.ascent(), text);
  }
  mask.on.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < mask.width; ++x) {
      mask.on[static_cast<std::size_t>(y) * mask.width + x] = (line[x] & 0xFFFFFF) == 0xFFFFFF;
    }
  }
  return mask;
}

}  // namespace tarvel
