#pragma once
// Start-up and the two ways out. The launcher always ends with exit code 0.

// The program's entry: fixes the shared state, builds the windows and runs the main loop, which
// does not return.
[[noreturn]] void program_start();

// The quit sequence: night-mode clean-up, the search terms saved, then program_end.
[[noreturn]] void program_quit();

// Ends the platform services and the process with exit code 0.
[[noreturn]] void program_end();
