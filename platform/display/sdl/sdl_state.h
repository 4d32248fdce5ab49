// State of the SDL backend shared by its files: one host window per
// top-level window. Our frame is drawn by us, so each host window is
// borderless and exactly as large as the window's outer rectangle (times
// the scale factor); host mouse positions are then frame-relative once
// they are taken to program pixels (sdl_scale.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display/backend.h"
#include "platform/display/sdl/sdl_scale.h"

namespace plat::sdl {

struct HostWindow {
  SDL_Window* sdl = nullptr;
  HWND window = nullptr;
  // The host has nothing of what was presented before (new, resized,
  // shown again; exposed off X): the next present sends every pixel.
  bool present_whole = true;
  SDL_Surface* presented_on = nullptr;  // the host surface of the last present
  // Whether our pixels go straight into the X window (-1: not yet asked);
  // then the host keeps no copy of them.
  int put_straight = -1;
  // Where we last asked the host to put the window (host pixels). SDL's own
  // idea of the place follows the host's reports, which may be of an
  // earlier request still (a quick drag asks for a place before the last
  // one is reported).
  SDL_Rect asked{0, 0, 0, 0};
  // Whether the window manager holds it maximised, as last seen.
  bool wm_maximised = false;
};

struct XlibCalls;  // sdl_x11_host.cpp

struct State {
  std::map<HWND, HostWindow> windows;
  std::map<Uint32, HWND> by_id;
  // Host pixels per program pixel, across and down.
  Scale scale;
  std::vector<std::uint32_t> scaled;  // a band of pixels on its way to the host, scaled (kept for the next)
  int screen_w = 1024, screen_h = 768, bits = 32;  // program pixels
  std::map<int, SDL_Cursor*> cursors;  // system cursors made so far
  HWND active = nullptr;  // the window that holds the host's keyboard focus
  // When one of our host windows last gained the keyboard, while nothing
  // else has come since (see sdl_events.cpp).
  bool focus_just_gained = false;
  Uint32 focus_gained_at = 0;
  XlibCalls* x11 = nullptr;  // null where the video driver is not X11
  // On X, a window never shown, there from the start to the end: what is
  // asked of the server about the screen goes through it.
  SDL_Window* anchor = nullptr;
  // The work area the desktop leaves to windows (the whole screen where
  // nothing says otherwise).
  RECT work_area{0, 0, 1024, 768};
  // The active window could not take the keyboard yet (not yet viewable
  // under a window manager): asked again as events come, for a while.
  HWND focus_pending = nullptr;
  Uint32 focus_pending_since = 0;
  // The right Alt key is AltGr in the host's layout as it was when the key
  // went down: it types, it is never Alt. On X the last key pressed (as the
  // server reported it) was such a key.
  bool right_alt_is_altgr = false;
  bool last_press_altgr = false;
  // The window of the last button press: the host gives it the release
  // too, but SDL names no window for it once the pointer has left the
  // window (a quick drag leaves it before the window follows).
  Uint32 pressed_in = 0;
  // On X (x11 set) the buttons come from the server's events (see
  // RawButton), and our windows are known by their X window too.
  std::map<unsigned long, HWND> by_xid;
};

inline State* state_of(void* p) { return static_cast<State*>(p); }

// The host window of `w`, or null.
inline HostWindow* find_host(void* p, HWND w) {
  auto* s = state_of(p);
  auto it = s->windows.find(w);
  return it == s->windows.end() ? nullptr : &it->second;
}

// sdl_window.cpp
void window_shown(void* p, const HostWindowInfo& info);
void window_maximised(void* p, HWND w, bool maximised, RECT r);
// Asks the screen's size and work area again; true when either changed.
bool refresh_screen(State* s);
// The keyboard to the active window, when it can take it (else later, see
// focus_pending).
void focus_active(State* s);
void window_hidden(void* p, HWND w);
void window_minimised(void* p, HWND w);
void window_destroyed(void* p, HWND w);
void window_title(void* p, HWND w, const std::string& title);
void window_geometry(void* p, HWND w, RECT r);
void window_raised(void* p, HWND w);
void present(void* p, HWND w, const Surface& s, const RECT* changed, int count);
void z_order(void* p, const HWND* front_to_back, int count);

// sdl_x11_errors.cpp: on X11, no protocol error caused by a request of
// ours ends the program, nor fails its end: the first before SDL starts
// its video, the second once it has.
void tolerate_x11_errors_from_start();
void tolerate_x11_errors();

// sdl_x11_host.cpp: what is asked of Xlib directly (each does nothing
// without X11).
XlibCalls* xlib_open();
void xlib_close(XlibCalls* x);
// `window` (not yet mapped) is owned by `owner`: transient for it, a dialog
// with no task-bar button of its own, modal when `modal`.
void x11_own(const XlibCalls* x, SDL_Window* window, SDL_Window* owner, bool modal);
// Stacks the windows as given, front first (only where nothing manages them).
void x11_restack(const XlibCalls* x, SDL_Window* const* front_to_back, int count);
// Whether `ev` (SDL's copy of an X event) is a key press, and whether that
// key is AltGr (ISO_Level3_Shift or Mode_switch) in the keyboard layout and
// group in force as it went down.
bool x11_key_press(const SDL_Event& ev);
bool x11_altgr_pressed(const XlibCalls* x, const SDL_Event& ev);
// A block of 0x00RRGGBB pixels: `height` rows of `width`, `stride` pixels
// from the start of one row to the next.
struct HostPixels {
  const std::uint32_t* data = nullptr;
  int stride = 0;
  int width = 0;
  int height = 0;
};
// Whether the window takes our 0x00RRGGBB pixels as they are (a 24-bit
// true-colour window with 32-bit pixels); then x11_put sends a block of
// them straight to it, its top-left corner at (x, y) of the window (host
// pixels), and x11_flush sends what was put.
bool x11_can_put(const XlibCalls* x, SDL_Window* window);
void x11_put(const XlibCalls* x, SDL_Window* window, const HostPixels& block, int x_at, int y_at);
void x11_flush(const XlibCalls* x, SDL_Window* any);
// Where the pointer is on the screen of `any` now, asked of the server
// (false off X11).
bool x11_pointer(const XlibCalls* x, SDL_Window* any, int* screen_x, int* screen_y, bool* left_held);
// A mouse button pressed or released, as the X server reported it to one of
// our windows: SDL drops a press while it holds the button down from a
// release it never saw, so on X the buttons are taken from the server's
// own events.
struct RawButton {
  unsigned long window = 0;  // the X window
  int x = 0, y = 0;          // relative to it
  int button = 0;            // SDL_BUTTON_LEFT, _MIDDLE or _RIGHT (X numbers them alike)
  bool pressed = false;
};
// Whether `ev` (SDL's copy of an X event) is a press or release of the
// left, middle or right button.
bool x11_button(const SDL_Event& ev, RawButton* out);
// sdl_expose.cpp: whether `ev` (SDL's copy of an X event) is an expose of
// `window` (an X window): the part `host_rect` of it lost its pixels.
bool x11_exposed(const SDL_Event& ev, unsigned long* window, RECT* host_rect);
// The X window of `window` (0 off X11).
unsigned long x11_window_id(SDL_Window* window);

// sdl_x11_wm.cpp: the window manager and the screen.
// Whether a window manager manages the screen of `any` (true off X11).
bool x11_managed(const XlibCalls* x, SDL_Window* any);
// Whether the window manager holds `window` iconified (true off X11, where
// the host's minimise event is taken as it comes).
bool x11_iconic(const XlibCalls* x, SDL_Window* window);
// Whether `window` can take the keyboard now: viewable (true off X11).
bool x11_viewable(const XlibCalls* x, SDL_Window* window);
// Whether the window manager keeps `window` maximised, and asking it to
// maximise or restore it (off X11, SDL's word and SDL's request).
bool x11_maximised(const XlibCalls* x, SDL_Window* window);
void x11_set_maximised(const XlibCalls* x, SDL_Window* window, bool maximised);
// The screen of `any` from now on reports its changes of size and of work
// area as events (see x11_screen_event).
void x11_watch_screen(const XlibCalls* x, SDL_Window* any);
// The screen's size and the work area the window manager that runs leaves
// to windows (the whole screen without one); false off X11.
bool x11_screen(const XlibCalls* x, SDL_Window* any, int* width, int* height, RECT* work);
// Whether `ev` tells of a change of the screen's size or of its work area.
bool x11_screen_event(const XlibCalls* x, const SDL_Event& ev);
// The X window whose _NET_WM_STATE `ev` tells changed (0 for any other event).
unsigned long x11_state_event(const XlibCalls* x, const SDL_Event& ev);

// sdl_events.cpp
void pump_events(void* p, const DesktopHooks& hooks, int timeout_ms);

// sdl_clipboard.cpp: the host's clipboard, in code page 1250 on our side.
void clipboard_set(void* p, const std::string& text);
std::string clipboard_get(void* p);

// sdl_wheel.cpp: a turn of the mouse wheel.
void wheel_event(State* s, const SDL_MouseWheelEvent& w, const DesktopHooks& hooks);

// sdl_keys.cpp: the virtual key of a host key (0 for none) and whether it is on the keypad.
UINT vk_of(SDL_Keycode sym, bool* keypad);

}  // namespace plat::sdl
