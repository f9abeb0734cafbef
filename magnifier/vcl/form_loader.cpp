#include "form_loader.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "application.h"
#include "form_description.h"
#include "menus.h"
#include "paint_box.h"
#include "panel.h"
#include "timer.h"

namespace {

struct loader {
  TForm& form;
  const TFormBindings& bindings;
  std::set<std::string> names;
  std::vector<std::pair<TControl*, std::string>> popup_menus;  // resolved once all exist
  std::vector<TPanel*> panels;
  std::vector<TTimer*> timers;
};

bool number(const form_value& v, int& out, int min = 0) {
  if (v.kind != form_value_kind::number || v.number < min) return false;
  out = v.number;
  return true;
}

bool boolean(const form_value& v, bool& out) {
  if (v.kind != form_value_kind::name || (v.name != "True" && v.name != "False")) return false;
  out = v.name == "True";
  return true;
}

bool name_is(const form_value& v, std::string_view name) { return v.kind == form_value_kind::name && v.name == name; }

bool notify_event(const loader& l, const form_value& v, TNotifyEvent& out) {
  if (v.kind != form_value_kind::name) return false;
  for (const auto& e : l.bindings.events)
    if (e.name == v.name) {
      out = e.handler;
      return true;
    }
  return false;
}

bool close_event(const loader& l, const form_value& v, TCloseEvent& out) {
  if (v.kind != form_value_kind::name) return false;
  for (const auto& e : l.bindings.close_events)
    if (e.name == v.name) {
      out = e.handler;
      return true;
    }
  return false;
}

// Left, Top, Width and Height, and Align for a control on a parent.
bool control_property(TControl& c, const form_property& p, bool placed) {
  int n = 0;
  const std::string& k = p.name;
  if (k == "Left" && number(p.value, n, -32768)) {
    c.SetBounds(n, c.Top(), c.Width(), c.Height());
  } else if (k == "Top" && number(p.value, n, -32768)) {
    c.SetBounds(c.Left(), n, c.Width(), c.Height());
  } else if (k == "Width" && number(p.value, n)) {
    c.SetBounds(c.Left(), c.Top(), n, c.Height());
  } else if (k == "Height" && number(p.value, n)) {
    c.SetBounds(c.Left(), c.Top(), c.Width(), n);
  } else if (placed && k == "Align" && (name_is(p.value, "alNone") || name_is(p.value, "alClient"))) {
    c.Align = name_is(p.value, "alClient") ? alClient : alNone;
  } else {
    return false;
  }
  return true;
}

bool form_property_set(loader& l, const form_property& p, int& pixels_per_inch) {
  TForm& f = l.form;
  const form_value& v = p.value;
  const std::string& k = p.name;
  if (control_property(f, p, false)) return true;
  if (k == "Caption" && v.kind == form_value_kind::text) {
    f.Caption = v.text;
  } else if (k == "BorderStyle" && (name_is(v, "bsSizeable") || name_is(v, "bsSingle"))) {
    f.BorderStyle = name_is(v, "bsSizeable") ? bsSizeable : bsSingle;
  } else if (k == "BorderIcons" && v.kind == form_value_kind::set) {
    f.BorderIcons = 0;
    for (const std::string& icon : v.names) {
      if (icon == "biSystemMenu")
        f.BorderIcons |= biSystemMenu;
      else if (icon == "biMinimize")
        f.BorderIcons |= biMinimize;
      else if (icon == "biMaximize")
        f.BorderIcons |= biMaximize;
      else
        return false;
    }
  } else if (k == "FormStyle" && (name_is(v, "fsNormal") || name_is(v, "fsStayOnTop"))) {
    f.FormStyle = name_is(v, "fsStayOnTop") ? fsStayOnTop : fsNormal;
  } else if (k == "PixelsPerInch") {
    return number(v, pixels_per_inch, 1);
  } else if (k == "OnCreate") {
    return notify_event(l, v, f.OnCreate);
  } else if (k == "OnResize") {
    return notify_event(l, v, f.OnResize);
  } else if (k == "OnDestroy") {
    return notify_event(l, v, f.OnDestroy);
  } else if (k == "OnClose") {
    return close_event(l, v, f.OnClose);
  } else {
    return false;
  }
  return true;
}

bool panel_property(TPanel& c, const form_property& p) {
  const form_value& v = p.value;
  if (control_property(c, p, true)) return true;
  if (p.name == "BorderStyle" && (name_is(v, "bsNone") || name_is(v, "bsSingle"))) {
    c.BorderStyle = name_is(v, "bsSingle") ? bsSingle : bsNone;
    return true;
  }
  // What this layer's panels draw anyway: nothing of either.
  if (p.name == "BevelOuter") return name_is(v, "bvNone");
  if (p.name == "Caption") return v.kind == form_value_kind::text && v.text.empty();
  return false;
}

bool paint_box_property(loader& l, TPaintBox& c, const form_property& p) {
  if (control_property(c, p, true)) return true;
  if (p.name == "PopupMenu" && p.value.kind == form_value_kind::name) {
    l.popup_menus.emplace_back(&c, p.value.name);
    return true;
  }
  if (p.name == "OnClick") return notify_event(l, p.value, c.OnClick);
  return false;
}

bool timer_property(loader& l, TTimer& c, const form_property& p) {
  int n = 0;
  bool b = false;
  if (p.name == "Interval" && number(p.value, n)) {
    c.SetInterval(static_cast<unsigned>(n));
  } else if (p.name == "Enabled" && boolean(p.value, b)) {
    c.SetEnabled(b);
  } else if (p.name == "OnTimer") {
    return notify_event(l, p.value, c.OnTimer);
  } else {
    return false;
  }
  return true;
}

bool menu_item_property(loader& l, TMenuItem& c, const form_property& p) {
  const form_value& v = p.value;
  bool b = false;
  if (p.name == "Caption" && v.kind == form_value_kind::text) {
    c.Caption = v.text;
  } else if (p.name == "Checked" && boolean(v, b)) {
    c.SetChecked(b);
  } else if (p.name == "RadioItem" && boolean(v, b)) {
    c.RadioItem = b;
  } else if (p.name == "GroupIndex") {
    return number(v, c.GroupIndex);
  } else if (p.name == "ShortCut" && v.kind == form_value_kind::text) {
    c.ShortCut = TextToShortCut(v.text);
    return c.ShortCut != 0;
  } else if (p.name == "OnClick") {
    return notify_event(l, v, c.OnClick);
  } else {
    return false;
  }
  return true;
}

bool load_children(loader& l, const form_object& object, TControl* parent, TPopupMenu* menu);

// One owned component of the description, with what it owns in turn.
bool load_component(loader& l, const form_object& o, TControl* parent, TPopupMenu* menu) {
  if (!l.names.insert(o.name).second || o.name == l.form.Name) return false;
  TComponent* made = nullptr;
  TControl* control = nullptr;
  TPopupMenu* popup = nullptr;
  bool ok = true;
  const std::string& k = o.class_name;
  if (menu) {
    if (k != "TMenuItem") return false;
    auto* item = new TMenuItem(&l.form);
    made = item;
    menu->Add(item);
    for (const form_property& p : o.properties) ok = ok && menu_item_property(l, *item, p);
  } else if (k == "TPanel" && parent) {
    auto* panel = new TPanel(&l.form);
    made = control = panel;
    panel->SetParent(parent);
    l.panels.push_back(panel);
    for (const form_property& p : o.properties) ok = ok && panel_property(*panel, p);
  } else if (k == "TPaintBox" && parent) {
    auto* box = new TPaintBox(&l.form);
    made = control = box;
    box->SetParent(parent);
    for (const form_property& p : o.properties) ok = ok && paint_box_property(l, *box, p);
  } else if (k == "TTimer" && parent == &l.form) {
    auto* timer = new TTimer(&l.form);
    made = timer;
    l.timers.push_back(timer);
    for (const form_property& p : o.properties) ok = ok && timer_property(l, *timer, p);
  } else if (k == "TPopupMenu" && parent == &l.form) {
    made = popup = new TPopupMenu(&l.form);
    ok = o.properties.empty();
  } else {
    return false;
  }
  made->Name = o.name;
  if (!ok) return false;
  // Only a panel holds further controls; only a popup menu holds items.
  if (!o.children.empty() && !dynamic_cast<TPanel*>(control) && !popup) return false;
  return load_children(l, o, control, popup);
}

bool load_children(loader& l, const form_object& object, TControl* parent, TPopupMenu* menu) {
  for (const form_object& child : object.children)
    if (!load_component(l, child, parent, menu)) return false;
  return true;
}

// The form was laid out at design_ppi pixels per inch; the screen may have another resolution.
void scale_controls(TControl& control, int screen_ppi, int design_ppi) {
  for (TControl* c : control.Controls) {
    c->SetBounds(MulDiv(c->Left(), screen_ppi, design_ppi), MulDiv(c->Top(), screen_ppi, design_ppi),
                 MulDiv(c->Width(), screen_ppi, design_ppi), MulDiv(c->Height(), screen_ppi, design_ppi));
    scale_controls(*c, screen_ppi, design_ppi);
  }
}

int screen_pixels_per_inch() {
  HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return ppi;
}

}  // namespace

bool load_form(TForm& form, std::string_view class_name, std::string_view description, const TFormBindings& bindings) {
  const form_parse_result parsed = parse_form_description(description);
  if (parsed.error_line != 0 || parsed.root.class_name != class_name) return false;
  loader l{form, bindings, {}, {}, {}, {}};
  form.Name = parsed.root.name;
  int design_ppi = 96;
  for (const form_property& p : parsed.root.properties)
    if (!form_property_set(l, p, design_ppi)) return false;
  if (!load_children(l, parsed.root, &form, nullptr)) return false;

  for (const auto& [control, menu_name] : l.popup_menus) {
    control->PopupMenu = dynamic_cast<TPopupMenu*>(form.FindComponent(menu_name));
    if (!control->PopupMenu) return false;
  }
  for (const auto& field : bindings.fields) {
    TComponent* c = form.FindComponent(field.name);
    if (!c || !field.assign(c)) return false;
  }

  const int screen_ppi = screen_pixels_per_inch();
  if (screen_ppi > 0 && screen_ppi != design_ppi) {
    form.SetBounds(form.Left(), form.Top(), MulDiv(form.Width(), screen_ppi, design_ppi),
                   MulDiv(form.Height(), screen_ppi, design_ppi));
    scale_controls(form, screen_ppi, design_ppi);
  }

  const std::wstring window_class(class_name.begin(), class_name.end());
  if (!form.CreateHandle(window_class)) return false;
  for (TPanel* panel : l.panels)
    if (!panel->CreateHandle()) return false;
  AlignControls(&form);
  for (TTimer* timer : l.timers) timer->Loaded();
  return true;
}

bool load_form_from_resource(TForm& form, std::string_view class_name, const TFormBindings& bindings) {
  std::wstring resource(class_name.begin(), class_name.end());
  std::transform(resource.begin(), resource.end(), resource.begin(),
                 [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; });
  HRSRC found = FindResourceW(HInstance, resource.c_str(), RT_RCDATA);
  HGLOBAL loaded = found ? LoadResource(HInstance, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return false;
  return load_form(form, class_name, {static_cast<const char*>(data), SizeofResource(HInstance, found)}, bindings);
}
