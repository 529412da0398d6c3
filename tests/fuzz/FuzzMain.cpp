// The entry point of the fuzz drivers built without libFuzzer (any compiler): runs the driver's
// LLVMFuzzerTestOneInput over each file named on the command line, as a libFuzzer program does
// when given files, and over the file's prefixes of half, a quarter, ... of its length down to
// none, which a cut-off download or copy gives. A driver that finds a broken promise traps.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " FILE...\n";
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t size = bytes.size();
    int runs = 0;
    while (true) {
      LLVMFuzzerTestOneInput(bytes.data(), size);
      ++runs;
      if (size == 0) break;
      size /= 2;
    }
    std::cout << argv[i] << ": " << bytes.size() << " bytes, " << runs << " runs\n";
  }
  return 0;
}
