// What a person sees on an X server and how they act on it, for tests that
// drive the programs on the SDL display from outside: the windows on the
// screen with their titles and places, the screen's pixels, the window
// that has the keyboard, and keys and clicks sent through xdotool (XTEST),
// as real input.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace tsd::desktop {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // Whether `b` lies wholly inside.
  bool holds(const Box& b) const { return b.x >= x && b.y >= y && b.x + b.w <= x + w && b.y + b.h <= y + h; }
  bool operator==(const Box&) const = default;
  // "X,Y WxH", for a message.
  std::string text() const {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
  }
};

class XScreen {
 public:
  XScreen() = default;
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;
  ~XScreen();

  // Connects to the server (":N"); false when it cannot.
  bool open(const std::string& display);

  // Whether a window manager has taken the screen (it announces itself on
  // the root window).
  bool managed();
  // Whether the window manager handles windows now: a window of ours mapped
  // is taken into its care (it sets WM_STATE on it) within a moment; tried
  // again with a new window until `seconds` pass. A window manager that has
  // announced itself may still be starting, and a window mapped then may
  // stay unmapped for good.
  bool wmready(double seconds = 20.0);

  // The screen's size, and the work area the window manager leaves to
  // windows (the whole screen when it tells of none).
  Box screen();
  Box workarea();
  // The names in a window's _NET_WM_STATE (as its window manager keeps it),
  // or in another property that lists atoms (_NET_WM_ALLOWED_ACTIONS).
  std::vector<std::string> states(unsigned long window, const char* property = "_NET_WM_STATE");
  // The least and the largest size a window asks for in its WM_NORMAL_HINTS
  // (0 where it asks for none).
  struct SizeHints {
    int minw = 0, minh = 0, maxw = 0, maxh = 0;
  };
  SizeHints sizehints(unsigned long window);

  // The shown window titled `utf8` (0 when there is none) and where it is.
  unsigned long find(const std::string& utf8);
  bool place(unsigned long window, Box* out);

  // Shown windows that no window manager handles (menus, tooltips).
  std::vector<Box> popups();

  // The window that has the keyboard (0: none; 1: whatever is under the
  // pointer); a window inside a top-level counts as that top-level.
  unsigned long focus();
  // The title of a window (UTF-8; empty when it has none).
  std::string title(unsigned long window);

  // Every titled window on the server, mapped or not, with its map state,
  // WM_STATE and place: for the report of a state that did not come.
  std::string describe();

  // The screen's pixels in `area` (0x00RRGGBB).
  plat::Surface grab(const Box& area);

  // Keys and clicks as a person gives them (xdotool with XTEST); false when
  // xdotool failed.
  bool keys(const std::vector<std::string>& names);
  bool type(const std::string& text);
  bool click(int x, int y);
  // Text typed on the Polish keyboard (setxkbmap pl): each Polish letter
  // with the right Alt key held (AltGr, a real key code) and Shift for the
  // capitals; other characters (letters, digits, ". _ - " and space) as
  // they are.
  bool typepolish(const std::string& utf8);
  // The same keys pressed through XTEST directly: the keyboard group in
  // force stays as it is (xdotool puts the first group in force for the
  // keys it sends).
  bool typepolishkeys(const std::string& utf8);
  // Makes keyboard group `group` (0 the first layout) the one in force, as
  // a layout switcher does.
  bool lockgroup(int group);

  // What a person asks of the window manager: iconify a window, and bring
  // it back (as a taskbar does).
  bool minimise(unsigned long window);
  bool activate(unsigned long window);
  // Waits until the window manager has handled everything sent to the
  // server before this call (clicks and keys included), at most `seconds`;
  // true at once on a bare server.
  bool wmsync(double seconds = 10.0);
  // Whether the screen's stacking puts `upper` (with its frame, under a
  // window manager) above `lower`.
  bool above(unsigned long upper, unsigned long lower);

  // Any other xdotool command (the words after the program's name), such
  // as a press, moves and a release in one go; false when it failed.
  bool xdotool(std::vector<std::string> args);
  // A request to the window manager through wmctrl (the words after the
  // program's name), as a pager, a task bar or a keyboard shortcut asks.
  bool wmctrl(std::vector<std::string> args);

  const std::string& display() const { return display_; }

 private:
  bool tellwm(unsigned long window, const char* message, long a0, long a1, long a2);
  // Runs a tool of the test's desktop on this server; false when it failed.
  bool tool(const std::string& name, std::vector<std::string> args);
  void* x_ = nullptr;  // the Display
  unsigned long probe_ = 0;  // a window of ours the window manager answers about
  std::string display_;
};

// Polls `ready` until it holds or `seconds` pass; true when it held.
bool waitfor(const std::function<bool()>& ready, double seconds = 10.0);

// How many pixels of `a` and `b` (of one size) differ outside `skip`
// (coordinates of the surfaces); -1 when the sizes differ.
long differing(const plat::Surface& a, const plat::Surface& b, const Box& skip = Box{});

}  // namespace tsd::desktop
