#pragma once
// Numbered pictures: decoded from files or from data stored in the program, queried, resized in
// place. A decoded picture is a top-down DIB section of 24 bits (no alpha) or 32 bits (B, G, R and
// straight alpha); icon and cursor data becomes a Windows icon. The readers must be registered
// first (rt_image_decoder_*_register, picture.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "picture.h"

inline constexpr int rt_image_keep = -65535;        // rt_image_resize: this side stays as it is
inline constexpr int rt_image_source_depth = -2;   // rt_image_depth: bits per pixel of the source data
inline constexpr int rt_image_smooth = 0;          // rt_image_resize: the launcher's only mode

// Reads the whole file and decodes it under number. A file that cannot be opened or read to its end
// changes nothing: 0, and a picture held under the number stays. Otherwise the number's picture is
// freed first; when no reader takes the data or its decode fails, the number is empty afterwards
// and the result 0. Returns the native handle (HBITMAP or HICON), or for number -1 the number picked.
std::intptr_t rt_image_load(int number, const std::u16string& path);

// For a picture that will be resized before it is shown: size gives, for the file's width and
// height, the size it will be shown at. The same as rt_image_load, except that a JPEG is decoded at
// the smallest of libjpeg's reduced sizes (eighths) that is still at least that size, which saves
// most of the decode of a photo shown small. Width and height queries report the file's size all the
// same; the bitmap under the handle may be smaller until rt_image_resize gives it the shown size.
struct rt_image_shown_size {
  void (*size)(const void* context, int width, int height, int& shown_width, int& shown_height);
  const void* context;
};
std::intptr_t rt_image_load_for_size(int number, const std::u16string& path, const rt_image_shown_size& shown);

// Decodes data stored in the program, which comes without its length: PNG, JPEG, BMP and icon or
// cursor data are measured by their own structure (picture_data_length), reading at most
// rt_image_memory_max bytes; other formats need the length. The number's picture is freed first.
inline constexpr std::size_t rt_image_memory_max = std::size_t{64} << 20;
std::intptr_t rt_image_from_memory(int number, const void* data);
// The same for data whose length is known: the readers stay inside data[0, size).
std::intptr_t rt_image_from_memory(int number, const void* data, std::size_t size);

// 0 when the number names no picture.
int rt_image_width(int picture);
int rt_image_height(int picture);
// mode rt_image_source_depth: bits per pixel as the data describes them; any other mode: those of
// the decoded bitmap (24 or 32; for an icon those of its colour image).
int rt_image_depth(int picture, int mode);
picture_kind rt_image_kind(int picture);  // which reader decoded it; none when there is no picture
std::intptr_t rt_image_handle(int picture);

// Gives the picture a new bitmap of width x height (rt_image_keep keeps a side) and deletes the old
// one; returns the new handle, which a control showing the old one must be given. Both sides as they
// are: nothing happens and the handle stays. Mode 0 smooths: 24-bit pictures with the system's
// halftone stretching, 32-bit ones with the Mitchell cubic on premultiplied colours; other modes
// take the nearest pixel. Icons are not resized: 0. On failure (0) the picture stays as it was.
std::intptr_t rt_image_resize(int picture, int width, int height, int mode);

// GIF pictures keep every frame; the handle shows the first. 1 for other pictures, 0 for icons and
// when there is no picture.
int rt_image_frame_count(int picture);
int rt_image_frame_delay(int picture, int frame);  // milliseconds; 0 when there is no such frame

void rt_images_free_all();  // program end
