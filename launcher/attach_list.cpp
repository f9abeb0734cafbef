#include "attach_list.h"

std::vector<attach_record> attach_list;

namespace {

// Window numbers and screen positions fit an int; the records keep them wider.
int as_int(std::int64_t value) { return static_cast<int>(value); }

void record_offsets(attach_record& r, const window_position_ops& ops) {
  const int child = as_int(r.child_window);
  const int parent = as_int(r.parent_window);
  r.offset_x = std::int64_t{ops.x(child)} - ops.x(parent);
  r.offset_y = std::int64_t{ops.y(child)} - ops.y(parent);
}

}  // namespace

void attach_list_add(std::vector<attach_record>& list, int child, int parent, const window_position_ops& ops) {
  attach_record r;
  r.child_window = child;
  r.parent_window = parent;
  record_offsets(r, ops);
  list.push_back(r);
}

void attach_list_follow(std::vector<attach_record>& list, int moved_window, const window_position_ops& ops) {
  // An index, not an iterator or reference: the nested run started by a move walks and writes the
  // same list, and this walk goes on from its own place afterwards.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const attach_record r = list[i];
    if (r.parent_window == moved_window) {
      const std::int64_t x = std::int64_t{ops.x(moved_window)} + r.offset_x;
      const std::int64_t y = std::int64_t{ops.y(moved_window)} + r.offset_y;
      ops.move(as_int(r.child_window), as_int(x), as_int(y));
    } else if (r.child_window == moved_window) {
      record_offsets(list[i], ops);
    }
  }
}
