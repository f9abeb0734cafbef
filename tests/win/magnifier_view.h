#pragma once
// What the magnifier's view must show, worked out from the screen and the pointer pictures, and
// the view as it is read back.
#include <windows.h>

#include <string>

#include "magnifier_pattern.h"
#include "magnifier_process.h"
#include "magnifier_resource_bitmap.h"
#include "magnifier_screen.h"

struct pointer_pictures {
  resource_bitmap image;  // "MOUSE"
  resource_bitmap mask;   // "MOUSEMASK"
};

pointer_pictures read_pointer_pictures();

// The view of w x h pixels at factor z with the pointer at that screen point over the pattern:
// the pattern around the pointer, each of its pixels repeated z x z times, white where nothing
// was copied, and the pointer drawn with its tip at the centre. Over the magnifier's own view
// nothing is copied.
screen_pixels expected_view(int w, int h, int z, POINT pointer, const pattern_window& pattern,
                            const pointer_pictures& pictures, bool over_own_view = false);
// "" when equal, else how many pixels differ and where the first one is.
std::string view_difference(const screen_pixels& got, const screen_pixels& want);
// Reads the view until it equals want, for at most ms; returns the last reading.
screen_pixels wait_for_view(const magnifier_process& m, const screen_pixels& want, DWORD ms = 3000);
// True once the loop has drawn: the yellow pointer is in the view.
bool view_drawn(const magnifier_process& m);
