// The headless display backend: a virtual screen (TSD_SCREEN=WxH or
// WxHxBITS, default 1024x768x32), a clock that moves only in fixed steps
// as the program waits, and the scripted user (TSD_SCRIPT) who acts
// whenever the program waits for input. The log (TSD_LOG, else standard
// error) records each action and every window shown.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/display/backend.h"
#include "platform/display/headless/headless_screen.h"
#include "platform/display/headless/screenshot.h"
#include "platform/display/headless/script.h"
#include "text/cp1250.h"

namespace plat {

namespace {

using headless::Screen;
using headless::ScreenWindow;
using headless::ScriptAction;

// A wait that is not idling advances the clock by this much. At most one script action runs per
// wait, so actions land about 10 ms apart.
constexpr DWORD kWaitStep = 10;          // the clock's step per wait, ms
// After the script, the active window is asked to close on waits 0, 20, 40 and onward, up to 180.
// On wait 200 the run ends with exit code 4.
constexpr int kCloseRepeat = 20;         // after the script: ask again every so many waits
constexpr int kWaitsAfterScript = 200;   // then give up and end the run

// Owned through the table's self pointer and freed by shutdown.
struct Headless {
  Screen screen;
  DWORD clock = 0;
  std::vector<ScriptAction> script;
  // Index of the next script action.
  std::size_t next = 0;
  bool had_script = false;
  int waits_after_script = 0;
  // Set by a script wait. While idling, pumps only move the clock toward idle_until.
  DWORD idle_until = 0;
  bool idling = false;
  std::FILE* log = nullptr;
  // True only for a log opened from TSD_LOG, so standard error is never closed.
  bool own_log = false;
  std::string clipboard;  // the virtual desktop's own clipboard
  // The work area the desktop leaves to windows (TSD_WORKAREA or the
  // script's workarea; else the whole screen).
  bool work_area_given = false;
  RECT work_area;
};

Headless* self_of(void* p) { return static_cast<Headless*>(p); }

// Program text is code page 1250 and is converted to UTF-8. Each line carries the clock in ms,
// padded to 8 columns, and is flushed at once so nothing waits in the buffer.
void write_log(Headless* h, const std::string& line) {
  std::FILE* f = h->log ? h->log : stderr;
  std::string u8 = text::utf8_from_cp1250(line);
  std::fprintf(f, "[%8u ms] %s\n", static_cast<unsigned>(h->clock), u8.c_str());
  std::fflush(f);
}

// Log lines from the script are UTF-8 already.
void write_log_utf8(Headless* h, const std::string& line) {
  std::FILE* f = h->log ? h->log : stderr;
  std::fprintf(f, "[%8u ms] %s\n", static_cast<unsigned>(h->clock), line.c_str());
  std::fflush(f);
}

void run_out_of_script(Headless* h, const DesktopHooks& hooks) {
  // Post-increment, so the first wait after the script has n = 0. Only n = 0, 20, 40 and onward go
  // past the check below.
  int n = h->waits_after_script++;
  if (n >= kWaitsAfterScript) {
    write_log_utf8(h, "script: the program did not end after the close request; ending the run");
    std::exit(4);
  }
  if (n % kCloseRepeat != 0) return;
  HWND w = hooks.active_window ? hooks.active_window() : nullptr;
  // With no active window, nothing is delivered. The note is logged only once, at n = 0.
  if (!w) {
    if (n == 0) write_log_utf8(h, h->had_script ? "script: done, no window to close" : "script: none, no window to close");
    return;
  }
  if (n == 0) write_log_utf8(h, h->had_script ? "script: done, asking the active window to close" : "script: none, asking the active window to close");
  InputEvent e;
  e.kind = InputKind::host_close;
  e.window = w;
  hooks.deliver(e);
}

void perform_next(Headless* h, const DesktopHooks& hooks) {
  // `next` advances before the action runs, and the action is logged first, so a failing action is
  // the last line in the log.
  const ScriptAction& a = h->script[h->next++];
  write_log_utf8(h, "action " + std::to_string(a.line) + ": " + a.source);
  headless::ScriptOutcome out = headless::perform(a, hooks);
  if (!out.error.empty()) {
    write_log_utf8(h, "script line " + std::to_string(a.line) + ": " + out.error);
    std::exit(4);
  }
  // Every event of the action is delivered within this one wait, in the order perform returned
  // them.
  for (const InputEvent& e : out.events) hooks.deliver(e);
  if (!out.screenshot.empty()) {
    std::string why;
    if (!headless::write_screenshot(h->screen, out.screenshot, &why)) {
      write_log_utf8(h, "script line " + std::to_string(a.line) + ": screenshot failed: " + why);
      std::exit(4);
    }
  }
  if (out.screen_width > 0 || out.work_area_given) {
    if (out.screen_width > 0) {
      h->screen.width = out.screen_width;
      h->screen.height = out.screen_height;
    }
    // Replaced even on a size-only change. An action that does not give a work area sets it back
    // to the whole screen. The screen_changed event then makes the window manager read the new
    // size and area.
    h->work_area_given = out.work_area_given;
    h->work_area = out.work_area;
    InputEvent e;
    e.kind = InputKind::screen_changed;
    hooks.deliver(e);
  }
  if (out.wait_ms > 0) {
    h->idling = true;
    // The following pumps let this time pass instead of acting.
    h->idle_until = h->clock + static_cast<DWORD>(out.wait_ms);
  }
}

void pump(void* p, const DesktopHooks& hooks, int timeout_ms) {
  Headless* h = self_of(p);
  // The clock does not move here, so a program that only looks never lets the script act.
  if (timeout_ms == 0) return;  // only a look: nothing happens without a wait
  if (h->idling) {
    // Let time pass, as far as the next timer at most.
    DWORD left = h->idle_until - h->clock;
    // Step is min(timeout, left). A timeout of -1 takes all that is left. Example: clock 100,
    // idle_until 300, timeout 50 gives clock 150, still idling. Timeout -1 gives clock 300, and
    // idling ends.
    DWORD step = timeout_ms > 0 && static_cast<DWORD>(timeout_ms) < left ? static_cast<DWORD>(timeout_ms) : left;
    h->clock += step;
    if (h->clock == h->idle_until) h->idling = false;
    return;
  }
  h->clock += kWaitStep;
  // Without a deliver hook the clock still moves, but the script waits.
  if (!hooks.deliver) return;
  if (h->next < h->script.size()) {
    perform_next(h, hooks);
    return;
  }
  // Reached once every action has run, or at once when there was no script.
  run_out_of_script(h, hooks);
}

void shutdown(void* p) {
  Headless* h = self_of(p);
  if (h->own_log && h->log) std::fclose(h->log);
  // The table's self pointer is left dangling. display_close clears the table right after this
  // call.
  delete h;
}

void shown(void* p, const HostWindowInfo& info) {
  // Only shown uses screen.get. The other slots use find and ignore a window the screen does not
  // hold.
  ScreenWindow& s = self_of(p)->screen.get(info.window);
  s.title = info.title;
  s.rect = info.rect;
  s.visible = true;
}

bool load_script(Headless* h, std::string* why) {
  const char* path = std::getenv("TSD_SCRIPT");
  // No TSD_SCRIPT leaves the script empty with had_script false, so the first wait logs "script:
  // none".
  if (!path || !*path) return true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = std::string("cannot read the script ") + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // parse_script fills h->script or writes its reason into `why`.
  if (!headless::parse_script(ss.str(), &h->script, why)) return false;
  h->had_script = true;
  return true;
}

}  // namespace

bool headless_backend_create(DisplayBackend* out, std::string* why) {
  // Held in a unique_ptr so every early return frees the state. It is released into self only on
  // success.
  auto h = std::make_unique<Headless>();
  if (const char* setting = std::getenv("TSD_SCREEN"); setting && *setting) {
    // A bad setting makes this backend unavailable, and display_open reports `why` with the
    // others.
    if (!headless::parse_screen_setting(setting, &h->screen.width, &h->screen.height, &h->screen.bits)) {
      *why = std::string("TSD_SCREEN=") + setting + " is not WIDTHxHEIGHT or WIDTHxHEIGHTxBITS";
      return false;
    }
  }
  if (const char* setting = std::getenv("TSD_WORKAREA"); setting && *setting) {
    if (!headless::parse_work_area_setting(setting, &h->work_area)) {
      *why = std::string("TSD_WORKAREA=") + setting + " is not WIDTHxHEIGHT+X+Y";
      return false;
    }
    h->work_area_given = true;
  }
  if (const char* log = std::getenv("TSD_LOG"); log && *log) {
    // Opened with "w", so an existing log is emptied.
    h->log = std::fopen(log, "w");
    if (!h->log) {
      *why = std::string("cannot write the log ") + log;
      return false;
    }
    h->own_log = true;
  }
  if (!load_script(h.get(), why)) {
    // The unique_ptr frees the state but does not close the file, so it is closed here.
    if (h->own_log) std::fclose(h->log);
    return false;
  }
  *out = DisplayBackend{
      .self = h.release(),
      .shutdown = shutdown,
      .window_shown = shown,
      .window_hidden = [](void* p, HWND w) {
        // A hidden window keeps its record, title and rect for when it is shown again.
        if (ScreenWindow* s = self_of(p)->screen.find(w)) s->visible = false;
      },
      .window_minimised = nullptr,  // as hidden: a minimised window is not on the screen
      .window_destroyed = [](void* p, HWND w) { self_of(p)->screen.forget(w); },
      .window_title = [](void* p, HWND w, const std::string& t) {
        if (ScreenWindow* s = self_of(p)->screen.find(w)) s->title = t;
      },
      .window_geometry = [](void* p, HWND w, RECT r) {
        if (ScreenWindow* s = self_of(p)->screen.find(w)) s->rect = r;
      },
      .window_maximised = nullptr,  // placed as any other move
      .window_raised = nullptr,
      .present = [](void* p, HWND w, const Surface& surface, const RECT* changed, int count) {
        // The screen window takes the changed parts of the surface.
        if (ScreenWindow* s = self_of(p)->screen.find(w)) s->take(surface, changed, count);
      },
      .z_order = [](void* p, const HWND* order, int n) { self_of(p)->screen.restack(order, n); },
      .pump_events = pump,
      .screen_info = [](void* p, int* w, int* hh, int* bits) {
        const Screen& s = self_of(p)->screen;
        *w = s.width;
        *hh = s.height;
        *bits = s.bits;
      },
      .work_area = [](void* p, RECT* area) {
        const Headless* self = self_of(p);
        *area = self->work_area_given ? self->work_area : RECT{0, 0, self->screen.width, self->screen.height};
      },
      .set_cursor = nullptr,  // no pointer to show
      .pointer_position = nullptr,  // the script's positions are the pointer's
      .beep = [](void* p, UINT type) { write_log_utf8(self_of(p), "beep " + std::to_string(type)); },
      .clock_ms = [](void* p) -> DWORD { return self_of(p)->clock; },
      .log = [](void* p, const std::string& line) { write_log(self_of(p), line); },
      .clipboard_set = [](void* p, const std::string& text) { self_of(p)->clipboard = text; },
      .clipboard_get = [](void* p) { return self_of(p)->clipboard; },
  };
  // Reached only after every setting, the log and the script were accepted.
  return true;
}

}  // namespace plat
