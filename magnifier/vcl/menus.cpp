#include "menus.h"

#include <algorithm>

#include "controls.h"

namespace {

// Command numbers of menu items, unique in the program; 0 means none.
UINT next_command() {
  static UINT last = 0;
  return ++last;
}

// The caption and, after a tab, the shortcut: how menus show a shortcut beside the caption.
std::wstring item_text(const TMenuItem& item) {
  std::u16string text = item.Caption;
  const std::u16string shortcut = ShortCutToText(item.ShortCut);
  if (!shortcut.empty()) text += u"\t" + shortcut;
  return {text.begin(), text.end()};
}

}  // namespace

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), command_(next_command()) {}

TMenuItem::~TMenuItem() {
  if (menu_) {
    auto& items = menu_->Items;
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
  }
}

void TMenuItem::SetChecked(bool Value) {
  checked_ = Value;
  show_check();
  if (!Value || !RadioItem || !menu_) return;
  for (TMenuItem* other : menu_->Items) {
    if (other == this || !other->RadioItem || other->GroupIndex != GroupIndex || !other->checked_) continue;
    other->checked_ = false;
    other->show_check();
  }
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

void TMenuItem::show_check() {
  const UINT state = checked_ ? MF_CHECKED : MF_UNCHECKED;
  if (menu_ && menu_->handle_) CheckMenuItem(menu_->handle_, command_, MF_BYCOMMAND | state);
}

TPopupMenu::~TPopupMenu() {
  for (TMenuItem* item : Items) item->menu_ = nullptr;
  if (handle_) DestroyMenu(handle_);
}

void TPopupMenu::Add(TMenuItem* Item) {
  if (Item->menu_) return;
  Item->menu_ = this;
  Items.push_back(Item);
  if (handle_) {
    DestroyMenu(handle_);
    handle_ = nullptr;
  }
}

HMENU TPopupMenu::Handle() {
  if (handle_) return handle_;
  handle_ = CreatePopupMenu();
  if (!handle_) return nullptr;
  UINT position = 0;
  for (TMenuItem* item : Items) {
    std::wstring text = item_text(*item);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.wID = item->command_;
    if (item->Caption == u"-") {
      info.fMask = MIIM_FTYPE | MIIM_ID;
      info.fType = MFT_SEPARATOR;
    } else {
      info.fType = MFT_STRING | (item->RadioItem ? MFT_RADIOCHECK : 0u);
      info.fState = item->checked_ ? MFS_CHECKED : MFS_UNCHECKED;
      info.dwTypeData = text.data();
    }
    InsertMenuItemW(handle_, position++, TRUE, &info);
  }
  return handle_;
}

void TPopupMenu::Popup(int X, int Y) {
  const auto* owner = dynamic_cast<const TControl*>(Owner);
  HMENU menu = Handle();
  if (!owner || !owner->Handle() || !menu) return;
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, X, Y, 0, owner->Handle(), nullptr);
}

TMenuItem* TPopupMenu::FindItem(UINT Command) const {
  for (TMenuItem* item : Items)
    if (item->command_ == Command) return item;
  return nullptr;
}
