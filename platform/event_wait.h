#pragma once
// The main loop's wait (no time limit).

// The code of the oldest queued event, which becomes the current event. When the queue is empty: waits
// for the next Windows message of the thread, handles it (the active launcher window's shortcuts
// first) and returns its number; the current event's type is then -1.
int rt_event_wait();
