#pragma once
// Display monitors: monitor 0 is the primary one, the others follow.

// Reads the monitors again; returns how many are attached to the desktop.
int rt_monitors_enumerate();
// Width or height of the monitor's current display mode in pixels; 0 for an index out of range.
// Before the first rt_monitors_enumerate, the monitors are read once.
int rt_monitor_width(int monitor);
int rt_monitor_height(int monitor);
