#pragma once
// What the main window's first size event shows: the background picture and the first entry.

// Creates the background view (control 7) from the background picture and shows the selected entry
// over it. Run once, on the first size event (the dispatcher keeps first_size_done).
void first_display();
