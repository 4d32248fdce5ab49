// Every block of pixels the SDL display puts into an X window, counted on
// its way to Xlib: the display looks its Xlib calls up by name, so the
// definition below, in the benchmark's own executable, is the one it takes.
// Include it in one file of a benchmark only.
#pragma once

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace benchx {
inline long puts_made = 0;
}  // namespace benchx

extern "C" int XPutImage(Display* d, Drawable w, GC gc, XImage* img, int sx, int sy, int dx, int dy, unsigned width,
                         unsigned height) {
  using Put = int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
  static const auto real = reinterpret_cast<Put>(dlsym(RTLD_NEXT, "XPutImage"));
  ++benchx::puts_made;
  return real ? real(d, w, gc, img, sx, sy, dx, dy, width, height) : 0;
}
