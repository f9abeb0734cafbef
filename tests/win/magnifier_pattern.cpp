#include "magnifier_pattern.h"

#include <atomic>
#include <vector>

namespace {

LRESULT CALLBACK pattern_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    std::vector<DWORD> bits(pattern_window::size * pattern_window::size);
    for (int y = 0; y < pattern_window::size; ++y)
      for (int x = 0; x < pattern_window::size; ++x) {
        const COLORREF c = pattern_colour(x, y);
        bits[static_cast<size_t>(y * pattern_window::size + x)] =
            static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 | GetBValue(c);
      }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pattern_window::size;
    info.bmiHeader.biHeight = -pattern_window::size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    SetDIBitsToDevice(dc, 0, 0, pattern_window::size, pattern_window::size, 0, 0, 0, pattern_window::size, bits.data(),
                      &info, DIB_RGB_COLORS);
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (msg == WM_ERASEBKGND) return 1;
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

}  // namespace

bool open_pattern_window(pattern_window& w, POINT origin) {
  w.origin = origin;
  std::atomic<HWND> made{nullptr};
  std::atomic<bool> ready{false};
  w.thread = std::thread([&] {
    WNDCLASSW cls{};
    cls.lpfnWndProc = pattern_proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"qor_pattern";
    RegisterClassW(&cls);
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"qor_pattern", L"pattern",
                                WS_POPUP | WS_VISIBLE, origin.x, origin.y, pattern_window::size, pattern_window::size,
                                nullptr, nullptr, cls.hInstance, nullptr);
    if (hwnd) UpdateWindow(hwnd);
    made = hwnd;
    ready = true;
    MSG msg;
    while (hwnd && GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  });
  while (!ready) Sleep(1);
  w.hwnd = made;
  if (!w.hwnd) {
    w.thread.join();
    return false;
  }
  // Painted and on the screen: its corner pixel reads back.
  const ULONGLONG end = GetTickCount64() + 3000;
  HDC screen = GetDC(nullptr);
  bool shown = false;
  while (!shown && GetTickCount64() < end) {
    shown = GetPixel(screen, origin.x + 255, origin.y + 255) == pattern_colour(255, 255);
    if (!shown) Sleep(5);
  }
  ReleaseDC(nullptr, screen);
  return shown;
}

void close_pattern_window(pattern_window& w) {
  if (w.hwnd) PostMessageW(w.hwnd, WM_CLOSE, 0, 0);
  if (w.thread.joinable()) w.thread.join();
  w.hwnd = nullptr;
}
