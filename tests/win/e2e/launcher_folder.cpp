// The launcher's folder for one run: the program file, the project and its pictures, and what is
// in the folder afterwards.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "launcher_driver.h"

namespace fs = std::filesystem;

std::wstring windows_path(std::string_view path) {
  std::string p(path);
  if (!p.empty() && p[0] == '/') p = "Z:" + p;  // the Unix root under Wine
  std::wstring wide(p.begin(), p.end());
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return wide;
}

bool make_launcher_folder(launcher_folder& folder, const std::wstring& program) {
  std::random_device rd;
  std::error_code ec;
  folder.root = fs::temp_directory_path(ec) /
                (L"qor_e2e_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(rd() % 1000000u));
  if (ec || !fs::create_directories(folder.root, ec)) return false;
  return fs::copy_file(program, program_file(folder), ec) && !ec;
}

void remove_launcher_folder(launcher_folder& folder) {
  std::error_code ec;
  if (!folder.root.empty()) fs::remove_all(folder.root, ec);
  folder.root.clear();
}

fs::path program_file(const launcher_folder& folder) { return folder.root / L"QOR.exe"; }
fs::path data_dir(const launcher_folder& folder) { return folder.root / L"Public" / L"Data"; }
fs::path project_file(const launcher_folder& folder) { return data_dir(folder) / L"System" / L"QOR.dat"; }

bool write_file(const launcher_folder& folder, const fs::path& relative, std::string_view bytes) {
  const fs::path target = folder.root / relative;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool copy_fixture_project(launcher_folder& folder, const fs::path& fixtures_dir, const std::string& name) {
  std::error_code ec;
  fs::copy(fixtures_dir / name, folder.root, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  return !ec;
}

std::optional<std::string> read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> folder_listing(const launcher_folder& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder.root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    out.push_back(fs::relative(it->path(), folder.root, ec).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string project_text(std::initializer_list<std::string_view> lines) {
  std::string text = "\xEF\xBB\xBF\r\n";
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

namespace {

void put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, unsigned v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

}  // namespace

std::string solid_bmp(int width, int height, int bits, COLORREF colour) {
  const unsigned w = static_cast<unsigned>(width);
  const unsigned h = static_cast<unsigned>(height);
  const unsigned palette = bits == 8 ? 256u * 4u : 0u;
  const unsigned row = (w * static_cast<unsigned>(bits) / 8u + 3u) & ~3u;
  const unsigned offset = 14u + 40u + palette;
  std::string s;
  s += "BM";
  put32(s, offset + row * h);
  put32(s, 0);
  put32(s, offset);
  put32(s, 40);
  put32(s, w);
  put32(s, h);
  put16(s, 1);
  put16(s, static_cast<unsigned>(bits));
  put32(s, 0);  // BI_RGB
  put32(s, row * h);
  put32(s, 2835);
  put32(s, 2835);
  put32(s, bits == 8 ? 256 : 0);
  put32(s, 0);
  const char b = static_cast<char>(GetBValue(colour));
  const char g = static_cast<char>(GetGValue(colour));
  const char r = static_cast<char>(GetRValue(colour));
  if (bits == 8) {
    s += {b, g, r, 0};  // index 0 is the colour; the rest of the palette is black
    s.append(255 * 4, '\0');
  }
  std::string line;
  for (unsigned x = 0; x < w; ++x) {
    if (bits == 8) {
      line += '\0';
    } else {
      line += {b, g, r};
      if (bits == 32) line += '\xFF';
    }
  }
  line.resize(row, '\0');
  for (unsigned y = 0; y < h; ++y) s += line;
  return s;
}
