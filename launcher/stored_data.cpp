#include "stored_data.h"

#include "fonts.h"
#include "images.h"
#include "object_numbers.h"
#include "resource_ids.h"
#include "resources.h"

void stored_fonts_load() {
  for (int id : {RES_FONT_ICON_WORKS, RES_FONT_SOFTWARE_KIT}) {
    const auto data = rt_resource_data(id);
    if (!data.empty()) rt_font_register_memory(data.data(), data.size());
  }
  rt_font_load(font_icon_works, u"Icon-Works Regular", 14);
  rt_font_load(font_software_kit, u"Software Kit 7", 14);
}

void menu_icons_load() {
  for (int image : {19, 22, 20, 21, 24, 23, 25, 26, 27, 28, 29, 30}) {
    const auto data = rt_resource_data(RES_MENU_ICON_BASE + image);
    if (!data.empty()) rt_image_from_memory(image, data.data(), data.size());
  }
}

std::intptr_t default_background_load(int image) {
  const auto data = rt_resource_data(RES_DEFAULT_BACKGROUND);
  if (data.empty()) return 0;
  return rt_image_from_memory(image, data.data(), data.size());
}
