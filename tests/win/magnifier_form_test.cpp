// The magnifier's form built in the test's own process from the stored description (the test
// program carries the magnifier's resources): what it is made of, its handlers one by one, and one
// whole life from the first tick to the freed bitmaps.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "Unit4.h"
#include "magnifier_screen.h"

namespace {

void drain_messages() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
}

struct magnifier_form : ::testing::Test {
  bool timer_enabled_at_start = false;

  void SetUp() override {
    Application->Initialize();
    ASSERT_TRUE(Application->CreateForm(Form1));
    // These tests run the handlers one by one: the polling loop would not return.
    timer_enabled_at_start = Form1->Timer1->Enabled();
    Form1->Timer1->SetEnabled(false);
  }
  void TearDown() override {
    Application->DestroyForms();
    Form1 = nullptr;
    drain_messages();
  }

  // The item's text and kind as the system menu holds them.
  static MENUITEMINFOW item_info(HMENU menu, UINT position, std::wstring& text) {
    wchar_t buffer[64]{};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.dwTypeData = buffer;
    info.cch = 64;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    text = buffer;
    return info;
  }

  // The zoom items that the system menu shows checked.
  std::vector<std::string> checked_items() {
    std::vector<std::string> names;
    for (TMenuItem* item : Form1->PopupMenu1->Items)
      if (GetMenuState(Form1->PopupMenu1->Handle(), item->Command(), MF_BYCOMMAND) & MF_CHECKED)
        names.push_back(item->Name);
    return names;
  }

  // A key pressed with Ctrl held, posted to the form's window and handled.
  static void press_ctrl(WORD key, bool ctrl = true) {
    BYTE state[256]{};
    GetKeyboardState(state);
    const BYTE saved = state[VK_CONTROL];
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    PostMessageW(Form1->Handle(), WM_KEYDOWN, key, 1);
    Application->ProcessMessages();
    state[VK_CONTROL] = saved;
    SetKeyboardState(state);
    PostMessageW(Form1->Handle(), WM_KEYUP, key, static_cast<LPARAM>(1u | 3u << 30));
    Application->ProcessMessages();
  }
};

TEST_F(magnifier_form, is_built_from_its_description) {
  HWND form = Form1->Handle();
  ASSERT_NE(form, nullptr);
  wchar_t text[32]{};
  GetWindowTextW(form, text, 32);
  EXPECT_STREQ(text, L"Lupe");
  GetClassNameW(form, text, 32);
  EXPECT_STREQ(text, L"TForm1");
  RECT r{};
  GetWindowRect(form, &r);
  EXPECT_EQ(r.left, 208);
  EXPECT_EQ(r.top, 284);
  EXPECT_EQ(r.right - r.left, 191);
  EXPECT_EQ(r.bottom - r.top, 126);
  const auto style = static_cast<DWORD>(GetWindowLongW(form, GWL_STYLE));
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u) << "the system menu is the only border icon";
  EXPECT_NE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_FALSE(IsWindowVisible(form)) << "shown by Run, not before";

  HWND panel = Form1->Panel1->Handle();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(GetParent(panel), form);
  EXPECT_NE(GetWindowLongW(panel, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << "a single, sunken border";
  RECT client{};
  GetClientRect(form, &client);
  RECT panel_rect{};
  GetWindowRect(panel, &panel_rect);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&panel_rect), 2);
  EXPECT_TRUE(EqualRect(&panel_rect, &client)) << "the panel fills the form";
  RECT inside{};
  GetClientRect(panel, &inside);
  EXPECT_EQ(Form1->PaintBox1->Left(), 0);
  EXPECT_EQ(Form1->PaintBox1->Top(), 0);
  EXPECT_EQ(Form1->PaintBox1->Width(), inside.right);
  EXPECT_EQ(Form1->PaintBox1->Height(), inside.bottom);
  EXPECT_EQ(Form1->PaintBox1->Parent(), Form1->Panel1);
  EXPECT_EQ(Form1->PaintBox1->PopupMenu, Form1->PopupMenu1);

  EXPECT_EQ(Form1->Timer1->Interval(), 100u);
  EXPECT_TRUE(timer_enabled_at_start);

  // What FormCreate made.
  EXPECT_EQ(ZoomFactor, 2);
  ASSERT_NE(CaptureBitmap, nullptr);
  EXPECT_EQ(CaptureBitmap->Handle(), nullptr) << "empty until the form is sized";
  ASSERT_NE(PointerBitmap, nullptr);
  ASSERT_NE(PointerMaskBitmap, nullptr);
  EXPECT_EQ(PointerBitmap->Width(), 12);
  EXPECT_EQ(PointerBitmap->Height(), 20);
  EXPECT_EQ(PointerMaskBitmap->Width(), 12);
  EXPECT_EQ(PointerMaskBitmap->Height(), 20);
}

TEST_F(magnifier_form, menu_shows_radio_items_with_their_shortcuts) {
  HMENU menu = Form1->PopupMenu1->Handle();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 6);
  struct row {
    const wchar_t* text;
    bool separator;
    bool radio;
    bool checked;
  };
  const row rows[] = {
      {L"100%\tCtrl+A", false, true, false},
      {L"200%\tCtrl+B", false, true, true},
      {L"300%\tCtrl+C", false, true, false},
      {L"400%\tCtrl+D", false, true, false},
      {L"", true, false, false},
      {L"Ende\tCtrl+Q", false, false, false},
  };
  for (UINT i = 0; i < 6; ++i) {
    SCOPED_TRACE(testing::Message() << "item " << i);
    std::wstring text;
    const MENUITEMINFOW info = item_info(menu, i, text);
    EXPECT_EQ(text, rows[i].text);
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, rows[i].separator);
    EXPECT_EQ((info.fType & MFT_RADIOCHECK) != 0, rows[i].radio);
    EXPECT_EQ((info.fState & MFS_CHECKED) != 0, rows[i].checked);
    EXPECT_EQ(info.wID, Form1->PopupMenu1->Items[i]->Command());
    EXPECT_EQ(Form1->PopupMenu1->Items[i]->GroupIndex, 1);
  }
}

// Each zoom item in turn: it is checked, the others are not, and the factor is its number.
TEST_F(magnifier_form, zoom_item_checks_itself_and_sets_the_factor) {
  struct row {
    TMenuItem* TForm1::*item;
    const char* name;
    int factor;
  };
  const row rows[] = {{&TForm1::N1001, "N1001", 1},
                      {&TForm1::N3001, "N3001", 3},
                      {&TForm1::N4001, "N4001", 4},
                      {&TForm1::N2001, "N2001", 2},
                      {&TForm1::N3001, "N3001", 3}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    TMenuItem* item = Form1->*r.item;
    Form1->N1001Click(item);
    EXPECT_EQ(ZoomFactor, r.factor);
    EXPECT_EQ(checked_items(), std::vector<std::string>{r.name});
    for (TMenuItem* other : Form1->PopupMenu1->Items) EXPECT_EQ(other->Checked(), other == item) << other->Name;
  }
}

TEST_F(magnifier_form, factor_comes_from_the_name_not_the_caption) {
  Form1->N1001->Name = "N3001";  // still captioned "100%"
  Form1->N1001Click(Form1->N1001);
  EXPECT_EQ(ZoomFactor, 3);
  EXPECT_TRUE(Form1->N1001->Checked());
}

// The menu's shortcuts act while the window is active, as the menu shows them.
TEST_F(magnifier_form, shortcuts_choose_the_items) {
  Form1->Show();
  Application->ProcessMessages();
  struct row {
    WORD key;
    bool ctrl;
    int factor;
  };
  const row rows[] = {{'A', true, 1}, {'C', true, 3}, {'D', false, 3}, {'D', true, 4}, {'B', true, 2}, {'E', true, 2}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.ctrl ? "Ctrl+" : "") << static_cast<char>(r.key));
    press_ctrl(r.key, r.ctrl);
    EXPECT_EQ(ZoomFactor, r.factor);
  }
  EXPECT_EQ(checked_items(), std::vector<std::string>{"N2001"});
  StopLoop = false;
  press_ctrl('Q');
  EXPECT_TRUE(StopLoop) << "Ctrl+Q is Ende";
}

TEST_F(magnifier_form, copy_takes_the_size_of_the_view) {
  Form1->Show();
  Application->ProcessMessages();
  for (const SIZE outer : {SIZE{191, 126}, SIZE{300, 200}, SIZE{150, 101}}) {
    SCOPED_TRACE(testing::Message() << outer.cx << " x " << outer.cy);
    SetWindowPos(Form1->Handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Application->ProcessMessages();
    RECT inside{};
    GetClientRect(Form1->Panel1->Handle(), &inside);
    EXPECT_EQ(Form1->PaintBox1->Width(), inside.right);
    EXPECT_EQ(Form1->PaintBox1->Height(), inside.bottom);
    EXPECT_EQ(ViewWidth, inside.right);
    EXPECT_EQ(ViewHeight, inside.bottom);
    BITMAP info{};
    ASSERT_EQ(GetObjectW(CaptureBitmap->Handle(), sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, ViewWidth);
    EXPECT_EQ(info.bmHeight, ViewHeight);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(info.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL)) << "compatible with the screen";
    ReleaseDC(nullptr, screen);
  }
}

HWND open_menu = nullptr;
RECT open_menu_rect{};

void CALLBACK close_open_menu(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  open_menu = FindWindowW(L"#32768", nullptr);
  if (open_menu && IsWindowVisible(open_menu))
    GetWindowRect(open_menu, &open_menu_rect);
  else
    open_menu = nullptr;
  EndMenu();
}

// A click is a press and a release on the paint box; a right click opens the menu at the pointer.
TEST_F(magnifier_form, clicks_on_the_view) {
  Form1->Show();
  Application->ProcessMessages();
  HWND panel = Form1->Panel1->Handle();
  struct row {
    POINT down, up;
    bool click;
  };
  const row rows[] = {{{20, 20}, {20, 20}, true},
                      {{20, 20}, {60, 40}, true},
                      {{20, 20}, {-5, 20}, false},
                      {{20, 20}, {20, 500}, false}};
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << "released at " << r.up.x << ", " << r.up.y);
    StopLoop = false;
    PostMessageW(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.down.x, r.down.y));
    PostMessageW(panel, WM_LBUTTONUP, 0, MAKELPARAM(r.up.x, r.up.y));
    Application->ProcessMessages();
    EXPECT_EQ(StopLoop, r.click);
  }

  // The menu runs its own loop: a timer in it looks for the menu's window and closes it.
  open_menu = nullptr;
  SetTimer(nullptr, 0, 200, close_open_menu);
  POINT at{30, 25};
  PostMessageW(panel, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  StopLoop = false;
  Application->ProcessMessages();
  ClientToScreen(panel, &at);
  ASSERT_NE(open_menu, nullptr) << "no menu opened";
  EXPECT_EQ(open_menu_rect.left, at.x);
  EXPECT_EQ(open_menu_rect.top, at.y);
  EXPECT_FALSE(StopLoop);
}

// Closing: OnClose runs, and for the main form the program is asked to end.
TEST_F(magnifier_form, close_asks_the_program_to_end) {
  for (const bool by_message : {false, true}) {
    SCOPED_TRACE(by_message ? "WM_CLOSE" : "Close()");
    StopLoop = false;
    Application->Initialize();
    if (by_message) {
      PostMessageW(Form1->Handle(), WM_CLOSE, 0, 0);
    } else {
      Form1->Close();
    }
    Application->ProcessMessages();
    EXPECT_TRUE(StopLoop);
    EXPECT_TRUE(Application->Terminated);
    EXPECT_TRUE(IsWindow(Form1->Handle())) << "the window lives until the forms are freed";
  }
}

TEST(magnifier_bitmap, stretch_draw_repeats_whole_pixels) {
  TBitmap source;
  source.SetWidth(3);
  source.SetHeight(2);
  const COLORREF colours[2][3] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
                                  {RGB(10, 20, 30), RGB(200, 100, 50), RGB(255, 255, 255)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) SetPixel(source.Canvas()->Handle(), x, y, colours[y][x]);
  TBitmap view;
  view.SetWidth(10);
  view.SetHeight(6);
  // As the magnifier draws: partly off the surface, each pixel 4 x 4.
  view.Canvas()->StretchDraw(Rect(-2, -2, 10, 6), &source);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      EXPECT_EQ(GetPixel(view.Canvas()->Handle(), x, y), colours[(y + 2) / 4][(x + 2) / 4]);
    }
}

TEST(magnifier_bitmap, sizes_handles_and_the_white_brush) {
  {
    TBitmap b;
    EXPECT_EQ(b.Handle(), nullptr);
    b.SetWidth(5);
    EXPECT_EQ(b.Handle(), nullptr) << "no bitmap without a height";
    b.SetHeight(4);
    ASSERT_NE(b.Handle(), nullptr);
    const TRect clip = b.Canvas()->ClipRect();
    EXPECT_EQ(clip.right - clip.left, 5);
    EXPECT_EQ(clip.bottom - clip.top, 4);
    b.Canvas()->FillRect(clip);
    EXPECT_EQ(GetPixel(b.Canvas()->Handle(), 4, 3), RGB(255, 255, 255));
    const HBITMAP old = b.Handle();
    b.SetWidth(7);
    EXPECT_EQ(GetObjectType(old), 0u) << "the old bitmap is freed";
    EXPECT_EQ(b.Canvas()->ClipRect().right, 7) << "and the canvas draws on the new one";
  }
  HBITMAP loaded = LoadBitmapA(GetModuleHandleW(nullptr), "MOUSE");
  ASSERT_NE(loaded, nullptr);
  {
    TBitmap b;
    b.SetHandle(loaded);
    EXPECT_EQ(b.Width(), 12);
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(GetPixel(b.Canvas()->Handle(), 1, 2), RGB(255, 255, 0));
  }
  EXPECT_EQ(GetObjectType(loaded), 0u) << "a bitmap frees the handle it was given";
}

// One whole life, run as the program body runs it: the first tick starts the loop, which draws the
// view until one of the ways to end it; then the forms are freed, and with them the bitmaps.
TEST(magnifier_life, ends_with_the_bitmaps_freed) {
  struct row {
    const char* way;
    std::function<void()> post;  // from another thread: the loop does not return meanwhile
  };
  const row rows[] = {
      {"click",
       [] {
         PostMessageW(Form1->Panel1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
         PostMessageW(Form1->Panel1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
       }},
      {"Ende", [] { PostMessageW(Form1->Handle(), WM_COMMAND, Form1->Ende1->Command(), 0); }},
      {"close", [] { PostMessageW(Form1->Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.way);
    Application->Initialize();
    ASSERT_TRUE(Application->CreateForm(Form1));
    Form1->Show();
    Application->ProcessMessages();
    const HBITMAP bitmaps[] = {CaptureBitmap->Handle(), PointerBitmap->Handle(), PointerMaskBitmap->Handle()};
    for (HBITMAP b : bitmaps) ASSERT_EQ(GetObjectType(b), static_cast<DWORD>(OBJ_BITMAP));
    RECT view{};
    GetClientRect(Form1->Panel1->Handle(), &view);
    MapWindowPoints(Form1->Panel1->Handle(), nullptr, reinterpret_cast<POINT*>(&view), 2);

    std::atomic<bool> drawn{false};
    std::thread ender([&] {
      // Once the loop draws (the yellow pointer shows), end it.
      const ULONGLONG end = GetTickCount64() + 5000;
      while (!drawn && GetTickCount64() < end) {
        for (COLORREF c : read_screen(view).pixels) drawn = drawn || c == RGB(255, 255, 0);
        if (!drawn) Sleep(5);
      }
      r.post();
    });
    Application->Run();
    ender.join();
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(Form1->Timer1->Enabled()) << "the loop runs once";
    Application->DestroyForms();
    Form1 = nullptr;
    drain_messages();
    for (HBITMAP b : bitmaps) EXPECT_EQ(GetObjectType(b), 0u);
    EXPECT_EQ(CaptureBitmap, nullptr);
    EXPECT_EQ(PointerBitmap, nullptr);
    EXPECT_EQ(PointerMaskBitmap, nullptr);
  }
}

}  // namespace
