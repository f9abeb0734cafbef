#include <gtest/gtest.h>

#include "background_check.h"

namespace {

struct background_case {
  int depth, width, height;
  bool usable;
};

TEST(background_check, the_start_up_rules) {
  const background_case cases[] = {
      {24, 470, 300, true},   // the smallest width that serves
      {24, 469, 300, false},  // one pixel too narrow
      {24, 470, 470, false},  // square
      {32, 600, 800, false},  // higher than wide
      {32, 800, 600, false},  // deeper than 24 bits
      {8, 800, 600, true},    // a palette picture serves
      {0, 0, 0, false},       // missing or undecodable file
      {24, 1024, 768, true},  // the built-in picture's size
      {1, 471, 470, true},
  };
  for (const background_case& c : cases) {
    EXPECT_EQ(background_usable(c.depth, c.width, c.height), c.usable)
        << c.depth << " bits, " << c.width << " x " << c.height;
  }
}

}  // namespace
