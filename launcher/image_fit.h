#pragma once
// Fitting a numbered picture into a box (the entry picture, the background).
#include <cstdint>
#include <string>

// Resizes the picture in place, smoothly, to the size image_fit_size gives for it and the box.
// Without a picture under the number nothing changes. Always 0.
int image_fit(int image, int box_width, int box_height);

// Loads the file under the number as rt_image_load does, for an image_fit into the same box that
// follows before the picture is shown: a JPEG is decoded no larger than that fit needs. Width and
// height queries still report the file's size.
std::intptr_t image_load_for_fit(int image, const std::u16string& path, int box_width, int box_height);
