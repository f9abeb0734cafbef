// Stored data of the running program: FindResourceW and LockResource. A module's resources are
// part of its mapped image, so nothing needs freeing.
#include <windows.h>

#include "resources.h"

std::span<const std::uint8_t> rt_resource_data(int id) {
  if (id < 1 || id > 0xFFFF) return {};
  HMODULE program = GetModuleHandleW(nullptr);
  // Type 10 is RT_RCDATA, spelled out because RT_RCDATA follows the UNICODE setting.
  HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(static_cast<WORD>(id)), MAKEINTRESOURCEW(10));
  if (found == nullptr) return {};
  const DWORD size = SizeofResource(program, found);
  HGLOBAL loaded = LoadResource(program, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr || size == 0) return {};
  return {static_cast<const std::uint8_t*>(bytes), size};
}
