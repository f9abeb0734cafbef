// Fuzz target: the whole decode, every reader registered in the program's order.
#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    picture_register_start_up_readers();
    return true;
  }();
  (void)registered;
  picture p;
  fuzz_check_record(picture_decode(data, size, p), p);
  picture_data_length(data, size);
  return 0;
}
