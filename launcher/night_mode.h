#pragma once
// Night mode: the main window translucent (alpha 180) over the amber tint window (window 44), which
// lies below it in the stacking order and covers its outer rectangle.

// Command 22: switches night mode on or off, with the menu item's text and the status text.
void night_mode_toggle();

// Minimise event: in night mode the main window goes opaque and the tint window hides.
void night_mode_minimise();

// Restore event of a window: a restore of the main window in night mode activates it and starts
// timer 1 (400 ms; restarted by a second restore); the tint window comes back on its tick.
void night_mode_restore(int window);

// Timer 1 of the main window: the tint window shows again, the timer stops, alpha 180, and the main
// window is activated. A tick after night mode was switched off in the meantime only stops the timer.
void night_restore_tick();

// First step of quitting: in night mode the tint window is hidden, and the program waits 100 ms
// before it goes on, so that it is gone from the screen before the main window.
void night_mode_cleanup();
