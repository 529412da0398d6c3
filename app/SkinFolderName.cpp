#include "app/SkinFolderName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <fcntl.h>

#include "core/FolderName.h"

namespace tarvel {

namespace {

// Each character Windows refuses in a file name, and what stands for it.
struct Substitute {
  QChar refused;
  const char* replacement;
};
constexpr Substitute kSubstitutes[] = {
    {u':', "-"}, {u'/', "-"}, {u'\\', "-"}, {u'|', "-"}, {u'<', "("}, {u'>', ")"},
    {u'"', "'"}, {u'?', ""},  {u'*', ""},
};

}  // namespace

QString FolderNameFor(const QString& skinName) {
  const QString trimmed = skinName.trimmed();
  if (trimmed.isEmpty()) return {};
  QString name;
  for (const QChar c : trimmed) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
      name += QLatin1Char(' ');
      continue;
    }
    const auto* substitute = std::find_if(std::begin(kSubstitutes), std::end(kSubstitutes),
                                          [c](const Substitute& s) { return s.refused == c; });
    name += substitute != std::end(kSubstitutes) ? QString::fromLatin1(substitute->replacement) : QString(c);
  }
  // At most 255 bytes, never cutting a character (or a surrogate pair) in two.
  while (static_cast<std::size_t>(name.toUtf8().size()) > kMaxFolderNameBytes) name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
  // Windows drops trailing dots and spaces; leading spaces are trimmed by the build.
  while (!name.isEmpty() && (name.endsWith(QLatin1Char('.')) || name.at(name.size() - 1).isSpace())) name.chop(1);
  while (!name.isEmpty() && name.at(0).isSpace()) name.remove(0, 1);
  if (name.isEmpty()) return QStringLiteral("_");
  // A device name of Windows ("con", "COM1.skin") gets an underscore before its dot.
  if (CheckFolderName(name.toStdString()) == FolderNameRule::ReservedName) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    name.insert(dot < 0 ? name.size() : dot, QLatin1Char('_'));
  }
  return name;
}

QString TakenFolderEntry(const QString& skins, const QString& name) {
  if (skins.isEmpty() || name.isEmpty()) return {};
  // Compared as the build compares names: as the case-blind file systems where skins are used.
  const QStringList entries =
      QDir(skins).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  const std::string folded = FoldedName(name.toStdString());
  const auto taken = std::find_if(entries.begin(), entries.end(),
                                  [&](const QString& entry) { return FoldedName(entry.toStdString()) == folded; });
  return taken != entries.end() ? *taken : QString();
}

bool FolderNameTaken(const QString& skins, const QString& name) { return !TakenFolderEntry(skins, name).isEmpty(); }

QString NextFreeFolderName(const QString& skins, const QString& name) {
  for (int n = 2;; ++n) {
    const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    if (!FolderNameTaken(skins, candidate)) return candidate;
  }
}

bool ReplaceFolder(const QString& existing, const QString& fresh, QString* error) {
  const auto fail = [error](int failure) {
    if (error != nullptr) *error = QString::fromLocal8Bit(std::strerror(failure));
    return false;
  };
  const QByteArray from = QFile::encodeName(fresh);
  const QByteArray to = QFile::encodeName(existing);
  // After the exchange the old skin is at the fresh folder's name.
  QString old = fresh;
  bool exchanged = false;
#ifdef RENAME_EXCHANGE
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
    exchanged = true;
  } else if (errno != EINVAL && errno != ENOSYS) {  // other than "not on this file system"
    return fail(errno);
  }
#endif
  if (!exchanged) {
    // Two renames: the old skin steps aside under another name, the new one takes its place.
    old = existing + QStringLiteral(".tarvel-old");
    for (int n = 2; QFileInfo::exists(old); ++n) old = existing + QStringLiteral(".tarvel-old-%1").arg(n);
    const QByteArray aside = QFile::encodeName(old);
    if (std::rename(to.constData(), aside.constData()) != 0) return fail(errno);
    if (std::rename(from.constData(), to.constData()) != 0) {
      const int failure = errno;
      std::rename(aside.constData(), to.constData());
      return fail(failure);
    }
  }
  if (!QDir(old).removeRecursively()) qWarning("tarvel: the replaced skin %s could not be removed", qUtf8Printable(old));
  return true;
}

}  // namespace tarvel
