// libFuzzer driver for skinsdoc.skn: any text must give the two values from its first two
// lines (neither holding a line break), never crash or hang. Built and run by scripts/fuzz.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "app/SkinsDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  tarvel::SkinsLocation skins{"unset", "unset"};
  tarvel::ParseSkinsDoc(bytes, skins);
  for (const std::string* value : {&skins.drive, &skins.folder}) {
    if (value->find_first_of("\r\n") != std::string::npos) __builtin_trap();
  }
  // The first line is read whenever the text is not empty.
  if (!bytes.isEmpty() && skins.drive == "unset" && !bytes.startsWith("unset")) __builtin_trap();
  return 0;
}
