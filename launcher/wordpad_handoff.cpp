#include "wordpad_handoff.h"

// Wordpad's windows belong to another program: they are found and sent messages with Windows calls.
#include <windows.h>

#include "controls.h"
#include "entry_state.h"
#include "fonts.h"
#include "object_numbers.h"
#include "programs.h"
#include "worker_thread.h"

wordpad_state wordpad;

namespace {

constexpr int window_tries = 191;      // with 10 ms each: about two seconds for Wordpad to open
constexpr int host_close_tries = 51;

HWND wordpad_window() { return FindWindowW(L"WordPadClass", nullptr); }

HWND wordpad_edit(HWND main) { return main != nullptr ? FindWindowExW(main, nullptr, L"RICHEDIT50W", nullptr) : nullptr; }

void send_font(HWND edit, std::intptr_t font) {
  if (edit != nullptr) SendMessageW(edit, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
}

void send_text(HWND edit, const std::u16string& text) {
  const std::wstring wide(text.begin(), text.end());
  if (edit != nullptr) SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// Windows of this class are left on the screen after Wordpad opens; which program owns them is not
// ours to know, only that they are asked to close.
void close_native_hosts() {
  HWND host = FindWindowW(L"NativeHWNDHost", nullptr);
  if (host != nullptr) {
    rt_delay(10);
    SendMessageW(host, WM_CLOSE, 0, 0);
    rt_delay(10);
  }
  for (int i = 0; i < host_close_tries; ++i) {
    rt_delay(10);
    host = FindWindowW(L"NativeHWNDHost", nullptr);
    if (host != nullptr) {
      SendMessageW(host, WM_CLOSE, 0, 0);
      break;
    }
  }
}

}  // namespace

void open_description_in_wordpad() {
  rt_program_run(wordpad.wordpad_exe, u"", u"", 0);
  rt_delay(100);
  wordpad.wordpad_text_set = 0;
  for (int i = 0; i < window_tries; ++i) {
    rt_delay(10);
    HWND main = wordpad_window();
    if (main == nullptr) continue;
    // A child that does not exist yet gets neither message; the hand-off still counts as done.
    send_font(wordpad_edit(main), rt_font_handle(font_wordpad));
    rt_delay(50);
    send_text(wordpad_edit(wordpad_window()), wordpad.wordpad_text);
    wordpad.wordpad_text_set = 1;
    break;
  }
  if (wordpad.wordpad_text_set == 0) {
    rt_control_set_text(control_status_line, u" Programm \"" + wordpad.wordpad_exe + u"\" wurde nicht gefunden!");
    return;
  }
  close_native_hosts();
  rt_control_set_text(control_status_line, u"");
}

void description_wordpad_command() {
  wordpad.wordpad_exe = u"Wordpad.exe";
  wordpad.wordpad_text = selected_entry.entry_description;
  if (wordpad.wordpad_text.empty()) {
    rt_control_set_text(control_status_line, u" Keine Beschreibung vorhanden!");
    return;
  }
  rt_control_set_text(control_status_line, u" Beschreibung wird in \"Microsoft Wordpad\" geöffnet ...");
  open_description_in_wordpad();
}
