/*
 * Splits the bytes of skinsdoc.skn into at most two UTF-8 lines, taken as drive and folder.
 */
#include "app/SkinsDoc.h"

#include <QString>
#include <QStringList>

namespace tarvel {

void ParseSkinsDoc(const QByteArray& bytes, SkinsLocation& skins) {
  QStringList lines;
  QByteArray line;
  for (qsizetype i = 0; i < bytes.size() && lines.size() < 2; ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines << QString::fromUtf8(line);
      line.clear();
      // A CR followed by LF is one ending, so "a\r\nb" yields the two lines "a" and "b", not
      // three.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.isEmpty() && lines.size() < 2) lines << QString::fromUtf8(line);
  if (lines.size() >= 1) skins.drive = lines[0].toUtf8().toStdString();
  if (lines.size() >= 2) skins.folder = lines[1].toUtf8().toStdString();
}

}  // namespace tarvel
