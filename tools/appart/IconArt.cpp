// The application icon: a landscape under the corner marks of a positioning frame, on a dark
// rounded tile, the logo's subject. One list of shapes is drawn twice: as an SVG for the
// scalable icon, and with QPainter into the PNG sizes of the icon theme.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/appart/AppArt.h"

namespace tarvel::art {

namespace {

// Every shape coordinate is in this 256 x 256 box. The SVG uses the box as its viewBox, and the
// PNG scales it by size / 256.
constexpr double kBox = 256;  // the drawing's own units

struct Rgb {
  int r, g, b;
};

// A vertical two-colour gradient over [y0, y1].
struct Fill {
  Rgb top, bottom;
  // y0 and y1 are box coordinates like the shapes, so a gradient is placed within the whole box
  // and not relative to its shape.
  double y0, y1;
};

struct Shape {
  enum Kind { RoundedRect, Rect, Circle, Polygon } kind;
  // The meaning of v depends on kind, and only RoundedRect reads a fifth value, used as the corner
  // radius.
  std::vector<double> v;  // rect: x y w h [radius]; circle: cx cy r; polygon: x y pairs
  Fill fill;
};

// Both ends get the same colour. BrushOf and DrawIconSvg detect this and emit a solid fill instead
// of a gradient.
Fill Flat(Rgb c) { return {c, c, 0, kBox}; }

std::vector<Shape> IconShapes() {
  const Rgb white{255, 255, 255};
  // Shapes paint in list order, each over the earlier ones: the tile, the sky, the sun, the hills,
  // the ground strip, and last the corner marks, which therefore lie on top.
  std::vector<Shape> shapes = {
      {Shape::RoundedRect, {8, 8, 240, 240, 36}, {{58, 74, 98}, {28, 36, 50}, 8, 248}},
      {Shape::Rect, {44, 60, 168, 136}, {{250, 196, 110}, {236, 128, 84}, 60, 196}},
      {Shape::Circle, {168, 104, 20}, Flat({255, 236, 170})},
      {Shape::Polygon, {44, 196, 44, 160, 84, 122, 112, 150, 146, 110, 212, 172, 212, 196}, Flat({60, 90, 120})},
      {Shape::Rect, {44, 178, 168, 18}, Flat({40, 64, 94})},
  };
  // The frame's corner marks, 10 units thick and 42 long, just outside the picture.
  const double l = 32, t = 48, r = 224, b = 208, arm = 42, th = 10;
  // Each corner gets a horizontal arm (arm x th) and a vertical one (th x arm) meeting at the
  // corner. Example: the top-right corner gives (182, 48) 42 x 10 and (214, 48) 10 x 42. The
  // picture spans 44..212, and the marks reach from 32 to 224, 12 units outside it.
  for (const auto& mark : std::vector<std::vector<double>>{
           {l, t, arm, th}, {l, t, th, arm}, {r - arm, t, arm, th}, {r - th, t, th, arm},
           {l, b - th, arm, th}, {l, b - arm, th, arm}, {r - arm, b - th, arm, th}, {r - th, b - arm, th, arm}}) {
    shapes.push_back({Shape::Rect, mark, Flat(white)});
  }
  return shapes;
}

std::string Hex(Rgb c) {
  char text[8];
  // "#rrggbb" needs 7 characters plus the terminator, which fits in 8 when each channel is 0..255.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Number(double v) {
  char text[32];
  // %g drops trailing zeros, so 240 prints as "240" and 0.5 as "0.5".
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QBrush BrushOf(const Fill& fill) {
  if (fill.top.r == fill.bottom.r && fill.top.g == fill.bottom.g && fill.top.b == fill.bottom.b)
    return QBrush(ToQColor(fill.top));
  // The painter is already scaled to box units, so this gradient spans the same y0..y1 as the
  // SVG's userSpaceOnUse gradient.
  QLinearGradient gradient(0, fill.y0, 0, fill.y1);
  gradient.setColorAt(0, ToQColor(fill.top));
  gradient.setColorAt(1, ToQColor(fill.bottom));
  return QBrush(gradient);
}

}  // namespace

std::string DrawIconSvg() {
  std::string defs, body;
  int gradients = 0;
  for (const Shape& s : IconShapes()) {
    std::string paint = Hex(s.fill.top);
    if (Hex(s.fill.top) != Hex(s.fill.bottom)) {
      // Gradients are numbered g1, g2, and so on in shape order, and the shape's fill refers to
      // its own by url(#gN).
      const std::string id = "g" + std::to_string(++gradients);
      defs += "    <linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
              Number(s.fill.y0) + "\" x2=\"0\" y2=\"" + Number(s.fill.y1) + "\">\n" +
              "      <stop offset=\"0\" stop-color=\"" + Hex(s.fill.top) + "\"/>\n" +
              "      <stop offset=\"1\" stop-color=\"" + Hex(s.fill.bottom) + "\"/>\n" + "    </linearGradient>\n";
      paint = "url(#" + id + ")";
    }
    const auto& v = s.v;
    switch (s.kind) {
      case Shape::RoundedRect:
        body += "  <rect x=\"" + Number(v[0]) + "\" y=\"" + Number(v[1]) + "\" width=\"" + Number(v[2]) +
                "\" height=\"" + Number(v[3]) + "\" rx=\"" + Number(v[4]) + "\" fill=\"" + paint + "\"/>\n";
        break;
      case Shape::Rect:
        body += "  <rect x=\"" + Number(v[0]) + "\" y=\"" + Number(v[1]) + "\" width=\"" + Number(v[2]) +
                "\" height=\"" + Number(v[3]) + "\" fill=\"" + paint + "\"/>\n";
        break;
      case Shape::Circle:
        body += "  <circle cx=\"" + Number(v[0]) + "\" cy=\"" + Number(v[1]) + "\" r=\"" + Number(v[2]) +
                "\" fill=\"" + paint + "\"/>\n";
        break;
      case Shape::Polygon: {
        std::string points;
        // Points are written as "x,y" pairs separated by spaces. An odd trailing value is never
        // read.
        for (std::size_t i = 0; i + 1 < v.size(); i += 2)
          points += (i ? " " : "") + Number(v[i]) + "," + Number(v[i + 1]);
        body += "  <polygon points=\"" + points + "\" fill=\"" + paint + "\"/>\n";
        break;
      }
    }
  }
  // The width, height and viewBox all equal kBox, so SVG units match the shape coordinates one to
  // one.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
         "  <defs>\n" + defs + "  </defs>\n" + body + "</svg>\n";
}

std::vector<unsigned char> DrawIconPng(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // The image starts transparent so that the area outside the rounded tile stays clear in the
  // icon.
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Example: size 16 gives a scale of 0.0625, so the 240-unit tile becomes 15 px.
    painter.scale(size / kBox, size / kBox);
    for (const Shape& s : IconShapes()) {
      painter.setBrush(BrushOf(s.fill));
      const auto& v = s.v;
      switch (s.kind) {
        case Shape::RoundedRect: painter.drawRoundedRect(QRectF(v[0], v[1], v[2], v[3]), v[4], v[4]); break;
        case Shape::Rect: painter.drawRect(QRectF(v[0], v[1], v[2], v[3])); break;
        case Shape::Circle: painter.drawEllipse(QPointF(v[0], v[1]), v[2], v[2]); break;
        case Shape::Polygon: {
          QPolygonF polygon;
          for (std::size_t i = 0; i + 1 < v.size(); i += 2) polygon << QPointF(v[i], v[i + 1]);
          painter.drawPolygon(polygon);
          break;
        }
      }
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // If Qt cannot write a PNG, the error is raised here instead of an empty vector being returned.
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the icon as PNG");
  return {bytes.begin(), bytes.end()};
}

}  // namespace tarvel::art
