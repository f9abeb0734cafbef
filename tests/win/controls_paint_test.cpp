// What controls draw, read back from the screen: image sizes and alpha blending, disabled images,
// hyperlink colours with hover, and control colours.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "controls_fixture.h"

namespace {

using controls_paint = controls_test;

struct bgra {
  std::uint8_t b, g, r, a;
};

// A 32-bit DIB section with straight (not premultiplied) alpha; pixel(x, y) with y = 0 at the top.
HBITMAP alpha_bitmap(int width, int height, bool top_down, const std::function<bgra(int, int)>& pixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = top_down ? -height : height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  auto* rows = static_cast<bgra*>(bits);
  for (int y = 0; y < height; ++y) {
    const int memory_row = top_down ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) rows[memory_row * width + x] = pixel(x, y);
  }
  return bitmap;
}

HICON make_icon(int size) {
  HBITMAP colour = opaque_bitmap(size, size, RGB(200, 0, 200));
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}

// Frees the pictures of a test after its windows are gone.
struct pictures {
  std::vector<HGDIOBJ> bitmaps;
  std::vector<HICON> icons;
  std::intptr_t keep(HBITMAP b) {
    bitmaps.push_back(b);
    return reinterpret_cast<std::intptr_t>(b);
  }
  std::intptr_t keep(HICON i) {
    icons.push_back(i);
    return reinterpret_cast<std::intptr_t>(i);
  }
  ~pictures() {
    rt_window_services_end();
    for (HGDIOBJ b : bitmaps) DeleteObject(b);
    for (HICON i : icons) DestroyIcon(i);
  }
};

SIZE size_of(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return {r.right - r.left, r.bottom - r.top};
}

TEST_F(controls_paint, an_image_control_takes_the_size_of_its_picture) {
  pictures p;
  struct size_case {
    const char* name;
    int width, height;
    std::intptr_t picture;
    std::uint32_t flags;
    SIZE expected;
  };
  const size_case cases[] = {
      {"no size given", 0, 0, p.keep(opaque_bitmap(40, 30, 0)), 0, {40, 30}},
      {"other size given", 212, 180, p.keep(opaque_bitmap(40, 30, 0)), 0, {40, 30}},
      {"with alpha", 0, 0, p.keep(alpha_bitmap(25, 15, true, [](int, int) { return bgra{0, 0, 0, 255}; })), 0, {25, 15}},
      {"icon", 0, 0, p.keep(make_icon(32)), 0, {32, 32}},
      {"with border", 0, 0, p.keep(opaque_bitmap(40, 30, 0)), rt_image_border, {44, 34}},
      {"no picture", 160, 20, 0, 0, {160, 20}},
  };
  int number = 8;
  for (const size_case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND image = hwnd_of(rt_image_control_create_ex(number++, 10, 10, c.width, c.height, c.picture, c.flags));
    ASSERT_NE(image, nullptr);
    const SIZE got = size_of(image);
    EXPECT_EQ(got.cx, c.expected.cx);
    EXPECT_EQ(got.cy, c.expected.cy);
  }
}

TEST_F(controls_paint, another_picture_gives_its_size_and_no_picture_keeps_the_size) {
  pictures p;
  HWND image = hwnd_of(rt_image_control_create(8, 10, 10, 212, 180, p.keep(opaque_bitmap(40, 30, 0))));
  rt_control_set_state(8, p.keep(opaque_bitmap(60, 20, 0)));
  EXPECT_EQ(size_of(image).cx, 60);
  EXPECT_EQ(size_of(image).cy, 20);
  rt_control_set_state(8, 0);
  EXPECT_EQ(size_of(image).cx, 60);
  EXPECT_EQ(size_of(image).cy, 20);
}

COLORREF blend(COLORREF over, int alpha, COLORREF under) {
  auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
  return RGB(mix(GetRValue(over), GetRValue(under)), mix(GetGValue(over), GetGValue(under)),
             mix(GetBValue(over), GetBValue(under)));
}

// Three bands: half-transparent red, fully transparent yellow, opaque blue; the top two rows green.
bgra banded(int x, int y) {
  if (y < 2) return {0, 255, 0, 255};
  if (x < 10) return {0, 0, 255, 128};
  if (x < 20) return {0, 255, 255, 0};
  return {255, 0, 0, 255};
}

TEST_F(controls_paint, a_picture_with_alpha_is_blended_onto_the_background_in_either_row_order) {
  pictures p;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (bool top_down : {true, false}) {
    SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
    HWND image = hwnd_of(rt_image_control_create(8, 20, 20, 0, 0, p.keep(alpha_bitmap(30, 10, top_down, banded))));
    repaint(window);
    EXPECT_LE(channel_distance(pixel_at(image, 5, 6), blend(RGB(255, 0, 0), 128, face)), 3);
    EXPECT_LE(channel_distance(pixel_at(image, 15, 6), face), 1);
    EXPECT_EQ(pixel_at(image, 25, 6), RGB(0, 0, 255));
    EXPECT_EQ(pixel_at(image, 5, 0), RGB(0, 255, 0));
  }
}

TEST_F(controls_paint, painting_an_alpha_picture_again_gives_the_same_pixels) {
  pictures p;
  HWND image = hwnd_of(rt_image_control_create(8, 20, 20, 0, 0, p.keep(alpha_bitmap(30, 10, true, banded))));
  repaint(window);
  const COLORREF first = pixel_at(image, 5, 6);
  for (int i = 0; i < 3; ++i) {
    InvalidateRect(image, nullptr, FALSE);
    UpdateWindow(image);
  }
  EXPECT_EQ(pixel_at(image, 5, 6), first);
}

TEST_F(controls_paint, a_disabled_image_shows_its_picture_in_full_colour) {
  pictures p;
  HWND opaque = hwnd_of(rt_image_control_create(8, 20, 20, 0, 0, p.keep(opaque_bitmap(30, 10, RGB(0, 160, 0)))));
  HWND alpha = hwnd_of(rt_image_control_create(9, 20, 60, 0, 0, p.keep(alpha_bitmap(30, 10, true, banded))));
  rt_control_disable(8, 1);
  rt_control_disable(9, 1);
  repaint(window);
  EXPECT_EQ(pixel_at(opaque, 15, 5), RGB(0, 160, 0));
  EXPECT_EQ(pixel_at(alpha, 25, 6), RGB(0, 0, 255));
}

TEST_F(controls_paint, an_icon_is_drawn) {
  pictures p;
  HWND image = hwnd_of(rt_image_control_create(8, 20, 20, 0, 0, p.keep(make_icon(32))));
  repaint(window);
  EXPECT_EQ(pixel_at(image, 16, 16), RGB(200, 0, 200));
}

constexpr COLORREF link_colour = RGB(12, 23, 243);
constexpr COLORREF hover_colour = RGB(255, 0, 0);

std::vector<COLORREF> client_pixels(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return pixels_in(hwnd, client);
}

struct hyperlink_fixture : controls_test {
  HWND link = nullptr;
  void SetUp() override {
    controls_test::SetUp();
    link = hwnd_of(rt_hyperlink_control_create_ex(37, 100, 100, 160, 20, u"www.example.org", hover_colour, 1));
    rt_control_set_color(37, rt_color_text, link_colour);
    repaint(window);
  }
};

using controls_hyperlink = hyperlink_fixture;

TEST_F(controls_hyperlink, the_text_and_its_underline_turn_to_the_hover_colour_while_the_mouse_is_over_it) {
  std::vector<COLORREF> pixels = client_pixels(link);
  EXPECT_TRUE(contains_colour(pixels, link_colour));
  EXPECT_FALSE(contains_colour(pixels, hover_colour));

  mouse_to(on_screen(link, 30, 10));
  pump_for(100);
  pixels = client_pixels(link);
  EXPECT_TRUE(contains_colour(pixels, hover_colour));
  EXPECT_FALSE(contains_colour(pixels, link_colour));

  // The 30 ms poll ends the hover once the mouse has left.
  park_mouse();
  pump_for(150);
  pixels = client_pixels(link);
  EXPECT_TRUE(contains_colour(pixels, link_colour));
  EXPECT_FALSE(contains_colour(pixels, hover_colour));
}

TEST_F(controls_hyperlink, the_underline_runs_under_the_text_in_its_colour) {
  // A whole row of the link colour under the text: the line, not only glyph stems.
  RECT client{};
  GetClientRect(link, &client);
  int longest = 0;
  for (int y = 0; y < client.bottom; ++y) {
    int run = 0;
    for (int x = 0; x < client.right; ++x) {
      run = pixel_at(link, x, y) == link_colour ? run + 1 : 0;
      longest = run > longest ? run : longest;
    }
  }
  EXPECT_GT(longest, 40);
}

TEST_F(controls_hyperlink, a_disabled_hyperlink_is_grey) {
  rt_control_disable(37, 1);
  repaint(window);
  const std::vector<COLORREF> pixels = client_pixels(link);
  EXPECT_TRUE(contains_colour(pixels, GetSysColor(COLOR_GRAYTEXT)));
  EXPECT_FALSE(contains_colour(pixels, link_colour));
}

TEST_F(controls_hyperlink, the_mouse_pointer_over_a_hyperlink_is_the_hand) {
  mouse_to(on_screen(link, 30, 10));
  pump_for(60);
  CURSORINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetCursorInfo(&info));
  EXPECT_EQ(info.hCursor, LoadCursorW(nullptr, IDC_HAND));
  park_mouse();
  pump_for(60);
}

TEST_F(controls_paint, an_empty_image_above_a_hyperlink_lets_it_show_and_keeps_its_colour) {
  rt_image_control_create(38, 100, 100, 160, 20, 0);
  HWND link = hwnd_of(rt_hyperlink_control_create_ex(37, 100, 100, 160, 20, u"www.example.org", hover_colour, 1));
  rt_control_set_color(37, rt_color_text, link_colour);
  repaint(window);
  EXPECT_TRUE(contains_colour(client_pixels(link), link_colour));
  mouse_to(on_screen(link, 30, 10));
  pump_for(100);
  EXPECT_FALSE(contains_colour(client_pixels(link), hover_colour)) << "the image takes the mouse";
  park_mouse();
  pump_for(60);
}

TEST_F(controls_paint, back_colours_fill_text_list_edit_and_hyperlink_controls) {
  const COLORREF back = RGB(155, 255, 255);
  struct colour_case {
    const char* name;
    std::function<std::intptr_t()> create;
  };
  const colour_case cases[] = {
      {"text", [] { return rt_text_control_create(41, 10, 10, 200, 21, u" Status"); }},
      {"list", [] { return rt_listbox_control_create(0, 10, 40, 150, 80); }},
      {"edit", [] { return rt_edit_control_create(1, 10, 130, 150, 24, u""); }},
      {"read-only edit", [] { return rt_edit_control_create_ex(35, 10, 160, 150, 60, u"", 0x200807); }},
      {"hyperlink", [] { return rt_hyperlink_control_create_ex(37, 220, 10, 160, 20, u"", hover_colour, 1); }},
  };
  for (const colour_case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND hwnd = hwnd_of(c.create());
    const int number = GetDlgCtrlID(hwnd);
    rt_control_set_color(number, rt_color_back, back);
    repaint(window);
    EXPECT_EQ(pixel_at(hwnd, 1, 1), back);
    rt_control_set_color(number, rt_color_back, -1);
    repaint(window);
    EXPECT_NE(pixel_at(hwnd, 1, 1), back) << "-1: the system colour again";
  }
}

// The answer to a control's colour request, as the control would paint with it.
struct colour_answer {
  HBRUSH brush;
  COLORREF text;
  COLORREF back;
};
colour_answer ask_colours(HWND window, UINT message, HWND control) {
  HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, RGB(1, 2, 3));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  const colour_answer answer{brush, GetTextColor(dc), GetBkColor(dc)};
  DeleteDC(dc);
  return answer;
}

TEST_F(controls_paint, a_text_colour_answers_the_colour_request_and_keeps_the_system_background) {
  HWND text = hwnd_of(rt_text_control_create(41, 10, 10, 200, 21, u" Status"));
  HWND edit = hwnd_of(rt_edit_control_create(1, 10, 40, 150, 24, u""));
  HWND list = hwnd_of(rt_listbox_control_create(0, 10, 70, 150, 80));
  const struct {
    HWND control;
    UINT message;
  } cases[] = {{text, WM_CTLCOLORSTATIC}, {edit, WM_CTLCOLOREDIT}, {list, WM_CTLCOLORLISTBOX}};
  for (const auto& c : cases) {
    const colour_answer system = ask_colours(window, c.message, c.control);
    rt_control_set_color(GetDlgCtrlID(c.control), rt_color_text, RGB(200, 10, 20));
    const colour_answer coloured = ask_colours(window, c.message, c.control);
    EXPECT_EQ(coloured.text, RGB(200, 10, 20));
    EXPECT_EQ(coloured.brush, system.brush);
    EXPECT_EQ(coloured.back, system.back);
    EXPECT_NE(system.text, RGB(200, 10, 20));
  }
}

TEST_F(controls_paint, buttons_and_images_take_no_colours) {
  HWND button = hwnd_of(rt_button_control_create(34, 10, 10, 100, 24, u"START"));
  const colour_answer before = ask_colours(window, WM_CTLCOLORBTN, button);
  rt_control_set_color(34, rt_color_back, RGB(255, 0, 0));
  rt_control_set_color(34, rt_color_text, RGB(255, 0, 0));
  const colour_answer after = ask_colours(window, WM_CTLCOLORBTN, button);
  EXPECT_EQ(after.brush, before.brush);
  EXPECT_EQ(after.text, before.text);
}

// The window's answer to the colour requests of its static controls, as the launcher can give it
// through the global callback.
constexpr COLORREF static_back = RGB(155, 255, 255);
constexpr COLORREF static_text = RGB(0, 128, 0);
HBRUSH static_brush = nullptr;

std::int64_t answer_statics(HWND, UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_CTLCOLORSTATIC) return rt_callback_pass_on;
  SetTextColor(reinterpret_cast<HDC>(wparam), static_text);
  SetBkColor(reinterpret_cast<HDC>(wparam), static_back);
  return reinterpret_cast<std::int64_t>(static_brush);
}

TEST_F(controls_paint, hyperlinks_and_alpha_pictures_lie_on_the_windows_answer_for_static_controls) {
  pictures p;
  static_brush = CreateSolidBrush(static_back);
  rt_window_set_global_callback(answer_statics);
  HWND link = hwnd_of(rt_hyperlink_control_create_ex(38, 100, 100, 160, 20, u"www.example.org", hover_colour, 0));
  // Left half fully transparent, right half half-transparent red.
  const auto half_red = [](int x, int) { return x < 10 ? bgra{0, 0, 0, 0} : bgra{0, 0, 255, 128}; };
  HWND image = hwnd_of(rt_image_control_create(9, 10, 10, 0, 0, p.keep(alpha_bitmap(20, 10, true, half_red))));
  repaint(window);
  const std::vector<COLORREF> pixels = client_pixels(link);
  EXPECT_TRUE(contains_colour(pixels, static_back));
  EXPECT_TRUE(contains_colour(pixels, static_text)) << "without a text colour of its own: the window's";
  EXPECT_EQ(pixel_at(image, 5, 5), static_back);
  EXPECT_LE(channel_distance(pixel_at(image, 15, 5), blend(RGB(255, 0, 0), 128, static_back)), 3);
  rt_window_set_global_callback(nullptr);
  rt_window_services_end();
  DeleteObject(static_brush);
}

}  // namespace
