#include "program_path.h"

#include <windows.h>

#include "win_path.h"

std::u16string rt_program_path() {
  // The system cuts the name to the buffer without saying how long it is: grow until it fits.
  std::wstring buffer(128, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (n == 0) return {};
    if (n < size && GetLastError() != ERROR_INSUFFICIENT_BUFFER) return from_win(buffer.data(), n);
    if (buffer.size() >= 65536) return {};
    buffer.resize(buffer.size() * 2);
  }
}
