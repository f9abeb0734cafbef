#pragma once
// Forms: top-level windows built from a form description, with the events of their life.
#include <windows.h>

#include <functional>
#include <string>

#include "controls.h"
#include "panel.h"

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

enum TFormStyle { fsNormal, fsStayOnTop };

// The buttons of the title bar, as bits.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

struct TForm : TControl {
  explicit TForm(TComponent* AOwner) : TControl(AOwner) {}
  ~TForm() override;

  // Makes the form's window, hidden, with a window class of the form class's name.
  bool CreateHandle(const std::wstring& class_name);
  void Show();
  void Hide();
  // Runs OnClose; then, unless it chose caNone, the main form ends the program and another form
  // is hidden (caHide), minimised (caMinimize) or hidden for good (caFree).
  void Close();
  // A key that is the shortcut of one of the form's menu items runs that item.
  bool IsShortCut(MSG& Message);
  // OnCreate, once the form is built; from then on size changes raise OnResize.
  void DoCreate();
  // OnDestroy, before the form is freed.
  void DoDestroy();

  std::u16string Caption;
  TFormStyle FormStyle = fsNormal;
  TBorderStyle BorderStyle = bsSizeable;
  unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
  void resized();
  bool menu_command(UINT command);

  bool created_ = false;
  bool resized_since_created_ = false;
  HACCEL accelerators_ = nullptr;
  bool accelerators_made_ = false;
};
