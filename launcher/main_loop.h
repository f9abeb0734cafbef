#pragma once
// The one loop that takes the launcher's events and hands each to its handler.

// Waits for each event in turn and dispatches it; never returns (quitting ends the process).
[[noreturn]] void main_loop();

// The handler choice for a menu command or keyboard shortcut.
void dispatch_command(int command);
// The handler choice for an event of a control.
void dispatch_control_event(int control, int type);
