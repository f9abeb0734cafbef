#include "first_display.h"

#include "controls.h"
#include "entry_view.h"
#include "images.h"
#include "object_numbers.h"
#include "window.h"

void first_display() {
  rt_window_set_erase_around_children(window_main, 1);
  // The control takes the picture's size; disabled, it leaves the mouse to the main window.
  rt_image_control_create(control_background_view, 290, 20, rt_image_width(image_background),
                          rt_image_height(image_background), rt_image_handle(image_background));
  rt_control_disable(control_background_view, 1);
  // The entry's picture and description are made again, so that they paint over the new view.
  show_entry();
}
