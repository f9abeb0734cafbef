#pragma once
// Projects of entries for the end-to-end cases, and what a user does with the entry list: where a
// row is on the screen, a double click, the colour that shows at a point.
#include <zlib.h>

#include <string>
#include <vector>

#include "launcher_run.h"

// The controls these cases look at, by the numbers the program gives them.
inline constexpr int entry_list = 0;
inline constexpr int entry_id_list = 1;
inline constexpr int picture_view = 8;
inline constexpr int start_button = 34;
inline constexpr int description_view = 35;
inline constexpr int web_link_hotspot = 38;
inline constexpr int status_line = 41;

// One entry as the project file holds it (UTF-8 texts; the description with "##" for line breaks).
struct fixture_entry {
  std::string id;
  std::string title;
  std::string description;
  std::string picture;  // below "pics\"
  std::string target;   // below "progs&docs\"
  std::string parameter;
};

// A project file with these entries in this order: [ID] with key and value equal, then the five
// entry groups. config lines go into [QOR_Config].
inline std::string entry_project(const std::vector<fixture_entry>& entries, const std::string& config = {}) {
  std::string text = "\xEF\xBB\xBF\r\n[System]\r\nLID = " + std::to_string(entries.size()) + "\r\n";
  if (!config.empty()) text += "\r\n[QOR_Config]\r\n" + config + "\r\n";
  const auto group = [&](const char* name, std::string fixture_entry::*field) {
    text += std::string("\r\n[") + name + "]\r\n";
    for (const fixture_entry& e : entries) text += e.id + " = " + e.*field + "\r\n";
  };
  group("ID", &fixture_entry::id);
  group("Progs_Docs_LogName", &fixture_entry::title);
  group("Progs_Docs_Discription", &fixture_entry::description);
  group("Progs_Docs_Graphic", &fixture_entry::picture);
  group("Progs_Docs_PhyName", &fixture_entry::target);
  group("Progs_Docs_Parameter", &fixture_entry::parameter);
  return text;
}

// A PNG of one colour: 8-bit RGB, not interlaced, every row unfiltered.
inline std::string solid_png(int width, int height, COLORREF colour) {
  const auto put32 = [](std::string& s, unsigned long v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
  };
  const auto chunk = [&](std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<unsigned long>(data.size()));
    const std::string body = type + data;
    png += body;
    put32(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  };
  std::string header;
  put32(header, static_cast<unsigned long>(width));
  put32(header, static_cast<unsigned long>(height));
  header += {8, 2, 0, 0, 0};  // depth 8, RGB, deflate, filter method 0, not interlaced
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';
    for (int x = 0; x < width; ++x)
      rows += {static_cast<char>(GetRValue(colour)), static_cast<char>(GetGValue(colour)),
               static_cast<char>(GetBValue(colour))};
  }
  uLongf packed_size = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packed_size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(rows.data()),
           static_cast<uLong>(rows.size()));
  packed.resize(packed_size);
  std::string png = "\x89PNG\r\n\x1A\n";
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  return png;
}

// The middle of a row's left part on the screen, for a click. The row must be scrolled into view.
inline POINT list_row_point(HWND main, int control, int row) {
  HWND list = GetDlgItem(main, control);
  const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  POINT p{30, (row - top) * height + height / 2};
  ClientToScreen(list, &p);
  return p;
}

// The middle of a control on the screen.
inline POINT control_middle(HWND main, int control) {
  RECT r{};
  GetWindowRect(GetDlgItem(main, control), &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Two presses of a button at one point, as fast as the system delivers them.
inline void double_press(POINT screen_point, DWORD down, DWORD up) {
  SetCursorPos(screen_point.x, screen_point.y);
  INPUT in[4]{};
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dwFlags = i % 2 == 0 ? down : up;
  }
  SendInput(4, in, sizeof(INPUT));
}
inline void double_click(POINT screen_point) { double_press(screen_point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
inline void right_double_click(POINT screen_point) {
  double_press(screen_point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

// The colour that shows on the screen at that point.
inline COLORREF screen_colour(POINT screen_point) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP one = CreateCompatibleBitmap(screen, 1, 1);
  HGDIOBJ old = SelectObject(memory, one);
  BitBlt(memory, 0, 0, 1, 1, screen, screen_point.x, screen_point.y, SRCCOPY);
  const COLORREF colour = GetPixel(memory, 0, 0);
  SelectObject(memory, old);
  DeleteObject(one);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colour;
}

// Within a few steps of each channel: smooth resizing may shift a solid colour slightly.
inline bool near_colour(COLORREF a, COLORREF b) {
  const auto close = [](int x, int y) { return x - y <= 8 && y - x <= 8; };
  return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}

inline int control_width(const control_state& c) { return c.rect.right - c.rect.left; }
inline int control_height(const control_state& c) { return c.rect.bottom - c.rect.top; }
