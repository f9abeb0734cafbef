// The magnifier's arithmetic: what it copies around the pointer, where the copy is stretched to,
// the factor a zoom item stands for, and the shortcut texts of its menu.
#include <gtest/gtest.h>

#include "vcl/shortcut_text.h"
#include "view_geometry.h"

static std::ostream& operator<<(std::ostream& out, const view_rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

TEST(magnifier_view, stretch_rectangle) {
  struct row {
    int w, h, z;
    view_rect want;
  };
  const row rows[] = {
      {179, 95, 1, {0, 0, 179, 95}},
      {179, 95, 2, {-90, -48, 268, 142}},
      {179, 95, 3, {-179, -95, 358, 190}},
      {179, 95, 4, {-269, -143, 447, 237}},
      {180, 96, 2, {-90, -48, 270, 144}},
      {1, 1, 4, {-2, -2, 2, 2}},
      {0, 0, 3, {0, 0, 0, 0}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << " x " << r.h << " at " << r.z);
    EXPECT_EQ(stretch_rect(r.w, r.h, r.z), r.want);
  }
}

TEST(magnifier_view, capture_rectangle_covers_twice_the_half_size) {
  EXPECT_EQ(capture_rect({500, 300}, 179, 95), (view_rect{411, 253, 589, 347}));
  EXPECT_EQ(capture_rect({500, 300}, 180, 96), (view_rect{410, 252, 590, 348}));
  EXPECT_EQ(capture_rect({0, 0}, 180, 96), (view_rect{-90, -48, 90, 48}));
  EXPECT_EQ(capture_rect({7, 9}, 1, 1), (view_rect{7, 9, 7, 9}));
}

// For every size and factor: the view is covered by the stretched copy, and the view pixel under
// the drawn tip shows the copy's pixel that was under the pointer. At 100 % and an odd size the last
// column or row of the view shows the part of the copy that was not copied into; at more than
// 100 % it lies outside the view.
TEST(magnifier_view, tip_shows_the_pixel_under_the_pointer) {
  for (int w = 1; w <= 64; ++w) {
    const int h = w + 3;
    for (int z = 1; z <= 4; ++z) {
      SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << z);
      const view_rect s = stretch_rect(w, h, z);
      const view_point tip = pointer_tip(w, h);
      const view_rect copied = capture_rect({1000, 1000}, w, h);
      const int copied_w = copied.right - copied.left;
      const int copied_h = copied.bottom - copied.top;
      // Copy column shown at view column x.
      auto column = [&](int x) { return (x - s.left) / z; };
      auto row = [&](int y) { return (y - s.top) / z; };
      EXPECT_EQ(column(tip.x), w / 2);
      EXPECT_EQ(row(tip.y), h / 2);
      EXPECT_EQ(copied.left + column(tip.x), 1000);
      EXPECT_EQ(copied.top + row(tip.y), 1000);
      EXPECT_GE(column(0), 0);
      EXPECT_LE(column(w - 1), w - 1);
      EXPECT_GE(row(0), 0);
      EXPECT_LE(row(h - 1), h - 1);
      // (In views narrower than 5 pixels the uncopied column can show at 200 % too.)
      if (w >= 5) {
        EXPECT_EQ(column(w - 1) >= copied_w, z == 1 && w % 2 == 1);
      }
      EXPECT_EQ(row(h - 1) >= copied_h, z == 1 && h % 2 == 1);
    }
  }
}

TEST(magnifier_view, zoom_factor_comes_from_the_name) {
  struct row {
    const char* name;
    int factor;
  };
  const row rows[] = {
      {"N1001", 1}, {"N2001", 2}, {"N3001", 3}, {"N4001", 4}, {"N999", 9},
      {"N12", 0},   {"N", 0},     {"", 0},      {"Ende1", 0}, {"N1x01", 0},
  };
  for (const row& r : rows) EXPECT_EQ(zoom_factor_from_name(r.name), r.factor) << r.name;
}

TEST(magnifier_view, shortcut_texts) {
  struct row {
    std::u16string text;
    TShortCut shortcut;
    std::u16string shown;  // how a menu shows it
  };
  const row rows[] = {
      {u"Ctrl+A", TShortCut(scCtrl | 'A'), u"Ctrl+A"},
      {u"Ctrl+Q", TShortCut(scCtrl | 'Q'), u"Ctrl+Q"},
      {u"Shift+Ctrl+5", TShortCut(scShift | scCtrl | '5'), u"Shift+Ctrl+5"},
      {u"Alt+Ctrl+Shift+Z", TShortCut(scShift | scCtrl | scAlt | 'Z'), u"Shift+Ctrl+Alt+Z"},
      {u"B", TShortCut('B'), u"B"},
      {u"", 0, u""},
      {u"Ctrl+", 0, u""},
      {u"Ctrl+a", 0, u""},
      {u"Ctrl+AB", 0, u""},
      {u"Ctrl+Ctrl+A", 0, u""},
      {u"Strg+A", 0, u""},
      {u"Ctrl-A", 0, u""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.text.begin(), r.text.end()));
    EXPECT_EQ(TextToShortCut(r.text), r.shortcut);
    EXPECT_EQ(ShortCutToText(r.shortcut), r.shown);
  }
  EXPECT_EQ(ShortCutToText(TShortCut(scCtrl | 0x70)), u"");  // a key without a text of its own
}

}  // namespace
