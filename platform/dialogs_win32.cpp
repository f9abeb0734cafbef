// Message boxes and the open-file dialog on Windows.
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "dialogs.h"
#include "file_dialog_text.h"
#include "modal_win32.h"
#include "win_path.h"

namespace {

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

const wchar_t* wide_or_null(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// Room for the longest path Windows has, so that a chosen path is never cut and the dialog never
// has to report a buffer too small.
constexpr std::size_t path_room = 32768;

int last_filter = 0;

}  // namespace

int rt_message_box(const std::u16string& title, const std::u16string& text, unsigned flags) {
  const std::wstring caption = wide(title);
  const std::wstring body = wide(text);
  const modal_state modal = modal_begin();
  const int result = MessageBoxW(modal.owner, body.c_str(), caption.c_str(), flags);
  modal_end(modal);
  return result;
}

std::u16string rt_file_open_dialog(const std::u16string& title, const std::u16string& default_path,
                                   const std::u16string& filter, int index) {
  const std::wstring caption = wide(title);
  const std::wstring filters = wide(file_dialog_filter(filter));
  const file_dialog_start start = file_dialog_split(default_path);
  const std::wstring folder = wide(start.folder);
  std::wstring file(path_room, L'\0');
  if (start.name.size() < path_room) std::copy(start.name.begin(), start.name.end(), file.begin());
  const std::size_t count = file_dialog_filter_count(filter);

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFilter = count > 0 ? filters.c_str() : nullptr;
  ofn.nFilterIndex = index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<DWORD>(index) + 1 : 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = wide_or_null(folder);
  ofn.lpstrTitle = wide_or_null(caption);
  ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

  // OFN_NOCHANGEDIR does not hold for the open dialog on every Windows: the folder is kept here too.
  std::wstring current(path_room, L'\0');
  const DWORD current_size = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
  const modal_state modal = modal_begin();
  ofn.hwndOwner = modal.owner;
  const BOOL chosen = GetOpenFileNameW(&ofn);
  modal_end(modal);
  if (current_size > 0 && current_size < current.size()) SetCurrentDirectoryW(current.c_str());
  if (!chosen) return {};
  if (ofn.nFilterIndex >= 1) last_filter = static_cast<int>(ofn.nFilterIndex) - 1;
  return from_win(file.c_str(), wcsnlen(file.c_str(), file.size()));
}

int rt_file_open_dialog_filter() { return last_filter; }
