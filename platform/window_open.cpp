// Opening and destroying launcher windows; the layer's window services.
#include <cstdint>
#include <vector>

#include "events.h"
#include "window_internal.h"
#include "window_record.h"

namespace {

constexpr std::uint32_t layer_flags = rt_window_hidden | rt_window_no_activate | 0x1F;

rt_window_callback global_callback = nullptr;

// Whether anything waits for window_drawing_flush: most waits of the main loop find nothing.
bool drawing_pending = false;

BOOL CALLBACK first_icon_name(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
  *reinterpret_cast<LPCWSTR*>(found) = name;
  return FALSE;
}

// The program's icon is the first icon group among its resources, as Explorer shows it.
HICON program_icon() {
  HMODULE self = GetModuleHandleW(nullptr);
  LPCWSTR name = nullptr;
  EnumResourceNamesW(self, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, first_icon_name, reinterpret_cast<LONG_PTR>(&name));
  HICON icon = name != nullptr ? LoadIconW(self, name) : nullptr;
  return icon != nullptr ? icon : LoadIconW(nullptr, MAKEINTRESOURCEW(32512) /* IDI_APPLICATION */);
}

struct placement {
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int width = 0;
  int height = 0;
};

RECT centre_area(std::uint32_t flags, HWND owner) {
  RECT area{};
  if ((flags & 3) == rt_window_center_owner && owner != nullptr && GetWindowRect(owner, &area)) return area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

placement place(int x, int y, int width, int height, DWORD style, DWORD ex_style, std::uint32_t flags, HWND owner) {
  // The inner size takes the menu bar that may come later: the outer size is that of a window without one.
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  placement p;
  p.width = outer.right - outer.left;
  p.height = outer.bottom - outer.top;
  if ((flags & 3) != 0) {
    const RECT area = centre_area(flags, owner);
    p.x = area.left + (area.right - area.left - p.width) / 2;
    p.y = area.top + (area.bottom - area.top - p.height) / 2;
  } else if (x != rt_keep) {
    p.x = x;
    p.y = y;
  }
  return p;
}

}  // namespace

bool window_class_register() {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), window_class_name, &existing)) return true;
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.style = CS_DBLCLKS;
  c.lpfnWndProc = window_proc;
  c.hInstance = GetModuleHandleW(nullptr);
  c.hIcon = program_icon();
  c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
  c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  c.lpszClassName = window_class_name;
  return RegisterClassExW(&c) != 0;
}

std::intptr_t rt_window_open_owned(int window, int x, int y, int width, int height, const std::u16string& title,
                                   std::uint32_t flags, HWND owner) {
  const int number = numbered_resolve(window_table(), window);
  if (number < 0) return 0;
  rt_window_close(number);
  if (!window_class_register()) return 0;

  DWORD style = flags & ~layer_flags;
  if (style == 0) style = WS_CAPTION;
  const DWORD ex_style = (flags & rt_window_tool) ? WS_EX_TOOLWINDOW : 0;
  const placement p = place(x, y, width, height, style, ex_style, flags, owner);

  numbered_put(window_table(), number, window_record{});
  const std::wstring text(title.begin(), title.end());
  HWND hwnd = CreateWindowExW(ex_style, window_class_name, text.c_str(), style, p.x, p.y, p.width, p.height, owner,
                              nullptr, GetModuleHandleW(nullptr),
                              reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(static_cast<unsigned>(number)) + 1));
  if (hwnd == nullptr) {
    window_record gone;
    numbered_take(window_table(), number, gone);
    return 0;
  }
  if (window_record* record = window_find(number); record != nullptr) record->hwnd = hwnd;
  if (!(flags & rt_window_hidden)) {
    ShowWindow(hwnd, (flags & rt_window_no_activate) ? SW_SHOWNA : SW_SHOW);
    // On screen from here on; what the program now creates, moves and hides in it is drawn once.
    if (flags & rt_window_draw_at_wait) {
      SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
      if (window_record* record = window_find(number); record != nullptr && record->hwnd == hwnd)
        record->redraw_held = true;
      window_drawing_mark_pending();
    }
  }
  if (!(flags & rt_window_no_container)) window_set_container(number);
  // A procedure of the program may have replaced the window meanwhile.
  if (window_record* now = window_find(number); now != nullptr && now->hwnd == hwnd) now->fully_open = true;
  return window == -1 ? number : reinterpret_cast<std::intptr_t>(hwnd);
}

std::intptr_t rt_window_open(int window, int x, int y, int width, int height, const std::u16string& title,
                             std::uint32_t flags) {
  return rt_window_open_owned(window, x, y, width, height, title, flags, nullptr);
}

void window_redraw_release(window_record& record) {
  if (!record.redraw_held) return;
  record.redraw_held = false;
  if (!IsWindow(record.hwnd)) return;
  SendMessageW(record.hwnd, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(record.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void window_drawing_mark_pending() { drawing_pending = true; }

void window_drawing_flush() {
  if (!drawing_pending) return;
  drawing_pending = false;
  menus_draw_pending();
  for (auto& [number, record] : window_table().objects) window_redraw_release(record);
}

void rt_window_close(int window) {
  const window_record* record = window_find(window);
  // WM_NCDESTROY forgets the record (also when Windows destroys the window with its owner).
  if (record != nullptr && record->hwnd != nullptr) DestroyWindow(record->hwnd);
}

void rt_window_set_global_callback(rt_window_callback callback) { global_callback = callback; }
rt_window_callback window_global_callback() { return global_callback; }

void rt_window_services_start() { window_class_register(); }

void rt_window_services_end() {
  std::vector<int> numbers;
  for (const auto& [number, record] : window_table().objects) numbers.push_back(number);
  for (int number : numbers) rt_window_close(number);
  window_table().objects.clear();
  window_set_container(-1);
  menus_destroy_all();
  threads_close_all();
  global_callback = nullptr;
  event_reset();
}
