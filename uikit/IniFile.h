// Reading Windows-style INI files the way the interface skin files are read: section names in
// square brackets, then lines of key = value; section and key names compared without regard
// to case; the first section and the first key of a name win; leading and trailing blanks of a
// value and one pair of enclosing quotes are removed; lines starting with ';' are comments.
//
// The skin's readers work on a fixed-size read buffer: the value is written at its start, cut
// to the capacity less one, followed by a terminating zero character, and the rest of the
// buffer keeps the blanks it was made of. TrimReadBuffer turns such a buffer back into text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace tarvel::uikit {

class IniFile {
 public:
  IniFile() = default;
  // A missing or unreadable file gives an empty INI file. Text is read as UTF-8.
  // A file that is not a regular file of at most kMaxFileBytes reads as empty.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  static IniFile Load(const QString& path);
  static IniFile Parse(QStringView text);

  // The value of the key, or nothing when the section or the key is missing.
  std::optional<QString> Value(QStringView section, QStringView key) const;

 private:
  struct Entry {
    QString key;
    QString value;
  };
  struct Section {
    QString name;
    std::vector<Entry> entries;
    QHash<QString, qsizetype> firstOfKey;  // case-folded key -> first entry of that key
  };
  std::vector<Section> sections_;
};

// The read buffer of `capacity` characters filled with the value of the key (or with
// defaultText when the key is missing), as described above.
QString ReadProfileBuffer(const IniFile& file, QStringView section, QStringView key,
                          const QString& defaultText, int capacity);

// Removes the trailing blanks of a read buffer, then its last character (the terminator);
// an empty text stays empty. Returns the result and also stores it in `buffer`.
QString TrimReadBuffer(QString& buffer);

}  // namespace tarvel::uikit
