/*
 * Works out where an interface skin's files are and decodes its pictures. The folder beside the
 * program, or beside the root set for tests, comes first, and the built-in resource copy of the
 * same name comes second.
 */
#include "uikit/SkinFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace tarvel::uikit {

namespace {

// A function-local static, so it exists before first use; it stays empty until
// SetInterfaceSkinsRoot is called.
QString& SkinsRoot() {
  static QString root;
  return root;
}

}  // namespace

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

void SetInterfaceSkinsRoot(const QString& root) { SkinsRoot() = root; }

QString InterfaceSkinFolder(const QString& skinName) {
  const QString root = SkinsRoot().isEmpty() ? ProgramFolder() + QStringLiteral("/Skins") : SkinsRoot();
  const QString beside = root + u'/' + skinName;
  if (QFileInfo(beside).isDir()) return beside;
  const QString builtIn = QStringLiteral(":/Skins/") + skinName;
  if (QFileInfo(builtIn).isDir()) return builtIn;
  // When neither folder exists, the path beside the program is still returned, so later file reads
  // fail naming the expected place.
  return beside;
}

std::optional<QImage> LoadSkinPicture(const QString& path) {
  QImageReader reader(path);
  // Pixels are kept as stored, with no orientation from the file applied.
  reader.setAutoTransform(false);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  return image;
}

}  // namespace tarvel::uikit
