#include "background_check.h"

bool background_usable(int depth, int width, int height) {
  return !(depth > 24 || width < height || width < 470 || width == height);
}
