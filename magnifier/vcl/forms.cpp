#include "forms.h"

#include <vector>

#include "application.h"
#include "menus.h"
#include "window_class.h"

namespace {

DWORD form_style(const TForm& form) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (form.BorderStyle == bsSizeable) style |= WS_THICKFRAME;
  if (form.BorderIcons & biSystemMenu) {
    style |= WS_SYSMENU;
    if (form.BorderIcons & biMinimize) style |= WS_MINIMIZEBOX;
    if (form.BorderIcons & biMaximize) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

// Every menu item the form owns that has a shortcut.
HACCEL make_accelerators(const TForm& form) {
  std::vector<ACCEL> keys;
  for (const TComponent* c : form.Components) {
    const auto* item = dynamic_cast<const TMenuItem*>(c);
    if (!item || item->ShortCut == 0) continue;
    ACCEL a{};
    a.fVirt = FVIRTKEY;
    if (item->ShortCut & scShift) a.fVirt |= FSHIFT;
    if (item->ShortCut & scCtrl) a.fVirt |= FCONTROL;
    if (item->ShortCut & scAlt) a.fVirt |= FALT;
    a.key = static_cast<WORD>(item->ShortCut & scKeyMask);
    a.cmd = static_cast<WORD>(item->Command());
    keys.push_back(a);
  }
  if (keys.empty()) return nullptr;
  return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

LRESULT CALLBACK TForm::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TForm* form = window_object<TForm>(window, message, lparam);
  if (!form) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCCREATE) form->handle_ = window;
  if (message == WM_NCDESTROY) {
    form->handle_ = nullptr;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return form->handle_message(message, wparam, lparam);
}

TForm::~TForm() {
  if (handle_) DestroyWindow(handle_);
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

bool TForm::CreateHandle(const std::wstring& class_name) {
  if (handle_) return true;
  HICON icon = LoadIconW(HInstance, L"MAINICON");
  auto* small_icon = static_cast<HICON>(
      LoadImageW(HInstance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (!register_window_class(class_name.c_str(), procedure, icon, small_icon)) return false;
  const DWORD ex_style = FormStyle == fsStayOnTop ? WS_EX_TOPMOST : 0;
  const std::wstring caption(Caption.begin(), Caption.end());
  CreateWindowExW(ex_style, class_name.c_str(), caption.c_str(), form_style(*this), left_, top_, width_, height_,
                  nullptr, nullptr, HInstance, this);
  if (handle_) bounds_from_window();
  return handle_ != nullptr;
}

void TForm::Show() {
  if (!handle_) return;
  ShowWindow(handle_, SW_SHOWNORMAL);
  // A window shown the first time need not get a size message; the form opens with one.
  if (!resized_since_created_) resized();
}

void TForm::Hide() {
  if (handle_) ShowWindow(handle_, SW_HIDE);
}

void TForm::Close() {
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm == this) {
    Application->Terminate();
  } else if (action == caMinimize) {
    ShowWindow(handle_, SW_MINIMIZE);
  } else {
    Hide();
  }
}

bool TForm::IsShortCut(MSG& Message) {
  if (Message.message != WM_KEYDOWN && Message.message != WM_SYSKEYDOWN) return false;
  if (!handle_ || (Message.hwnd != handle_ && !IsChild(handle_, Message.hwnd))) return false;
  if (!accelerators_made_) {
    accelerators_ = make_accelerators(*this);
    accelerators_made_ = true;
  }
  return accelerators_ && TranslateAcceleratorW(handle_, accelerators_, &Message) != 0;
}

void TForm::DoCreate() {
  if (OnCreate) OnCreate(this);
  created_ = true;
}

void TForm::DoDestroy() {
  created_ = false;
  if (OnDestroy) OnDestroy(this);
}

LRESULT TForm::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      resized();
      return 0;
    case WM_MOVE:
      bounds_from_window();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      if (lparam == 0 && menu_command(LOWORD(wparam))) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

void TForm::resized() {
  bounds_from_window();
  AlignControls(this);
  if (!created_) return;
  resized_since_created_ = true;
  if (OnResize) OnResize(this);
}

bool TForm::menu_command(UINT command) {
  for (TComponent* c : Components) {
    auto* menu = dynamic_cast<TPopupMenu*>(c);
    if (!menu) continue;
    if (TMenuItem* item = menu->FindItem(command)) {
      item->Click();
      return true;
    }
  }
  return false;
}
