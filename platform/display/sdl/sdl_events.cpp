// Host events to input events: keys (with the typed character attached
// when the host sends it right behind its key), text, the mouse, and what
// the host does to a window (close, expose, resize, move). Places and
// sizes are taken to program pixels.
#include "platform/display/sdl/sdl_state.h"
#include "platform/user/user_constants.h"
#include "text/cp1250.h"

namespace plat::sdl {

namespace {

// Where the right Alt key is AltGr (as in the Polish layout) it only
// chooses what the keys type: it is never Alt.
unsigned mods_of(const State* s, Uint16 m) {
  unsigned r = 0;
  if (m & KMOD_SHIFT) r |= kModShift;
  if (m & KMOD_CTRL) r |= kModCtrl;
  if (m & (s->right_alt_is_altgr ? KMOD_LALT : KMOD_ALT)) r |= kModAlt;
  return r;
}

unsigned current_mods(const State* s) { return mods_of(s, static_cast<Uint16>(SDL_GetModState())); }

HWND window_of(State* s, Uint32 id) {
  auto it = s->by_id.find(id);
  return it == s->by_id.end() ? nullptr : it->second;
}

void key_event(State* s, const SDL_KeyboardEvent& k, const DesktopHooks& hooks) {
  // Whether the right Alt key is AltGr is decided as it goes down, by the
  // layout in force then (the server's report of the press came first).
  if (k.keysym.sym == SDLK_RALT && k.type == SDL_KEYDOWN && s->x11) s->right_alt_is_altgr = s->last_press_altgr;
  if (k.keysym.sym == SDLK_RALT && s->right_alt_is_altgr) return;  // AltGr itself is no key of ours
  bool keypad = false;
  UINT vk = vk_of(k.keysym.sym, &keypad);
  if (!vk) return;
  InputEvent e;
  e.kind = k.type == SDL_KEYDOWN ? InputKind::key_down : InputKind::key_up;
  e.window = window_of(s, k.windowID);
  e.vk = vk;
  e.keypad = keypad;
  e.mods = mods_of(s, k.keysym.mod);
  if (e.kind == InputKind::key_down) {
    // The character of this key, when the host reports it right behind.
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
      std::string cp = text::cp1250_from_utf8(next.text.text, text::kNoCp1250);
      if (cp.size() == 1) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        e.text = cp;
      }
    }
    // Keys that type something without Ctrl or Alt get their character from
    // the host's text, never from our own key table (the host's keyboard
    // layout decides what they type).
    bool printable = k.keysym.sym >= 32 && k.keysym.sym < 127;
    if (e.text.empty() && printable && !(e.mods & (kModCtrl | kModAlt))) e.text_follows = true;
  }
  hooks.deliver(e);
}

void mouse_event(State* s, InputKind kind, HWND window, int x, int y, int button, const DesktopHooks& hooks) {
  InputEvent e;
  e.kind = kind;
  e.window = window;
  if (!e.window) return;
  e.pos = to_program(s->scale, POINT{.x = x, .y = y});
  e.button = button == SDL_BUTTON_RIGHT ? 3 : button == SDL_BUTTON_MIDDLE ? 2 : 1;
  e.mods = current_mods(s);
  hooks.deliver(e);
}

// On X: the window manager changed the _NET_WM_STATE of one of our
// windows. Each change of its maximised state is told as it comes (the
// window layer takes only what differs from its own state, so the echo of
// a request of ours changes nothing).
void maximised_event(State* s, unsigned long xid, const DesktopHooks& hooks) {
  auto it = s->by_xid.find(xid);
  if (it == s->by_xid.end()) return;
  HostWindow& h = s->windows[it->second];
  const bool now = x11_maximised(s->x11, h.sdl);
  if (now == h.wm_maximised) return;
  h.wm_maximised = now;
  InputEvent e;
  e.window = it->second;
  e.kind = now ? InputKind::host_maximise : InputKind::host_unmaximise;
  hooks.deliver(e);
}

void window_event(State* s, const SDL_WindowEvent& w, const DesktopHooks& hooks) {
  HWND hwnd = window_of(s, w.windowID);
  if (!hwnd) return;
  InputEvent e;
  e.window = hwnd;
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      e.kind = InputKind::host_close;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // SDL reports any unmapping of the window as a minimise, also the one
      // a window manager makes while it reparents a new window into its
      // frame (when the reparenting is not yet in the queue, as on a busy
      // machine): taken for a minimise, the program would iconify its
      // window for good as it first appears. Only a window the window
      // manager holds iconified is minimised.
      if (!x11_iconic(s->x11, SDL_GetWindowFromID(w.windowID))) return;
      e.kind = InputKind::host_minimise;
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      // Back from its icon (the window layer asks whether it was one); on
      // X the maximised state is followed in the window manager's own words
      // (see maximised_event), elsewhere in SDL's.
      if (w.event == SDL_WINDOWEVENT_RESTORED) {
        e.kind = InputKind::host_restore;
        hooks.deliver(e);
      }
      if (s->x11) return;
      e.kind = w.event == SDL_WINDOWEVENT_MAXIMIZED ? InputKind::host_maximise : InputKind::host_unmaximise;
      break;
    case SDL_WINDOWEVENT_EXPOSED: {
      // On X the server says which part was lost (see one_event); SDL
      // only says that some part was. The first one counts too: under a
      // window manager our window is shown only once its frame is, and what
      // was put into it before is lost.
      if (s->x11) return;
      s->windows[hwnd].present_whole = true;
      e.kind = InputKind::host_expose;
      break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MOVED:
      // A window manager that maximises or restores a window places it
      // first and says so after: its state is told before the place, so
      // that the window layer keeps the place to restore to.
      if (s->x11) maximised_event(s, x11_window_id(SDL_GetWindowFromID(w.windowID)), hooks);
      if (w.event == SDL_WINDOWEVENT_MOVED) {
        e.kind = InputKind::host_move;
        e.rect.left = to_program(s->scale, w.data1);
        e.rect.top = to_program(s->scale, w.data2);
        break;
      }
      e.kind = InputKind::host_resize;
      e.rect = to_program(s->scale, RECT{.left = 0, .top = 0, .right = w.data1, .bottom = w.data2});
      break;
    default:
      return;
  }
  hooks.deliver(e);
}

bool modifier_key(SDL_Keycode k) {
  switch (k) {
    case SDLK_LALT: case SDLK_RALT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LSHIFT: case SDLK_RSHIFT:
    case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE:
      return true;
    default:
      return false;
  }
}

// When a host window gains the keyboard SDL presses, right behind the
// focus event, every modifier the host reports held: not a key the user
// pressed now (it was pressed before, often for the very command that
// opened the window), and an Alt press would close a menu or open the menu
// bar. Such presses are left out. SDL stamps them when it queues them, so
// on a busy machine they may come a few milliseconds after the focus.
constexpr Uint32 kFocusPressSlackMs = 50;

bool pressed_by_focus(State* s, const SDL_Event& ev) {
  if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    s->focus_just_gained = true;
    s->focus_gained_at = ev.window.timestamp;
    return false;
  }
  if (ev.type == SDL_KEYDOWN && s->focus_just_gained && ev.key.timestamp - s->focus_gained_at <= kFocusPressSlackMs &&
      modifier_key(ev.key.keysym.sym))
    return true;
  s->focus_just_gained = false;
  return false;
}

void one_event(State* s, const SDL_Event& ev, const DesktopHooks& hooks) {
  if (pressed_by_focus(s, ev)) return;
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: key_event(s, ev.key, hooks); break;
    case SDL_TEXTINPUT: {
      InputEvent e;
      e.kind = InputKind::text;
      e.window = window_of(s, ev.text.windowID);
      e.text = text::cp1250_from_utf8(ev.text.text, text::kNoCp1250);
      e.mods = current_mods(s);
      if (!e.text.empty()) hooks.deliver(e);
      break;
    }
    case SDL_MOUSEMOTION:
      mouse_event(s, InputKind::mouse_move, window_of(s, ev.motion.windowID), ev.motion.x, ev.motion.y, 0, hooks);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (s->x11) break;
      if (ev.button.windowID) s->pressed_in = ev.button.windowID;
      mouse_event(s, InputKind::mouse_down, window_of(s, ev.button.windowID), ev.button.x, ev.button.y,
                  ev.button.button, hooks);
      break;
    case SDL_MOUSEBUTTONUP:
      if (s->x11) break;
      mouse_event(s, InputKind::mouse_up, window_of(s, ev.button.windowID ? ev.button.windowID : s->pressed_in),
                  ev.button.x, ev.button.y, ev.button.button, hooks);
      break;
    case SDL_SYSWMEVENT: {
      if (!s->x11) break;
      if (x11_key_press(ev)) s->last_press_altgr = x11_altgr_pressed(s->x11, ev);
      if (unsigned long xid = x11_state_event(s->x11, ev)) {
        maximised_event(s, xid, hooks);
        break;
      }
      if (x11_screen_event(s->x11, ev) && refresh_screen(s)) {
        InputEvent e;
        e.kind = InputKind::screen_changed;
        hooks.deliver(e);
        break;
      }
      RawButton b;
      unsigned long exposed = 0;
      RECT lost;
      if (x11_button(ev, &b)) {
        auto it = s->by_xid.find(b.window);
        if (it == s->by_xid.end()) break;
        mouse_event(s, b.pressed ? InputKind::mouse_down : InputKind::mouse_up, it->second, b.x, b.y, b.button, hooks);
      } else if (x11_exposed(ev, &exposed, &lost)) {
        // Only the part the server lost is sent again, from the kept pixels.
        auto it = s->by_xid.find(exposed);
        if (it == s->by_xid.end() || lost.left >= lost.right || lost.top >= lost.bottom) break;
        InputEvent e;
        e.kind = InputKind::host_expose;
        e.window = it->second;
        e.rect = to_program(s->scale, lost);
        hooks.deliver(e);
      }
      break;
    }
    case SDL_MOUSEWHEEL: wheel_event(s, ev.wheel, hooks); break;
    case SDL_WINDOWEVENT: window_event(s, ev.window, hooks); break;
    default: break;
  }
}

// How often, and how long, the keyboard is asked again for a window that
// could not take it yet.
constexpr int kFocusRetryMs = 10;
constexpr Uint32 kFocusPatienceMs = 5000;

void retry_focus(State* s) {
  if (!s->focus_pending) return;
  if (s->focus_pending != s->active || SDL_GetTicks() - s->focus_pending_since > kFocusPatienceMs) {
    s->focus_pending = nullptr;
    return;
  }
  const Uint32 since = s->focus_pending_since;
  focus_active(s);
  if (s->focus_pending) s->focus_pending_since = since;
}

}  // namespace

void pump_events(void* p, const DesktopHooks& hooks, int timeout_ms) {
  auto* s = state_of(p);
  if (!hooks.deliver) return;
  retry_focus(s);
  if (s->focus_pending && (timeout_ms < 0 || timeout_ms > kFocusRetryMs)) {
    // Waiting on for the window to be shown; a wait that ends without an
    // event is no lost display then.
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, kFocusRetryMs) == 1) {
      one_event(s, ev, hooks);
      while (SDL_PollEvent(&ev) == 1) one_event(s, ev, hooks);
    }
    retry_focus(s);
    return;
  }
  SDL_Event ev;
  bool got = timeout_ms == 0 ? SDL_PollEvent(&ev) == 1
             : timeout_ms < 0 ? SDL_WaitEvent(&ev) == 1
                              : SDL_WaitEventTimeout(&ev, timeout_ms) == 1;
  if (!got) {
    if (timeout_ms < 0) {
      // Waiting without a limit fails only when the display is gone.
      InputEvent e;
      e.kind = InputKind::host_lost;
      hooks.deliver(e);
    }
    return;
  }
  one_event(s, ev, hooks);
  while (SDL_PollEvent(&ev) == 1) one_event(s, ev, hooks);
}

}  // namespace plat::sdl
