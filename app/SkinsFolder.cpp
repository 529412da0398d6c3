/*
 * Finds, reads and writes skinsdoc.skn. LoadSkinsFolder tries the per-user configuration file
 * first, then the program folder's copy, and parses the first one that reads as a bounded regular
 * file. SaveSkinsFolder writes to the program folder only for a writable portable copy, and
 * otherwise to the configuration file. ForgetMissingSkinsFolder clears both values once the folder
 * is no longer a directory.
 */
#include "app/SkinsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include "app/Application.h"
#include "core/SafeFile.h"

namespace tarvel {

namespace {

QString ProgramFile() { return ProgramFolder() + QLatin1Char('/') + QLatin1String(kSkinsDocFile); }

QString ConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
         QLatin1String(kSkinsDocFile);
}

bool ProgramFolderWritable() { return QFileInfo(ProgramFolder()).isWritable(); }

// A portable copy: the program's folder holds the file and the user has none of their own.
bool Portable() { return !QFileInfo::exists(ConfigFile()) && QFileInfo(ProgramFile()).isFile(); }

// QSaveFile replaces the target only at commit, and a short write is cancelled. Either way a
// failed save leaves the previous file whole.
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

QStringList SkinsDocCandidates() { return {ConfigFile(), ProgramFile()}; }

void LoadSkinsFolder(SkinsLocation& skins) {
  for (const QString& name : SkinsDocCandidates()) {
    // Two short lines are all the file holds: a FIFO, a device or a huge file in its place is
    // passed over at once.
    std::vector<unsigned char> bytes;
    try {
      bytes = ReadRegularFile(ToNative(name), kMaxSkinsDocBytes);
    } catch (const FileReadError& e) {
      // A missing file also lands here, but only a file that exists and still fails to read is
      // logged.
      if (QFileInfo::exists(name)) qWarning("%s cannot be read: %s", qUtf8Printable(name), e.what());
      continue;
    }
    ParseSkinsDoc(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), skins);
    return;
  }
}

void SaveSkinsFolder(const SkinsLocation& skins) {
  const QByteArray bytes = QByteArray::fromStdString(skins.drive) + "\r\n" +
                           QByteArray::fromStdString(skins.folder) + "\r\n";
  // A failed portable write falls through to the configuration file.
  if (Portable() && ProgramFolderWritable() && Write(ProgramFile(), bytes)) return;
  const QString config = ConfigFile();
  if (!QDir().mkpath(QFileInfo(config).absolutePath())) return;
  Write(config, bytes);
}

}  // namespace tarvel

namespace tarvel {

std::string ForgetMissingSkinsFolder(SkinsLocation& skins) {
  // An empty folder means none was chosen, so nothing is forgotten and an empty string is
  // returned.
  if (skins.folder.empty() || QFileInfo(FromNative(skins.folder)).isDir()) return {};
  std::string gone = skins.folder;
  skins.folder.clear();
  skins.drive.clear();
  return gone;
}

QString VolumeRootOf(const QString& folder) { return QStorageInfo(folder).rootPath(); }

}  // namespace tarvel
