#include "app/SkinsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include "app/Application.h"

namespace tarvel {

namespace {

QString ProgramFile() { return ProgramFolder() + QLatin1Char('/') + QLatin1String(kSkinsDocFile); }

QString ConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
         QLatin1String(kSkinsDocFile);
}

bool ProgramFolderWritable() { return QFileInfo(ProgramFolder()).isWritable(); }

// Splits text into lines ended by CR LF, LF or CR; a last line without an ending counts too.
QStringList Lines(const QByteArray& bytes) {
  QStringList lines;
  QByteArray line;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines << QString::fromUtf8(line);
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.isEmpty()) lines << QString::fromUtf8(line);
  return lines;
}

bool Write(const QString& file, const QByteArray& bytes) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) return false;
  if (out.write(bytes) != bytes.size()) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace

QString FromNative(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

std::string ToNative(const QString& path) { return path.toUtf8().toStdString(); }

QStringList SkinsDocCandidates() {
  if (ProgramFolderWritable()) return {ProgramFile(), ConfigFile()};
  return {ConfigFile(), ProgramFile()};
}

void LoadSkinsFolder(SkinsLocation& skins) {
  for (const QString& name : SkinsDocCandidates()) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QStringList lines = Lines(file.readAll());
    if (lines.size() >= 1) skins.drive = ToNative(lines[0]);
    if (lines.size() >= 2) skins.folder = ToNative(lines[1]);
    return;
  }
}

void SaveSkinsFolder(const SkinsLocation& skins) {
  const QByteArray bytes = QByteArray::fromStdString(skins.drive) + "\r\n" +
                           QByteArray::fromStdString(skins.folder) + "\r\n";
  if (ProgramFolderWritable() && Write(ProgramFile(), bytes)) return;
  const QString config = ConfigFile();
  if (!QDir().mkpath(QFileInfo(config).absolutePath())) return;
  Write(config, bytes);
}

}  // namespace tarvel

namespace tarvel {

std::string ForgetMissingSkinsFolder(SkinsLocation& skins) {
  if (skins.folder.empty() || QFileInfo(FromNative(skins.folder)).isDir()) return {};
  std::string gone = skins.folder;
  skins.folder.clear();
  skins.drive.clear();
  return gone;
}

QString VolumeRootOf(const QString& folder) { return QStorageInfo(folder).rootPath(); }

}  // namespace tarvel
