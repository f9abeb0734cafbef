// The clipboard's text, also while another thread holds the clipboard open.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "clipboard.h"

namespace {

void empty_clipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

// Opens the clipboard on another thread and keeps it open until released.
struct clipboard_holder {
  HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::thread thread;
  DWORD hold_ms;

  explicit clipboard_holder(DWORD ms = INFINITE) : hold_ms(ms) {
    thread = std::thread([this] {
      // With a window of its own: opened without one, Wine lets other threads of the process in.
      HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
      const bool ok = OpenClipboard(window);
      SetEvent(opened);
      WaitForSingleObject(release, hold_ms);
      if (ok) CloseClipboard();
      DestroyWindow(window);
    });
    WaitForSingleObject(opened, INFINITE);
  }
  ~clipboard_holder() {
    SetEvent(release);
    thread.join();
    CloseHandle(opened);
    CloseHandle(release);
  }
};

TEST(clipboard, text_round_trip) {
  const std::u16string texts[] = {u"Grüße aus Köln: ÄÖÜ äöü ß €", u"ä", u"Zeile 1\r\nZeile 2", u"𝄞", u""};
  for (const auto& text : texts) {
    EXPECT_EQ(rt_clipboard_set_text(text), 1);
    EXPECT_EQ(rt_clipboard_get_text(), text);
  }
  rt_clipboard_set_text(u"neu");
  rt_clipboard_set_text(u"neuer");
  EXPECT_EQ(rt_clipboard_get_text(), u"neuer") << "setting replaces what was there";
}

TEST(clipboard, no_text_gives_the_empty_text) {
  rt_clipboard_set_text(u"alt");
  empty_clipboard();
  EXPECT_EQ(rt_clipboard_get_text(), u"");
}

TEST(clipboard, waits_briefly_for_another_holder) {
  rt_clipboard_set_text(u"vorher");
  {
    clipboard_holder holder(30);
    EXPECT_EQ(rt_clipboard_set_text(u"nachher"), 1) << "copied once the holder let go";
  }
  {
    clipboard_holder holder(30);
    EXPECT_EQ(rt_clipboard_get_text(), u"nachher");
  }
}

TEST(clipboard, gives_up_when_it_stays_held) {
  rt_clipboard_set_text(u"bleibt");
  {
    clipboard_holder holder;
    EXPECT_EQ(rt_clipboard_get_text(), u"");
    EXPECT_EQ(rt_clipboard_set_text(u"verloren"), 0) << "a copy that did not happen is not reported as done";
  }
  EXPECT_EQ(rt_clipboard_get_text(), u"bleibt");
}

}  // namespace
