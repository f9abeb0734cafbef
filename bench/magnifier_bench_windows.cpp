#include "magnifier_bench_windows.h"

#include <atomic>
#include <vector>

namespace {

LRESULT CALLBACK bench_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  const bool pattern = GetWindowLongPtrW(hwnd, GWLP_USERDATA) != 0;
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (msg == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT r{};
    GetClientRect(hwnd, &r);
    if (pattern) {
      std::vector<DWORD> bits(bench_pattern_size * bench_pattern_size);
      for (int y = 0; y < bench_pattern_size; ++y)
        for (int x = 0; x < bench_pattern_size; ++x) {
          const COLORREF c = bench_pattern_colour(x, y);
          bits[static_cast<size_t>(y * bench_pattern_size + x)] =
              static_cast<DWORD>(GetRValue(c)) << 16 | static_cast<DWORD>(GetGValue(c)) << 8 | GetBValue(c);
        }
      BITMAPINFO info{};
      info.bmiHeader.biSize = sizeof info.bmiHeader;
      info.bmiHeader.biWidth = bench_pattern_size;
      info.bmiHeader.biHeight = -bench_pattern_size;
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = 32;
      SetDIBitsToDevice(dc, 0, 0, bench_pattern_size, bench_pattern_size, 0, 0, 0, bench_pattern_size, bits.data(),
                        &info, DIB_RGB_COLORS);
    } else {
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    EndPaint(hwnd, &paint);
    return 0;
  }
  if (msg == WM_ERASEBKGND) return 1;
  if (msg == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wparam, lparam);
}

HWND make_window(RECT client, bool pattern) {
  WNDCLASSW cls{};
  cls.lpfnWndProc = bench_proc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = L"qor_bench";
  RegisterClassW(&cls);
  HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"qor_bench", L"bench",
                              WS_POPUP | WS_VISIBLE, client.left, client.top, client.right - client.left,
                              client.bottom - client.top, nullptr, nullptr, cls.hInstance,
                              reinterpret_cast<void*>(static_cast<INT_PTR>(pattern)));
  if (hwnd) UpdateWindow(hwnd);
  return hwnd;
}

}  // namespace

bool open_bench_window(bench_window& w, RECT client, bool pattern) {
  std::atomic<HWND> made{nullptr};
  std::atomic<bool> ready{false};
  w.thread = std::thread([&made, &ready, client, pattern] {
    HWND hwnd = make_window(client, pattern);
    made = hwnd;
    ready = true;
    MSG msg;
    while (hwnd && GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    if (hwnd) DestroyWindow(hwnd);
  });
  while (!ready) Sleep(1);
  w.hwnd = made;
  if (!w.hwnd) {
    w.thread.join();
    return false;
  }
  HDC screen = GetDC(nullptr);
  const COLORREF want = pattern ? bench_pattern_colour(255, 255) : RGB(255, 255, 255);
  bool shown = false;
  for (int i = 0; i < 600 && !shown; ++i) {
    shown = GetPixel(screen, client.right - 1, client.bottom - 1) == want;
    if (!shown) Sleep(5);
  }
  ReleaseDC(nullptr, screen);
  return shown;
}

void close_bench_window(bench_window& w) {
  if (w.hwnd) PostMessageW(w.hwnd, WM_CLOSE, 0, 0);
  if (w.thread.joinable()) w.thread.join();
  w.hwnd = nullptr;
}

int run_bare_loop(RECT client, int zoom) {
  HWND hwnd = make_window(client, false);
  if (!hwnd) return 1;
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  HDC screen = GetDC(GetDesktopWindow());
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  POINT last{-100000, -100000};
  for (;;) {
    POINT p = last;
    GetCursorPos(&p);
    if (p.x != last.x || p.y != last.y) {
      last = p;
      HDC view = GetDC(hwnd);
      BitBlt(memory, 0, 0, w, h, screen, p.x - w / 2, p.y - h / 2, SRCCOPY);
      SetStretchBltMode(view, COLORONCOLOR);
      StretchBlt(view, w / 2 - (w * zoom) / 2, h / 2 - (h * zoom) / 2, w * zoom, h * zoom, memory, 0, 0, w, h, SRCCOPY);
      ReleaseDC(hwnd, view);
    }
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(GetDesktopWindow(), screen);
        DestroyWindow(hwnd);
        return 0;
      }
      DispatchMessageW(&msg);
    }
  }
}
