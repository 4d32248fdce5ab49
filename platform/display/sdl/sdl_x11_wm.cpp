// The window manager and the screen as the X server tells of them, asked
// of Xlib directly: whether a window manager runs, the screen's size and
// the work area it leaves to windows (followed as they change), the
// maximised state a window manager keeps, a window it holds iconified,
// and whether a window can take the keyboard now.
//
// On any other video driver every function here does nothing (and says
// what lets the host decide).
#include <X11/Xatom.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/display/sdl/sdl_x11.h"

namespace plat::sdl {

namespace {

::Window root_of(Display* d) { return DefaultRootWindow(d); }

// Whether _NET_WM_STATE of `w` holds a maximised state: one is enough (a
// window manager may maximise in one direction only, and fluxbox maximises
// in two steps, placing the window after each).
bool maximised_in_state(const XlibCalls* x, Display* d, ::Window w) {
  const std::vector<long> states = x11_property(x, d, w, "_NET_WM_STATE", XA_ATOM, 64);
  const Atom horz = x->intern_atom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  const Atom vert = x->intern_atom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const auto has = [&](Atom a) { return std::find(states.begin(), states.end(), static_cast<long>(a)) != states.end(); };
  return has(horz) || has(vert);
}

}  // namespace

bool x11_managed(const XlibCalls* x, SDL_Window* any) {
  if (!x) return true;  // not X: the host manages its windows
  Host h = host_of(any);
  if (!h.display) return true;
  Display* d = h.display;
  // A window manager owns the selection WM_Sn of the screen it manages;
  // one that does not (fluxbox) names its own window on the root window,
  // and that window names itself (a name left by one that ended does not).
  char name[32];
  std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(d));
  if (x->get_selection_owner(d, x->intern_atom(d, name, False)) != None) return true;
  const std::vector<long> check = x11_property(x, d, root_of(d), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  if (check.empty() || check[0] == 0) return false;
  const std::vector<long> self = x11_property(x, d, static_cast<::Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  return !self.empty() && self[0] == check[0];
}

bool x11_iconic(const XlibCalls* x, SDL_Window* window) {
  if (!x) return true;  // not X: the host's word is taken
  Host h = host_of(window);
  if (!h.display) return true;
  // The window manager sets WM_STATE to IconicState before it unmaps a
  // window it iconifies; a window unmapped while it is reparented keeps
  // NormalState (or has none yet).
  constexpr long kIconicState = 3;
  const std::vector<long> state = x11_property(x, h.display, h.window, "WM_STATE",
                                               x->intern_atom(h.display, "WM_STATE", False), 1);
  return !state.empty() && state[0] == kIconicState;
}

bool x11_viewable(const XlibCalls* x, SDL_Window* window) {
  if (!x) return true;
  Host h = host_of(window);
  if (!h.display) return true;
  // Mapped is not enough: under a window manager the window is viewable
  // only once its frame is mapped too, and the keyboard given to it before
  // is refused (BadMatch).
  XWindowAttributes a;
  return x->get_window_attributes(h.display, h.window, &a) && a.map_state == IsViewable;
}

bool x11_maximised(const XlibCalls* x, SDL_Window* window) {
  if (!x) return (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
  Host h = host_of(window);
  return h.display && maximised_in_state(x, h.display, h.window);
}

void x11_set_maximised(const XlibCalls* x, SDL_Window* window, bool maximised) {
  if (!x) {
    if (maximised) SDL_MaximizeWindow(window);
    else SDL_RestoreWindow(window);
    return;
  }
  Host h = host_of(window);
  if (!h.display) return;
  Display* d = h.display;
  // Asked of the window manager as a pager asks it (source 2), both
  // directions at once.
  constexpr long kRemove = 0, kAdd = 1, kFromPager = 2;
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = h.window;
  e.xclient.message_type = x->intern_atom(d, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = maximised ? kAdd : kRemove;
  e.xclient.data.l[1] = static_cast<long>(x->intern_atom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  e.xclient.data.l[2] = static_cast<long>(x->intern_atom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  e.xclient.data.l[3] = kFromPager;
  x->send_event(d, root_of(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  x->flush(d);
}

void x11_watch_screen(const XlibCalls* x, SDL_Window* any) {
  if (!x) return;
  Host h = host_of(any);
  if (!h.display) return;
  // The root window's size (the screen's, changed by RandR) and its
  // properties (the window manager's work area), added to what SDL asks
  // of it.
  XWindowAttributes a;
  long mask = 0;
  if (x->get_window_attributes(h.display, root_of(h.display), &a)) mask = a.your_event_mask;
  x->select_input(h.display, root_of(h.display), mask | StructureNotifyMask | PropertyChangeMask);
  x->flush(h.display);
}

bool x11_screen(const XlibCalls* x, SDL_Window* any, int* width, int* height, RECT* work) {
  if (!x) return false;
  Host h = host_of(any);
  if (!h.display) return false;
  Display* d = h.display;
  XWindowAttributes a;
  if (!x->get_window_attributes(d, root_of(d), &a) || a.width <= 0 || a.height <= 0) return false;
  *width = a.width;
  *height = a.height;
  *work = RECT{0, 0, a.width, a.height};
  // The work area of the desktop shown, set by the window manager that
  // runs (one that ended may have left its own behind).
  if (!x11_managed(x, any)) return true;
  const std::vector<long> desktop = x11_property(x, d, root_of(d), "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1);
  const std::vector<long> areas = x11_property(x, d, root_of(d), "_NET_WORKAREA", XA_CARDINAL, 4 * 64);
  std::size_t at = desktop.empty() ? 0 : static_cast<std::size_t>(desktop[0]) * 4;
  if (at + 4 > areas.size()) at = 0;
  if (areas.size() < at + 4) return true;
  // CARDINALs: 32 bits without a sign; anything past the screen is cut by
  // the window layer.
  const auto value = [&](std::size_t i) { return static_cast<LONG>(std::clamp<long>(areas[at + i], 0, 1L << 20)); };
  if (value(2) > 0 && value(3) > 0) *work = RECT{value(0), value(1), value(0) + value(2), value(1) + value(3)};
  return true;
}

bool x11_screen_event(const XlibCalls* x, const SDL_Event& ev) {
  if (!x || ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = ev.syswm.msg->msg.x11.event;
  if (e.type == ConfigureNotify) return e.xconfigure.window == root_of(e.xconfigure.display);
  if (e.type != PropertyNotify || e.xproperty.window != root_of(e.xproperty.display)) return false;
  // Only the names that tell where windows may go (a window manager
  // rewrites others on the root window all the time).
  Display* d = e.xproperty.display;
  for (const char* name : {"_NET_WORKAREA", "_NET_CURRENT_DESKTOP", "_NET_SUPPORTING_WM_CHECK"})
    if (e.xproperty.atom == x->intern_atom(d, name, False)) return true;
  return false;
}

unsigned long x11_state_event(const XlibCalls* x, const SDL_Event& ev) {
  if (!x || ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& e = ev.syswm.msg->msg.x11.event;
  if (e.type != PropertyNotify || e.xproperty.atom != x->intern_atom(e.xproperty.display, "_NET_WM_STATE", False)) return 0;
  return e.xproperty.window;
}

}  // namespace plat::sdl
