// The headless virtual screen and its composition.
#include "platform/display/headless/headless_screen.h"

#include <algorithm>
#include <cstdlib>

namespace plat::headless {

namespace {
constexpr std::uint32_t kDesktopColour = 0x008080;  // 0x00RRGGBB: the classic teal desktop
}

// When the surface's size differs from the kept copy, the whole surface replaces it and `changed`
// is ignored. Otherwise only the changed rectangles are copied, each clipped to the surface.
void ScreenWindow::take(const Surface& surface, const RECT* changed, int count) {
  if (pixels.width != surface.width || pixels.height != surface.height) {
    pixels = surface;
    return;
  }
  for (int i = 0; i < count; ++i) {
    const RECT& r = changed[i];
    // For a surface 100 wide, a rectangle from -5 to 120 copies columns 0 to 99, and an empty or
    // reversed rectangle copies nothing.
    const int x0 = std::max<int>(0, r.left), x1 = std::min<int>(surface.width, r.right);
    if (x0 >= x1) continue;
    for (int y = std::max<int>(0, r.top); y < std::min<int>(surface.height, r.bottom); ++y)
      std::copy(surface.row(y) + x0, surface.row(y) + x1, pixels.row(y) + x0);
  }
}

// Linear search. The returned pointer points into `windows`, so any later insertion, erase or
// restack leaves it invalid.
ScreenWindow* Screen::find(HWND w) {
  for (ScreenWindow& s : windows)
    if (s.window == w) return &s;
  return nullptr;
}

ScreenWindow& Screen::get(HWND w) {
  if (ScreenWindow* s = find(w)) return *s;
  ScreenWindow s;
  s.window = w;
  // Inserting at the front shifts every entry, so a pointer that find gave earlier no longer holds
  // after a new window is added.
  windows.insert(windows.begin(), std::move(s));
  return windows.front();
}

void Screen::forget(HWND w) {
  windows.erase(std::remove_if(windows.begin(), windows.end(), [w](const ScreenWindow& s) { return s.window == w; }),
                windows.end());
}

// Windows named in `front_to_back` come first, in that order. Handles not on the screen are
// skipped, and windows not named keep their relative order behind them.
void Screen::restack(const HWND* front_to_back, int count) {
  std::vector<ScreenWindow> sorted;
  for (int i = 0; i < count; ++i) {
    if (ScreenWindow* s = find(front_to_back[i])) {
      sorted.push_back(std::move(*s));
      // A null handle marks the moved-from entry, so the second pass skips it and a repeated
      // handle in the list finds nothing the second time.
      s->window = nullptr;
    }
  }
  for (ScreenWindow& s : windows)
    if (s.window) sorted.push_back(std::move(s));
  windows = std::move(sorted);
}

Surface Screen::compose() const {
  Surface out;
  out.resize(width, height, kDesktopColour);
  // Back to front, so a window in front overwrites the pixels of those behind it.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const ScreenWindow& s = *it;
    if (!s.visible) continue;
    int x0 = std::max<int>(0, s.rect.left), y0 = std::max<int>(0, s.rect.top);
    // Clipped to the screen; the source row is offset by whatever was cut off on the left and top.
    int x1 = std::min<int>(width, s.rect.left + s.pixels.width);
    int y1 = std::min<int>(height, s.rect.top + s.pixels.height);
    for (int y = y0; y < y1; ++y) {
      const std::uint32_t* src = s.pixels.row(y - s.rect.top) + (x0 - s.rect.left);
      std::copy(src, src + (x1 - x0), out.row(y) + x0);
    }
  }
  return out;
}

bool parse_screen_setting(const std::string& setting, int* width, int* height, int* bits) {
  int v[3] = {0, 0, 32};
  int n = 0;
  std::size_t i = 0;
  while (n < 3) {
    std::size_t start = i;
    long value = 0;
    while (i < setting.size() && setting[i] >= '0' && setting[i] <= '9') {
      value = value * 10 + (setting[i] - '0');
      // Caps the value long before a long run of digits could overflow it; the range check below
      // rejects such sizes anyway.
      if (value > 100000) return false;
      ++i;
    }
    if (i == start) return false;
    v[n++] = static_cast<int>(value);
    if (i == setting.size()) break;
    if (setting[i] != 'x' && setting[i] != 'X') return false;
    ++i;
  }
  // Leftover text is rejected, so "1x2x3x4" fails on the unread "x4", and so is a lone number.
  // With two numbers the depth stays 32, so "800x600" gives 800, 600, 32.
  if (i != setting.size() || n < 2) return false;
  if (v[0] < kLeastScreen || v[0] > kMostScreen || v[1] < kLeastScreen || v[1] > kMostScreen) return false;
  const int ok[] = {1, 4, 8, 15, 16, 24, 32};
  if (std::find(std::begin(ok), std::end(ok), v[2]) == std::end(ok)) return false;
  *width = v[0];
  *height = v[1];
  *bits = v[2];
  return true;
}

bool parse_work_area_setting(const std::string& setting, RECT* area) {
  // Four numbers: the size, then the place after '+'.
  long v[4] = {0, 0, 0, 0};
  const char separators[] = {'x', '+', '+'};
  std::size_t i = 0;
  for (int n = 0; n < 4; ++n) {
    if (n > 0) {
      // Only the first separator may also be written as 'X'.
      if (i >= setting.size() || (setting[i] != separators[n - 1] && !(n == 1 && setting[i] == 'X'))) return false;
      ++i;
    }
    const std::size_t start = i;
    while (i < setting.size() && setting[i] >= '0' && setting[i] <= '9' && v[n] <= kMostScreen) v[n] = v[n] * 10 + (setting[i++] - '0');
    // Digits stop being read once the value passes kMostScreen, and that value is rejected here,
    // so no number can overflow.
    if (i == start || v[n] > kMostScreen) return false;
  }
  // The size must be at least 1 by 1; "1024x740+0+28" gives left 0, top 28, right 1024, bottom
  // 768.
  if (i != setting.size() || v[0] < 1 || v[1] < 1) return false;
  *area = RECT{static_cast<LONG>(v[2]), static_cast<LONG>(v[3]), static_cast<LONG>(v[2] + v[0]),
               static_cast<LONG>(v[3] + v[1])};
  return true;
}

}  // namespace plat::headless
