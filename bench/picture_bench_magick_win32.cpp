// ImageMagick from the Windows build. On Windows: the program QOR_BENCH_MAGICK names, started and
// waited for with CreateProcess. Under Wine without it: Debian's convert, which is a Linux program;
// Wine cannot wait for those through a process handle, so it is started with Wine's own spawn,
// through sh to set its folder.
#include <windows.h>

#include "picture_bench_magick.h"
#include "utf.h"

namespace {

constexpr const char* unix_prefix = "unix:";

using unix_spawn = long(__cdecl*)(char* const*, int);
using unix_name = char*(__cdecl*)(const wchar_t*);

template <typename F>
F wine_export(const wchar_t* module, const char* name) {
  HMODULE m = GetModuleHandleW(module);
  return m != nullptr ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m, name))) : nullptr;
}

std::wstring wide(const std::string& s) {
  const std::u16string u = utf8_to_utf16(s);
  return std::wstring(u.begin(), u.end());
}

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring q = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    q.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    q += c;
  }
  q.append(slashes * 2, L'\\');
  return q + L"\"";
}

bool run_windows(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder) {
  SetEnvironmentVariableW(L"MAGICK_THREAD_LIMIT", L"1");
  std::wstring line = quoted(wide(program));
  for (const std::string& a : args) line += L" " + quoted(wide(a));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.wstring().c_str(), &startup,
                      &process))
    return false;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code == 0;
}

bool run_unix(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder) {
  const auto spawn = wine_export<unix_spawn>(L"ntdll.dll", "__wine_unix_spawnvp");
  const auto to_unix = wine_export<unix_name>(L"kernel32.dll", "wine_get_unix_file_name");
  if (spawn == nullptr || to_unix == nullptr) return false;
  char* unix_folder = to_unix(folder.wstring().c_str());
  if (unix_folder == nullptr) return false;
  std::vector<std::string> words = {"/bin/sh", "-c", "cd \"$0\" && MAGICK_THREAD_LIMIT=1 exec \"$@\" >/dev/null",
                                    unix_folder, program};
  HeapFree(GetProcessHeap(), 0, unix_folder);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return spawn(argv.data(), 1) == 0;
}

}  // namespace

std::string magick_program() {
  wchar_t named[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"QOR_BENCH_MAGICK", named, MAX_PATH);
  if (n > 0 && n < MAX_PATH) return utf16_to_utf8(std::u16string(named, named + n));
  if (wine_export<unix_spawn>(L"ntdll.dll", "__wine_unix_spawnvp") != nullptr &&
      GetFileAttributesW(L"Z:\\usr\\bin\\convert") != INVALID_FILE_ATTRIBUTES)
    return std::string(unix_prefix) + "/usr/bin/convert";
  return {};
}

bool magick_run(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& folder) {
  if (program.rfind(unix_prefix, 0) == 0) return run_unix(program.substr(std::string(unix_prefix).size()), args, folder);
  return run_windows(program, args, folder);
}
