// The background picture: which pictures start-up takes and which it refuses for the built-in one,
// seen in the size of the background view (the picture fitted into 584 x 404) and in its colour.
#include <gtest/gtest.h>

#include "launcher_run.h"

namespace {

constexpr COLORREF picture_colour = RGB(200, 30, 160);

COLORREF screen_pixel(POINT p) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

TEST(launcher_background, used_or_refused) {
  struct row {
    const char* name;
    int width, height, bits;
    bool used;
    SIZE view;  // the size of control 7
  };
  // Refused pictures give the built-in 1024 x 768 one, fitted to 539 x 404. An 800 x 600 picture fits
  // to that size too, so there only the colour tells; 700 x 400 shows the depth rule in the size.
  const row rows[] = {
      {"470 x 300 at 24 bits", 470, 300, 24, true, {584, 373}},
      {"469 x 300: narrower than 470", 469, 300, 24, false, {539, 404}},
      {"470 x 470: square", 470, 470, 24, false, {539, 404}},
      {"600 x 800: upright", 600, 800, 24, false, {539, 404}},
      {"800 x 600 at 32 bits", 800, 600, 32, false, {539, 404}},
      {"700 x 400 at 32 bits", 700, 400, 32, false, {539, 404}},
      {"700 x 400 at 8 bits", 700, 400, 8, true, {584, 334}},
      {"800 x 600 at 8 bits", 800, 600, 8, true, {539, 404}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    run.write_project(project_text({"[QOR_Config]", "4 = bg.bmp"}));
    run.write_picture(L"bg.bmp", solid_bmp(r.width, r.height, r.bits, picture_colour));
    ASSERT_TRUE(run.start());
    const control_state view = read_control(run.process.main, 7);
    EXPECT_EQ(view.rect.left, 290);
    EXPECT_EQ(view.rect.top, 20);
    EXPECT_EQ(view.rect.right - view.rect.left, r.view.cx);
    EXPECT_EQ(view.rect.bottom - view.rect.top, r.view.cy);
    // A point of the view that nothing covers.
    ASSERT_TRUE(bring_window_to_front(run.process.main));
    const RECT client = client_on_screen(run.process.main);
    const POINT p{client.left + 290 + 60, client.top + 20 + 60};
    if (r.used) {
      EXPECT_TRUE(wait_for([&] { return screen_pixel(p) == picture_colour; }, 3000)) << "shows " << screen_pixel(p);
    } else {
      EXPECT_NE(screen_pixel(p), picture_colour);
    }
    EXPECT_EQ(run.quit(), 0u);
  }
}

TEST(launcher_background, missing_or_undecodable_file_gives_the_built_in_picture) {
  struct row {
    const char* name;
    const char* config;
    const char* file;  // nullptr: no picture file
  };
  const row rows[] = {
      {"no project file: dorvex_backup, absent", nullptr, nullptr},
      {"named file missing", "4 = nothing.bmp", nullptr},
      {"file that no decoder takes", "4 = bg.bmp", "not a picture at all"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    launcher_run run;
    if (r.config) run.write_project(project_text({"[QOR_Config]", r.config}));
    if (r.file) run.write_picture(L"bg.bmp", r.file);
    ASSERT_TRUE(run.start());
    const control_state view = read_control(run.process.main, 7);
    EXPECT_EQ(view.rect.right - view.rect.left, 539);
    EXPECT_EQ(view.rect.bottom - view.rect.top, 404);
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(run.quit(), 0u);
  }
}

}  // namespace
