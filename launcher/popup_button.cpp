#include "popup_button.h"

std::u16string popup_button;
int popup_right_click = 0;

void read_popup_button() {
  popup_right_click = popup_button == u"R" ? 1 : 0;
  popup_button.clear();
}
