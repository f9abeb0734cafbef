#include "background.h"

#include "background_check.h"
#include "image_fit.h"
#include "images.h"
#include "launcher_state.h"
#include "object_numbers.h"
#include "project_settings.h"
#include "stored_data.h"
#include "window_geometry.h"

void load_background() {
  const std::u16string path = program.program_dir + program.data_dir + u"pics\\" + settings.cfg_background;
  image_load_for_fit(image_background, path, geometry.background_fit_w, geometry.background_fit_h);
  const int depth = rt_image_depth(image_background, rt_image_source_depth);
  if (!background_usable(depth, rt_image_width(image_background), rt_image_height(image_background))) {
    settings.cfg_background = background_fallback_text;
    default_background_load(image_background);
  }
  image_fit(image_background, geometry.background_fit_w, geometry.background_fit_h);
}
