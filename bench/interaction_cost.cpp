// What a user's step costs with a window as large as the screen, at two
// screen sizes (1280 x 1024 and 3400 x 2600), on the headless display and
// on the SDL display on an X server of the benchmark's own (Xvfb, skipped
// where it is not installed):
// - MenuBarKey: a key that moves the menu bar's highlight to the next item
//   (only the bar's band changes);
// - FileDialogOpen, FileDialogClose: the file dialog opened over the
//   window, and closed by Escape;
// - Expose: the host asks for a 400 x 300 part of the window again, as
//   when a window that covered it goes away.
// Each step is timed from the moment its input is given to the moment the
// program waits again with everything shown (on X: the server has taken
// every request). The program's window is the toolkit's root window,
// maximised, with a menu bar and a plot of lines in its client.
#include <SDL.h>
#include <SDL_syswm.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/desktop.h"
#include "platform/user/menu/menu.h"
#include "platform/user/user.h"
#include "toolkit/window/records.h"
#include "toolkit/window/wcomdlg.h"
#include "toolkit/window/winit.h"
#include "toolkit/window/wstate.h"
#include "toolkit/window/wwindow.h"
#include "tools/testkit/xserver.h"
#include "bench/x_put_counter.h"

namespace {

using namespace tsd;
using Clock = std::chrono::steady_clock;

struct Config {
  const char* display;  // "headless" or "sdl"
  int width, height;
};

// ---- The open display, window and X server

struct Open {
  std::string key;  // display and size
  std::unique_ptr<testkit::XServer> server;
  Display* x = nullptr;  // SDL's connection, on X
  ::Window xwindow = 0;  // the root window's host window
  std::string folder;    // the file dialog's folder
  // At the end of the run the server stops and the folder goes; the
  // window layer is left as it is (its own records may be gone by then).
  ~Open() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

Open& open_now() {
  static Open o;
  return o;
}

plat::HWND frame() { return wsys.slots[0].wWindow; }
plat::HWND client() { return wsys.slots[0].hClient; }

// Waits until the X server has taken every request sent so far.
void xsync() {
  using Sync = int (*)(Display*, int);
  static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
  if (open_now().x && sync) sync(open_now().x, 0);
}

// Every message there is taken, and what changed shown.
void drain() {
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) {
    plat::TranslateMessage(&m);
    plat::DispatchMessageA(&m);
  }
  xsync();
}

void close_config() {
  Open& o = open_now();
  if (o.key.empty()) return;
  windowclose();
  plat::desktop_reset();
  plat::display_close();
  o.server.reset();
  std::error_code ec;
  std::filesystem::remove_all(o.folder, ec);
  o.folder.clear();
  o.key.clear();
  o.x = nullptr;
  o.xwindow = 0;
}

// A plot's worth of lines across the whole client.
void draw_plot() {
  plat::RECT r;
  plat::GetClientRect(client(), &r);
  plat::HDC dc = plat::GetDC(client());
  plat::HBRUSH white = plat::CreateSolidBrush(plat::RGB(255, 255, 255));
  plat::FillRect(dc, &r, white);
  plat::DeleteObject(white);
  plat::HPEN pen = plat::CreatePen(plat::PS_SOLID, 1, plat::RGB(0, 0, 160));
  plat::HGDIOBJ old = plat::SelectObject(dc, pen);
  unsigned s = 12345;
  plat::MoveToEx(dc, 0, 0, nullptr);
  for (int i = 0; i < 2000; ++i) {
    s = s * 1103515245u + 12345u;
    plat::LineTo(dc, static_cast<int>((s >> 8) % static_cast<unsigned>(r.right)),
                 static_cast<int>((s >> 16) % static_cast<unsigned>(r.bottom)));
  }
  plat::SelectObject(dc, old);
  plat::DeleteObject(pen);
  plat::ReleaseDC(client(), dc);
}

void add_menu_bar() {
  plat::HMENU bar = plat::CreateMenu();
  plat::AppendMenuA(bar, plat::MF_STRING, 40001, "&Dane");
  for (const char* name : {"&Parametry", "&Wykresy", "&Tabele", "&Zapis", "Wy&druk"}) {
    plat::HMENU sub = plat::CreatePopupMenu();
    plat::AppendMenuA(sub, plat::MF_STRING, 40100, "Pierwsza pozycja");
    plat::AppendMenuA(sub, plat::MF_STRING, 40101, "Druga pozycja");
    plat::AppendMenuA(bar, plat::MF_POPUP, reinterpret_cast<plat::UINT_PTR>(sub), name);
  }
  plat::AppendMenuA(bar, plat::MF_STRING, 40200, "&O programie");
  plat::AppendMenuA(bar, plat::MF_STRING, 40201, "&Koniec");
  plat::SetMenu(frame(), bar);
  plat::DrawMenuBar(frame());
}

// The host window of the root window on X (0 elsewhere).
void find_host_window() {
  Open& o = open_now();
  for (Uint32 id = 1; id < 64; ++id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (!w || std::string(SDL_GetWindowTitle(w)) != "Program Varnel1") continue;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) {
      o.x = info.info.x11.display;
      o.xwindow = info.info.x11.window;
    }
  }
}

bool open_config(const Config& c, std::string* why) {
  Open& o = open_now();
  const std::string key = std::string(c.display) + std::to_string(c.width) + "x" + std::to_string(c.height);
  if (o.key == key) return true;
  close_config();
  unsetenv("TSD_SCRIPT");
  unsetenv("TSD_SCALE");
  unsetenv("GDK_SCALE");
  setenv("TSD_LOG", "/dev/null", 1);
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  if (std::string(c.display) == "sdl") {
    o.server = std::make_unique<testkit::XServer>();
    if (!o.server->start(why, size + "x24")) return false;
    setenv("DISPLAY", o.server->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
  } else {
    setenv("TSD_SCREEN", size.c_str(), 1);
  }
  if (std::getenv("QRBCHDIR") == nullptr) setenv("QRBCHDIR", "fonts", 1);
  if (!plat::display_open(c.display, why)) return false;
  plat::install_desktop_hooks();
  winitialise("        ");
  quorba01.screenwidth = plat::GetSystemMetrics(plat::SM_CXSCREEN);
  quorba01.screenheight = plat::GetSystemMetrics(plat::SM_CYSCREEN);
  WindowStyle style;
  style.flags = kStyleSysMenu | kStyleMinBox | kStyleMaxBox | kStyleMaximised;
  setwindowtitle(style, "Program Varnel1");
  windowopen(style);
  if (!frame()) {
    *why = "no root window";
    return false;
  }
  add_menu_bar();
  draw_plot();
  drain();
  find_host_window();
  // A folder of a few data files for the file dialog.
  o.folder = (std::filesystem::temp_directory_path() / ("tsd_bench_dialog_" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(o.folder);
  for (int i = 0; i < 12; ++i) std::ofstream(o.folder + "/pomiar" + std::to_string(i) + ".dat") << "2 0.05 200 1\n";
  o.key = key;
  return true;
}

// ---- The user, asked at every wait

struct Step {
  plat::UINT vk = 0;
};

struct User {
  std::deque<Step> steps;            // given one at each wait
  std::vector<Clock::time_point> waits;  // when the program waited (everything shown)
  std::vector<Clock::time_point> given;  // when each step was given
};

User& user() {
  static User u;
  return u;
}

bool give_next(const plat::DesktopHooks& hooks) {
  User& u = user();
  xsync();
  u.waits.push_back(Clock::now());
  if (u.steps.empty()) return false;
  const Step s = u.steps.front();
  u.steps.pop_front();
  for (plat::InputKind k : {plat::InputKind::key_down, plat::InputKind::key_up}) {
    plat::InputEvent e;
    e.kind = k;
    e.vk = s.vk;
    hooks.deliver(e);
  }
  u.given.push_back(Clock::now());
  return true;
}

void start_user(std::initializer_list<plat::UINT> keys) {
  User& u = user();
  u = User{};
  for (plat::UINT vk : keys) u.steps.push_back(Step{.vk = vk});
  plat::display_set_input_source(give_next);
}

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// ---- The steps

void BM_MenuBarKey(benchmark::State& state, Config c) {
  std::string why;
  if (!open_config(c, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    // F10 takes the menu bar (its first item highlighted); Right moves the
    // highlight on (timed); Escape leaves the bar.
    start_user({plat::VK_RIGHT, plat::VK_ESCAPE});
    plat::InputEvent e;
    e.vk = plat::VK_F(10);
    for (plat::InputKind k : {plat::InputKind::key_down, plat::InputKind::key_up}) {
      e.kind = k;
      plat::desktop().input.push_back(e);
    }
    drain();
    const User& u = user();
    if (u.given.size() != 2 || u.waits.size() < 2) {
      state.SkipWithError("the menu bar did not take the keys");
      break;
    }
    state.SetIterationTime(seconds(u.given[0], u.waits[1]));
  }
  plat::display_set_input_source(nullptr);
}

// The file dialog opened and closed by Escape: `close` chooses which of
// the two is timed.
void BM_FileDialog(benchmark::State& state, Config c, bool close) {
  std::string why;
  if (!open_config(c, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    start_user({plat::VK_ESCAPE});
    std::string name = open_now().folder + "/pomiar0.dat";
    name.resize(200, ' ');
    const Clock::time_point start = Clock::now();
    wselectfile2("Plik danych (*.dat, *.prn, *.txt)|*.dat; *.prn; *.txt|", 0, name, "Czytanie danych");
    drain();
    const Clock::time_point end = Clock::now();
    const User& u = user();
    if (u.given.size() != 1) {
      state.SkipWithError("the file dialog did not take Escape");
      break;
    }
    state.SetIterationTime(close ? seconds(u.given[0], end) : seconds(start, u.waits[0]));
  }
  plat::display_set_input_source(nullptr);
}

void BM_FileDialogOpen(benchmark::State& state, Config c) { BM_FileDialog(state, c, false); }
void BM_FileDialogClose(benchmark::State& state, Config c) { BM_FileDialog(state, c, true); }

void BM_Expose(benchmark::State& state, Config c) {
  std::string why;
  if (!open_config(c, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const Open& o = open_now();
  using ClearArea = int (*)(Display*, ::Window, int, int, unsigned, unsigned, int);
  static const auto clear_area = reinterpret_cast<ClearArea>(dlsym(RTLD_DEFAULT, "XClearArea"));
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (o.x) {
      // The server sends the window an expose of the area, as when a
      // window over it goes away; it is over once the pixels are put.
      const long before = benchx::puts_made;
      clear_area(o.x, o.xwindow, 200, 150, 400, 300, 1);
      xsync();
      const Clock::time_point give_up = start + std::chrono::seconds(5);
      while (benchx::puts_made == before && Clock::now() < give_up) drain();
      if (benchx::puts_made == before) {
        state.SkipWithError("the expose put nothing on the screen");
        break;
      }
    } else {
      plat::InputEvent e;
      e.kind = plat::InputKind::host_expose;
      e.window = frame();
      e.rect = plat::RECT{.left = 200, .top = 150, .right = 600, .bottom = 450};
      plat::desktop().input.push_back(e);
      drain();
    }
    state.SetIterationTime(seconds(start, Clock::now()));
  }
}

const Config kConfigs[] = {
    {.display = "headless", .width = 1280, .height = 1024},
    {.display = "headless", .width = 3400, .height = 2600},
    {.display = "sdl", .width = 1280, .height = 1024},
    {.display = "sdl", .width = 3400, .height = 2600},
};

struct Interaction {
  const char* name;
  void (*run)(benchmark::State&, Config);
};
const Interaction kInteractions[] = {
    {.name = "MenuBarKey", .run = BM_MenuBarKey},
    {.name = "FileDialogOpen", .run = BM_FileDialogOpen},
    {.name = "FileDialogClose", .run = BM_FileDialogClose},
    {.name = "Expose", .run = BM_Expose},
};

// Grouped by display and size, so each is opened once.
const bool kRegistered = [] {
  for (const Config& c : kConfigs) {
    if (std::string(c.display) == "sdl" && testkit::findonpath("Xvfb").empty()) continue;
    for (const Interaction& i : kInteractions) {
      const std::string name = std::string(i.name) + "/" + c.display + "/" + std::to_string(c.width) + "x" +
                               std::to_string(c.height);
      benchmark::RegisterBenchmark(name.c_str(), i.run, c)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
