// A display of the test's own that records every present (which window,
// the parts said to have changed) and gives host events, one each time
// the program waits for input, from a list the test fills. For tests of
// what the window manager asks of a host. Header only.
#pragma once

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/user/desktop.h"

namespace tsd::testkit {

struct Present {
  plat::HWND window = nullptr;
  std::vector<plat::RECT> changed;  // surface coordinates
  int width = 0, height = 0;        // the surface's size
};

inline std::vector<Present>& presents() {
  static std::vector<Present> v;
  return v;
}

// Host events the display gives, the first each time the program waits.
inline std::vector<plat::InputEvent>& waiting() {
  static std::vector<plat::InputEvent> v;
  return v;
}

inline plat::InputEvent hostkey(plat::InputKind kind, plat::UINT vk) {
  plat::InputEvent e;
  e.kind = kind;
  e.vk = vk;
  return e;
}

// A key pressed and released once the program waits.
inline void keywhenwaiting(plat::UINT vk) {
  waiting().push_back(hostkey(plat::InputKind::key_down, vk));
  waiting().push_back(hostkey(plat::InputKind::key_up, vk));
}

// Closes any display and opens the recording one, presents and waiting
// events cleared; the window manager's hooks installed.
inline void openrecordingdisplay() {
  plat::display_close();
  plat::DisplayBackend b{};  // every other slot empty: the display's defaults
  b.present = [](void*, plat::HWND w, const plat::Surface& s, const plat::RECT* changed, int count) {
    presents().push_back(Present{.window = w, .changed = {changed, changed + count}, .width = s.width, .height = s.height});
  };
  b.pump_events = [](void*, const plat::DesktopHooks& hooks, int timeout_ms) {
    if (timeout_ms == 0 || waiting().empty()) return;
    plat::InputEvent e = waiting().front();
    waiting().erase(waiting().begin());
    hooks.deliver(e);
  };
  plat::display_open_with(b, "recording");
  plat::install_desktop_hooks();
  presents().clear();
  waiting().clear();
}

inline long long rectarea(const plat::RECT& r) {
  return static_cast<long long>(r.right - r.left) * static_cast<long long>(r.bottom - r.top);
}

// The presents, for a failure message.
inline std::string presentstext(const std::vector<Present>& v) {
  std::string s;
  for (const Present& p : v) {
    s += " [";
    for (const plat::RECT& r : p.changed)
      s += " (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
    s += " ]";
  }
  return s.empty() ? " no present" : s;
}

}  // namespace tsd::testkit
