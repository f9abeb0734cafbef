#include <gtest/gtest.h>

#include "image_fit_size.h"

namespace {

struct fit_case {
  int w, h, box_w, box_h;
  fit_size expected;
};

void expect_fits(const fit_case* begin, const fit_case* end) {
  for (const fit_case* c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << c->w << "x" << c->h << " in " << c->box_w << "x" << c->box_h);
    const fit_size got = image_fit_size(c->w, c->h, c->box_w, c->box_h);
    EXPECT_EQ(got.width, c->expected.width);
    EXPECT_EQ(got.height, c->expected.height);
  }
}

TEST(image_fit_size, results_of_the_background_and_entry_picture_boxes) {
  const fit_case cases[] = {
      {1024, 768, 584, 404, {539, 404}},
      {1600, 1100, 584, 404, {584, 404}},  // same aspect class 14: stretched to the box
      {800, 600, 212, 180, {212, 159}},
      {1920, 1080, 212, 180, {212, 119}},
      {300, 400, 212, 180, {159, 212}},    // the box turns to 180 x 212
      {180, 212, 212, 180, {180, 212}},
      {100, 100, 212, 180, {180, 180}},
  };
  expect_fits(std::begin(cases), std::end(cases));
}

TEST(image_fit_size, longer_side_goes_against_longer_side_of_the_box) {
  const fit_case cases[] = {
      {300, 400, 584, 404, {404, 539}},  // upright picture, lying box: box 404 x 584
      {300, 400, 180, 212, {159, 212}},  // upright in upright: no turn
      {400, 300, 180, 212, {212, 159}},  // lying picture, upright box: box 212 x 180
      {170, 200, 212, 180, {180, 212}},  // upright, then of the turned box's class 8: fills it
      {300, 400, 200, 200, {150, 200}},  // a square box turns nothing
      {400, 300, 200, 200, {200, 150}},
      {50, 50, 180, 212, {180, 180}},    // a square picture turns nothing
  };
  expect_fits(std::begin(cases), std::end(cases));
}

TEST(image_fit_size, aspect_class_is_the_integer_part_and_products_round_half_to_even) {
  const fit_case cases[] = {
      {1340, 1000, 136, 100, {136, 100}},  // 13.4 and 13.6: both class 13
      {139, 100, 141, 100, {139, 100}},    // 13.9 and 14.1: classes 13 and 14
      {101, 200, 60, 100, {50, 100}},      // 50.5 rounds to 50
      {103, 200, 60, 100, {52, 100}},      // 51.5 rounds to 52
  };
  expect_fits(std::begin(cases), std::end(cases));
}

TEST(image_fit_size, degenerate_pictures_and_boxes) {
  const fit_case cases[] = {
      {10000, 1, 212, 180, {212, 1}},  // no side below one pixel
      {1, 10000, 212, 180, {1, 212}},
      {0, 0, 212, 180, {0, 0}},        // no picture: nothing to change
      {640, 480, 0, 180, {640, 480}},
      {-5, 10, 212, 180, {-5, 10}},
  };
  expect_fits(std::begin(cases), std::end(cases));
}

}  // namespace
