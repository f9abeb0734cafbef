// Numbered fonts: pixel heights, styles, numbers, and fonts registered from memory.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "fonts.h"
#include "../test_files.h"

namespace {

namespace fs = std::filesystem;

HFONT font_of(std::intptr_t handle) { return reinterpret_cast<HFONT>(handle); }

LOGFONTW description_of(std::intptr_t handle) {
  LOGFONTW font{};
  GetObjectW(font_of(handle), sizeof font, &font);
  return font;
}

// What the system made of the font: its metrics and the face it chose.
struct realised {
  TEXTMETRICW metrics{};
  std::wstring face;
};
realised realise(std::intptr_t handle) {
  realised r;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_of(handle));
  GetTextMetricsW(dc, &r.metrics);
  wchar_t face[LF_FACESIZE];
  const int n = GetTextFaceW(dc, LF_FACESIZE, face);
  r.face.assign(face, static_cast<std::size_t>(n > 0 ? n - 1 : 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  return r;
}

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

bool running_on_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

struct fonts : ::testing::Test {
  void TearDown() override { rt_fonts_free_all(); }
};

TEST_F(fonts, height_from_points_at_the_screen_resolution) {
  const int dpi = screen_dpi();
  struct height_case { int points, height_at_96; };
  const height_case cases[] = {{10, -13}, {11, -15}, {14, -19}, {8, -11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    const std::intptr_t handle = rt_font_load(5, u"Arial", c.points);
    ASSERT_NE(handle, 0);
    const LOGFONTW font = description_of(handle);
    EXPECT_EQ(font.lfHeight, -MulDiv(c.points, dpi, 72));
    if (dpi == 96) {
      EXPECT_EQ(font.lfHeight, c.height_at_96);
    }
    // The height is that of the characters: the cell is higher by the internal leading.
    const realised r = realise(handle);
    EXPECT_EQ(r.metrics.tmHeight - r.metrics.tmInternalLeading, -font.lfHeight);
  }
}

TEST_F(fonts, styles_from_flags) {
  struct style_case {
    int flags;
    LONG weight;
    bool italic, underline, strike_out;
    BYTE quality;
  };
  const style_case cases[] = {
      {0, FW_NORMAL, false, false, false, DEFAULT_QUALITY},
      {rt_font_bold, FW_BOLD, false, false, false, DEFAULT_QUALITY},
      {rt_font_italic, FW_NORMAL, true, false, false, DEFAULT_QUALITY},
      {rt_font_underline, FW_NORMAL, false, true, false, DEFAULT_QUALITY},
      {rt_font_strike_out, FW_NORMAL, false, false, true, DEFAULT_QUALITY},
      {rt_font_proof, FW_NORMAL, false, false, false, PROOF_QUALITY},
      {rt_font_bold | rt_font_italic | rt_font_underline | rt_font_strike_out | rt_font_proof, FW_BOLD, true, true, true,
       PROOF_QUALITY},
      {0x1 | 0x2 | 0x20 | 0x400, FW_NORMAL, false, false, false, DEFAULT_QUALITY},  // other bits mean nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::intptr_t handle = rt_font_load_styled(7, u"Arial", 10, c.flags);
    ASSERT_NE(handle, 0);
    const LOGFONTW font = description_of(handle);
    EXPECT_EQ(font.lfWeight, c.weight);
    EXPECT_EQ(font.lfItalic != 0, c.italic);
    EXPECT_EQ(font.lfUnderline != 0, c.underline);
    EXPECT_EQ(font.lfStrikeOut != 0, c.strike_out);
    EXPECT_EQ(font.lfQuality, c.quality);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Arial");
    const realised r = realise(handle);
    EXPECT_EQ(r.metrics.tmWeight, c.weight);
    EXPECT_EQ(r.metrics.tmItalic != 0, c.italic);
    EXPECT_EQ(r.metrics.tmUnderlined != 0, c.underline);
    EXPECT_EQ(r.metrics.tmStruckOut != 0, c.strike_out);
  }
}

TEST_F(fonts, numbers_name_one_font_each) {
  const std::intptr_t first = rt_font_load(5, u"Arial", 10);
  ASSERT_NE(first, 0);
  EXPECT_EQ(rt_font_handle(5), first);
  const std::intptr_t second = rt_font_load(5, u"Arial", 11);
  ASSERT_NE(second, 0);
  EXPECT_EQ(rt_font_handle(5), second);
  if (second != first) {
    EXPECT_EQ(GetObjectType(font_of(first)), 0u) << "reusing a number deletes the old font";
  }
  EXPECT_EQ(description_of(second).lfHeight, description_of(rt_font_load(6, u"Arial", 11)).lfHeight);
  EXPECT_EQ(rt_font_handle(5), second) << "another number leaves font 5 alone";

  EXPECT_EQ(rt_font_handle(99), 0);
  EXPECT_EQ(rt_font_load(-5, u"Arial", 10), 0);
  const std::intptr_t picked = rt_font_load(-1, u"Arial", 10);
  const std::intptr_t picked_too = rt_font_load(-1, u"Arial", 12);
  EXPECT_GE(picked, 0x40000000);
  EXPECT_NE(picked_too, picked);
  EXPECT_NE(rt_font_handle(static_cast<int>(picked)), 0);

  // A face the system lacks gives its nearest font, not a failure; so does one too long for Windows.
  EXPECT_NE(rt_font_load(3, u"Wingdings", 14), 0);
  EXPECT_NE(rt_font_load(3, u"Keine solche Schrift mit einem sehr langen Namen", 14), 0);

  const HFONT kept = font_of(rt_font_handle(5));
  rt_fonts_free_all();
  EXPECT_EQ(rt_font_handle(5), 0);
  EXPECT_EQ(rt_font_handle(static_cast<int>(picked)), 0);
  EXPECT_EQ(GetObjectType(kept), 0u);
}

// ---- Fonts from memory ----

// A TrueType file of this system whose family name is replaced, byte for byte, in its name table:
// the system cannot know the new name before it is registered from memory.
struct font_file {
  const wchar_t* path;
  const char* family;   // a word of the family name
  const char* renamed;  // as long as family
  const wchar_t* renamed_face;
};
const font_file font_files[] = {
    {L"Z:\\usr\\share\\fonts\\truetype\\liberation\\LiberationSans-Regular.ttf", "Liberation", "Qorprobefx",
     L"Qorprobefx Sans"},
    {L"C:\\Windows\\Fonts\\arial.ttf", "Arial", "Qorpf", L"Qorpf"},
};

std::uint32_t big_endian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void replace_all(std::string& bytes, std::size_t begin, std::size_t end, const std::string& from, const std::string& to) {
  for (std::size_t at = bytes.find(from, begin); at != std::string::npos && at + from.size() <= end;
       at = bytes.find(from, at + 1)) {
    bytes.replace(at, to.size(), to);
  }
}

std::string utf16_big_endian(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) out += std::string{'\0', *c};
  return out;
}

// Renames the family in the name table (its ASCII and UTF-16 strings); false when there is none.
bool rename_family(std::string& bytes, const font_file& file) {
  if (bytes.size() < 12) return false;
  const std::uint32_t tables = big_endian(bytes, 4, 2);
  for (std::uint32_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + 16 * std::size_t{i};
    if (record + 16 > bytes.size()) return false;
    if (bytes.compare(record, 4, "name") != 0) continue;
    const std::size_t begin = big_endian(bytes, record + 8, 4);
    const std::size_t end = begin + big_endian(bytes, record + 12, 4);
    if (end > bytes.size()) return false;
    replace_all(bytes, begin, end, file.family, file.renamed);
    replace_all(bytes, begin, end, utf16_big_endian(file.family), utf16_big_endian(file.renamed));
    return true;
  }
  return false;
}

TEST_F(fonts, registered_from_memory_then_loaded_by_face) {
  const font_file* file = nullptr;
  std::string bytes;
  for (const auto& f : font_files) {
    if (!fs::exists(fs::path(f.path))) continue;
    file = &f;
    bytes = read_bytes(fs::path(f.path));
    break;
  }
  ASSERT_NE(file, nullptr) << "a TrueType font of the system (fonts-liberation)";
  ASSERT_TRUE(rename_family(bytes, *file));
  const std::u16string face(file->renamed_face, file->renamed_face + wcslen(file->renamed_face));

  // Another size than below: Wine keeps a font it has made for the same description and would
  // give it again after the registration.
  EXPECT_NE(realise(rt_font_load(200, face, 13)).face, file->renamed_face) << "not known before it is registered";
  std::vector<char> data(bytes.begin(), bytes.end());
  EXPECT_EQ(rt_font_register_memory(data.data(), data.size()), 1);
  std::fill(data.begin(), data.end(), '\0');  // the system keeps a copy

  const std::intptr_t handle = rt_font_load(200, face, 14);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(realise(handle).face, file->renamed_face);

  rt_fonts_free_all();  // program end: the registration goes too
  // Wine's RemoveFontMemResourceEx does nothing (a stub, up to Wine 8 at least), so there the face stays.
  if (!running_on_wine()) {
    EXPECT_NE(realise(rt_font_load(200, face, 15)).face, file->renamed_face);
  }
}

TEST_F(fonts, registering_bad_data_fails) {
  const char junk[] = "kein TrueType";
  EXPECT_EQ(rt_font_register_memory(junk, sizeof junk), 0);
  EXPECT_EQ(rt_font_register_memory(nullptr, 100), 0);
  EXPECT_EQ(rt_font_register_memory(junk, 0), 0);
}

}  // namespace
