// Clipboard text on Windows.
#include <windows.h>

#include <cstring>
#include <cwchar>

#include "clipboard.h"
#include "win_path.h"

namespace {

// Another program may hold the clipboard for a moment: try for about a quarter of a second.
bool open_clipboard() {
  for (int attempt = 0; attempt < 25; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(10);
  }
  return false;
}

}  // namespace

int rt_clipboard_set_text(const std::u16string& text) {
  if (!open_clipboard()) return 0;
  int stored = 0;
  if (EmptyClipboard()) {
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = memory != nullptr ? GlobalLock(memory) : nullptr;
    if (target != nullptr) {
      std::memcpy(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      // The clipboard owns the memory only when it took it.
      if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) {
        memory = nullptr;
        stored = 1;
      }
    }
    if (memory != nullptr) GlobalFree(memory);
  }
  CloseClipboard();
  return stored;
}

std::u16string rt_clipboard_get_text() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !open_clipboard()) return {};
  std::u16string text;
  HANDLE memory = GetClipboardData(CF_UNICODETEXT);
  const auto* data = memory != nullptr ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
  if (data != nullptr) {
    // Another program's data need not end with a zero: read no further than the block reaches.
    const std::size_t room = GlobalSize(memory) / sizeof(wchar_t);
    text = from_win(data, wcsnlen(data, room));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}
