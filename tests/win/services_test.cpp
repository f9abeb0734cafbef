// The worker thread, delays, monitors, colours, and the manifest the test programs run with.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "colour.h"
#include "monitors.h"
#include "window.h"
#include "worker_thread.h"

namespace {

std::atomic<std::int64_t> received{0};
HANDLE done_event = nullptr;

void worker(std::int64_t parameter) {
  rt_delay(1);  // the worker thread uses the delay too
  received = parameter;
  SetEvent(done_event);
}

TEST(worker_thread, runs_the_procedure_with_its_parameter_and_numbers_in_order) {
  done_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  const std::int64_t big = 0x123456789ALL;
  const int first = rt_thread_create(worker, big);
  ASSERT_EQ(WaitForSingleObject(done_event, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(received.load(), big);
  const int second = rt_thread_create(worker, -5);
  ASSERT_EQ(WaitForSingleObject(done_event, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(received.load(), -5);
  EXPECT_GE(first, 1);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(rt_thread_create(nullptr, 0), 0);
  // Program end closes the handles; numbers go on counting.
  rt_window_services_end();
  EXPECT_EQ(rt_thread_create(worker, 1), second + 1);
  ASSERT_EQ(WaitForSingleObject(done_event, 10000), WAIT_OBJECT_0);
  rt_window_services_end();
  CloseHandle(done_event);
}

TEST(delay, zero_and_negative_return_at_once) {
  rt_delay(0);
  rt_delay(-10);
  rt_delay(2);
  SUCCEED();
}

// The harness promises the screen size in QOR_WINE_SCREEN; on Windows it is the primary monitor.
TEST(monitors, the_primary_monitor_comes_first) {
  const int count = rt_monitors_enumerate();
  ASSERT_GE(count, 1);
  EXPECT_EQ(count, GetSystemMetrics(SM_CMONITORS));
  EXPECT_EQ(rt_monitor_width(0), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(rt_monitor_height(0), GetSystemMetrics(SM_CYSCREEN));
  if (const char* promised = std::getenv("QOR_WINE_SCREEN")) {
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(promised, "%dx%d", &w, &h), 2);
    EXPECT_EQ(rt_monitor_width(0), w);
    EXPECT_EQ(rt_monitor_height(0), h);
  }
  EXPECT_EQ(rt_monitor_width(count), 0);
  EXPECT_EQ(rt_monitor_height(-1), 0);
}

TEST(colour, is_the_colorref_form) {
  struct colour_case {
    int r, g, b;
  };
  const colour_case cases[] = {{0, 0, 0}, {255, 255, 255}, {155, 255, 255}, {230, 174, 51}, {12, 23, 243}};
  for (const colour_case& c : cases) {
    EXPECT_EQ(rt_rgb(c.r, c.g, c.b), static_cast<std::int64_t>(RGB(c.r, c.g, c.b)));
  }
  EXPECT_EQ(rt_rgb(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
}

// What is tested runs as the launcher will: with version 6 of the common controls, which Windows
// loads from its side-by-side store only when the manifest asks for it. (Wine's version 6 library
// reports 5.81 from DllGetVersion, so the place it was loaded from is what tells.)
TEST(manifest, common_controls_version_6_is_loaded) {
  HMODULE comctl = LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(comctl, nullptr);
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(comctl, path, MAX_PATH), 0u);
  CharLowerW(path);
  EXPECT_NE(std::wcsstr(path, L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."), nullptr) << path;
}

}  // namespace
