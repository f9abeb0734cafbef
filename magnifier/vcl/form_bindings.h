#pragma once
// What a form class lets its form description refer to by name: the fields that receive its
// components and the handlers that its events may be set to.
#include <functional>
#include <string>
#include <vector>

#include "classes.h"
#include "forms.h"

struct TFormBindings {
  // The component of that name goes into the field; it must exist and be of the field's class.
  template <class T>
  void Field(std::string AName, T*& AField) {
    fields.push_back(
        {std::move(AName), [&AField](TComponent* c) { return (AField = dynamic_cast<T*>(c)) != nullptr; }});
  }
  void Event(std::string AName, TNotifyEvent AHandler) { events.push_back({std::move(AName), std::move(AHandler)}); }
  void CloseEvent(std::string AName, TCloseEvent AHandler) {
    close_events.push_back({std::move(AName), std::move(AHandler)});
  }

  struct field_binding {
    std::string name;
    std::function<bool(TComponent*)> assign;
  };
  template <class Handler>
  struct handler_binding {
    std::string name;
    Handler handler;
  };
  std::vector<field_binding> fields;
  std::vector<handler_binding<TNotifyEvent>> events;
  std::vector<handler_binding<TCloseEvent>> close_events;
};
