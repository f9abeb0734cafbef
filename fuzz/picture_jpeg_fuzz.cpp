// Fuzz target: the JPEG reader on its own.
#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz_reader(picture_reader_jpeg, data, size);
}
