// The system's lower-casing of single characters. The same table runs against CharLowerW on Windows
// and against the native table, so the native tests of case-blind text rules see what Windows does.
#include <gtest/gtest.h>

#include <cstdio>

#include "text.h"

namespace {

struct lower_pair {
  char16_t from;
  char16_t to;
};

std::string hex(char16_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

void expect_pairs(const std::initializer_list<lower_pair>& pairs) {
  for (const lower_pair& p : pairs) EXPECT_EQ(hex(text_lower_char(p.from)), hex(p.to)) << "for " << hex(p.from);
}

TEST(text_lower, letters_of_many_scripts_lower_case) {
  expect_pairs({
      {u'A', u'a'}, {u'Z', u'z'}, {u'I', u'i'},
      {u'Ä', u'ä'}, {u'Ö', u'ö'}, {u'Ü', u'ü'}, {u'Þ', u'þ'}, {u'À', u'à'},
      {0x0100, 0x0101}, {0x0178, 0x00FF}, {0x0181, 0x0253}, {0x01C4, 0x01C6},  // Latin Extended
      {0x0391, 0x03B1}, {0x03A3, 0x03C3}, {0x03F9, 0x03F2},                    // Greek
      {0x0410, 0x0430}, {0x042F, 0x044F}, {0x0401, 0x0451}, {0x0460, 0x0461},  // Cyrillic
      {0x0531, 0x0561},                                                        // Armenian
      {0x10A0, 0x2D00}, {0x10C7, 0x2D27}, {0x1C90, 0x10D0},                    // Georgian
      {0x13A0, 0xAB70},                                                        // Cherokee
      {0x1E00, 0x1E01}, {0x1F08, 0x1F00}, {0x1FBC, 0x1FB3},
      {0x2160, 0x2170}, {0x24B6, 0x24D0},                                      // Roman numerals, circled
      {0x2C00, 0x2C30}, {0x2C62, 0x026B}, {0x2C7E, 0x023F},
      {0xA640, 0xA641}, {0xA77D, 0x1D79}, {0xA7AB, 0x025C},
      {0xFF21, 0xFF41},                                                        // full width
  });
}

TEST(text_lower, characters_without_a_simple_pair_stay) {
  expect_pairs({
      {u'a', u'a'}, {u'1', u'1'}, {u'[', u'['}, {0, 0},
      {u'ß', u'ß'}, {u'ä', u'ä'}, {u'µ', u'µ'}, {0x03C2, 0x03C2}, {0x0345, 0x0345},
      // Their lower forms belong to other capitals: I, DŽ, Θ, ß, Ω, K and Å.
      {0x0130, 0x0130}, {0x01C5, 0x01C5}, {0x01C8, 0x01C8}, {0x01CB, 0x01CB}, {0x01F2, 0x01F2},
      {0x03F4, 0x03F4}, {0x1E9E, 0x1E9E}, {0x2126, 0x2126}, {0x212A, 0x212A}, {0x212B, 0x212B},
      {0x4E00, 0x4E00}, {0xFFFD, 0xFFFD}, {0xFFFF, 0xFFFF},
      {0xD801, 0xD801}, {0xDC00, 0xDC00},  // halves of a pair have no case
  });
}

}  // namespace
