#pragma once
// Timers of launcher windows: each expiry raises a timer event of the window with the timer number.

// Starts the timer, or restarts it with the new interval.
void rt_window_add_timer(int window, int timer, int milliseconds);
void rt_window_remove_timer(int window, int timer);
