// X11 protocol errors caused by our requests (SDL's and ours). Xlib's
// default handler ends the program on any error, and there are errors no
// care can avoid: SDL wakes its event wait by sending an event to its
// newest window over a second connection, and that window may be a menu
// that closed meanwhile (BadWindow); a window manager may unmap or reparent
// a window between our asking whether it is shown and our request about it
// (the keyboard given to a window whose frame is not yet shown: BadMatch);
// every window manager takes a request a little differently. Here every
// protocol error passes: the request had no effect, and the window layer
// asks again where it matters (the keyboard once the window is shown). A
// lost connection is no protocol error and still ends the program.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>

#include "platform/display/sdl/sdl_state.h"

namespace plat::sdl {

namespace {

int on_x11_error(Display*, XErrorEvent*) { return 0; }

using SetHandler = XErrorHandler (*)(XErrorHandler);

// Ours made the handler of the Xlib that `xlib` is.
void install(void* xlib) {
  if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"))) set(on_x11_error);
}

}  // namespace

void tolerate_x11_errors_from_start() {
  // Loaded now, the library SDL loads is this one, and the handler SDL
  // keeps to put back as it quits, after its last window is gone and
  // before it reads the last answers of the server, is ours. The library
  // stays loaded to the end of the program.
  if (void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL)) install(xlib);
}

void tolerate_x11_errors() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  // SDL has put a handler of its own in front of ours: ours again.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  install(xlib);
  dlclose(xlib);
}

}  // namespace plat::sdl
