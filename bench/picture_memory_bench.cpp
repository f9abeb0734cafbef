// picture_memory_bench: the peak memory of showing a 9000 x 9000 PNG as the entry picture (loaded
// for its fit and fitted into 212 x 180, as show_entry does), against the size of its decoded
// pixels, the least any program showing it from a full decode must hold. Goal: at most 1.15 x.
// Each case runs in a child process of its own, so that its peak is its own: the peak working set
// and the peak of committed private memory (GetProcessMemoryInfo), each less what the child held
// before it loaded the picture. A second case decodes into a frame and copies that into a bitmap,
// as pictures were shown before they were decoded into their bitmap, for comparison. Exits 0
// unless a set-up step fails: it is no test.
#include <windows.h>
#include <psapi.h>

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "image_fit.h"
#include "images.h"
#include "object_numbers.h"
#include "picture.h"

namespace fs = std::filesystem;

namespace {

constexpr double goal_peak_vs_pixels = 1.15;  // at most
constexpr std::uint32_t side = 9000;

// A smooth picture (gradients and waves), so that the file stays small next to its pixels and the
// peak is the decode's, not the file's.
bool png_write(const fs::path& file) {
  FILE* f = _wfopen(file.c_str(), L"wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(std::size_t{side} * 3);
  bool ok = false;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (std::uint32_t y = 0; y < side; ++y) {
      for (std::uint32_t x = 0; x < side; ++x) {
        row[x * 3] = static_cast<png_byte>(x * 255 / side);
        row[x * 3 + 1] = static_cast<png_byte>(y * 255 / side);
        row[x * 3 + 2] = static_cast<png_byte>(((x / 64) ^ (y / 64)) & 1 ? 200 : 60);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0 && ok;
}

PROCESS_MEMORY_COUNTERS counters() {
  PROCESS_MEMORY_COUNTERS c{};
  c.cb = sizeof c;
  GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof c);
  return c;
}

// The frame-first path: the decoded frame, then a bitmap with a copy of it.
bool frame_then_bitmap(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  picture p;
  if (!picture_decode(bytes.data(), bytes.size(), p)) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = p.width;
  bi.bmiHeader.biHeight = -p.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return false;
  const std::size_t stride = (std::size_t{p.width} * 3 + 3) / 4 * 4;
  for (std::size_t y = 0; y < p.height; ++y)
    for (std::size_t x = 0; x < p.width; ++x)
      std::memcpy(static_cast<std::uint8_t*>(bits) + y * stride + x * 3,
                  p.frames[0].pixels.data() + (y * p.width + x) * 4, 3);
  DeleteObject(bitmap);
  return true;
}

// The child: one case, its two peaks above what it held before, in bytes, on stdout.
int measure(const std::wstring& which, const fs::path& file) {
  picture_register_start_up_readers();
  const PROCESS_MEMORY_COUNTERS before = counters();
  bool ok = false;
  if (which == L"shown") {
    ok = image_load_for_fit(image_entry_picture, file.u16string(), 212, 180) != 0;
    image_fit(image_entry_picture, 212, 180);
    ok = ok && rt_image_width(image_entry_picture) == 180;
  } else {
    ok = frame_then_bitmap(file);
  }
  const PROCESS_MEMORY_COUNTERS after = counters();
  rt_images_free_all();
  if (!ok) return 1;
  std::printf("%llu %llu\n", static_cast<unsigned long long>(after.PeakWorkingSetSize - before.WorkingSetSize),
              static_cast<unsigned long long>(after.PeakPagefileUsage - before.PagefileUsage));
  return 0;
}

// Runs this program for one case and reads its two figures.
bool run_child(const std::wstring& which, const fs::path& file, double& working_set, double& committed) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE read_end = nullptr, write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &sa, 0)) return false;
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = write_end;
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  std::wstring line = L"\"" + std::wstring(self) + L"\" --measure " + which + L" \"" + file.wstring() + L"\"";
  PROCESS_INFORMATION pi{};
  const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(write_end);
  std::string out;
  char buffer[256];
  DWORD got = 0;
  while (started && ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
  CloseHandle(read_end);
  if (!started) return false;
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  unsigned long long ws = 0, pf = 0;
  if (code != 0 || std::sscanf(out.c_str(), "%llu %llu", &ws, &pf) != 2) return false;
  working_set = static_cast<double>(ws);
  committed = static_cast<double>(pf);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 4 && std::wstring(argv[1]) == L"--measure") return measure(argv[2], argv[3]);
  bench_folder folder("qor-bench-picture-memory-");
  const fs::path file = folder.path / "gross.png";
  if (!png_write(file)) {
    std::fprintf(stderr, "the picture could not be made\n");
    return 1;
  }
  // What a 24-bit bitmap of the picture holds: rows padded to 4 bytes.
  const double pixels = static_cast<double>((std::size_t{side} * 3 + 3) / 4 * 4 * side);
  std::printf("picture_memory_bench: %s %ux%u RGB (%.1f MB), decoded pixels %.1f MB\n\n", file.string().c_str(),
              side, side, static_cast<double>(fs::file_size(file)) / 1e6, pixels / 1e6);
  std::printf("%-58s %14s %8s %14s %8s  %-8s %s\n", "case", "peak working", "ratio", "peak committed", "ratio",
              "goal", "met");
  for (const wchar_t* which : {L"shown", L"frame"}) {
    double ws = 0, pf = 0;
    if (!run_child(which, file, ws, pf)) {
      std::fprintf(stderr, "the case %ls failed\n", which);
      return 1;
    }
    const bool shown = std::wstring(which) == L"shown";
    const double ratio = std::max(ws, pf) / pixels;
    std::printf("%-58s %11.1f MB %7.2fx %11.1f MB %7.2fx  %-8s %s\n",
                shown ? "entry picture, PNG 9000x9000 loaded for its fit and fitted"
                      : "  for comparison: decoded to a frame, copied to a bitmap",
                ws / 1e6, ws / pixels, pf / 1e6, pf / pixels, shown ? "<= 1.15x" : "",
                shown ? (ratio <= goal_peak_vs_pixels ? "yes" : "NO") : "");
  }
  std::printf("\nPeaks are the child's own above what it held before the load; the goal counts the larger of\n"
              "the two. The file is read whole before it is decoded, so its size is part of the peak.\n");
  return 0;
}
