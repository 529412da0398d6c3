#include "uikit/InterfaceSkin.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SafeFile.h"
#include "uikit/BuiltInFiles.h"
#include "uikit/KitColor.h"
#include "uikit/Numbers.h"

namespace tarvel::uikit {

namespace {

// Reads one file of a skin by name: its bytes, or nothing with the reason.
struct FileResult {
  std::optional<QByteArray> bytes;
  QString reason;
};
using FileSource = std::function<FileResult(const QString& name)>;

constexpr int kReadCapacity = 255;
// What a file of an interface skin may be: its INI files are a few hundred bytes, its pictures
// a few kilobytes, and each picture is decoded within 64 MB.
constexpr std::size_t kMaxIniBytes = 1u << 20;
constexpr std::size_t kMaxImageBytes = 8u << 20;
constexpr long long kMaxImagePixels = (64 << 20) / 4;

enum class Field { Text, Colour, Int16 };

struct SettingKey {
  const char16_t* section;
  const char16_t* key;
  Field field;
  QString* text = nullptr;
  QColor* colour = nullptr;
  int* twips = nullptr;
};

void ReadSettings(const IniFile& ini, InterfaceSkin& skin) {
  int captionTopTwips = 0;
  const SettingKey keys[] = {
      {u"General", u"SkinName", Field::Text, &skin.name},
      {u"SkinableForm", u"BackColor", Field::Colour, nullptr, &skin.windowColor},
      {u"SkinableForm", u"CaptionTop", Field::Int16, nullptr, nullptr, &captionTopTwips},
      {u"SkinableForm", u"CaptionColor", Field::Colour, nullptr, &skin.captionColor},
      {u"SkinableButton", u"ForeColor", Field::Colour, nullptr, &skin.buttonTextColor},
      {u"ListObject", u"ForeColor", Field::Colour, nullptr, &skin.menuTextColor},
      {u"ListObject", u"MouseDownColor", Field::Colour, nullptr, &skin.menuPressedTextColor},
      {u"ListObject", u"MouseMoveColor", Field::Colour, nullptr, &skin.menuHoverTextColor},
  };
  for (const SettingKey& k : keys) {
    QString value = ReadProfileBuffer(ini, k.section, k.key, QString(), kReadCapacity);
    TrimReadBuffer(value);
    switch (k.field) {
      case Field::Text: *k.text = value; break;
      case Field::Colour: *k.colour = ToQColor(FitInt32(LeadingNumber(value)).value_or(0)); break;
      case Field::Int16: *k.twips = FitInt16(LeadingNumber(value)).value_or(0); break;
    }
  }
  skin.captionTop = TwipsToPixels(captionTopTwips);
}

QImage DecodePicture(const FileSource& source, const QString& where, const QString& name) {
  const FileResult file = source(name);
  if (!file.bytes) {
    qWarning("Interface skin %s: cannot read %s: %s", qUtf8Printable(where), qUtf8Printable(name),
             qUtf8Printable(file.reason));
    return {};
  }
  // Every picture goes through the project's own decoders, which refuse a file that does not
  // hold the rows its header claims (Qt's would return the rows it found, half a picture). The
  // GIF buttons keep their transparent pixels.
  try {
    std::vector<std::uint8_t> opacity;
    const PicturePtr picture = tarvel::DecodePicture(
        {reinterpret_cast<const unsigned char*>(file.bytes->constData()), static_cast<std::size_t>(file.bytes->size())},
        name.toStdString(), PictureLimits{kMaxImagePixels}, opacity);
    QImage image(picture->Width(), picture->Height(), opacity.empty() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < picture->Height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < picture->Width(); ++x) {
        const Color c = picture->At(x, y);
        const int alpha = opacity.empty() ? 255 : opacity[static_cast<std::size_t>(y) * picture->Width() + x];
        line[x] = qRgba(Red(c), Green(c), Blue(c), alpha);
      }
    }
    return image;
  } catch (const PictureError& e) {
    qWarning("Interface skin %s: cannot decode %s: %s", qUtf8Printable(where), qUtf8Printable(name), e.what());
    return {};
  }
}

InterfaceSkin LoadFrom(const FileSource& source, const QString& folder, const QString& where) {
  InterfaceSkin skin;
  skin.folder = folder;
  if (const FileResult settings = source(QStringLiteral("Settings.ini")); settings.bytes) {
    ReadSettings(IniFile::Parse(QString::fromUtf8(*settings.bytes)), skin);
  } else {
    qWarning("Interface skin %s: cannot read Settings.ini: %s; its colours are black",
             qUtf8Printable(where), qUtf8Printable(settings.reason));
    ReadSettings(IniFile(), skin);
  }
  const std::pair<QImage*, const char*> pictures[] = {
      {&skin.frame.leftCaption, "img_Caption_Left.bmp"},
      {&skin.frame.centerCaption, "img_Caption_Center.bmp"},
      {&skin.frame.rightCaption, "img_Caption_Right.bmp"},
      {&skin.frame.closeButton, "img_Button_Close.gif"},
      {&skin.frame.restoreButton, "img_Button_Restore.gif"},
      {&skin.frame.maximizeButton, "img_Button_Maximize.gif"},
      {&skin.frame.minimizeButton, "img_Button_Minimize.gif"},
      {&skin.frame.borders, "img_Borders.bmp"},
      {&skin.buttonSheet, "img_Buttons.bmp"},
      {&skin.panelSheet, "img_Panel.bmp"},
      {&skin.menuSheet, "img_ListObject.bmp"},
  };
  for (const auto& [image, name] : pictures) *image = DecodePicture(source, where, QString::fromLatin1(name));
  // A skin without an outline file has a rectangular window; that is no failure.
  if (const FileResult shape = source(QStringLiteral("Transparency.ini")); shape.bytes)
    skin.shape = IniFile::Parse(QString::fromUtf8(*shape.bytes));
  return skin;
}

QString& SkinsRoot() {
  static QString root;
  return root;
}

std::optional<InterfaceSkin>& Installed() {
  static std::optional<InterfaceSkin> skin;
  return skin;
}

}  // namespace

bool InterfaceSkin::Complete() const {
  return frame.Complete() && !buttonSheet.isNull() && !panelSheet.isNull() && !menuSheet.isNull();
}

bool FrameImages::Complete() const {
  for (const QImage* i : {&leftCaption, &centerCaption, &rightCaption, &closeButton, &restoreButton,
                          &maximizeButton, &minimizeButton, &borders})
    if (i->isNull()) return false;
  return true;
}

InterfaceSkin InterfaceSkin::Load(const QString& folder) {
  // Each file is opened without blocking and read only when it is a regular file within its
  // cap: a FIFO or a huge file in the skin folder must not hang or swamp the tool at start-up.
  const FileSource fromFolder = [&folder](const QString& name) {
    const std::size_t cap = name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive) ? kMaxIniBytes : kMaxImageBytes;
    try {
      const std::vector<unsigned char> bytes = ReadRegularFile((folder + u'/' + name).toStdString(), cap);
      return FileResult{QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                        QString()};
    } catch (const FileReadError& e) {
      return FileResult{std::nullopt, QString::fromUtf8(e.what())};
    }
  };
  return LoadFrom(fromFolder, folder, folder);
}

const InterfaceSkin& InterfaceSkin::BuiltIn() {
  static const InterfaceSkin skin = [] {
    const QString prefix = QStringLiteral("Skins/") + QString::fromUtf16(kDefaultSkinName) + u'/';
    const FileSource embedded = [&prefix](const QString& name) {
      const std::optional<QByteArray> bytes = BuiltInFile((prefix + name).toStdString());
      return FileResult{bytes, bytes ? QString() : QStringLiteral("not built in")};
    };
    return LoadFrom(embedded, QString(), QStringLiteral("(built in)"));
  }();
  return skin;
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

void SetInterfaceSkinsRoot(const QString& root) {
  SkinsRoot() = root;
  Installed().reset();
}

QString InterfaceSkinFolder(const QString& skinName) {
  const QString root = SkinsRoot().isEmpty() ? ProgramFolder() + QStringLiteral("/Skins") : SkinsRoot();
  return root + u'/' + skinName;
}

const InterfaceSkin& InstalledInterfaceSkin() {
  std::optional<InterfaceSkin>& skin = Installed();
  if (!skin) {
    const QString folder = InterfaceSkinFolder(QString::fromUtf16(kDefaultSkinName));
    skin = QFileInfo(folder).isDir() ? InterfaceSkin::Load(folder) : InterfaceSkin::BuiltIn();
    // A skin with a picture missing or broken would be applied by halves (a frame without
    // borders, an unskinned menu): the built-in skin is used as a whole instead.
    if (!skin->Complete()) {
      qWarning("Interface skin %s: a picture is missing or broken; the built-in skin is used", qUtf8Printable(folder));
      skin = InterfaceSkin::BuiltIn();
    }
  }
  return *skin;
}

}  // namespace tarvel::uikit
