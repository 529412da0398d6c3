// Reading Windows-style INI files the way the interface skin files are read: lines split by
// TokenizeIni (core/IniText.h); section and key names compared without regard to case; the
// interface skin's rule for repeats is that the first section and the first key of a name win;
// one pair of enclosing quotes is removed from a value.
//
// The skin's readers work on a fixed-size read buffer: the value is written at its start, cut
// to the capacity less one, followed by a terminating zero character, and the rest of the
// buffer keeps the blanks it was made of. TrimReadBuffer turns such a buffer back into text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include "core/IniText.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarvel::uikit {

class IniFile {
 public:
  IniFile() = default;
  // A missing or unreadable file gives an empty INI file. Text is read as UTF-8.
  // A file that is not a regular file of at most kMaxFileBytes reads as empty.
  static constexpr std::size_t kMaxFileBytes = kMaxIniFileBytes;
  static IniFile Load(const QString& path);
  static IniFile Parse(QStringView text);
  static IniFile ParseUtf8(std::string_view text);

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
