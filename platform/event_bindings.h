#pragma once
// The binding table behind rt_event_bind: (code, window, object, type) keys, -1 for any value,
// each with its procedures, the newest first.
#include "events.h"

// Runs the procedures bound to the event, in the order of look-up: (code, window, object, type),
// (code, window, object, any), (code, window, any, any), (code, any, any, any), (code, any, object, type).
void event_bindings_run(const rt_event_record& event);
void event_bindings_forget_window(int window);
void event_bindings_forget_control(int control);
void event_bindings_clear();
