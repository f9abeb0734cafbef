// The data stored in QOR.exe, linked into this test program the same way: the menu icons, the
// built-in background, the program's icon, the two symbol fonts of the search buttons and the
// manifest, each read back through rt_resource_data and the platform's decoders and fonts.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <span>
#include <string>
#include <vector>

#include "fonts.h"
#include "images.h"
#include "picture.h"
#include "resource_ids.h"
#include "resources.h"

namespace {

using bytes = std::span<const std::uint8_t>;

std::uint32_t be32(bytes b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
std::uint16_t be16(bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); }

bool starts_with(bytes b, std::initializer_list<std::uint8_t> prefix) {
  return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}
const std::initializer_list<std::uint8_t> png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// What a PNG's header chunk says.
struct png_header {
  std::uint32_t width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
};
png_header png_header_of(bytes b) {
  png_header h;
  if (b.size() < 33 || !starts_with(b, png_signature) || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return h;
  h.width = be32(b, 16);
  h.height = be32(b, 20);
  h.bit_depth = b[24];
  h.colour_type = b[25];
  return h;
}
constexpr int png_rgb = 2;
constexpr int png_rgba = 6;

struct bgra {
  int b, g, r, a;
};
// Every pixel of a decoded picture (a top-down DIB section).
std::vector<bgra> pixels_of(int number) {
  GdiFlush();
  DIBSECTION dib{};
  std::vector<bgra> out;
  if (GetObjectW(reinterpret_cast<HGDIOBJ>(rt_image_handle(number)), sizeof dib, &dib) != int(sizeof dib)) return out;
  const int step = dib.dsBm.bmBitsPixel / 8;
  for (int y = 0; y < dib.dsBm.bmHeight; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(dib.dsBm.bmBits) + std::ptrdiff_t{y} * dib.dsBm.bmWidthBytes;
    for (int x = 0; x < dib.dsBm.bmWidth; ++x) {
      const std::uint8_t* p = row + x * step;
      out.push_back({p[0], p[1], p[2], step == 4 ? p[3] : 255});
    }
  }
  return out;
}

struct stored_pictures : ::testing::Test {
  static void SetUpTestSuite() { picture_register_start_up_readers(); }
  void TearDown() override { rt_images_free_all(); }
};

// Images 19 to 30: their numbers, sizes and whether they carry alpha.
struct menu_icon_case {
  int resource;
  const char* subject;
  int width, height;
  bool alpha;
};
const menu_icon_case menu_icons[] = {
    {RES_ICON_QUIT, "quit", 34, 32, false},          {RES_ICON_NIGHT_MODE, "night mode", 32, 40, true},
    {RES_ICON_SHUTDOWN, "shutdown", 32, 32, true},   {RES_ICON_MOUSEOVER, "mouse-over", 32, 32, true},
    {RES_ICON_SEARCH, "search", 32, 32, true},       {RES_ICON_RESTART, "restart", 32, 32, true},
    {RES_ICON_DELETE, "delete", 32, 32, true},       {RES_ICON_NEW_ENTRY, "new entry", 32, 32, true},
    {RES_ICON_CUT, "cut", 32, 32, true},             {RES_ICON_PASTE, "paste", 32, 32, true},
    {RES_ICON_COPY, "copy", 32, 32, true},           {RES_ICON_EDIT, "edit", 32, 32, true},
};

TEST_F(stored_pictures, menu_icons_are_pngs_of_their_sizes_with_alpha_except_the_quit_door) {
  static_assert(std::size(menu_icons) == 12);
  for (const menu_icon_case& c : menu_icons) {
    SCOPED_TRACE(c.subject);
    const bytes data = rt_resource_data(c.resource);
    ASSERT_FALSE(data.empty());
    const png_header h = png_header_of(data);
    EXPECT_EQ(h.width, std::uint32_t(c.width));
    EXPECT_EQ(h.height, std::uint32_t(c.height));
    EXPECT_EQ(h.bit_depth, 8);
    EXPECT_EQ(h.colour_type, c.alpha ? png_rgba : png_rgb);

    // The launcher decodes them from memory without their length: the reader measures the PNG.
    const int number = c.resource - RES_MENU_ICON_BASE;
    ASSERT_NE(rt_image_from_memory(number, data.data()), 0);
    EXPECT_EQ(rt_image_kind(number), picture_kind::png);
    EXPECT_EQ(rt_image_width(number), c.width);
    EXPECT_EQ(rt_image_height(number), c.height);
    EXPECT_EQ(rt_image_depth(number, 0), c.alpha ? 32 : 24);

    // A picture, not a blank: transparent around the subject where there is alpha.
    const std::vector<bgra> px = pixels_of(number);
    ASSERT_EQ(px.size(), std::size_t(c.width) * std::size_t(c.height));
    const auto clear = std::count_if(px.begin(), px.end(), [](bgra p) { return p.a == 0; });
    const auto solid = std::count_if(px.begin(), px.end(), [](bgra p) { return p.a == 255; });
    // Shaded and smoothed, not a flat shape: many different colours.
    std::vector<int> colours;
    for (bgra p : px)
      if (p.a == 255) colours.push_back(p.r << 16 | p.g << 8 | p.b);
    std::sort(colours.begin(), colours.end());
    const auto distinct = std::unique(colours.begin(), colours.end()) - colours.begin();
    if (c.alpha) {
      EXPECT_GT(clear, 0) << "no transparent pixel";
      EXPECT_GT(solid, std::ptrdiff_t(px.size()) / 5);
    } else {
      EXPECT_EQ(solid, std::ptrdiff_t(px.size()));
    }
    EXPECT_GE(distinct, 32);
  }
}

TEST_F(stored_pictures, the_twelve_menu_icons_are_twelve_different_pictures) {
  // Twelve different pictures: a copy-and-paste slip in the resource script would repeat one.
  std::vector<std::vector<std::uint8_t>> seen;
  for (const menu_icon_case& c : menu_icons) {
    const bytes data = rt_resource_data(c.resource);
    seen.emplace_back(data.begin(), data.end());
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

// Blue and green light falling on a lighter floor band across the lowest fifth.
TEST_F(stored_pictures, default_background_is_a_1024_by_768_jpeg_with_a_lighter_floor) {
  const bytes data = rt_resource_data(RES_DEFAULT_BACKGROUND);
  ASSERT_TRUE(starts_with(data, {0xFF, 0xD8, 0xFF}));
  ASSERT_NE(rt_image_from_memory(14, data.data()), 0);
  EXPECT_EQ(rt_image_kind(14), picture_kind::jpeg);
  ASSERT_EQ(rt_image_width(14), 1024);
  ASSERT_EQ(rt_image_height(14), 768);
  EXPECT_EQ(rt_image_depth(14, 0), 24);

  const std::vector<bgra> px = pixels_of(14);
  ASSERT_EQ(px.size(), std::size_t{1024} * 768);
  struct band {
    double r = 0, g = 0, b = 0;
  };
  auto mean = [&](int y0, int y1) {
    band m;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 1024; ++x) {
        const bgra p = px[std::size_t(y) * 1024 + std::size_t(x)];
        m.r += p.r, m.g += p.g, m.b += p.b;
      }
    const double n = double(y1 - y0) * 1024;
    return band{m.r / n, m.g / n, m.b / n};
  };
  const band rays = mean(0, 600);
  const band above_floor = mean(540, 610);
  const band floor = mean(618, 768);
  auto light = [](band m) { return m.r + m.g + m.b; };
  EXPECT_GT(light(floor), light(above_floor) * 1.3);
  EXPECT_GT(rays.b, rays.r * 2);
  EXPECT_GT(rays.g, rays.r * 1.5);
  // Green rays as well as blue ones: some columns near the top are greener than blue.
  int green_columns = 0;
  for (int x = 0; x < 1024; x += 4) {
    const bgra p = px[std::size_t(60) * 1024 + std::size_t(x)];
    green_columns += p.g > p.b ? 1 : 0;
  }
  EXPECT_GT(green_columns, 5);
}

// The icon group as the resource compiler stores it.
#pragma pack(push, 2)
struct group_entry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

bytes resource_of(LPCWSTR type, int id) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  const void* p = LockResource(LoadResource(program, found));
  return p ? bytes(static_cast<const std::uint8_t*>(p), SizeofResource(program, found)) : bytes();
}

TEST(program_icon, has_five_sizes_at_32_bits_with_256_stored_as_png) {
  const bytes group = resource_of(RT_GROUP_ICON, RES_PROGRAM_ICON);
  ASSERT_GE(group.size(), 6u);
  WORD count = 0;
  std::memcpy(&count, group.data() + 4, 2);
  ASSERT_EQ(count, 5);
  ASSERT_EQ(group.size(), 6u + 5 * sizeof(group_entry));
  std::vector<int> sizes;
  for (std::size_t i = 0; i < count; ++i) {
    group_entry e{};
    std::memcpy(&e, group.data() + 6 + i * sizeof e, sizeof e);
    const int size = e.width == 0 ? 256 : e.width;
    SCOPED_TRACE(size);
    sizes.push_back(size);
    EXPECT_EQ(e.height, e.width);
    EXPECT_EQ(e.bit_count, 32);
    const bytes image = resource_of(RT_ICON, e.id);
    ASSERT_EQ(image.size(), e.bytes);
    if (size == 256) {
      const png_header h = png_header_of(image);
      EXPECT_EQ(h.width, 256u);
      EXPECT_EQ(h.height, 256u);
      EXPECT_EQ(h.colour_type, png_rgba);
    } else {
      BITMAPINFOHEADER bi{};
      ASSERT_GE(image.size(), sizeof bi);
      std::memcpy(&bi, image.data(), sizeof bi);
      EXPECT_EQ(bi.biSize, sizeof bi);
      EXPECT_EQ(bi.biWidth, size);
      EXPECT_EQ(bi.biHeight, 2 * size);  // colour image and mask
      EXPECT_EQ(bi.biBitCount, 32);
      // Colour rows, then the mask with rows of whole 32-bit words.
      const std::size_t mask_row = std::size_t((size + 31) / 32 * 4);
      EXPECT_EQ(image.size(), sizeof bi + std::size_t(size) * std::size_t(size) * 4 + mask_row * std::size_t(size));
    }
    // The system makes an icon of every size.
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(RES_PROGRAM_ICON), IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(icon);
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
}

// A font file's names: nameID 1 (family) and 4 (full name) of the Windows Unicode records.
std::u16string font_name(bytes ttf, int name_id) {
  if (ttf.size() < 12) return {};
  const std::uint16_t tables = be16(ttf, 4);
  for (std::size_t t = 0; t < tables && 12 + t * 16 + 16 <= ttf.size(); ++t) {
    const std::size_t rec = 12 + t * 16;
    if (std::memcmp(ttf.data() + rec, "name", 4) != 0) continue;
    const std::size_t at = be32(ttf, rec + 8);
    if (at + 6 > ttf.size()) return {};
    const std::size_t count = be16(ttf, at + 2), strings = at + be16(ttf, at + 4);
    for (std::size_t i = 0; i < count && at + 6 + i * 12 + 12 <= ttf.size(); ++i) {
      const std::size_t r = at + 6 + i * 12;
      if (be16(ttf, r) != 3 || be16(ttf, r + 2) != 1 || be16(ttf, r + 6) != name_id) continue;
      const std::size_t length = be16(ttf, r + 8), offset = strings + be16(ttf, r + 10);
      if (offset + length > ttf.size()) return {};
      std::u16string s;
      for (std::size_t k = 0; k + 1 < length; k += 2) s.push_back(char16_t(be16(ttf, offset + k)));
      return s;
    }
  }
  return {};
}

struct symbol_font_case {
  int resource;
  const char16_t* face;
  const wchar_t* pictograms;  // the characters the search buttons show
};
const symbol_font_case symbol_fonts[] = {
    {RES_FONT_ICON_WORKS, u"Icon-Works Regular", L"K0"},
    {RES_FONT_SOFTWARE_KIT, u"Software Kit 7", L"_"},
};

struct symbol_fonts_test : ::testing::Test {
  void TearDown() override { rt_fonts_free_all(); }
};

// Each registers from memory, is found under its face name, and draws its pictograms as pictures
// of about the text's height, centred on the line (the buttons centre the line, not the ink).
TEST_F(symbol_fonts_test, register_and_draw_their_pictograms_centred_on_the_line) {
  for (const symbol_font_case& c : symbol_fonts) {
    const std::wstring face(c.face, c.face + std::char_traits<char16_t>::length(c.face));
    SCOPED_TRACE(std::string(face.begin(), face.end()));
    const bytes ttf = rt_resource_data(c.resource);
    ASSERT_TRUE(starts_with(ttf, {0x00, 0x01, 0x00, 0x00})) << "not a TrueType file";
    EXPECT_EQ(font_name(ttf, 1), c.face);
    EXPECT_EQ(font_name(ttf, 4), c.face);

    ASSERT_EQ(rt_font_register_memory(ttf.data(), ttf.size()), 1);
    const std::intptr_t handle = rt_font_load(200, c.face, 14);
    ASSERT_NE(handle, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(handle));
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, chosen);
    EXPECT_EQ(std::wstring(chosen), face) << "the system chose another font";
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));

    const std::wstring glyphs = c.pictograms;
    std::vector<WORD> indices(glyphs.size());
    ASSERT_EQ(GetGlyphIndicesW(dc, glyphs.c_str(), int(glyphs.size()), indices.data(), GGI_MARK_NONEXISTING_GLYPHS),
              DWORD(glyphs.size()));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      SCOPED_TRACE(char(glyphs[i]));
      EXPECT_NE(indices[i], 0xFFFF) << "no glyph";
      EXPECT_NE(indices[i], 0) << "mapped to .notdef";
      GLYPHMETRICS gm{};
      const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
      const DWORD size = GetGlyphOutlineW(dc, glyphs[i], GGO_GRAY8_BITMAP, &gm, 0, nullptr, &identity);
      ASSERT_NE(size, GDI_ERROR);
      EXPECT_GT(size, 0u) << "an empty glyph";
      const int line = metrics.tmAscent + metrics.tmDescent;
      EXPECT_GE(int(gm.gmBlackBoxY), line * 2 / 3);
      EXPECT_LE(int(gm.gmBlackBoxY), line);
      EXPECT_GE(int(gm.gmBlackBoxX), line / 2);
      // Middle of the ink against the middle of the line, both upwards from the baseline.
      const double ink_middle = gm.gmptGlyphOrigin.y - gm.gmBlackBoxY / 2.0;
      const double line_middle = (metrics.tmAscent - metrics.tmDescent) / 2.0;
      EXPECT_NEAR(ink_middle, line_middle, 2.0);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    rt_fonts_free_all();
  }
}

std::string manifest_text() {
  const bytes m = resource_of(MAKEINTRESOURCEW(24), RES_MANIFEST);  // RT_MANIFEST
  return std::string(m.begin(), m.end());
}

// The element of the manifest that contains needle, from its "<" to its ">".
std::string element_around(const std::string& text, const std::string& needle) {
  const std::size_t at = text.find(needle);
  if (at == std::string::npos) return {};
  const std::size_t open = text.rfind('<', at), close = text.find('>', at);
  return open == std::string::npos || close == std::string::npos ? std::string() : text.substr(open, close - open + 1);
}

TEST(manifest, asks_for_common_controls_6_as_invoker_without_dpi_awareness) {
  const std::string text = manifest_text();
  ASSERT_FALSE(text.empty());
  const std::string controls = element_around(text, "\"Microsoft.Windows.Common-Controls\"");
  EXPECT_NE(controls.find("<assemblyIdentity"), std::string::npos) << controls;
  EXPECT_NE(controls.find("version=\"6.0.0.0\""), std::string::npos) << controls;
  EXPECT_NE(controls.find("publicKeyToken=\"6595b64144ccf1df\""), std::string::npos) << controls;
  EXPECT_NE(text.find("<dependentAssembly>"), std::string::npos);
  const std::string level = element_around(text, "requestedExecutionLevel");
  EXPECT_NE(level.find("level=\"asInvoker\""), std::string::npos) << level;
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return char(std::tolower(ch)); });
  EXPECT_EQ(lower.find("dpiaware"), std::string::npos);
}

// Windows loads version 6 from its side-by-side store only when the manifest asks for it, so the
// place the library came from tells (DllGetVersion of Wine's version 6 reports 5.81).
TEST(manifest, gives_this_program_version_6_of_the_common_controls) {
  HMODULE controls = LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(controls, nullptr);
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(controls, path, MAX_PATH), 0u);
  CharLowerW(path);
  EXPECT_NE(std::wcsstr(path, L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."), nullptr) << path;
  FreeLibrary(controls);
}

TEST(resource_data, is_empty_for_numbers_that_name_no_data) {
  struct number_case {
    int id;
    const char* why;
  };
  const number_case cases[] = {
      {RES_PROGRAM_ICON, "an icon, not data"},
      {RES_MENU_ICON_BASE, "no image 0"},
      {0, "no number 0"},
      {-1, "negative"},
      {0x10000, "beyond 16 bits"},
  };
  for (const number_case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_TRUE(rt_resource_data(c.id).empty());
  }
}

}  // namespace
