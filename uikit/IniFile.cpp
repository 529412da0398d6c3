#include "uikit/IniFile.h"

#include "core/SafeFile.h"

namespace tarvel::uikit {

namespace {

QStringView Trimmed(QStringView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && (s[b] == u' ' || s[b] == u'\t')) ++b;
  while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t')) --e;
  return s.mid(b, e - b);
}

QStringView Unquoted(QStringView s) {
  if (s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front())
    return s.mid(1, s.size() - 2);
  return s;
}

}  // namespace

IniFile IniFile::Load(const QString& path) {
  try {
    const std::vector<unsigned char> bytes = ReadRegularFile(path.toStdString(), kMaxFileBytes);
    return Parse(QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  } catch (const FileReadError&) {
    return IniFile();
  }
}

IniFile IniFile::Parse(QStringView text) {
  IniFile ini;
  if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
  Section* current = nullptr;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    QStringView line = text.mid(start, end - start);
    start = end + 1;
    if (line.endsWith(u'\r')) line.chop(1);
    line = Trimmed(line);
    if (line.isEmpty() || line.front() == u';') continue;
    if (line.front() == u'[') {
      qsizetype close = line.indexOf(u']');
      QStringView name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
      ini.sections_.push_back(Section{Trimmed(name).toString(), {}, {}});
      current = &ini.sections_.back();
      continue;
    }
    if (current == nullptr) continue;  // lines before the first section belong to none
    const qsizetype eq = line.indexOf(u'=');
    const QStringView key = Trimmed(eq < 0 ? line : line.left(eq));
    const QStringView value = eq < 0 ? QStringView() : Unquoted(Trimmed(line.mid(eq + 1)));
    const QString folded = key.toString().toCaseFolded();
    if (!current->firstOfKey.contains(folded))
      current->firstOfKey.insert(folded, static_cast<qsizetype>(current->entries.size()));
    current->entries.push_back(Entry{key.toString(), value.toString()});
  }
  return ini;
}

std::optional<QString> IniFile::Value(QStringView section, QStringView key) const {
  for (const Section& s : sections_) {
    if (s.name.compare(section, Qt::CaseInsensitive) != 0) continue;
    // Only the first section of a name is searched, and the first key of a name wins.
    const auto it = s.firstOfKey.constFind(key.toString().toCaseFolded());
    if (it == s.firstOfKey.constEnd()) return std::nullopt;
    return s.entries[static_cast<std::size_t>(*it)].value;
  }
  return std::nullopt;
}

QString ReadProfileBuffer(const IniFile& file, QStringView section, QStringView key,
                          const QString& defaultText, int capacity) {
  if (capacity <= 0) return QString();
  QString value = file.Value(section, key).value_or(defaultText);
  value.truncate(capacity - 1);
  QString buffer = value;
  buffer.append(QChar(u'\0'));
  buffer.append(QString(capacity - buffer.size(), u' '));
  return buffer;
}

QString TrimReadBuffer(QString& buffer) {
  qsizetype e = buffer.size();
  while (e > 0 && buffer[e - 1] == u' ') --e;
  buffer.truncate(e > 0 ? e - 1 : 0);
  return buffer;
}

}  // namespace tarvel::uikit
