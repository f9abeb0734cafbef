// Numbered pictures on Windows: decoded records become DIB sections or icons; resizing stretches
// 24-bit pictures with GDI and resamples 32-bit ones with our own filter, which keeps the alpha.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "images.h"
#include "numbered.h"
#include "picture_resample.h"
#include "win_path.h"

namespace {

struct image_record {
  HBITMAP bitmap = nullptr;  // decoded pictures: the first frame
  void* bits = nullptr;      // the bitmap's pixels, rows top-down, each padded to 4 bytes
  HICON icon = nullptr;      // icon and cursor data
  int width = 0;   // the picture's size as reported
  int height = 0;
  // The bitmap's: the same, except after a load for a shown size that decoded at a reduced one.
  int bitmap_width = 0;
  int bitmap_height = 0;
  int depth = 0;
  int source_depth = 0;
  picture_kind kind = picture_kind::none;
  std::vector<picture_frame> later_frames;  // GIF: the frames after the first, B, G, R, A
  std::vector<std::uint32_t> delays;        // GIF: every frame's, in milliseconds
};

numbered_table<image_record>& images() {
  static numbered_table<image_record> table;
  return table;
}

void free_native(image_record& r) {
  if (r.bitmap != nullptr) DeleteObject(r.bitmap);
  if (r.icon != nullptr) DestroyIcon(r.icon);
  r.bitmap = nullptr;
  r.icon = nullptr;
}

void free_number(int number) {
  image_record old;
  if (numbered_take(images(), number, old)) free_native(old);
}

std::size_t row_bytes(int width, int depth) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(depth) + 31) / 32 * 4;
}

HBITMAP new_dib(int width, int height, int depth, void*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the decoded rows are
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(depth);
  info.bmiHeader.biCompression = BI_RGB;
  bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

// B, G, R, A rows into the bitmap's rows: as they are at 32 bits, without the alpha byte at 24.
void copy_in(const std::uint8_t* pixels, int width, int height, int depth, void* bits) {
  auto* out = static_cast<std::uint8_t*>(bits);
  const auto w = static_cast<std::size_t>(width);
  if (depth == 32) {
    std::memcpy(out, pixels, w * static_cast<std::size_t>(height) * 4);
    return;
  }
  const std::size_t stride = row_bytes(width, 24);
  for (int y = 0; y < height; ++y, out += stride, pixels += w * 4) {
    // Four bytes at a time, each store's fourth byte overwritten by the next pixel: one load and one
    // store a pixel. The last pixel of a row takes its three bytes alone.
    for (std::size_t x = 0; x + 1 < w; ++x) std::memcpy(out + x * 3, pixels + x * 4, 4);
    std::memcpy(out + (w - 1) * 3, pixels + (w - 1) * 4, 3);
  }
}

// The row sink: readers decode straight into the record's bitmap.
std::uint8_t* bitmap_rows(void* record, std::uint16_t width, std::uint16_t height, int depth, std::size_t& stride) {
  auto& r = *static_cast<image_record*>(record);
  if (depth != 24 && depth != 32) return nullptr;
  r.bitmap = new_dib(width, height, depth, r.bits);
  r.bitmap_width = width;
  r.bitmap_height = height;
  stride = row_bytes(width, depth);
  return static_cast<std::uint8_t*>(r.bits);  // nullptr when there is no bitmap
}

bool make_native(picture& decoded, image_record& r) {
  r.width = decoded.width;
  r.height = decoded.height;
  r.depth = decoded.depth;
  r.source_depth = decoded.source_depth;
  r.kind = decoded.kind;
  if (decoded.kind == picture_kind::icon) {
    const auto size = static_cast<DWORD>(decoded.icon_resource.size());
    // Width and height 0: the image's own size.
    r.icon = CreateIconFromResourceEx(decoded.icon_resource.data(), size, decoded.icon_is_cursor ? FALSE : TRUE,
                                      0x00030000, 0, 0, LR_DEFAULTCOLOR);
    return r.icon != nullptr;
  }
  if (r.bitmap != nullptr) return true;  // the reader wrote into it
  if (decoded.frames.empty() || (r.depth != 24 && r.depth != 32)) return false;
  r.bitmap = new_dib(r.width, r.height, r.depth, r.bits);
  if (r.bitmap == nullptr) return false;
  r.bitmap_width = r.width;
  r.bitmap_height = r.height;
  copy_in(decoded.frames[0].pixels.data(), r.width, r.height, r.depth, r.bits);
  if (decoded.kind == picture_kind::gif) {
    for (const picture_frame& f : decoded.frames) r.delays.push_back(f.delay_ms);
    r.later_frames.assign(std::make_move_iterator(decoded.frames.begin() + 1),
                          std::make_move_iterator(decoded.frames.end()));
  }
  return true;
}

// The least size of the rows for a load for a shown size: the shown size, within the picture's.
struct shown_sink {
  image_record* record;
  const rt_image_shown_size* shown;
};

std::uint8_t* shown_bitmap_rows(void* context, std::uint16_t width, std::uint16_t height, int depth,
                                std::size_t& stride) {
  return bitmap_rows(static_cast<shown_sink*>(context)->record, width, height, depth, stride);
}

void shown_least_size(void* context, std::uint16_t width, std::uint16_t height, std::uint16_t& least_width,
                      std::uint16_t& least_height) {
  const auto& s = *static_cast<shown_sink*>(context);
  int w = width, h = height;
  s.shown->size(s.shown->context, width, height, w, h);
  least_width = static_cast<std::uint16_t>(std::clamp(w, 1, int{width}));
  least_height = static_cast<std::uint16_t>(std::clamp(h, 1, int{height}));
}

// Decodes under number, whose old picture is freed first; the number is empty when this fails.
// With shown, a reader may decode at a reduced size that is still at least the shown one.
std::intptr_t decode_into(int number, const std::uint8_t* data, std::size_t size,
                          const rt_image_shown_size* shown = nullptr) {
  if (number < -1) return 0;
  free_number(number);
  const int slot = numbered_resolve(images(), number);
  image_record r;
  try {
    picture decoded;
    shown_sink context{&r, shown};
    const picture_row_sink sink = shown != nullptr && shown->size != nullptr
                                      ? picture_row_sink{shown_bitmap_rows, &context, shown_least_size}
                                      : picture_row_sink{bitmap_rows, &r};
    if (!picture_decode(data, size, decoded, sink) || !make_native(decoded, r)) {
      free_native(r);
      return 0;
    }
    const image_record& stored = numbered_put(images(), slot, std::move(r));
    if (number == -1) return slot;
    return stored.bitmap != nullptr ? reinterpret_cast<std::intptr_t>(stored.bitmap)
                                    : reinterpret_cast<std::intptr_t>(stored.icon);
  } catch (const std::bad_alloc&) {
    free_native(r);
    return 0;
  }
}

// The whole file, or false when it cannot be opened or not all of it can be read.
bool read_whole_file(const std::u16string& path, std::vector<std::uint8_t>& bytes) {
  if (path.empty()) return false;
  HANDLE file = CreateFileW(win_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = false;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
      static_cast<std::uint64_t>(size.QuadPart) <= static_cast<std::uint64_t>(PTRDIFF_MAX)) {
    try {
      bytes.resize(static_cast<std::size_t>(size.QuadPart));
      std::size_t done = 0;
      ok = true;
      while (ok && done < bytes.size()) {
        const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD got = 0;
        ok = ReadFile(file, bytes.data() + done, want, &got, nullptr) && got > 0;
        done += got;
      }
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  CloseHandle(file);
  return ok;
}

// The picture's pixels stretched into a new bitmap of the same depth, or nullptr.
HBITMAP stretched_bitmap(const image_record& r, int width, int height, int mode, void*& bits) {
  HBITMAP bitmap = new_dib(width, height, r.depth, bits);
  if (bitmap == nullptr) return nullptr;
  GdiFlush();  // the pixels of both bitmaps as GDI left them
  const auto sw = static_cast<std::size_t>(r.bitmap_width), sh = static_cast<std::size_t>(r.bitmap_height);
  const auto dw = static_cast<std::size_t>(width), dh = static_cast<std::size_t>(height);
  bool ok = false;
  if (r.depth == 32) {
    const auto* from = static_cast<const std::uint8_t*>(r.bits);
    auto* to = static_cast<std::uint8_t*>(bits);
    ok = mode == rt_image_smooth ? picture_resample_mitchell(from, sw, sh, to, dw, dh)
                                 : picture_resample_nearest(from, sw, sh, to, dw, dh);
  } else {
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    if (from != nullptr && to != nullptr) {
      HGDIOBJ old_from = SelectObject(from, r.bitmap);
      HGDIOBJ old_to = SelectObject(to, bitmap);
      SetStretchBltMode(to, mode == rt_image_smooth ? HALFTONE : COLORONCOLOR);
      SetBrushOrgEx(to, 0, 0, nullptr);  // halftone needs it set after the mode
      ok = StretchBlt(to, 0, 0, width, height, from, 0, 0, r.bitmap_width, r.bitmap_height, SRCCOPY) != FALSE;
      SelectObject(from, old_from);
      SelectObject(to, old_to);
      GdiFlush();
    }
    if (from != nullptr) DeleteDC(from);
    if (to != nullptr) DeleteDC(to);
  }
  if (!ok) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

std::intptr_t rt_image_load(int number, const std::u16string& path) {
  if (number < -1) return 0;
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(path, bytes)) return 0;  // the old picture stays
  return decode_into(number, bytes.data(), bytes.size());
}

std::intptr_t rt_image_load_for_size(int number, const std::u16string& path, const rt_image_shown_size& shown) {
  if (number < -1) return 0;
  std::vector<std::uint8_t> bytes;
  if (!read_whole_file(path, bytes)) return 0;  // the old picture stays
  return decode_into(number, bytes.data(), bytes.size(), &shown);
}

std::intptr_t rt_image_from_memory(int number, const void* data) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  return decode_into(number, bytes, bytes != nullptr ? picture_data_length(bytes, rt_image_memory_max) : 0);
}

std::intptr_t rt_image_from_memory(int number, const void* data, std::size_t size) {
  return decode_into(number, static_cast<const std::uint8_t*>(data), data != nullptr ? size : 0);
}

int rt_image_width(int picture) {
  const image_record* r = numbered_find(images(), picture);
  return r != nullptr ? r->width : 0;
}

int rt_image_height(int picture) {
  const image_record* r = numbered_find(images(), picture);
  return r != nullptr ? r->height : 0;
}

int rt_image_depth(int picture, int mode) {
  const image_record* r = numbered_find(images(), picture);
  if (r == nullptr) return 0;
  return mode == rt_image_source_depth ? r->source_depth : r->depth;
}

picture_kind rt_image_kind(int picture) {
  const image_record* r = numbered_find(images(), picture);
  return r != nullptr ? r->kind : picture_kind::none;
}

std::intptr_t rt_image_handle(int picture) {
  const image_record* r = numbered_find(images(), picture);
  if (r == nullptr) return 0;
  return r->bitmap != nullptr ? reinterpret_cast<std::intptr_t>(r->bitmap) : reinterpret_cast<std::intptr_t>(r->icon);
}

std::intptr_t rt_image_resize(int picture, int width, int height, int mode) {
  image_record* r = numbered_find(images(), picture);
  if (r == nullptr || r->bitmap == nullptr) return 0;  // icons are not resized
  if (width == rt_image_keep) width = r->width;
  if (height == rt_image_keep) height = r->height;
  if (width < 1 || width > 65535 || height < 1 || height > 65535) return 0;
  if (width == r->bitmap_width && height == r->bitmap_height) {
    // Either nothing to do, or a picture decoded at a reduced size that is the wanted one already.
    r->width = width;
    r->height = height;
    return reinterpret_cast<std::intptr_t>(r->bitmap);
  }
  try {
    // Later GIF frames first, so that a failure leaves the whole picture as it was.
    std::vector<picture_frame> frames(r->later_frames.size());
    const auto dw = static_cast<std::size_t>(width), dh = static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      frames[i].delay_ms = r->later_frames[i].delay_ms;
      frames[i].pixels.resize(dw * dh * 4, 0);  // zeroed: the frame type leaves new bytes undefined
      const std::uint8_t* from = r->later_frames[i].pixels.data();
      const auto sw = static_cast<std::size_t>(r->bitmap_width), sh = static_cast<std::size_t>(r->bitmap_height);
      const bool ok = mode == rt_image_smooth
                          ? picture_resample_mitchell(from, sw, sh, frames[i].pixels.data(), dw, dh)
                          : picture_resample_nearest(from, sw, sh, frames[i].pixels.data(), dw, dh);
      if (!ok) return 0;
    }
    void* bits = nullptr;
    HBITMAP bitmap = stretched_bitmap(*r, width, height, mode, bits);
    if (bitmap == nullptr) return 0;
    DeleteObject(r->bitmap);
    r->bitmap = bitmap;
    r->bits = bits;
    r->width = width;
    r->height = height;
    r->bitmap_width = width;
    r->bitmap_height = height;
    r->later_frames = std::move(frames);
    return reinterpret_cast<std::intptr_t>(bitmap);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

int rt_image_frame_count(int picture) {
  const image_record* r = numbered_find(images(), picture);
  if (r == nullptr || r->bitmap == nullptr) return 0;
  return static_cast<int>(r->later_frames.size()) + 1;
}

int rt_image_frame_delay(int picture, int frame) {
  const image_record* r = numbered_find(images(), picture);
  if (r == nullptr || frame < 0 || static_cast<std::size_t>(frame) >= r->delays.size()) return 0;
  return static_cast<int>(r->delays[static_cast<std::size_t>(frame)]);
}

void rt_images_free_all() {
  for (auto& [number, record] : images().objects) free_native(record);
  images().objects.clear();
}
