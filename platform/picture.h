#pragma once
// Decoded pictures and the readers that make them. Portable: bytes of a known length go in, a
// picture record comes out; the Win32 side turns a record into a DIB section or an icon.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

enum class picture_kind : std::uint8_t { none, icon, bmp, jpeg2000, jpeg, png, tga, tiff, gif };

// Pictures whose decoded size would pass this many pixels (all frames together for GIF) are
// refused, so hostile headers end in a clean failure instead of a huge allocation.
constexpr std::uint64_t picture_max_pixels = 100'000'000;

// Frame bytes: a vector whose resize leaves new bytes as they come from the allocator instead of
// zeroing them, so a reader that writes every byte pays for no fill first. Value-giving calls
// (assign(n, v), resize(n, v), copies) behave as for any vector.
template <typename T>
struct default_init_allocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = default_init_allocator<U>;
  };
  default_init_allocator() noexcept = default;
  template <typename U>
  default_init_allocator(const default_init_allocator<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using picture_bytes = std::vector<std::uint8_t, default_init_allocator<std::uint8_t>>;

// One frame: width * height pixels, 4 bytes each, rows top-down without padding, so a 32-bit
// top-down DIB section takes it as one copy. Byte order B, G, R, A with straight (not
// premultiplied) alpha in 32-bit pictures; in 24-bit pictures the fourth byte is 255.
struct picture_frame {
  picture_bytes pixels;
  std::uint32_t delay_ms = 0;  // GIF: how long the frame shows; 0 elsewhere
};

struct picture {
  picture_kind kind = picture_kind::none;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  int depth = 0;         // decoded: 24 or 32; for icons the bit count of the colour image (32 for PNG images)
  int source_depth = 0;  // bits per pixel as the data describes them
  // Decoded pictures: at least one frame. GIF: every frame, each already composed onto the whole
  // canvas with the previous frame's disposal applied. Icons: none.
  std::vector<picture_frame> frames;
  // Icons and cursors: the chosen image in the form CreateIconFromResourceEx takes (for a cursor
  // preceded by its two 16-bit hotspot words), and whether it is a cursor (fIcon FALSE).
  std::vector<std::uint8_t> icon_resource;
  bool icon_is_cursor = false;
};

// Decodes data: icon/cursor first, then BMP, then the registered readers in registration order.
// The first reader whose test accepts the data decodes it; no other is tried after that, even when
// its decode fails. False (and out emptied) when nothing accepts the data or the decode fails.
// Every reader stays inside data[0, size).
bool picture_decode(const std::uint8_t* data, std::size_t size, picture& out);

// Memory of the caller's own (a bitmap's, say) that a reader may write its rows into instead of
// making a frame first, so that the picture never exists twice: at depth 24 B, G, R, three bytes a
// pixel; at depth 32 B, G, R, A with straight alpha, as in a frame.
struct picture_row_sink {
  // Called at most once, when the size and depth are known: the top row of width x height pixels,
  // with stride set to the distance in bytes from one row to the next (at least width * depth / 8);
  // nullptr when there is no room, which fails the decode. The size is the picture's, or a reduced
  // one (see below). The reader writes every byte of every pixel before it reports success.
  std::uint8_t* (*rows)(void* context, std::uint16_t width, std::uint16_t height, int depth, std::size_t& stride);
  void* context;
  // Optional, for a caller that will shrink the picture anyway: asked once the picture's size is
  // known, before rows, for the least size the rows must have. A reader that can decode at reduced
  // sizes (JPEG, in eighths) then picks the smallest of them that is at least that large on both
  // sides; others, and without this, the picture's own size.
  void (*least_size)(void* context, std::uint16_t width, std::uint16_t height, std::uint16_t& least_width,
                     std::uint16_t& least_height) = nullptr;
};
// The same, with sink taking the rows when the chosen reader can write there: out then has the
// picture's own size (whatever size the rows got), kind and depths, but no frame. Other readers
// fill out's frame as above.
bool picture_decode(const std::uint8_t* data, std::size_t size, picture& out, const picture_row_sink& sink);

// For data stored in the program, which comes without a length: the length its own structure
// gives (PNG up to the end of IEND, JPEG up to EOI, BMP its file-size field, icons the end of the
// last image), reading no further than max bytes. 0 when the format is not one of these or the
// structure does not end within max.
std::size_t picture_data_length(const std::uint8_t* data, std::size_t max);

// The readers after BMP, appended to the list unless already there.
void rt_image_decoder_jpeg2000_register();
void rt_image_decoder_jpeg_register();
void rt_image_decoder_png_register();
void rt_image_decoder_tga_register();
void rt_image_decoder_tiff_register();
void rt_image_decoder_gif_register();
// All six in the order start-up registers them: JPEG 2000, JPEG, PNG, TGA, TIFF, GIF.
void picture_register_start_up_readers();

// One reader: a test on the data, and the decode that runs when the test accepts it.
struct picture_reader {
  picture_kind kind;
  bool (*accepts)(const std::uint8_t* data, std::size_t size);
  bool (*decode)(const std::uint8_t* data, std::size_t size, picture& out);
  // Readers that can write their rows into a row sink (JPEG, PNG).
  bool (*decode_to_rows)(const std::uint8_t* data, std::size_t size, picture& out,
                         const picture_row_sink& sink) = nullptr;
};

extern const picture_reader picture_reader_icon;
extern const picture_reader picture_reader_bmp;
extern const picture_reader picture_reader_jpeg2000;
extern const picture_reader picture_reader_jpeg;
extern const picture_reader picture_reader_png;
extern const picture_reader picture_reader_tga;
extern const picture_reader picture_reader_tiff;
extern const picture_reader picture_reader_gif;

// The registered list. Appends reader unless that same reader is already there.
void picture_register_reader(const picture_reader& reader);
std::vector<const picture_reader*> picture_registered_readers();
void picture_clear_readers();  // empties the list (tests start from a known state)

// For the readers: true when width x height (and that many pixels in all) is a size a picture may
// have: both 1..65535 and width * height within picture_max_pixels.
bool picture_size_ok(std::uint64_t width, std::uint64_t height);
// Sets size, kind and depths and gives out one frame of width * height black pixels (alpha 255).
// False when the size is not ok; out is then left empty.
bool picture_start(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                   int depth, int source_depth);
// The same with the frame's bytes left undefined, for readers that write every byte of every pixel
// before they report success (and whose failures the caller throws away).
bool picture_start_for_overwrite(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                                 int depth, int source_depth);
// And with no frame at all, for readers that write into a row sink.
bool picture_start_without_frame(picture& out, picture_kind kind, std::uint64_t width, std::uint64_t height,
                                 int depth, int source_depth);
