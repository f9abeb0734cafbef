// One character lower-cased by the system.
#include <windows.h>

#include "text.h"

char16_t text_lower_char(char16_t c) {
  // With its high word zero, CharLowerW's argument is the character itself and so is its result.
  const LPWSTR result = CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c)));
  return static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(result) & 0xFFFF);
}
