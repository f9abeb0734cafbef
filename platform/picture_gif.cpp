// GIF reader (giflib): every frame is composed onto the canvas and stored whole, with the previous
// frame's disposal applied first, its delay in milliseconds and its transparent colour as alpha 0.
// The canvas starts transparent; "restore to background" clears to transparent as well.
// A broken frame ends the picture: the frames before it are kept, and with none the decode fails.
#include "picture.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

// Frames stored beyond these are dropped (the first frames stay): all frames together are held to
// the same pixel limit as a single picture.
constexpr std::size_t max_frames = 65535;

struct memory_input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

int read_input(GifFileType* gif, GifByteType* to, int count) {
  auto* in = static_cast<memory_input*>(gif->UserData);
  if (count <= 0) return 0;
  std::size_t n = std::min(in->size - in->pos, static_cast<std::size_t>(count));
  std::memcpy(to, in->data + in->pos, n);
  in->pos += n;
  return static_cast<int>(n);
}

struct frame_control {
  int disposal = DISPOSAL_UNSPECIFIED;
  int transparent = NO_TRANSPARENT_COLOR;
  std::uint32_t delay_ms = 0;
};

struct rect {
  std::size_t left = 0, top = 0, width = 0, height = 0;  // clipped to the canvas
};

struct gif_state {
  GifFileType* gif = nullptr;
  std::size_t width = 0, height = 0;
  picture_bytes canvas;
  frame_control control;     // from the graphics control extension before the next image
  frame_control previous;    // of the frame last drawn
  rect previous_rect;
  picture_bytes before_previous;  // the canvas before that frame, for disposal 3
  std::uint64_t pixels_stored = 0;
};

bool read_extension(gif_state& s) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(s.gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
    GraphicsControlBlock gcb;
    if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
      s.control.disposal = gcb.DisposalMode;
      s.control.transparent = gcb.TransparentColor;
      s.control.delay_ms = static_cast<std::uint32_t>(gcb.DelayTime < 0 ? 0 : gcb.DelayTime) * 10u;
    }
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(s.gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

void clear_rect(picture_bytes& canvas, std::size_t canvas_width, const rect& r) {
  for (std::size_t y = r.top; y < r.top + r.height; ++y)
    std::fill_n(canvas.begin() + static_cast<std::ptrdiff_t>((y * canvas_width + r.left) * 4), r.width * 4, 0);
}

void apply_disposal(gif_state& s) {
  if (s.previous.disposal == DISPOSE_BACKGROUND) clear_rect(s.canvas, s.width, s.previous_rect);
  if (s.previous.disposal == DISPOSE_PREVIOUS && !s.before_previous.empty()) s.canvas = s.before_previous;
}

// Reads one image's rows and draws them onto the canvas.
bool read_image(gif_state& s, picture& out) {
  if (DGifGetImageDesc(s.gif) == GIF_ERROR) return false;
  const GifImageDesc& desc = s.gif->Image;
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : s.gif->SColorMap;
  if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0 || map == nullptr) return false;
  const auto frame_w = static_cast<std::size_t>(desc.Width), frame_h = static_cast<std::size_t>(desc.Height);
  const auto left = static_cast<std::size_t>(desc.Left), top = static_cast<std::size_t>(desc.Top);

  apply_disposal(s);
  frame_control control = s.control;
  s.control = frame_control{};
  if (control.disposal == DISPOSE_PREVIOUS) s.before_previous = s.canvas;

  rect r;
  r.left = std::min(left, s.width);
  r.top = std::min(top, s.height);
  r.width = std::min(frame_w, s.width - r.left);
  r.height = std::min(frame_h, s.height - r.top);

  std::vector<GifPixelType> line(frame_w);
  // Interlaced rows arrive in four passes: every 8th from 0, every 8th from 4, every 4th from 2,
  // every 2nd from 1.
  static const std::size_t pass_start[4] = {0, 4, 2, 1}, pass_step[4] = {8, 8, 4, 2};
  const int passes = desc.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t start = desc.Interlace ? pass_start[pass] : 0, step = desc.Interlace ? pass_step[pass] : 1;
    for (std::size_t row = start; row < frame_h; row += step) {
      if (DGifGetLine(s.gif, line.data(), desc.Width) == GIF_ERROR) return false;
      std::size_t y = top + row;
      if (y >= s.height) continue;
      for (std::size_t col = 0; col < r.width; ++col) {
        int index = line[col + (r.left - left)];
        if (index == control.transparent || index >= map->ColorCount) continue;
        const GifColorType& c = map->Colors[index];
        std::uint8_t* p = s.canvas.data() + (y * s.width + r.left + col) * 4;
        p[0] = c.Blue;
        p[1] = c.Green;
        p[2] = c.Red;
        p[3] = 255;
      }
    }
  }
  s.previous = control;
  s.previous_rect = r;

  out.frames.push_back(picture_frame{s.canvas, control.delay_ms});
  s.pixels_stored += s.width * s.height;
  return true;
}

bool decode_frames(gif_state& s, picture& out) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(s.gif, &type) == GIF_ERROR) return false;
    if (type == TERMINATE_RECORD_TYPE) return true;
    if (type == EXTENSION_RECORD_TYPE) {
      if (!read_extension(s)) return false;
    } else if (type == IMAGE_DESC_RECORD_TYPE) {
      if (out.frames.size() >= max_frames || s.pixels_stored + s.width * s.height > picture_max_pixels) return true;
      if (!read_image(s, out)) return false;
    } else {
      return false;
    }
  }
}

GifFileType* open_memory(memory_input& in) {
  int error = 0;
  return DGifOpen(&in, read_input, &error);
}

bool gif_accepts(const std::uint8_t* d, std::size_t size) {
  if (size < 6 || std::memcmp(d, "GIF", 3) != 0) return false;
  memory_input in{d, size, 0};
  GifFileType* gif = open_memory(in);
  if (gif == nullptr) return false;
  int error = 0;
  DGifCloseFile(gif, &error);
  return true;
}

bool gif_decode(const std::uint8_t* d, std::size_t size, picture& out) {
  out = picture{};
  memory_input in{d, size, 0};
  gif_state s;
  s.gif = open_memory(in);
  if (s.gif == nullptr) return false;
  bool ok = false;
  if (picture_size_ok(static_cast<std::uint64_t>(std::max(s.gif->SWidth, 0)),
                      static_cast<std::uint64_t>(std::max(s.gif->SHeight, 0)))) {
    s.width = static_cast<std::size_t>(s.gif->SWidth);
    s.height = static_cast<std::size_t>(s.gif->SHeight);
    s.canvas.assign(s.width * s.height * 4, 0);
    decode_frames(s, out);  // a broken frame ends the picture; the frames before it stay
    ok = !out.frames.empty();
  }
  int error = 0;
  DGifCloseFile(s.gif, &error);
  if (!ok) {
    out = picture{};
    return false;
  }
  out.kind = picture_kind::gif;
  out.width = static_cast<std::uint16_t>(s.width);
  out.height = static_cast<std::uint16_t>(s.height);
  out.depth = 32;
  out.source_depth = 8;
  return true;
}

}  // namespace

const picture_reader picture_reader_gif = {picture_kind::gif, gif_accepts, gif_decode};
