#pragma once
// The event queue of the platform layer: one first-in-first-out queue that the main loop reads,
// the current event, the counter that suspends posting, and procedures bound to events.
// Portable: no Windows header. Used by the main thread only; nothing is locked.
#include <cstdint>

// Event codes.
inline constexpr int rt_event_control = 13100;
inline constexpr int rt_event_menu = 13101;
inline constexpr int rt_event_activate = 13104;
inline constexpr int rt_event_minimize = 13107;
inline constexpr int rt_event_maximize = 13108;
inline constexpr int rt_event_restore = 13109;
inline constexpr int rt_event_timer = 13110;
inline constexpr int rt_event_right_click = 13111;
inline constexpr int rt_event_left_click = 13112;
inline constexpr int rt_event_left_double_click = 13113;
inline constexpr int rt_event_deactivate = 13114;
inline constexpr int rt_event_erase = 13115;
inline constexpr int rt_event_close = 13116;
inline constexpr int rt_event_move = 13117;
inline constexpr int rt_event_size = 13118;

// In a binding key: any value.
inline constexpr int rt_event_any = -1;

struct rt_event_record {
  int code = 0;
  int object = 0;
  int window = 0;
  int type = 0;
  bool operator==(const rt_event_record&) const = default;
};

// A bound procedure reads the event it runs for through the queries below.
using rt_event_procedure = void (*)();

// ---- What the program uses ----

// The current event (the last one taken by the wait, or the one a bound procedure runs for).
int rt_event_object();
int rt_event_timer_number();  // the same value as rt_event_object
int rt_event_menu_item();     // the same value as rt_event_object
int rt_event_type();          // -1 after a raw message
int rt_event_window();

// Binds the procedure to every event with that code of that window (-1: of any window). Returns 1.
int rt_event_bind(int code, rt_event_procedure procedure, int window);

// ---- What the layer itself (windows, controls) uses ----

// Raises an event. While posting is suspended it is dropped and nothing runs. Otherwise it is queued
// unless the newest queued event is the same, and in either case the bound procedures run at once,
// with the current event set to this one for the time they run.
void rt_event_post(int code, int window, int object, int type);

// Nested: posting stays suspended until every begin has had its end. The layer wraps its own changes
// to a control (made on the program's request) in these, so that those changes raise no event.
void rt_event_suspend_begin();
void rt_event_suspend_end();
bool rt_event_suspended();

// Binding with every field of the key; -1 in window, object or type stands for any value.
void event_bind_key(int code, int window, int object, int type, rt_event_procedure procedure);

// Takes the oldest queued event and makes it the current event; false when the queue is empty.
bool event_queue_take(rt_event_record& taken);
bool event_queue_empty();

// After a raw message: the current event's type becomes -1; object and window stay.
void event_mark_raw_message();

// Removes every queued event with this code and window (a new size event replaces the queued ones).
void event_queue_remove(int code, int window);

// A destroyed window or control: its queued events and its bindings go.
void event_forget_window(int window);
void event_forget_control(int control);

// Program end, and tests: empties the queue, the bindings and the suspend counter.
void event_reset();
