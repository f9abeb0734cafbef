// The event queue, the current event and the suspend counter.
#include <deque>

#include "event_bindings.h"
#include "events.h"

namespace {

struct event_queue_state {
  std::deque<rt_event_record> queue;
  rt_event_record current;
  int suspended = 0;
};

event_queue_state& state() {
  static event_queue_state s;
  return s;
}

template <typename Test>
void remove_queued(Test test) {
  auto& queue = state().queue;
  for (auto it = queue.begin(); it != queue.end();) it = test(*it) ? queue.erase(it) : it + 1;
}

}  // namespace

int rt_event_object() { return state().current.object; }
int rt_event_timer_number() { return state().current.object; }
int rt_event_menu_item() { return state().current.object; }
int rt_event_type() { return state().current.type; }
int rt_event_window() { return state().current.window; }

void rt_event_post(int code, int window, int object, int type) {
  auto& s = state();
  if (s.suspended > 0) return;
  const rt_event_record event{code, object, window, type};
  if (s.queue.empty() || s.queue.back() != event) s.queue.push_back(event);
  // The procedures see this event as the current one; the loop's current event comes back after.
  const rt_event_record saved = s.current;
  s.current = event;
  event_bindings_run(event);
  state().current = saved;
}

void rt_event_suspend_begin() { ++state().suspended; }
void rt_event_suspend_end() {
  if (state().suspended > 0) --state().suspended;
}
bool rt_event_suspended() { return state().suspended > 0; }

bool event_queue_take(rt_event_record& taken) {
  auto& s = state();
  if (s.queue.empty()) return false;
  taken = s.queue.front();
  s.queue.pop_front();
  s.current = taken;
  return true;
}

bool event_queue_empty() { return state().queue.empty(); }

void event_mark_raw_message() { state().current.type = -1; }

void event_queue_remove(int code, int window) {
  remove_queued([&](const rt_event_record& e) { return e.code == code && e.window == window; });
}

void event_forget_window(int window) {
  remove_queued([&](const rt_event_record& e) { return e.window == window; });
  event_bindings_forget_window(window);
}

void event_forget_control(int control) {
  remove_queued([&](const rt_event_record& e) { return e.code == rt_event_control && e.object == control; });
  event_bindings_forget_control(control);
}

void event_reset() {
  auto& s = state();
  s.queue.clear();
  s.current = {};
  s.suspended = 0;
  event_bindings_clear();
}
