// Procedures bound to events, and the order in which they are looked up.
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "event_bindings.h"

namespace {

using binding_key = std::tuple<int, int, int, int>;  // code, window, object, type

std::map<binding_key, std::vector<rt_event_procedure>>& bindings() {
  static std::map<binding_key, std::vector<rt_event_procedure>> table;
  return table;
}

template <typename Test>
void forget_keys(Test test) {
  auto& table = bindings();
  std::erase_if(table, [&](const auto& entry) { return test(entry.first); });
}

}  // namespace

void event_bind_key(int code, int window, int object, int type, rt_event_procedure procedure) {
  if (procedure == nullptr) return;
  auto& list = bindings()[binding_key{code, window, object, type}];
  list.insert(list.begin(), procedure);
}

int rt_event_bind(int code, rt_event_procedure procedure, int window) {
  event_bind_key(code, window, rt_event_any, rt_event_any, procedure);
  return 1;
}

void event_bindings_run(const rt_event_record& e) {
  const int any = rt_event_any;
  const std::array<binding_key, 5> order{{
      {e.code, e.window, e.object, e.type},
      {e.code, e.window, e.object, any},
      {e.code, e.window, any, any},
      {e.code, any, any, any},
      {e.code, any, e.object, e.type},
  }};
  for (std::size_t i = 0; i < order.size(); ++i) {
    // An event field that is itself -1 makes two keys the same; such a list runs once.
    if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i), order[i]) != order.begin() + static_cast<std::ptrdiff_t>(i)) continue;
    const auto it = bindings().find(order[i]);
    if (it == bindings().end()) continue;
    // A procedure may bind or unbind: run a copy of the list.
    const std::vector<rt_event_procedure> procedures = it->second;
    for (rt_event_procedure procedure : procedures) procedure();
  }
}

void event_bindings_forget_window(int window) {
  forget_keys([&](const binding_key& k) { return std::get<1>(k) == window; });
}

void event_bindings_forget_control(int control) {
  forget_keys([&](const binding_key& k) { return std::get<0>(k) == rt_event_control && std::get<2>(k) == control; });
}

void event_bindings_clear() { bindings().clear(); }
