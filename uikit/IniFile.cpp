/*
 * Parses INI text into sections that keep every entry in file order, each with a case-folded index
 * of the first entry for every key, and emulates the skin's fixed-size read buffer on top of
 * Value.
 */
#include "uikit/IniFile.h"

#include <string>
#include <string_view>

#include "core/IniText.h"
#include "core/SafeFile.h"

namespace tarvel::uikit {

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string_view Unquoted(std::string_view s) {
  // Strips a matching pair only: "abc" becomes abc, while a value opened and closed by different
  // quotes, or a lone quote, stays as it is.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

IniFile IniFile::Load(const QString& path) {
  try {
    const std::vector<unsigned char> bytes = ReadRegularFile(path.toStdString(), kMaxFileBytes);
    return ParseUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const FileReadError&) {
    return IniFile();
  }
}

IniFile IniFile::Parse(QStringView text) { return ParseUtf8(text.toUtf8().toStdString()); }

IniFile IniFile::ParseUtf8(std::string_view text) {
  IniFile ini;
  Section* current = nullptr;
  for (const IniToken& token : TokenizeIni(text)) {
    if (token.kind == IniToken::Kind::Section) {
      ini.sections_.push_back(Section{FromUtf8(token.name), {}, {}});
      // current is taken again after every push_back, since growing sections_ may move the
      // sections already stored.
      current = &ini.sections_.back();
      continue;
    }
    if (current == nullptr) continue;  // lines before the first section belong to none
    const QString key = FromUtf8(token.name);
    const QString folded = key.toCaseFolded();
    // A repeated key is still stored, but the index keeps pointing at its first entry.
    if (!current->firstOfKey.contains(folded))
      current->firstOfKey.insert(folded, static_cast<qsizetype>(current->entries.size()));
    current->entries.push_back(Entry{key, FromUtf8(Unquoted(token.value))});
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
  // With capacity 5, abcdef becomes abcd plus the terminator and no blanks, while ab becomes ab,
  // the terminator and two blanks.
  value.truncate(capacity - 1);
  QString buffer = value;
  buffer.append(QChar(u'\0'));
  buffer.append(QString(capacity - buffer.size(), u' '));
  return buffer;
}

QString TrimReadBuffer(QString& buffer) {
  qsizetype e = buffer.size();
  while (e > 0 && buffer[e - 1] == u' ') --e;
  // Trimming ab, the terminator and two blanks stops at the terminator, which the minus one then
  // drops, giving ab.
  buffer.truncate(e > 0 ? e - 1 : 0);
  return buffer;
}

}  // namespace tarvel::uikit
