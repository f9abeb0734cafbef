#pragma once
// Fitting a numbered picture into a box (the entry picture, the background).

// Resizes the picture in place, smoothly, to the size image_fit_size gives for it and the box.
// Without a picture under the number nothing changes. Always 0.
int image_fit(int image, int box_width, int box_height);
