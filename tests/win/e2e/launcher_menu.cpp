// The launcher's menus, read from outside: directly where the system allows it, otherwise through
// the probe DLL hooked into the program's thread.
#include <memory>
#include <string>

#include "launcher_driver.h"
#include "menu_probe.h"

namespace {

std::vector<menu_entry> entries_of(const menu_probe_block& block) {
  std::vector<menu_entry> out;
  for (int i = 0; i < block.count; ++i) {
    const menu_probe_item& item = block.items[i];
    menu_entry e;
    e.level = item.level;
    e.id = item.id;
    e.separator = (item.type & MFT_SEPARATOR) != 0;
    e.submenu = item.submenu != 0;
    e.disabled = !e.separator && (item.state & (MFS_DISABLED | MFS_GRAYED)) != 0;
    e.checked = (item.state & MFS_CHECKED) != 0;
    e.has_icon = item.has_picture != 0;
    e.text = item.text;
    out.push_back(e);
  }
  return out;
}

std::optional<std::vector<menu_entry>> read_directly(HMENU menu) {
  // Another process's menu: a count of -1, or items without their texts, where the system keeps menus
  // per process.
  if (!menu || GetMenuItemCount(menu) <= 0) return std::nullopt;
  auto block = std::make_unique<menu_probe_block>();
  menu_probe_read(menu, 0, *block);
  for (int i = 0; i < block->count; ++i)
    if (!(block->items[i].type & MFT_SEPARATOR) && block->items[i].text[0] == 0) return std::nullopt;
  return entries_of(*block);
}

}  // namespace

std::optional<std::vector<menu_entry>> read_menu_through_probe(const launcher_process& p, HMENU menu) {
  HMODULE dll = LoadLibraryW(windows_path(QOR_MENU_PROBE_DLL).c_str());
  if (!dll) return std::nullopt;
  auto proc = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "menu_probe_proc")));
  const std::wstring suffix = std::to_wstring(GetCurrentProcessId());
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(menu_probe_block),
                                      (std::wstring(menu_probe_block_prefix) + suffix).c_str());
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, (std::wstring(menu_probe_event_prefix) + suffix).c_str());
  auto* block =
      mapping ? static_cast<menu_probe_block*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0)) : nullptr;
  HHOOK hook = proc && block && done ? SetWindowsHookExW(WH_GETMESSAGE, proc, dll, p.thread) : nullptr;
  std::optional<std::vector<menu_entry>> result;
  if (hook) {
    // The program may not yet have closed its handle of the last request's event: then this is
    // the same event, still set.
    ResetEvent(done);
    block->done = 0;
    PostMessageW(p.main, RegisterWindowMessageW(menu_probe_message_name), reinterpret_cast<WPARAM>(menu),
                 static_cast<LPARAM>(GetCurrentProcessId()));
    if (WaitForSingleObject(done, 5000) == WAIT_OBJECT_0 && block->done && block->found) result = entries_of(*block);
    UnhookWindowsHookEx(hook);
  }
  if (block) UnmapViewOfFile(block);
  if (mapping) CloseHandle(mapping);
  if (done) CloseHandle(done);
  FreeLibrary(dll);
  return result;
}

std::optional<std::vector<menu_entry>> read_menu(const launcher_process& p, HMENU menu) {
  if (auto direct = read_directly(menu ? menu : GetMenu(p.main))) return direct;
  return read_menu_through_probe(p, menu);
}

std::vector<menu_entry> menu_children(const std::vector<menu_entry>& all, size_t i) {
  std::vector<menu_entry> out;
  if (i >= all.size()) return out;
  const int level = all[i].level + 1;
  for (size_t j = i + 1; j < all.size() && all[j].level >= level; ++j)
    if (all[j].level == level) out.push_back(all[j]);
  return out;
}
