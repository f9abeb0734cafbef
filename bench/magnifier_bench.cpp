// magnifier_bench: how long the magnifier takes from a pointer move to the updated view, against a
// program of ours that does one bare BitBlt plus StretchBlt of the same size on each move (this
// program, started again as the bare loop) measured the same way, and against the two calls timed
// alone, all in one run. Prints the figures and the ratio to the goal.
// Exits 0 unless the programs cannot be started or their views never show what they should: it is
// no test.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_windows.h"
#include "magnifier_bench_windows.h"

namespace {

constexpr double goal_ratio = 1.5;
constexpr int samples = 300;
constexpr int zoom = 2;  // the magnifier's factor at start
constexpr POINT pattern_origin{640, 380};
constexpr RECT bare_loop_client{214, 560, 214 + 179, 560 + 95};
constexpr RECT plain_client{214, 760, 214 + 179, 760 + 95};
// The view pixel that is watched: well away from the drawn pointer.
constexpr int watch_x = 10;
constexpr int watch_y = 10;

struct program {
  PROCESS_INFORMATION info{};
  HWND window = nullptr;
  RECT view{};  // on the screen
};

struct window_search {
  DWORD pid;
  const wchar_t* cls;
  HWND found;
};

BOOL CALLBACK match_window(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<window_search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  wchar_t cls[32]{};
  GetClassNameW(hwnd, cls, 32);
  if (pid != s->pid || wcscmp(cls, s->cls) != 0 || !IsWindowVisible(hwnd)) return TRUE;
  s->found = hwnd;
  return FALSE;
}

bool start_program(program& p, const std::wstring& exe, const std::wstring& arguments, const wchar_t* window_class) {
  std::wstring command = L"\"" + exe + L"\"" + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &p.info))
    return false;
  WaitForInputIdle(p.info.hProcess, 5000);
  window_search s{p.info.dwProcessId, window_class, nullptr};
  for (int i = 0; i < 1000 && !s.found; ++i) {
    EnumWindows(match_window, reinterpret_cast<LPARAM>(&s));
    if (!s.found) Sleep(5);
  }
  p.window = s.found;
  return p.window != nullptr;
}

void end_program(program& p) {
  if (p.window) PostMessageW(p.window, WM_CLOSE, 0, 0);
  if (p.info.hProcess && WaitForSingleObject(p.info.hProcess, 5000) == WAIT_TIMEOUT)
    TerminateProcess(p.info.hProcess, 1);
  if (p.info.hProcess) {
    CloseHandle(p.info.hProcess);
    CloseHandle(p.info.hThread);
  }
  p = {};
}

// What the watched view pixel shows with the pointer at p, for a view of w x h at the factor.
COLORREF watched_colour(POINT p, int w, int h) {
  const int left = w / 2 - (w * zoom) / 2;
  const int top = h / 2 - (h * zoom) / 2;
  const int x = p.x - w / 2 + (watch_x - left) / zoom - pattern_origin.x;
  const int y = p.y - h / 2 + (watch_y - top) / zoom - pattern_origin.y;
  return bench_pattern_colour(x, y);
}

// The time from each pointer move to the moment the view shows it, in seconds; empty when the
// view stops following.
std::vector<double> view_latencies(const RECT& view, const std::function<void()>& between) {
  const int w = view.right - view.left;
  const int h = view.bottom - view.top;
  HDC screen = GetDC(nullptr);
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) {
    const POINT p{pattern_origin.x + 128 + (i % 2), pattern_origin.y + 128 - (i % 3)};
    const COLORREF want = watched_colour(p, w, h);
    const double start = now_s();
    SetCursorPos(p.x, p.y);
    bool seen = false;
    while (!seen && now_s() - start < 2) seen = GetPixel(screen, view.left + watch_x, view.top + watch_y) == want;
    if (!seen) {
      times.clear();
      break;
    }
    times.push_back(now_s() - start);
    between();
  }
  ReleaseDC(nullptr, screen);
  return times;
}

std::string ms(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--bare-loop") == 0) return run_bare_loop(bare_loop_client, zoom);

  bench_window pattern;
  bench_window plain;
  if (!open_bench_window(pattern,
                         {pattern_origin.x, pattern_origin.y, pattern_origin.x + bench_pattern_size,
                          pattern_origin.y + bench_pattern_size},
                         true) ||
      !open_bench_window(plain, plain_client, false)) {
    std::fprintf(stderr, "magnifier_bench: cannot open its windows\n");
    return 1;
  }

  // The reference: one BitBlt from the screen into a bitmap of the view's size and one StretchBlt
  // of it into a window, as the magnifier's pass does them, timed call by call.
  const int w = plain_client.right - plain_client.left;
  const int h = plain_client.bottom - plain_client.top;
  HDC screen = GetDC(GetDesktopWindow());
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HDC view = GetDC(plain.hwnd);
  SetStretchBltMode(view, COLORONCOLOR);
  std::vector<double> bare_ops;
  auto bare = [&] {
    for (int i = 0; i < 5; ++i) {
      const POINT p{pattern_origin.x + 128 + i, pattern_origin.y + 128};
      const double start = now_s();
      BitBlt(memory, 0, 0, w, h, screen, p.x - w / 2, p.y - h / 2, SRCCOPY);
      StretchBlt(view, w / 2 - (w * zoom) / 2, h / 2 - (h * zoom) / 2, w * zoom, h * zoom, memory, 0, 0, w, h, SRCCOPY);
      GdiFlush();
      bare_ops.push_back(now_s() - start);
    }
  };

  // What the measurement costs by itself: a pointer move and one reading of the screen.
  std::vector<double> floor_times;
  for (int i = 0; i < samples; ++i) {
    const double start = now_s();
    SetCursorPos(pattern_origin.x + 100 + (i % 2), pattern_origin.y + 100);
    GetPixel(screen, plain_client.left + watch_x, plain_client.top + watch_y);
    floor_times.push_back(now_s() - start);
  }

  char self[MAX_PATH]{};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::wstring self_path(self, self + std::strlen(self));
  int status = 0;

  program magnifier;
  std::vector<double> magnifier_times;
  if (start_program(magnifier, windows_path(QOR_MAGNIFIER_EXE), L"", L"TForm1")) {
    HWND panel = FindWindowExW(magnifier.window, nullptr, L"TPanel", nullptr);
    GetClientRect(panel, &magnifier.view);
    MapWindowPoints(panel, nullptr, reinterpret_cast<POINT*>(&magnifier.view), 2);
    Sleep(300);  // past the first tick
    magnifier_times = view_latencies(magnifier.view, bare);
  }
  end_program(magnifier);

  program loop;
  std::vector<double> loop_times;
  if (start_program(loop, self_path, L" --bare-loop", L"qor_bench")) {
    loop.view = bare_loop_client;
    Sleep(100);
    loop_times = view_latencies(loop.view, bare);
  }
  end_program(loop);

  ReleaseDC(plain.hwnd, view);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(GetDesktopWindow(), screen);
  close_bench_window(plain);
  close_bench_window(pattern);

  if (magnifier_times.empty() || loop_times.empty()) {
    std::fprintf(stderr, "magnifier_bench: the %s view did not follow the pointer\n",
                 magnifier_times.empty() ? "magnifier's" : "bare loop's");
    status = 1;
  }
  std::printf("magnifier_bench: %d pointer moves each, view %d x %d at %d %%\n", samples, w, h, zoom * 100);
  std::printf("  %-52s median %s  best %s\n", "magnifier: pointer move to updated view",
              ms(median(magnifier_times)).c_str(), ms(best(magnifier_times)).c_str());
  std::printf("  %-52s median %s  best %s\n", "bare loop program: pointer move to updated view",
              ms(median(loop_times)).c_str(), ms(best(loop_times)).c_str());
  std::printf("  %-52s median %s  best %s\n", "one BitBlt + StretchBlt in this program", ms(median(bare_ops)).c_str(),
              ms(best(bare_ops)).c_str());
  // The goal compares like with like: both programs measured the same way, so that the pointer's way
  // to the program and the reading of the screen count alike. The calls alone show what that way
  // and the reading add.
  std::printf("  %-52s median %s  best %s\n", "pointer move and one screen reading, nothing else",
              ms(median(floor_times)).c_str(), ms(best(floor_times)).c_str());
  const double loop_ratio = median(loop_times) > 0 ? median(magnifier_times) / median(loop_times) : 0;
  const double calls_ratio = median(bare_ops) > 0 ? median(magnifier_times) / median(bare_ops) : 0;
  std::printf("  magnifier / bare loop program: %.2fx (goal %.1fx: %s)\n", loop_ratio, goal_ratio,
              loop_ratio <= goal_ratio ? "met" : "not met");
  std::printf("  magnifier / the two calls alone: %.2fx\n", calls_ratio);
  return status;
}
