#pragma once
// The size a picture gets when it is fitted into a box: the rule behind image_fit, without the image.

struct fit_size {
  int width = 0;
  int height = 0;
  bool operator==(const fit_size&) const = default;
};

// The longer side of the picture goes against the longer side of the box (an upright picture turns a
// lying box upright, and the other way round). A picture of the box's aspect class (the integer part
// of ten times width over height) is stretched to the box exactly; any other is scaled by the factor
// of the side that decides, so that it fits. Smaller pictures are enlarged. No side comes out below
// 1. A picture or box without area gives the picture's own size back.
fit_size image_fit_size(int width, int height, int box_width, int box_height);
