// The SDL display's whole scale factor. On a screen whose desktop asks for
// large pixels every window of the program is shown `factor` times as large
// on the host, each of our pixels a square of host pixels, so text stays
// sharp; the program and the window manager work in program pixels and
// never see the factor. These two helpers are the only conversions
// between the two kinds of pixel: window places and sizes, pointer and
// button positions, the wheel's pointer and the screen's size all go
// through them.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat::sdl {

struct Scale {
  int factor = 1;
};

// Program pixels to host pixels: a position goes to the host pixel at the
// top-left corner of its square; a rectangle to the host pixels it covers.
inline int to_host(const Scale& s, int v) { return v * s.factor; }
inline POINT to_host(const Scale& s, POINT p) { return POINT{.x = to_host(s, p.x), .y = to_host(s, p.y)}; }
inline RECT to_host(const Scale& s, RECT r) {
  return RECT{.left = to_host(s, r.left), .top = to_host(s, r.top), .right = to_host(s, r.right),
              .bottom = to_host(s, r.bottom)};
}

// Host pixels to program pixels: a position goes to the program pixel
// whose square holds it (rounded towards minus infinity, for places left
// of or above the screen too); a rectangle to the program pixels it
// touches, so a host window a few pixels wider than a whole number of
// squares is covered to its edge.
inline int to_program(const Scale& s, int v) {
  const int f = s.factor;
  return v >= 0 ? v / f : -((-v + f - 1) / f);
}
inline POINT to_program(const Scale& s, POINT p) {
  return POINT{.x = to_program(s, p.x), .y = to_program(s, p.y)};
}
inline RECT to_program(const Scale& s, RECT r) {
  auto up = [&](int v) { return -to_program(s, -v); };  // rounded towards plus infinity
  return RECT{.left = to_program(s, r.left), .top = to_program(s, r.top), .right = up(r.right), .bottom = up(r.bottom)};
}

// The largest factor there is: beyond it nothing fits on any screen.
inline constexpr int kMaxScale = 8;

// The factor asked for, in this order: `tsd_scale` (TSD_SCALE, a whole
// number from 1 to kMaxScale, taken as it is), `gdk_scale` (GDK_SCALE, a
// whole number), the desktop's Xft.dpi in `resources` (the X resource
// database: 144 dpi and above give 2, and dpi/96 rounded down from there);
// else 1. A factor that did not come from TSD_SCALE is lowered until the
// program's screen (the host's `screen_w` x `screen_h` divided by it) is
// at least 640 x 480. A TSD_SCALE that is not such a number is ignored and
// named in `warning`.
int choose_scale(const char* tsd_scale, const char* gdk_scale, const std::string& resources, int screen_w,
                 int screen_h, std::string* warning);

// The X resource database of the desktop (the root window's
// RESOURCE_MANAGER); empty off X or when there is none.
std::string x11_resources();

}  // namespace plat::sdl
