#include "menu_icons.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "images.h"
#include "picture_resample.h"

namespace {

// One check-mark picture per image: images serve more than one item.
std::map<int, HBITMAP>& made() {
  static std::map<int, HBITMAP> pictures;
  return pictures;
}

// The image's pixels as top-down B, G, R, A rows; empty when it has no readable bitmap.
std::vector<std::uint8_t> image_pixels(int image, int& width, int& height) {
  DIBSECTION ds{};
  const auto bitmap = reinterpret_cast<HBITMAP>(rt_image_handle(image));
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof ds, &ds) != sizeof ds || ds.dsBm.bmBits == nullptr) return {};
  const int depth = ds.dsBm.bmBitsPixel;
  if (depth != 32 && depth != 24) return {};
  width = ds.dsBm.bmWidth;
  height = ds.dsBm.bmHeight;
  const bool bottom_up = ds.dsBmih.biHeight > 0;
  const auto* bits = static_cast<const std::uint8_t*>(ds.dsBm.bmBits);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = bits + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) *
                                         static_cast<std::size_t>(ds.dsBm.bmWidthBytes);
    std::uint8_t* o = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x, o += 4, row += depth / 8) {
      o[0] = row[0];
      o[1] = row[1];
      o[2] = row[2];
      o[3] = depth == 32 ? row[3] : 255;
    }
  }
  return out;
}

std::uint8_t over(std::uint8_t fore, std::uint8_t back, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((fore * alpha + back * (255 - alpha) + 127) / 255);
}

// The picture at the check-mark size, laid over the menu colour: the system draws check marks
// without their alpha.
HBITMAP check_picture(int image) {
  int width = 0;
  int height = 0;
  const std::vector<std::uint8_t> source = image_pixels(image, width, height);
  if (source.empty()) return nullptr;
  const int side_x = GetSystemMetrics(SM_CXMENUCHECK);
  const int side_y = GetSystemMetrics(SM_CYMENUCHECK);
  if (side_x <= 0 || side_y <= 0) return nullptr;
  // Keeps the picture's proportions inside the square.
  int fit_w = side_x;
  int fit_h = side_y;
  if (width * side_y > height * side_x) {
    fit_h = std::max(1, height * side_x / width);
  } else {
    fit_w = std::max(1, width * side_y / height);
  }
  std::vector<std::uint8_t> fitted(static_cast<std::size_t>(fit_w) * static_cast<std::size_t>(fit_h) * 4);
  if (!picture_resample_mitchell(source.data(), static_cast<std::size_t>(width), static_cast<std::size_t>(height),
                                 fitted.data(), static_cast<std::size_t>(fit_w), static_cast<std::size_t>(fit_h))) {
    return nullptr;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = side_x;
  info.bmiHeader.biHeight = -side_y;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) return nullptr;
  const COLORREF menu = GetSysColor(COLOR_MENU);
  const std::uint8_t back[3] = {GetBValue(menu), GetGValue(menu), GetRValue(menu)};
  auto* out = static_cast<std::uint8_t*>(bits);
  const int left = (side_x - fit_w) / 2;
  const int top = (side_y - fit_h) / 2;
  for (int y = 0; y < side_y; ++y) {
    for (int x = 0; x < side_x; ++x) {
      std::uint8_t* o = out + (static_cast<std::size_t>(y) * static_cast<std::size_t>(side_x) + static_cast<std::size_t>(x)) * 4;
      const int fx = x - left;
      const int fy = y - top;
      const bool inside = fx >= 0 && fy >= 0 && fx < fit_w && fy < fit_h;
      const std::uint8_t* f =
          inside ? fitted.data() + (static_cast<std::size_t>(fy) * static_cast<std::size_t>(fit_w) + static_cast<std::size_t>(fx)) * 4
                 : nullptr;
      for (int c = 0; c < 3; ++c) o[c] = f != nullptr ? over(f[c], back[c], f[3]) : back[c];
      o[3] = 255;
    }
  }
  return bitmap;
}

}  // namespace

void menu_item_icon_set(HMENU menu, int command, int image) {
  if (menu == nullptr || image == 0) return;
  auto& pictures = made();
  auto found = pictures.find(image);
  if (found == pictures.end()) found = pictures.emplace(image, check_picture(image)).first;
  if (found->second == nullptr) return;
  SetMenuItemBitmaps(menu, static_cast<UINT>(command), MF_BYCOMMAND, found->second, found->second);
}

void menu_item_icons_free() {
  for (auto& [image, bitmap] : made()) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
  made().clear();
}
