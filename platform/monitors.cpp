// Display monitors and the sizes of their current display modes.
#include <windows.h>

#include <vector>

#include "monitors.h"

namespace {

struct monitor_size {
  int width = 0;
  int height = 0;
};

struct monitor_list {
  bool read = false;
  std::vector<monitor_size> monitors;
};

monitor_list& list() {
  static monitor_list l;
  return l;
}

monitor_size mode_size(const MONITORINFOEXW& info) {
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  if (EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode))
    return {static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)};
  // No display mode to ask: the monitor's rectangle is its size in pixels.
  return {info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top};
}

BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto& monitors = *reinterpret_cast<std::vector<monitor_size>*>(data);
  MONITORINFOEXW info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return TRUE;
  const monitor_size size = mode_size(info);
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    monitors.insert(monitors.begin(), size);
  } else {
    monitors.push_back(size);
  }
  return TRUE;
}

const monitor_size* find(int monitor) {
  if (!list().read) rt_monitors_enumerate();
  const auto& monitors = list().monitors;
  if (monitor < 0 || static_cast<std::size_t>(monitor) >= monitors.size()) return nullptr;
  return &monitors[static_cast<std::size_t>(monitor)];
}

}  // namespace

int rt_monitors_enumerate() {
  std::vector<monitor_size> monitors;
  EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&monitors));
  list().monitors = std::move(monitors);
  list().read = true;
  return static_cast<int>(list().monitors.size());
}

int rt_monitor_width(int monitor) {
  const monitor_size* size = find(monitor);
  return size == nullptr ? 0 : size->width;
}

int rt_monitor_height(int monitor) {
  const monitor_size* size = find(monitor);
  return size == nullptr ? 0 : size->height;
}
