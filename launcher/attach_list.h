#pragma once
// Windows that follow another window at a fixed offset: the records and the walk that keeps each
// follower in place. Portable: the window positions and the move come in as functions, so the walk
// is the same over real windows and over a table in a test.
#include <cstdint>
#include <vector>

struct attach_record {
  std::int64_t child_window = 0;
  std::int64_t parent_window = 0;
  std::int64_t offset_x = 0;  // child's outer left edge minus the parent's
  std::int64_t offset_y = 0;  // child's outer top edge minus the parent's
};

// Created empty at start-up; one record per window_attach, never shortened.
extern std::vector<attach_record> attach_list;

// Outer left and top edge of a window (0 when it is not open), and a move of a window's outer
// top-left corner that keeps its size. The move may run attach_list_follow again, nested, before it
// returns (the moved window raises its own move event).
struct window_position_ops {
  int (*x)(int window) = nullptr;
  int (*y)(int window) = nullptr;
  void (*move)(int window, int x, int y) = nullptr;
};

// Appends a record with the offsets read now.
void attach_list_add(std::vector<attach_record>& list, int child, int parent, const window_position_ops& ops);

// The window moved: every child of it goes to its offset from it, and a moved child records its new
// offset from its parent. Only the first rule that matches applies to a record. Safe against the
// nested runs that the moves cause, which walk the same list.
void attach_list_follow(std::vector<attach_record>& list, int moved_window, const window_position_ops& ops);
