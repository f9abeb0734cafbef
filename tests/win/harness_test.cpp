// The Wine harness (scripts/wine-run.sh): test programs run on a real display of the size the harness
// promises in QOR_WINE_SCREEN, as the architecture they were built for.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct screen_size {
  int width = 0;
  int height = 0;
};

// "1280x1024" from QOR_WINE_SCREEN; 0 x 0 when it is missing or malformed.
screen_size promised_screen() {
  screen_size size;
  const char* text = std::getenv("QOR_WINE_SCREEN");
  if (!text || std::sscanf(text, "%dx%d", &size.width, &size.height) != 2) return {};
  return size;
}

// What the probe window saw, in order.
struct window_log {
  bool painted = false;
  int timer_ticks = 0;
  bool destroyed = false;
};

constexpr UINT_PTR probe_timer = 1;
constexpr int ticks_before_close = 3;

LRESULT CALLBACK probe_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* log = reinterpret_cast<window_log*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(hwnd, &paint);
      if (log) log->painted = true;
      return 0;
    }
    case WM_TIMER:
      if (log && ++log->timer_ticks == ticks_before_close) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, probe_timer);
      if (log) log->destroyed = true;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, msg, wparam, lparam);
  }
}

// Runs the message loop until WM_QUIT or until timeout_ms have passed; true on WM_QUIT.
bool pump_until_quit(DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return true;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
  }
}

TEST(wine_harness, screen_is_the_promised_single_monitor) {
  const screen_size promised = promised_screen();
  ASSERT_GT(promised.width, 0) << "QOR_WINE_SCREEN is not set: not run through scripts/wine-run.sh?";
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), promised.width);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), promised.height);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 1);

  MONITORINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
  EXPECT_EQ(info.rcMonitor.left, 0);
  EXPECT_EQ(info.rcMonitor.top, 0);
  EXPECT_EQ(info.rcMonitor.right, promised.width);
  EXPECT_EQ(info.rcMonitor.bottom, promised.height);
  EXPECT_NE(info.dwFlags & MONITORINFOF_PRIMARY, 0u);
}

// Without a display Wine cannot create a window at all; with one, a shown window is painted, its
// timer fires through the message loop and closing it ends the loop.
TEST(wine_harness, top_level_window_lives_on_the_display) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW cls{};
  cls.cbSize = sizeof cls;
  cls.lpfnWndProc = probe_proc;
  cls.hInstance = instance;
  cls.lpszClassName = L"qor_harness_probe";
  ASSERT_NE(RegisterClassExW(&cls), 0) << GetLastError();

  window_log log;
  const RECT want{100, 80, 100 + 320, 80 + 200};
  HWND hwnd = CreateWindowExW(0, cls.lpszClassName, L"Wine harness probe", WS_OVERLAPPEDWINDOW, want.left, want.top,
                              want.right - want.left, want.bottom - want.top, nullptr, nullptr, instance, &log);
  ASSERT_NE(hwnd, nullptr) << GetLastError();
  ShowWindow(hwnd, SW_SHOWNORMAL);
  UpdateWindow(hwnd);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(log.painted);

  RECT got{};
  ASSERT_TRUE(GetWindowRect(hwnd, &got));
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);

  ASSERT_NE(SetTimer(hwnd, probe_timer, 20, nullptr), 0u);
  EXPECT_TRUE(pump_until_quit(10000)) << "the message loop did not end";
  EXPECT_EQ(log.timer_ticks, ticks_before_close);
  EXPECT_TRUE(log.destroyed);
  EXPECT_FALSE(IsWindow(hwnd));
  UnregisterClassW(cls.lpszClassName, instance);
}

// The prefix is 64-bit: a 32-bit build must run under WoW64, as on 64-bit Windows.
TEST(wine_harness, runs_as_the_architecture_it_was_built_for) {
  const auto* image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  BOOL wow64 = TRUE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow64));
  SYSTEM_INFO native{};
  GetNativeSystemInfo(&native);
  EXPECT_EQ(native.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
#ifdef _WIN64
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
  EXPECT_FALSE(wow64);
#else
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_TRUE(wow64);
#endif
}

}  // namespace
