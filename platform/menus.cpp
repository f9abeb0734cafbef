// Numbered menus and building them level by level.
#include <vector>

#include "menus.h"
#include "window_record.h"

namespace {

struct menu_record {
  HMENU handle = nullptr;
  HWND window = nullptr;  // a bar's window; none for a popup
  bool bar = false;
  bool attached = false;
  bool draw_pending = false;  // titles added since the bar was last drawn
};

struct menu_building {
  int menu = -1;
  HMENU level = nullptr;
  std::vector<HMENU> above;  // the levels above the current one while submenus are open
};

numbered_table<menu_record>& menus() {
  static numbered_table<menu_record> table;
  return table;
}

menu_building building;

int popup_showing = -1;  // the popup menu whose tracking loop runs, -1 for none

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

void free_menu(int menu) {
  menu_record gone;
  if (!numbered_take(menus(), menu, gone)) return;
  if (gone.bar && gone.window != nullptr && GetMenu(gone.window) == gone.handle) {
    SetMenu(gone.window, nullptr);
  }
  DestroyMenu(gone.handle);
  if (building.menu == menu) building = {};
}

menu_record* built() { return numbered_find(menus(), building.menu); }

// Attaching recalculates the window's frame and draws the bar: done once. Titles added later are
// drawn together when the program next waits for the user (menus_draw_pending), not one by one:
// a bar drawn again for every title costs start-up a frame recalculation per title.
void attach_bar(menu_record& record) {
  if (!record.bar || record.window == nullptr || !IsWindow(record.window)) return;
  if (!record.attached || GetMenu(record.window) != record.handle) {
    SetMenu(record.window, record.handle);
    record.attached = true;
    record.draw_pending = false;
    return;
  }
  record.draw_pending = true;
  window_drawing_mark_pending();
}

void redraw_bar(const menu_record& record) {
  if (record.bar && record.attached) DrawMenuBar(record.window);
}

HMENU make(int menu, bool bar, HWND window) {
  const int number = numbered_resolve(menus(), menu);
  if (number < 0) return nullptr;
  free_menu(number);
  HMENU handle = bar ? CreateMenu() : CreatePopupMenu();
  if (handle == nullptr) return nullptr;
  numbered_put(menus(), number, menu_record{handle, window, bar, false});
  building = {number, handle, {}};
  return handle;
}

}  // namespace

HMENU rt_menu_create(int menu, HWND window) { return make(menu, true, window); }
HMENU rt_popup_menu_create(int menu) { return make(menu, false, nullptr); }

HMENU rt_menu_handle(int menu) {
  const menu_record* record = numbered_find(menus(), menu);
  return record == nullptr ? nullptr : record->handle;
}

void rt_menu_add_title(const std::u16string& text) {
  menu_record* record = built();
  if (record == nullptr) return;
  HMENU drop_down = CreatePopupMenu();
  if (drop_down == nullptr) return;
  if (!AppendMenuW(record->handle, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(drop_down), wide(text).c_str())) {
    DestroyMenu(drop_down);
    return;
  }
  building.level = drop_down;
  building.above.clear();
  attach_bar(*record);
}

void rt_menu_add_item(int command, const std::u16string& text) {
  menu_record* record = built();
  if (record == nullptr) return;
  AppendMenuW(building.level, MF_STRING, static_cast<UINT_PTR>(static_cast<unsigned>(command)), wide(text).c_str());
  // An item of a drop-down changes nothing that the bar shows.
  if (!record->attached) attach_bar(*record);
}

void rt_menu_add_separator() {
  if (built() == nullptr) return;
  AppendMenuW(building.level, MF_SEPARATOR, 0, nullptr);
}

HMENU rt_menu_open_submenu(const std::u16string& text) {
  if (built() == nullptr) return nullptr;
  HMENU sub = CreatePopupMenu();
  if (sub == nullptr) return nullptr;
  if (!AppendMenuW(building.level, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), wide(text).c_str())) {
    DestroyMenu(sub);
    return nullptr;
  }
  building.above.push_back(building.level);
  building.level = sub;
  return sub;
}

void rt_menu_close_submenu() {
  if (building.above.empty()) return;
  building.level = building.above.back();
  building.above.pop_back();
}

void rt_menu_item_set_text(int menu, int command, const std::u16string& text) {
  const menu_record* record = numbered_find(menus(), menu);
  if (record == nullptr) return;
  std::wstring w = wide(text);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;  // the text alone: the item keeps its pictures and state
  info.dwTypeData = w.data();
  SetMenuItemInfoW(record->handle, static_cast<UINT>(command), FALSE, &info);
  redraw_bar(*record);
}

void rt_menu_item_disable(int menu, int command, int state) {
  const menu_record* record = numbered_find(menus(), menu);
  if (record == nullptr) return;
  EnableMenuItem(record->handle, static_cast<UINT>(command), static_cast<UINT>(MF_BYCOMMAND | (state != 0 ? MF_GRAYED : MF_ENABLED)));
  redraw_bar(*record);
}

int rt_popup_menu_show(int menu, HWND owner, int x, int y) {
  const menu_record* record = numbered_find(menus(), menu);
  if (record == nullptr || owner == nullptr) return 0;
  SetForegroundWindow(owner);
  popup_showing = menu;
  // The choice comes back here, so that the caller learns whether there was one; it is then posted
  // as the command the menu itself would have sent, and arrives as a menu event all the same.
  const BOOL chosen =
      TrackPopupMenu(record->handle, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, 0, owner,
                     nullptr);
  popup_showing = -1;
  const int command = chosen > 0 ? static_cast<int>(chosen) : 0;
  if (command != 0) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(command) & 0xFFFF, 0), 0);
  // Lets the menu close properly when it was dismissed by a click outside the owner.
  PostMessageW(owner, WM_NULL, 0, 0);
  return command;
}

bool rt_popup_menu_showing(int menu) { return menu >= 0 && popup_showing == menu; }

void menus_forget_window(HWND hwnd) {
  std::vector<int> gone;
  for (const auto& [number, record] : menus().objects)
    if (record.bar && record.window == hwnd) gone.push_back(number);
  for (int number : gone) {
    menu_record record;
    numbered_take(menus(), number, record);
    // Windows destroys the bar that the window still has; any other is ours to free.
    if (GetMenu(hwnd) != record.handle) DestroyMenu(record.handle);
    if (building.menu == number) building = {};
  }
}

void menus_draw_pending() {
  for (auto& [number, record] : menus().objects) {
    if (!record.draw_pending) continue;
    record.draw_pending = false;
    if (record.attached && IsWindow(record.window)) DrawMenuBar(record.window);
  }
}

void menus_destroy_all() {
  std::vector<int> numbers;
  for (const auto& [number, record] : menus().objects) numbers.push_back(number);
  for (int number : numbers) free_menu(number);
  building = {};
}
