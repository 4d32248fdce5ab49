// SDL host windows: one borderless window per shown top-level window,
// placed and sized like it (times the scale factor), titled in UTF-8; the
// active one holds the host's keyboard focus. Its pixels are presented by
// sdl_present.cpp.
#include <algorithm>
#include <vector>

#include "platform/display/sdl/sdl_state.h"
#include "text/cp1250.h"

namespace plat::sdl {

namespace {

void take_focus(State* s, HWND w) {
  s->active = w;
  auto it = s->windows.find(w);
  if (it == s->windows.end()) return;
  SDL_RaiseWindow(it->second.sdl);
  focus_active(s);
}

}  // namespace

// The host's keyboard focus goes back to the active window whenever
// another host window appeared or went: without a window manager SDL hands
// the focus to each window it shows, and the focus of a window that goes
// is lost (nothing would take the next key). A window that cannot take it
// yet (its window manager has not shown it) is given it once it can.
void focus_active(State* s) {
  s->focus_pending = nullptr;
  auto it = s->windows.find(s->active);
  if (it == s->windows.end()) return;
  Uint32 flags = SDL_GetWindowFlags(it->second.sdl);
  if (!(flags & SDL_WINDOW_SHOWN) || (flags & SDL_WINDOW_MINIMIZED)) return;
  if (!x11_viewable(s->x11, it->second.sdl)) {
    s->focus_pending = s->active;
    s->focus_pending_since = SDL_GetTicks();
    return;
  }
  SDL_SetWindowInputFocus(it->second.sdl);
}

bool refresh_screen(State* s) {
  int w = 0, h = 0;
  RECT work{};
  if (!x11_screen(s->x11, s->anchor, &w, &h, &work)) return false;
  // In program pixels: the screen as whole squares, the work area as the
  // squares wholly inside it, so nothing placed in it reaches under a panel.
  w = to_program(s->scale, w);
  h = to_program(s->scale, h);
  auto up = [&](int v) { return -to_program(s->scale, -v); };
  work = RECT{.left = up(work.left), .top = up(work.top), .right = to_program(s->scale, static_cast<int>(work.right)),
              .bottom = to_program(s->scale, static_cast<int>(work.bottom))};
  const bool changed = w != s->screen_w || h != s->screen_h || work.left != s->work_area.left ||
                       work.top != s->work_area.top || work.right != s->work_area.right ||
                       work.bottom != s->work_area.bottom;
  s->screen_w = w;
  s->screen_h = h;
  s->work_area = work;
  return changed;
}

void window_shown(void* p, const HostWindowInfo& info) {
  auto* s = state_of(p);
  const RECT place = to_host(s->scale, info.rect);
  if (HostWindow* known = find_host(p, info.window)) {
    SDL_SetWindowPosition(known->sdl, place.left, place.top);
    known->asked.x = place.left;
    known->asked.y = place.top;
    known->present_whole = true;
    SDL_ShowWindow(known->sdl);
    if (SDL_GetWindowFlags(known->sdl) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(known->sdl);
  } else {
    int w = std::max(s->scale.factor, static_cast<int>(place.right - place.left));
    int h = std::max(s->scale.factor, static_cast<int>(place.bottom - place.top));
    // Made hidden and shown once it is owned: the window manager learns
    // its owner and kind when it first maps it.
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (info.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (info.popup) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    // A window with a sizing border tells the window manager its least
    // size only, so that it may size and maximise it too.
    if (info.sizable) flags |= SDL_WINDOW_RESIZABLE;
    std::string title = text::utf8_from_cp1250(info.title);
    SDL_Window* win = SDL_CreateWindow(title.c_str(), place.left, place.top, w, h, flags);
    if (!win) return;  // nothing to show it in; the program goes on unseen
    if (info.sizable)
      SDL_SetWindowMinimumSize(win, to_host(s->scale, std::max(1, info.min_width)),
                               to_host(s->scale, std::max(1, info.min_height)));
    // SDL asks the root window for its own events as it makes a window,
    // in place of what we asked for.
    x11_watch_screen(s->x11, s->anchor);
    HostWindow hw;
    hw.sdl = win;
    hw.window = info.window;
    hw.asked = SDL_Rect{.x = place.left, .y = place.top, .w = w, .h = h};
    s->windows[info.window] = hw;
    s->by_id[SDL_GetWindowID(win)] = info.window;
    if (s->x11) s->by_xid[x11_window_id(win)] = info.window;

    if (HostWindow* owner = find_host(p, info.owner); owner && !info.popup) x11_own(s->x11, win, owner->sdl, info.modal);
    SDL_ShowWindow(win);
  }
  if (info.active) take_focus(s, info.window);
  else focus_active(s);
}

void window_hidden(void* p, HWND w) {
  auto* s = state_of(p);
  if (HostWindow* h = find_host(p, w)) SDL_HideWindow(h->sdl);
  if (s->active == w) s->active = nullptr;
  else focus_active(s);
}

void window_minimised(void* p, HWND w) {
  HostWindow* h = find_host(p, w);
  if (!h) return;
  if (x11_managed(state_of(p)->x11, h->sdl)) {
    SDL_MinimizeWindow(h->sdl);
    return;
  }
  // Nothing on a bare X server can iconify a window (nor give it back):
  // it stays as it was, and the window is reported restored.
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  e.window.windowID = SDL_GetWindowID(h->sdl);
  e.window.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
}

void window_destroyed(void* p, HWND w) {
  auto* s = state_of(p);
  auto it = s->windows.find(w);
  if (it == s->windows.end()) return;
  s->by_id.erase(SDL_GetWindowID(it->second.sdl));
  if (s->x11) s->by_xid.erase(x11_window_id(it->second.sdl));
  SDL_DestroyWindow(it->second.sdl);
  s->windows.erase(it);
  if (s->active == w) s->active = nullptr;
  else focus_active(s);
}

void window_title(void* p, HWND w, const std::string& title) {
  if (HostWindow* h = find_host(p, w)) SDL_SetWindowTitle(h->sdl, text::utf8_from_cp1250(title).c_str());
}

void window_geometry(void* p, HWND w, RECT program_rect) {
  HostWindow* h = find_host(p, w);
  if (!h) return;
  const int f = state_of(p)->scale.factor;
  const RECT r = to_host(state_of(p)->scale, program_rect);
  // Asked again unless both our last request and the host's last report
  // say the window is there: either alone may be out of date.
  int x = 0, y = 0, cw = 0, ch = 0;
  SDL_GetWindowPosition(h->sdl, &x, &y);
  SDL_GetWindowSize(h->sdl, &cw, &ch);
  SDL_Rect& a = h->asked;
  if (x != r.left || y != r.top || a.x != r.left || a.y != r.top) SDL_SetWindowPosition(h->sdl, r.left, r.top);
  int nw = std::max(f, static_cast<int>(r.right - r.left)), nh = std::max(f, static_cast<int>(r.bottom - r.top));
  if (cw != nw || ch != nh || a.w != nw || a.h != nh) SDL_SetWindowSize(h->sdl, nw, nh);
  a = SDL_Rect{.x = r.left, .y = r.top, .w = nw, .h = nh};
}

void window_maximised(void* p, HWND w, bool maximised, RECT r) {
  HostWindow* h = find_host(p, w);
  if (!h) return;
  auto* s = state_of(p);
  if (!x11_managed(s->x11, h->sdl)) {
    window_geometry(p, w, r);
    return;
  }
  // The window manager keeps the state: it maximises the window into its
  // work area, and restores it where it was before, both as it knows best
  // (a place of ours asked before the state would become the place it
  // restores to). Asked whatever the state seems now: a request of ours
  // may be on its way still.
  x11_set_maximised(s->x11, h->sdl, maximised);
}

void window_raised(void* p, HWND w) { take_focus(state_of(p), w); }

void z_order(void* p, const HWND* front_to_back, int count) {
  auto* st = state_of(p);
  std::vector<SDL_Window*> v;
  for (int i = 0; i < count; ++i)
    if (HostWindow* h = find_host(p, front_to_back[i])) v.push_back(h->sdl);
  // A window manager keeps each owned window above its owner itself; on a
  // bare server the stacking is ours.
  if (v.size() < 2 || x11_managed(st->x11, v.front())) return;
  x11_restack(st->x11, v.data(), static_cast<int>(v.size()));
}

}  // namespace plat::sdl
