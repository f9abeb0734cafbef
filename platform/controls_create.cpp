// Creating controls: the native child window in the container window, numbered by its identifier.
#include <cstdint>
#include <string>

#include "controls.h"
#include "controls_record.h"
#include "events.h"
#include "window_internal.h"

namespace {

struct native_form {
  const wchar_t* window_class;
  DWORD style;
  DWORD ex_style;
};

// Steps shared by every kind. The old control under the number goes only once the new one exists.
control_record* create(int control, int x, int y, int width, int height, control_kind kind, const native_form& form,
                       const std::u16string& text, int& number) {
  number = numbered_resolve(control_table(), control);
  if (number < 0) return nullptr;
  const int window = rt_window_container();
  HWND parent = rt_window_handle(window);
  if (parent == nullptr) return nullptr;
  const std::wstring caption = control_wide(text);
  // Made hidden and shown once it has its font: a shown control would be drawn twice.
  HWND hwnd = CreateWindowExW(form.ex_style, form.window_class, caption.c_str(), WS_CHILD | form.style, x,
                              y, width, height, parent,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(number)), GetModuleHandleW(nullptr),
                              nullptr);
  if (hwnd == nullptr) return nullptr;
  if (!control_hook(hwnd, number)) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (const control_record* old = control_find(number)) {
    HWND old_hwnd = old->hwnd;
    control_forget(number);
    // What the old control reports while it goes (losing the focus, say) is no event of the new one.
    rt_event_suspend_begin();
    DestroyWindow(old_hwnd);
    rt_event_suspend_end();
  }
  control_record record;
  record.hwnd = hwnd;
  record.kind = kind;
  record.window = window;
  control_record& stored = numbered_put(control_table(), number, record);
  control_publish(number, hwnd);
  HFONT font = control_default_font();
  stored.font = font;
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ShowWindow(hwnd, SW_SHOWNA);
  return &stored;
}

std::intptr_t result(int control, int number, HWND hwnd) {
  return control == -1 ? number : reinterpret_cast<std::intptr_t>(hwnd);
}

std::intptr_t create_simple(int control, int x, int y, int width, int height, control_kind kind,
                            const native_form& form, const std::u16string& text) {
  int number = -1;
  const control_record* record = create(control, x, y, width, height, kind, form, text, number);
  return record != nullptr ? result(control, number, record->hwnd) : 0;
}

std::intptr_t create_image(int control, int x, int y, int width, int height, std::intptr_t picture,
                           std::uint32_t flags) {
  const DWORD ex_style = (flags & rt_image_border) ? WS_EX_CLIENTEDGE : 0;
  int number = -1;
  control_record* record = create(control, x, y, width, height, control_kind::image,
                                  {L"STATIC", SS_NOTIFY | SS_OWNERDRAW, ex_style}, u"", number);
  if (record == nullptr) return 0;
  image_set_picture(*record, reinterpret_cast<HANDLE>(picture));
  return result(control, number, record->hwnd);
}

}  // namespace

std::intptr_t rt_listbox_control_create(int control, int x, int y, int width, int height) {
  const DWORD style = WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
  return create_simple(control, x, y, width, height, control_kind::list_box,
                       {L"ListBox", style, WS_EX_CLIENTEDGE}, u"");
}

std::intptr_t rt_combobox_control_create(int control, int x, int y, int width, int height, std::uint32_t flags) {
  // The tab stop puts the editable field into the Tab order.
  const DWORD style = flags | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
  int number = -1;
  control_record* record =
      create(control, x, y, width, height, control_kind::combo_box, {L"ComboBox", style, 0}, u"", number);
  if (record == nullptr) return 0;
  record->closed_height = height;
  combo_fit_height(*record);
  return result(control, number, record->hwnd);
}

std::intptr_t rt_button_control_create(int control, int x, int y, int width, int height,
                                       const std::u16string& text) {
  return rt_button_control_create_ex(control, x, y, width, height, text, 0);
}

std::intptr_t rt_button_control_create_ex(int control, int x, int y, int width, int height,
                                          const std::u16string& text, std::uint32_t flags) {
  return create_simple(control, x, y, width, height, control_kind::button,
                       {L"Button", BS_PUSHBUTTON | WS_TABSTOP | flags, 0}, text);
}

std::intptr_t rt_edit_control_create(int control, int x, int y, int width, int height, const std::u16string& text) {
  return rt_edit_control_create_ex(control, x, y, width, height, text, 0);
}

std::intptr_t rt_edit_control_create_ex(int control, int x, int y, int width, int height,
                                        const std::u16string& text, std::uint32_t flags) {
  // Sideways scrolling is for the single line; a multi-line field wraps its lines instead.
  const DWORD scrolling = (flags & ES_MULTILINE) ? 0 : ES_AUTOHSCROLL;
  return create_simple(control, x, y, width, height, control_kind::edit,
                       {L"Edit", WS_TABSTOP | scrolling | flags, WS_EX_CLIENTEDGE}, text);
}

std::intptr_t rt_text_control_create(int control, int x, int y, int width, int height, const std::u16string& text) {
  return create_simple(control, x, y, width, height, control_kind::text, {L"Static", SS_NOPREFIX, 0}, text);
}

std::intptr_t rt_image_control_create(int control, int x, int y, int width, int height, std::intptr_t picture) {
  return create_image(control, x, y, width, height, picture, 0);
}

std::intptr_t rt_image_control_create_ex(int control, int x, int y, int width, int height, std::intptr_t picture,
                                         std::uint32_t flags) {
  return create_image(control, x, y, width, height, picture, flags);
}

std::intptr_t rt_hyperlink_control_create_ex(int control, int x, int y, int width, int height,
                                             const std::u16string& text, std::int64_t hover_colour,
                                             std::uint32_t flags) {
  int number = -1;
  control_record* record = create(control, x, y, width, height, control_kind::hyperlink,
                                  {L"STATIC", SS_NOTIFY | SS_OWNERDRAW, 0}, text, number);
  if (record == nullptr) return 0;
  record->hover_colour = static_cast<COLORREF>(hover_colour & 0xFFFFFF);
  record->underline = (flags & rt_hyperlink_underline) != 0;
  record->hand = LoadCursorW(nullptr, IDC_HAND);
  if (record->hand == nullptr) record->hand = LoadCursorW(nullptr, IDC_ARROW);
  ShowWindow(record->hwnd, SW_SHOW);
  return result(control, number, record->hwnd);
}
