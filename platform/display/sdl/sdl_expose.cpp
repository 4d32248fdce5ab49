// An X expose: the part of one of our windows whose pixels the server lost
// (uncovered, mapped again), as the server reports it.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/display/sdl/sdl_state.h"

namespace plat::sdl {

bool x11_exposed(const SDL_Event& ev, unsigned long* window, RECT* host_rect) {
  if (ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = ev.syswm.msg->msg.x11.event;
  if (e.type != Expose) return false;
  *window = e.xexpose.window;
  *host_rect = RECT{.left = e.xexpose.x, .top = e.xexpose.y, .right = e.xexpose.x + e.xexpose.width,
                    .bottom = e.xexpose.y + e.xexpose.height};
  return true;
}

}  // namespace plat::sdl
