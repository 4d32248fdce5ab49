// Choosing and calling the display backend. This is the only file that
// calls through the backend's table.
#include "platform/display/display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "text/letters.h"

namespace plat {

// Defined in the backends' own sources. They are declared here only so that kBackends can point at
// them.
bool sdl_backend_create(DisplayBackend* out, std::string* why);
bool headless_backend_create(DisplayBackend* out, std::string* why);

namespace {

// With no name and no TSD_DISPLAY, display_open tries these in this order, so sdl comes first and
// headless is the fallback.
const BackendEntry kBackends[] = {
    {.name = "sdl", .description = "SDL2: one host window per top-level window", .create = sdl_backend_create},
    {.name = "headless",
     .description = "virtual screen with a deterministic clock, driven by a scripted user",
     .create = headless_backend_create},
};

// The single display state. A non-null entry means a display is open and every backend slot is
// filled. display_close keeps hooks and source, so they stay set across a reopen.
struct Current {
  DisplayBackend backend;
  const BackendEntry* entry = nullptr;
  DesktopHooks hooks;
  InputSource source = nullptr;
};

// Built on first use, whatever order static objects are made in.
Current& current() {
  static Current c;
  return c;
}

// Every slot gets a do-nothing default, so callers never test for one.
void fill_defaults(DisplayBackend& b) {
  if (!b.shutdown) b.shutdown = [](void*) {};
  if (!b.window_shown) b.window_shown = [](void*, const HostWindowInfo&) {};
  if (!b.window_hidden) b.window_hidden = [](void*, HWND) {};
  // Reuses the window_hidden slot filled just above, so this line must stay after it. A backend
  // without its own minimise takes the window off the screen as if hidden.
  if (!b.window_minimised) b.window_minimised = b.window_hidden;
  if (!b.window_destroyed) b.window_destroyed = [](void*, HWND) {};
  if (!b.window_title) b.window_title = [](void*, HWND, const std::string&) {};
  if (!b.window_geometry) b.window_geometry = [](void*, HWND, RECT) {};
  // A captureless lambda cannot hold `b`, so it reaches the backend through current(). This works
  // because the filled table is always the one stored in current().backend before any slot is
  // called.
  if (!b.window_maximised) b.window_maximised = [](void* self, HWND w, bool, RECT r) { current().backend.window_geometry(self, w, r); };
  if (!b.window_raised) b.window_raised = [](void*, HWND) {};
  if (!b.present) b.present = [](void*, HWND, const Surface&, const RECT*, int) {};
  if (!b.z_order) b.z_order = [](void*, const HWND*, int) {};
  if (!b.pump_events) b.pump_events = [](void*, const DesktopHooks&, int) {};
  // Same screen as display_screen_info reports before a display is open.
  if (!b.screen_info)
    b.screen_info = [](void*, int* w, int* h, int* bits) {
      *w = 1024;
      *h = 768;
      *bits = 32;
    };
  // Placed after the screen_info default, so the slot it calls is always filled. The whole screen
  // is then the work area.
  if (!b.work_area)
    b.work_area = [](void* self, RECT* area) {
      int w = 0, h = 0, bits = 0;
      current().backend.screen_info(self, &w, &h, &bits);
      *area = RECT{0, 0, w, h};
    };
  if (!b.beep) b.beep = [](void*, UINT) {};
  if (!b.set_cursor) b.set_cursor = [](void*, int) {};
  // False tells callers the host cannot tell, so positions carried by the mouse events stand.
  if (!b.pointer_position) b.pointer_position = [](void*, POINT*, bool*) { return false; };
  if (!b.clock_ms) b.clock_ms = [](void*) -> DWORD { return 0; };
  if (!b.log) b.log = [](void*, const std::string&) {};
  if (!b.clipboard_set) b.clipboard_set = [](void*, const std::string&) {};
  if (!b.clipboard_get) b.clipboard_get = [](void*) { return std::string(); };
}

// On failure the backend's reason is appended to `why` as "name: reason; ", so display_open can
// list every attempt. Only a created backend gets its defaults and is installed.
bool try_open(const BackendEntry& e, std::string* why) {
  DisplayBackend b;
  std::string reason;
  if (!e.create(&b, &reason)) {
    if (why) *why += std::string(e.name) + ": " + reason + "; ";
    return false;
  }
  fill_defaults(b);
  current().backend = b;
  current().entry = &e;
  return true;
}

// Exact, case-sensitive match against the table's names.
const BackendEntry* find(const std::string& name) {
  for (const BackendEntry& e : kBackends)
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

bool display_open(const char* name, std::string* error) {
  // An open display is kept and `name` is ignored. Call display_close first to switch backends.
  if (current().entry) return true;
  std::string why;
  std::string list;
  if (name && *name) list = name;
  else if (const char* env = std::getenv("TSD_DISPLAY"); env && *env) list = env;
  if (!list.empty()) {
    std::size_t start = 0;
    // The list is split at commas, and each piece is passed through text::stripped. "sdl,
    // headless" tries sdl, then headless. Empty pieces, as in "sdl,,headless" or after a trailing
    // comma, are skipped. The loop ends when start is set past the end.
    while (start <= list.size()) {
      std::size_t comma = list.find(',', start);
      const std::string one(
          text::stripped(std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
      start = comma == std::string::npos ? list.size() + 1 : comma + 1;
      if (one.empty()) continue;
      const BackendEntry* e = find(one);
      if (!e) {
        // An unknown name is recorded and the next one tried. When a list is given, only the names
        // in it are tried, never the whole table.
        why += one + ": no such display backend; ";
        continue;
      }
      if (try_open(*e, &why)) return true;
    }
  } else {
    for (const BackendEntry& e : kBackends)
      if (try_open(e, &why)) return true;
  }
  // Each attempt ended with "; ", so the message reads "(sdl: reason; choose one ...)".
  if (error) *error = "no display backend could be opened (" + why + "choose one with TSD_DISPLAY=sdl or headless)";
  return false;
}

void display_open_or_exit() {
  std::string error;
  if (display_open(nullptr, &error)) return;
  std::fprintf(stderr, "display: %s\n", error.c_str());
  std::exit(2);
}

void display_open_with(const DisplayBackend& backend, const char* name) {
  Current& c = current();
  if (c.entry) return;
  // Static, so `entry` stays valid after this returns. The name pointer is stored as given, so the
  // caller's string must outlive the display. `create` is never called: only try_open calls it, on
  // entries of kBackends.
  static BackendEntry given;
  given = BackendEntry{.name = name, .description = "given by the caller", .create = nullptr};
  c.backend = backend;
  // Defaults are filled in place, on the stored copy.
  fill_defaults(c.backend);
  c.entry = &given;
}

bool display_is_open() { return current().entry != nullptr; }
const char* display_name() { return current().entry ? current().entry->name : ""; }

void display_close() {
  Current& c = current();
  if (!c.entry) return;
  // The table is reset and the entry cleared after shutdown, so later calls do nothing until a
  // display is opened again.
  c.backend.shutdown(c.backend.self);
  c.backend = DisplayBackend{};
  c.entry = nullptr;
}

void display_set_hooks(const DesktopHooks& hooks) { current().hooks = hooks; }
void display_set_input_source(InputSource source) { current().source = source; }

namespace {
// Call one slot of the open backend; nothing happens before one is open.
template <typename Slot, typename... Args>
void call(Slot DisplayBackend::*slot, Args&&... args) {
  Current& c = current();
  // The slot is called through a pointer to member, always with the backend's self first.
  if (c.entry) (c.backend.*slot)(c.backend.self, std::forward<Args>(args)...);
}
}  // namespace

void display_window_shown(const HostWindowInfo& info) { call(&DisplayBackend::window_shown, info); }
void display_window_hidden(HWND window) { call(&DisplayBackend::window_hidden, window); }
void display_window_minimised(HWND window) { call(&DisplayBackend::window_minimised, window); }
void display_window_destroyed(HWND window) { call(&DisplayBackend::window_destroyed, window); }
void display_window_title(HWND window, const std::string& title) { call(&DisplayBackend::window_title, window, title); }
void display_window_geometry(HWND window, RECT rect) { call(&DisplayBackend::window_geometry, window, rect); }
void display_window_maximised(HWND window, bool maximised, RECT rect) {
  call(&DisplayBackend::window_maximised, window, maximised, rect);
}
void display_window_raised(HWND window) { call(&DisplayBackend::window_raised, window); }
void display_present(HWND window, const Surface& surface, const std::vector<RECT>& changed) {
  call(&DisplayBackend::present, window, surface, changed.data(), static_cast<int>(changed.size()));
}
void display_z_order(const HWND* front_to_back, int count) { call(&DisplayBackend::z_order, front_to_back, count); }
void display_pump_events(int timeout_ms) {
  Current& c = current();
  // The input source is asked only for a real wait (timeout not 0) and only when hooks can
  // deliver. A look (timeout 0) always goes to the backend. When the source delivered, the backend
  // is not waited on this round.
  if (timeout_ms != 0 && c.source && c.hooks.deliver && c.source(c.hooks)) return;
  call(&DisplayBackend::pump_events, c.hooks, timeout_ms);
}
void display_beep(UINT type) { call(&DisplayBackend::beep, type); }
void display_set_cursor(int cursor_id) { call(&DisplayBackend::set_cursor, cursor_id); }
void script_log(const std::string& line) { call(&DisplayBackend::log, line); }
void display_clipboard_set(const std::string& text) { call(&DisplayBackend::clipboard_set, text); }

bool display_pointer_position(POINT* screen, bool* left_held) {
  Current& c = current();
  // False while no display is open.
  return c.entry && c.backend.pointer_position(c.backend.self, screen, left_held);
}

std::string display_clipboard_text() {
  Current& c = current();
  return c.entry ? c.backend.clipboard_get(c.backend.self) : std::string();
}

void display_screen_info(int* width, int* height, int* bits_per_pixel) {
  Current& c = current();
  // Defaults stand before a display is open, and any null output pointer is skipped.
  int w = 1024, h = 768, b = 32;
  if (c.entry) c.backend.screen_info(c.backend.self, &w, &h, &b);
  if (width) *width = w;
  if (height) *height = h;
  if (bits_per_pixel) *bits_per_pixel = b;
}

RECT display_work_area() {
  Current& c = current();
  // Before a display is open, the default screen is the work area.
  if (!c.entry) return RECT{0, 0, 1024, 768};
  RECT r{};
  c.backend.work_area(c.backend.self, &r);
  return r;
}

DWORD display_clock_ms() {
  Current& c = current();
  return c.entry ? c.backend.clock_ms(c.backend.self) : 0;
}

}  // namespace plat
