/*
 * Builds the synthetic skin that the kit tests load, and sends mouse events to them. Each picture
 * is built pixel by pixel from Code, so red and green carry the pixel's own x and y, and blue
 * carries the picture's tag. The same coding backs SyntheticPicture in memory and the BMP and GIF
 * files that SyntheticSkin writes into its temporary folder, which is removed with the object.
 * Tests decode a shown pixel with Decode to find which picture, and which position in it, the
 * pixel was copied from.
 */
#include "tests/uikit/KitTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "core/Picture.h"
#include "core/PictureFile.h"
#include "tools/uiskin/GifWriter.h"

namespace tarvel::uikit::test {

// Only the low 8 bits of x and y fit a channel, so column 300 codes as red 44. Decode returns the
// true position only below 256, and every size written here stays below that.
QRgb Code(int x, int y, int tag) { return qRgb(x & 255, y & 255, tag); }

Source Decode(QRgb p) { return {qRed(p), qGreen(p), qBlue(p)}; }

QImage SyntheticPicture(int width, int height, int tag) {
  QImage img(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img.setPixel(x, y, Code(x, y, tag));
  return img;
}

namespace {

// The synthetic picture as the core's picture, for the file writers: the skin files are
// written by the program's own BMP writer and the GIF writer of the interface art.
Picture CorePicture(int w, int h, int tag) {
  // Filled row by row, left to right, in the order in which the Picture is given its pixels.
  std::vector<Color> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = Code(x, y, tag);
      px.push_back(ColorOf(qRed(p), qGreen(p), qBlue(p)));
    }
  return Picture(w, h, px);
}

void SaveBmp(const QString& path, int w, int h, int tag) {
  SavePicture(CorePicture(w, h, tag), std::filesystem::path(QFile::encodeName(path).toStdString()));
}

void SaveGif(const QString& path, int w, int h, int tag) {
  const auto bytes = uiskin::EncodeGif(CorePicture(w, h, tag));
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

}  // namespace

SyntheticSkin::SyntheticSkin(const QString& subfolder)
    : path_(subfolder.isEmpty() ? dir_.path() : dir_.filePath(subfolder)) {
  // mkpath also makes the subfolder, which the fresh temporary folder does not contain.
  QDir().mkpath(path_);
  SaveBmp(File("img_Caption_Left.bmp"), kLeftW, kCaptionH, kLeftCaption);
  SaveBmp(File("img_Caption_Center.bmp"), kCenterW, kCaptionH, kCenterCaption);
  SaveBmp(File("img_Caption_Right.bmp"), kRightW, kCaptionH, kRightCaption);
  SaveGif(File("img_Button_Close.gif"), kCloseW, kButtonH, kClose);
  SaveGif(File("img_Button_Restore.gif"), kRestoreW, kButtonH, kRestore);
  SaveGif(File("img_Button_Maximize.gif"), kMaximizeW, kButtonH, kMaximize);
  SaveGif(File("img_Button_Minimize.gif"), kMinimizeW, kButtonH, kMinimize);
  SaveBmp(File("img_Borders.bmp"), 50, 10, kBorders);
  SaveBmp(File("img_Buttons.bmp"), 218, 24, kButtonSheet);
  SaveBmp(File("img_Panel.bmp"), 73, 75, kPanelSheet);
  SaveBmp(File("img_ListObject.bmp"), 67, 120, kListSheet);
}

void SyntheticSkin::Remove(const QString& name) const { QFile::remove(File(name)); }

void SyntheticSkin::WriteBroken(const QString& name) const { WriteText(name, "this is not a picture"); }

void SyntheticSkin::WriteText(const QString& name, const QByteArray& text) const {
  QFile f(File(name));
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(text);
}

void Press(QWidget* w, QPoint pos, Qt::MouseButton button) { QTest::mousePress(w, button, {}, pos); }

void Release(QWidget* w, QPoint pos, Qt::MouseButton button) { QTest::mouseRelease(w, button, {}, pos); }

void Move(QWidget* w, QPoint pos, Qt::MouseButtons held) {
  // The move carries no button of its own and reports `held` as the buttons down. sendEvent hands
  // it to the element directly, without hit-testing by the window system.
  QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace tarvel::uikit::test
