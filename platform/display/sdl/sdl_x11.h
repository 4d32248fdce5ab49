// What the files that ask Xlib directly share (sdl_x11_host.cpp,
// sdl_x11_wm.cpp): the Xlib calls taken from the library SDL loaded, and
// the X window behind an SDL window. Only those files include it: it
// brings Xlib's names (None, Bool, Status) with it.
#pragma once

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

#include "platform/display/sdl/sdl_state.h"

namespace plat::sdl {

struct XlibCalls {
  Atom (*intern_atom)(Display*, const char*, Bool) = nullptr;
  int (*change_property)(Display*, ::Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
  int (*set_transient_for_hint)(Display*, ::Window, ::Window) = nullptr;
  int (*restack_windows)(Display*, ::Window*, int) = nullptr;
  ::Window (*get_selection_owner)(Display*, Atom) = nullptr;
  int (*free)(void*) = nullptr;
  int (*flush)(Display*) = nullptr;
  Status (*get_window_attributes)(Display*, ::Window, XWindowAttributes*) = nullptr;
  XPixmapFormatValues* (*list_pixmap_formats)(Display*, int*) = nullptr;
  Status (*init_image)(XImage*) = nullptr;
  int (*put_image)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned) = nullptr;
  Bool (*query_pointer)(Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*, unsigned*) = nullptr;
  int (*get_window_property)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                             unsigned long*, unsigned char**) = nullptr;
  int (*select_input)(Display*, ::Window, long) = nullptr;
  Status (*send_event)(Display*, ::Window, Bool, long, XEvent*) = nullptr;
  KeySym (*xkb_keycode_to_keysym)(Display*, KeyCode, int, int) = nullptr;
};

// The X connection SDL runs on and the X window of an SDL window (both
// null off X11).
struct Host {
  Display* display = nullptr;
  ::Window window = 0;
};
Host host_of(SDL_Window* w);

// The 32-bit items of a window's property of type `type` (XA_CARDINAL,
// XA_ATOM, XA_WINDOW), at most `most`; empty when it has none.
std::vector<long> x11_property(const XlibCalls* x, Display* d, ::Window w, const char* name, Atom type, long most);

}  // namespace plat::sdl
