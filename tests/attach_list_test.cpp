// The attached windows' walk over a table of fake windows whose moves raise their own move events,
// as the window system does: each move runs the follow pass again, nested, once per binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "attach_list.h"

namespace {

struct fake_window {
  bool open = false;
  int x = 0;
  int y = 0;
};

std::map<int, fake_window> windows;
std::vector<attach_record> list;
std::vector<int> moves;  // windows that really changed place, in order
int depth = 0;
int deepest = 0;

int fake_x(int w) { return windows[w].open ? windows[w].x : 0; }
int fake_y(int w) { return windows[w].open ? windows[w].y : 0; }

void raise_move(int window);

void fake_move(int w, int x, int y) {
  fake_window& f = windows[w];
  // Moving a window to where it is raises nothing.
  if (!f.open || (f.x == x && f.y == y)) return;
  f.x = x;
  f.y = y;
  moves.push_back(w);
  raise_move(w);
}

const window_position_ops ops{fake_x, fake_y, fake_move};

// Every record binds the follow pass to its parent's and its child's move events.
void raise_move(int window) {
  ++depth;
  deepest = std::max(deepest, depth);
  for (std::size_t i = 0, bound = list.size(); i < bound; ++i) {
    if (list[i].parent_window == window) attach_list_follow(list, window, ops);
    if (list[i].child_window == window) attach_list_follow(list, window, ops);
  }
  --depth;
}

// Start-up's order: windows 1 and 44 open before window 4, which is then opened elsewhere.
struct attach_walk : ::testing::Test {
  void SetUp() override {
    windows = {};
    list = {};
    moves = {};
    depth = deepest = 0;
    windows[1] = {true, 50, 50};
    attach_list_add(list, 1, 4, ops);
    windows[44] = {true, 0, 0};
    attach_list_add(list, 44, 4, ops);
    windows[4] = {true, 300, 200};
  }
  void move_main(int x, int y) { fake_move(4, x, y); }
};

TEST_F(attach_walk, offsets_are_read_when_attached_and_a_closed_parent_reads_as_origin) {
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].child_window, 1);
  EXPECT_EQ(list[0].parent_window, 4);
  EXPECT_EQ(list[0].offset_x, 50);
  EXPECT_EQ(list[0].offset_y, 50);
  EXPECT_EQ(list[1].child_window, 44);
  EXPECT_EQ(list[1].offset_x, 0);
  EXPECT_EQ(list[1].offset_y, 0);
}

TEST_F(attach_walk, a_move_of_the_parent_brings_every_child_to_its_offset) {
  const struct {
    int x, y;
  } places[] = {{300, 200}, {310, 207}, {-40, -900}, {1919, 0}, {0, 0}};
  for (const auto& p : places) {
    windows[4].x = windows[4].y = 99999;  // the first place differs too
    move_main(p.x, p.y);
    EXPECT_EQ(windows[1].x, p.x + 50);
    EXPECT_EQ(windows[1].y, p.y + 50);
    EXPECT_EQ(windows[44].x, p.x);
    EXPECT_EQ(windows[44].y, p.y);
  }
  // The nested runs re-record the same offsets.
  EXPECT_EQ(list[0].offset_x, 50);
  EXPECT_EQ(list[1].offset_y, 0);
}

TEST_F(attach_walk, one_pass_moves_every_child_although_each_move_runs_a_nested_pass) {
  // One pass alone, as for a single binding: the nested pass that window 1's move runs walks the
  // same list, and the outer pass must still reach window 44's record afterwards.
  windows[4].x = 400;
  windows[4].y = 300;
  attach_list_follow(list, 4, ops);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(moves, (std::vector<int>{1, 44}));
  EXPECT_EQ(windows[44].x, 400);
  EXPECT_EQ(windows[44].y, 300);
  // With both bindings of window 4 the second pass finds the children in place and moves nothing.
  moves.clear();
  move_main(500, 350);
  EXPECT_EQ(moves, (std::vector<int>{4, 1, 44}));
}

TEST_F(attach_walk, a_child_moved_by_other_means_keeps_its_new_place_relative_to_the_parent) {
  move_main(300, 200);
  fake_move(44, 320, 190);
  EXPECT_EQ(list[1].offset_x, 20);
  EXPECT_EQ(list[1].offset_y, -10);
  EXPECT_EQ(list[0].offset_x, 50);  // the other record is left alone
  move_main(100, 100);
  EXPECT_EQ(windows[44].x, 120);
  EXPECT_EQ(windows[44].y, 90);
  EXPECT_EQ(windows[1].x, 150);
}

TEST_F(attach_walk, a_window_that_is_in_no_record_changes_nothing) {
  windows[7] = {true, 5, 5};
  const std::vector<attach_record> before = list;
  attach_list_follow(list, 7, ops);
  ASSERT_EQ(list.size(), before.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].offset_x, before[i].offset_x);
    EXPECT_EQ(list[i].offset_y, before[i].offset_y);
  }
  EXPECT_TRUE(moves.empty());
}

}  // namespace
