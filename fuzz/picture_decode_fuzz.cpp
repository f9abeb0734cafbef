// Fuzz target: the whole decode, every reader registered in the program's order.
#include "picture_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    rt_image_decoder_jpeg2000_register();
    rt_image_decoder_jpeg_register();
    rt_image_decoder_png_register();
    rt_image_decoder_tga_register();
    rt_image_decoder_tiff_register();
    rt_image_decoder_gif_register();
    return true;
  }();
  (void)registered;
  picture p;
  fuzz_check_record(picture_decode(data, size, p), p);
  picture_data_length(data, size);
  return 0;
}
