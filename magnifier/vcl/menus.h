#pragma once
// Popup menus and their items. Items of a menu that are radio items with the same group index
// are checked one at a time; a caption of "-" makes a separator.
#include <windows.h>

#include <string>
#include <vector>

#include "classes.h"
#include "shortcut_text.h"

struct TPopupMenu;

struct TMenuItem : TComponent {
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the other radio items of its group in the same menu.
  void SetChecked(bool Value);
  // Runs OnClick, with the item as Sender.
  void Click();
  // The command number that the item's window message and accelerator carry.
  UINT Command() const { return command_; }
  TPopupMenu* Menu() const { return menu_; }

  std::u16string Caption;
  bool RadioItem = false;
  int GroupIndex = 0;
  TShortCut ShortCut = 0;
  TNotifyEvent OnClick;

 private:
  friend struct TPopupMenu;
  void show_check();

  bool checked_ = false;
  UINT command_ = 0;
  TPopupMenu* menu_ = nullptr;
};

struct TPopupMenu : TComponent {
  friend struct TMenuItem;
  explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
  ~TPopupMenu() override;

  void Add(TMenuItem* Item);
  // The system menu of the items, made when first needed.
  HMENU Handle();
  // Shows the menu at the screen point until an item is chosen or the menu is left. The chosen
  // item's command goes to the window of the control that owns the menu.
  void Popup(int X, int Y);
  TMenuItem* FindItem(UINT Command) const;

  std::vector<TMenuItem*> Items;

 private:
  HMENU handle_ = nullptr;
};
