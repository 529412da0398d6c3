// libFuzzer driver for reading skin archives (.wsz, zip): any bytes must give the entries of
// a consistent archive or be refused with BuildError, never crash, hang or read an entry past
// its cap. Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Errors.h"
#include "core/SkinArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::vector<tarvel::ArchiveEntry> entries = tarvel::ReadSkinArchive(std::span<const unsigned char>(data, size));
    for (const tarvel::ArchiveEntry& e : entries) {
      if (e.bytes.size() > (64u << 20)) __builtin_trap();
    }
  } catch (const tarvel::BuildError& e) {
    if (e.Failure() != tarvel::BuildFailure::ArchiveFailed) __builtin_trap();
  }
  return 0;
}
