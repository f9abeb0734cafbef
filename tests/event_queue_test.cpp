// The event queue: suspend counter, de-duplication, bound procedures and their look-up order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events.h"
#include "numbered.h"

namespace {

// What the bound procedures saw, in order: a tag and the current event while they ran.
struct seen_call {
  char tag;
  rt_event_record event;
};
std::vector<seen_call> calls;

template <char Tag>
void record_call() {
  calls.push_back({Tag, {0, rt_event_object(), rt_event_window(), rt_event_type()}});
}

std::string tags() {
  std::string s;
  for (const seen_call& c : calls) s += c.tag;
  return s;
}

std::vector<rt_event_record> drain() {
  std::vector<rt_event_record> out;
  rt_event_record e;
  while (event_queue_take(e)) out.push_back(e);
  return out;
}

struct event_queue : ::testing::Test {
  void SetUp() override {
    event_reset();
    calls.clear();
  }
  void TearDown() override { event_reset(); }
};

TEST_F(event_queue, identical_events_queue_once_but_procedures_run_each_time) {
  event_bind_key(rt_event_control, 4, rt_event_any, rt_event_any, record_call<'a'>);
  rt_event_post(rt_event_control, 4, 0, 0);
  rt_event_post(rt_event_control, 4, 0, 0);
  EXPECT_EQ(tags(), "aa");
  const auto queued = drain();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], (rt_event_record{rt_event_control, 0, 4, 0}));
}

TEST_F(event_queue, only_the_newest_event_counts_as_a_duplicate) {
  rt_event_post(rt_event_control, 4, 0, 0);
  rt_event_post(rt_event_timer, 4, 0, 0);
  rt_event_post(rt_event_control, 4, 0, 0);  // same as an older one, not as the newest: queued
  rt_event_post(rt_event_control, 4, 0, 1);  // another type
  rt_event_post(rt_event_control, 1, 0, 1);  // another window
  rt_event_post(rt_event_control, 1, 7, 1);  // another object
  EXPECT_EQ(drain().size(), 6u);
  // Once the loop has taken an event, the same one queues again.
  rt_event_post(rt_event_menu, 4, 3, 0);
  EXPECT_EQ(drain().size(), 1u);
  rt_event_post(rt_event_menu, 4, 3, 0);
  EXPECT_EQ(drain().size(), 1u);
}

TEST_F(event_queue, suspended_posting_drops_the_event_and_runs_nothing) {
  event_bind_key(rt_event_control, rt_event_any, rt_event_any, rt_event_any, record_call<'a'>);
  rt_event_suspend_begin();
  rt_event_suspend_begin();
  rt_event_post(rt_event_control, 4, 0, 0);
  rt_event_suspend_end();
  rt_event_post(rt_event_control, 4, 0, 0);  // still suspended: begins nest
  rt_event_suspend_end();
  EXPECT_TRUE(event_queue_empty());
  EXPECT_EQ(tags(), "");
  rt_event_suspend_end();  // an end too many does not make the counter negative
  rt_event_post(rt_event_control, 4, 0, 0);
  EXPECT_EQ(drain().size(), 1u);
  EXPECT_EQ(tags(), "a");
}

TEST_F(event_queue, look_up_order_and_newest_first) {
  // One list per key of the look-up order; two procedures in the window list show newest first.
  event_bind_key(rt_event_control, rt_event_any, 7, 2, record_call<'5'>);
  event_bind_key(rt_event_control, rt_event_any, rt_event_any, rt_event_any, record_call<'4'>);
  event_bind_key(rt_event_control, 4, rt_event_any, rt_event_any, record_call<'o'>);
  event_bind_key(rt_event_control, 4, rt_event_any, rt_event_any, record_call<'3'>);  // newer
  event_bind_key(rt_event_control, 4, 7, rt_event_any, record_call<'2'>);
  event_bind_key(rt_event_control, 4, 7, 2, record_call<'1'>);
  rt_event_post(rt_event_control, 4, 7, 2);
  EXPECT_EQ(tags(), "123o45");
}

TEST_F(event_queue, procedures_run_only_for_matching_keys) {
  struct key_case {
    rt_event_record event;
    const char* want;
  };
  event_bind_key(rt_event_control, 4, 7, 2, record_call<'a'>);
  event_bind_key(rt_event_control, 4, 7, rt_event_any, record_call<'b'>);
  rt_event_bind(rt_event_move, record_call<'m'>, 4);
  rt_event_bind(rt_event_move, record_call<'n'>, rt_event_any);
  const key_case cases[] = {
      {{rt_event_control, 7, 4, 2}, "ab"},
      {{rt_event_control, 7, 4, 0}, "b"},
      {{rt_event_control, 8, 4, 2}, ""},
      {{rt_event_control, 7, 1, 2}, ""},
      {{rt_event_menu, 7, 4, 2}, ""},
      {{rt_event_move, 4, 4, 0}, "mn"},
      {{rt_event_move, 1, 1, 0}, "n"},
      // A field that is itself -1 makes two keys the same; the list still runs once.
      {{rt_event_control, 7, 4, -1}, "b"},
  };
  for (const key_case& c : cases) {
    calls.clear();
    rt_event_post(c.event.code, c.event.window, c.event.object, c.event.type);
    EXPECT_EQ(tags(), c.want) << "code " << c.event.code << " window " << c.event.window << " object "
                              << c.event.object << " type " << c.event.type;
  }
}

TEST_F(event_queue, procedures_see_their_event_then_the_current_event_comes_back) {
  rt_event_bind(rt_event_move, record_call<'m'>, 4);
  rt_event_post(rt_event_timer, 4, 9, 0);
  rt_event_record taken;
  ASSERT_TRUE(event_queue_take(taken));
  EXPECT_EQ(rt_event_timer_number(), 9);
  rt_event_post(rt_event_move, 4, 4, 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].event, (rt_event_record{0, 4, 4, 0}));
  EXPECT_EQ(rt_event_object(), 9);
  EXPECT_EQ(rt_event_window(), 4);
  EXPECT_EQ(rt_event_type(), 0);
}

// A move procedure that moves another window: the nested event runs its own procedures with its own
// current event, and the outer procedure sees its event again afterwards.
void move_other_window() {
  calls.push_back({'A', {0, rt_event_object(), rt_event_window(), rt_event_type()}});
  if (rt_event_window() == 4) rt_event_post(rt_event_move, 1, 1, 0);
  calls.push_back({'a', {0, rt_event_object(), rt_event_window(), rt_event_type()}});
}

TEST_F(event_queue, nested_posting_keeps_each_procedures_event) {
  rt_event_bind(rt_event_move, move_other_window, rt_event_any);
  rt_event_post(rt_event_move, 4, 4, 0);
  ASSERT_EQ(tags(), "AAaa");
  EXPECT_EQ(calls[0].event.window, 4);
  EXPECT_EQ(calls[1].event.window, 1);
  EXPECT_EQ(calls[2].event.window, 1);
  EXPECT_EQ(calls[3].event.window, 4);
  const auto queued = drain();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].window, 4);
  EXPECT_EQ(queued[1].window, 1);
}

TEST_F(event_queue, raw_message_sets_type_minus_one_and_keeps_the_rest) {
  rt_event_post(rt_event_control, 4, 34, 0);
  rt_event_record taken;
  ASSERT_TRUE(event_queue_take(taken));
  event_mark_raw_message();
  EXPECT_EQ(rt_event_type(), -1);
  EXPECT_EQ(rt_event_object(), 34);
  EXPECT_EQ(rt_event_window(), 4);
}

TEST_F(event_queue, removing_queued_events) {
  rt_event_post(rt_event_size, 4, 0, 0);
  rt_event_post(rt_event_control, 4, 34, 0);
  rt_event_post(rt_event_size, 1, 0, 0);
  rt_event_post(rt_event_size, 4, 0, 0);
  event_queue_remove(rt_event_size, 4);
  auto queued = drain();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].code, rt_event_control);
  EXPECT_EQ(queued[1].window, 1);
}

TEST_F(event_queue, a_destroyed_window_or_control_takes_its_events_and_bindings) {
  rt_event_bind(rt_event_move, record_call<'w'>, 4);
  event_bind_key(rt_event_control, 4, 34, rt_event_any, record_call<'c'>);
  event_bind_key(rt_event_control, 4, 35, rt_event_any, record_call<'d'>);
  rt_event_post(rt_event_control, 4, 34, 0);
  rt_event_post(rt_event_control, 4, 35, 0);
  rt_event_post(rt_event_move, 1, 1, 0);
  rt_event_post(rt_event_menu, 4, 34, 0);  // a menu item with the control's number is not the control's
  calls.clear();
  event_forget_control(34);
  rt_event_post(rt_event_control, 4, 34, 0);  // after the forget: queued again, no procedure
  auto queued = drain();
  ASSERT_EQ(queued.size(), 4u);
  EXPECT_EQ(queued[0].object, 35);
  EXPECT_EQ(queued[2].code, rt_event_menu);
  EXPECT_EQ(tags(), "");

  rt_event_post(rt_event_move, 4, 4, 0);
  rt_event_post(rt_event_move, 1, 1, 0);
  event_forget_window(4);
  queued = drain();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].window, 1);
  calls.clear();
  rt_event_post(rt_event_move, 4, 4, 0);
  rt_event_post(rt_event_control, 4, 35, 0);
  EXPECT_EQ(tags(), "");
}

void bind_another() { event_bind_key(rt_event_timer, 4, rt_event_any, rt_event_any, record_call<'x'>); }

TEST_F(event_queue, a_procedure_that_binds_does_not_run_the_new_one_for_this_event) {
  event_bind_key(rt_event_timer, 4, rt_event_any, rt_event_any, bind_another);
  rt_event_post(rt_event_timer, 4, 0, 0);
  EXPECT_EQ(tags(), "");
  rt_event_post(rt_event_timer, 4, 1, 0);
  EXPECT_EQ(tags(), "x");
  EXPECT_EQ(rt_event_bind(rt_event_timer, nullptr, 4), 1);  // a missing procedure binds nothing
}

TEST(numbered, fixed_and_picked_numbers) {
  numbered_table<int> table;
  EXPECT_EQ(numbered_resolve(table, 5), 5);
  EXPECT_EQ(numbered_resolve(table, -2), -1);
  const int first = numbered_resolve(table, -1);
  EXPECT_EQ(first, numbered_first_picked);
  numbered_put(table, first, 1);
  numbered_put(table, first + 1, 2);
  numbered_put(table, first + 3, 3);
  EXPECT_EQ(numbered_resolve(table, -1), first + 2);
  int taken = 0;
  EXPECT_TRUE(numbered_take(table, first, taken));
  EXPECT_EQ(taken, 1);
  EXPECT_FALSE(numbered_take(table, first, taken));
  EXPECT_EQ(numbered_find(table, first), nullptr);
  EXPECT_EQ(numbered_resolve(table, -1), first);
  EXPECT_EQ(numbered_find_if(table, [](int v) { return v == 3; }), first + 3);
  EXPECT_EQ(numbered_find_if(table, [](int v) { return v == 9; }), -1);
}

}  // namespace
