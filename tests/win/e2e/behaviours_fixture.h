#pragma once
// What the cases of the search bar, the window behaviours and the tooltips share: a small project,
// the launcher's other top-level windows, the stacking order, and waiting until the launcher has
// handled what is pending.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "launcher_dialogs.h"

inline constexpr int search_box = 2;
inline constexpr int search_start_button = 3;
inline constexpr int search_clear_button = 4;
inline constexpr int search_next_button = 6;
inline constexpr int background_view = 7;

// Three entries; the keywords group gives the search something beyond the titles. system_lines
// ("key = value" lines, each ended by CR LF) go into the [System] group.
inline std::string three_entry_project(const std::string& system_lines = {}) {
  std::string text = entry_project({{"1", "Rechner", "Der Taschenrechner.", "", "", ""},
                                    {"2", "Microsoft Word", "Texte schreiben", "", "", ""},
                                    {"3", "Wordpad", "", "", "", ""}});
  text.insert(text.find("LID = 3\r\n") + 9, system_lines);
  return text + "\r\n[Progs_Docs_Keywords]\r\n1 = rechnen zahlen\r\n2 = brief und viele lange Texte aller Art\r\n" +
         "3 = notizen\r\n";
}

// "left,top,right,bottom", for comparing rectangles.
inline std::string rect_text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

inline std::wstring status_text(HWND main) { return read_control(main, status_line).text; }

// Until the launcher's thread has handled its pending input and messages: idle, then two round
// trips through its window procedure (what arrives meanwhile is handled before the second answer).
inline void settle(const launcher_process& p) {
  for (int round = 0; round < 3; ++round) {
    WaitForInputIdle(p.info.hProcess, 3000);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(p.main, WM_NULL, 0, 0, SMTO_BLOCK, 3000, &answer);
  }
}

// The night-mode tint window: the launcher's top-level window of its own class without a title.
inline HWND night_tint(const launcher_process& p) {
  for (const top_window& w : process_windows(p.info.dwProcessId))
    if (w.title.empty() && w.class_name == L"QOR.Window") return w.hwnd;
  return nullptr;
}

// The first visible top-level window below this one in the stacking order.
inline HWND next_visible_below(HWND window) {
  for (HWND w = GetWindow(window, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

// Whether lower lies somewhere below upper among the top-level windows.
inline bool lies_below(HWND lower, HWND upper) {
  for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
    if (w == lower) return true;
  return false;
}

// The text of a command's item in the menu bar; empty when it cannot be read.
inline std::wstring menu_item_text(const launcher_process& p, int command) {
  const auto menu = read_menu(p);
  if (!menu) return {};
  const auto item = std::find_if(menu->begin(), menu->end(), [&](const menu_entry& e) { return e.id == command; });
  return item == menu->end() ? std::wstring{} : item->text;
}

// The items of a combo box's list, from the top.
inline std::vector<std::wstring> combo_items(HWND main, int control) {
  HWND combo = GetDlgItem(main, control);
  std::vector<std::wstring> items;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    items.push_back(text);
  }
  return items;
}

// A project file's value of a key in [System], read as the file stands; nothing when the key is
// missing. Only what these cases write: "key = value" lines.
inline std::optional<std::string> system_value(const launcher_folder& folder, const std::string& key) {
  const auto bytes = read_bytes(project_file(folder));
  if (!bytes) return std::nullopt;
  bool in_system = false;
  size_t start = 0;
  while (start < bytes->size()) {
    size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string line = bytes->substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      in_system = line == "[System]";
      continue;
    }
    if (!in_system || line.compare(0, key.size(), key) != 0) continue;
    const std::string rest = line.substr(key.size());
    if (rest.compare(0, 2, " =") != 0) continue;
    return rest.size() > 3 ? rest.substr(3) : std::string{};
  }
  return std::nullopt;
}
