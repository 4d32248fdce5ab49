// The programs on the test's own X server: their table, the keys, the
// screen's colours, and starting, watching and ending one program.
#include "tests/desktop/program_on_x.h"

#include <signal.h>

#include <filesystem>

#include "platform/gdi/surface_png.h"
#include "platform/user/user.h"
#include "tools/testkit/files.h"

namespace tsd::desktop {

// The table is a function-local static built on the first call. The pointers that allprograms
// hands to the parameterised tests therefore stay valid for the whole run. The entries are
// positional, so their order must follow the Program fields.
const std::vector<Program>& programs() {
  static const std::vector<Program> v = {
      {"varnel1", "VARNEL1.PAR", "Program Varnel1", {"Alt+d"}, {}, "pwtzy",
       {"Alt+p", "Enter"}, "Zakres aproksymacji", {"Tab"}, "x", "250", "Błąd", {"Alt+z", "Enter"},
       "Zapis parametrów obliczeń", "Alt+o"},
      {"varnel2", "VARNEL2.PAR", "Program Varnel2", {"Alt+d"}, {"Alt+o"}, "pwtzy",
       {"Alt+w", "Enter"}, "Zakres wyświetlania", {}, "x", "250", "Błąd", {"Alt+z", "Enter"},
       "Zapis parametrów obliczeń", "Alt+r"},
      {"mokrin1", "MOKRIN1.PAR", "Program Mokrin1", {"Alt+d", "Enter"}, {}, "dwtzy",
       {"Alt+p"}, "Parametry", {}, "x", "0.1", "Błąd", {"Alt+z", "Enter"}, "Zapis wyników", "Alt+o"},
      {"mokrin2", "MOKRIN2.PAR", "Program Mokrin2", {"Alt+d", "Enter"}, {}, "dwtzy",
       {"Alt+p"}, "Parametry", {"Tab", "Tab"}, "x", "0.6", "Błąd", {"Alt+z", "Enter"}, "Zapis wyników", "Alt+o"},
  };
  return v;
}

std::vector<const Program*> allprograms() {
  std::vector<const Program*> v;
  for (const Program& p : programs()) v.push_back(&p);
  return v;
}

// Names each test instance after the program, for example the suffix "/varnel1".
std::string programname(const ::testing::TestParamInfo<const Program*>& info) { return info.param->name; }

// Turns a key name into xdotool's form by splitting on '+', renaming each part and joining again.
// For example, "Alt+d" becomes "alt+d" and "Enter" becomes "Return". An empty name gives one empty
// part, so the result is "".
std::string xkey(const std::string& k) {
  std::string out;
  std::size_t start = 0;
  while (start <= k.size()) {
    std::size_t plus = k.find('+', start);
    std::string part = k.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (part == "Alt") part = "alt";
    else if (part == "Ctrl") part = "ctrl";
    else if (part == "Shift") part = "shift";
    else if (part == "Enter") part = "Return";
    out += (out.empty() ? "" : "+") + part;
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return out;
}

std::vector<std::string> xkeys(const std::vector<std::string>& keys) {
  std::vector<std::string> v;
  for (const std::string& k : keys) v.push_back(xkey(k));
  return v;
}

// Keeps the program's own key names, such as "Alt+d" or "Enter", because the headless script takes
// them as they are. Each key becomes its own "key" line.
std::string scriptkeys(const std::vector<std::string>& keys) {
  std::string s;
  for (const std::string& k : keys) s += "key " + k + "\n";
  return s;
}

// Returns the first row holding a pixel exactly in the highlight colour, or -1 when there is none.
// menu uses this to tell that a popup has drawn its selected item.
int highlighted(const plat::Surface& popup) {
  const std::uint32_t hot = syscolour(plat::COLOR_HIGHLIGHT);
  for (int y = 0; y < popup.height; ++y)
    for (int x = 0; x < popup.width; ++x)
      if (popup.row(y)[x] == hot) return y;
  return -1;
}

plat::Surface crop(const plat::Surface& s, const Box& b) {
  plat::Surface c;
  c.resize(b.w, b.h);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      int sx = b.x + x, sy = b.y + y;
      // Source pixels outside the surface become 0, so a box partly off the screen still gives a
      // surface of b.w by b.h.
      c.row(y)[x] = sx >= 0 && sy >= 0 && sx < s.width && sy < s.height ? s.row(sy)[sx] : 0;
    }
  return c;
}

std::string shotfolder() {
  std::string dir = testkit::buildtree() + "/screenshots/desktop";
  std::filesystem::create_directories(dir);
  return dir;
}

std::string workfolder(const Program& p, const std::string& kind, bool withpar) {
  std::string dir = testkit::makeworkdir("desktop_" + p.name + "_" + kind);
  const std::string examples = TSD_SOURCE_DIR "/examples/";
  // Without the parameter file the program starts into its error box, which the startup-box tests
  // need; sample.dat is copied in every case.
  if (withpar) std::filesystem::copy_file(examples + p.par, dir + "/" + p.par);
  std::filesystem::copy_file(examples + "sample.dat", dir + "/sample.dat");
  return dir;
}

OnX::~OnX() {
  // A program not yet ended (pid_ > 0) is killed and reaped, so a test that stops early leaves no
  // process behind.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    testkit::waitprogram(setup, pid_);
  }
}

// The order is xdotool, then the server, then the connection, then the window manager if one is
// wanted. Each failure fills *why, which the tests pass to GTEST_SKIP.
bool OnX::startdesktop(testkit::WindowManager wm, std::string* why, const std::string& screen) {
  if (testkit::findonpath("xdotool").empty()) {
    *why = "xdotool is not installed: the SDL display is not tried";
    return false;
  }
  if (!server.start(why, screen)) {
    *why = "no X server: " + *why + "; the SDL display is not tried";
    return false;
  }
  if (!x.open(server.display())) {
    *why = "cannot connect to " + server.display();
    return false;
  }
  if (wm == testkit::WindowManager::none) return true;
  const std::string name = testkit::wmname(wm);
  if (!server.startwindowmanager(wm, why)) {
    *why += ": the run under " + name + " is not tried";
    return false;
  }
  // Waits until the window manager has announced itself, and only then checks that it really
  // handles windows.
  if (!waitfor([&] { return x.managed(); }, kPatience)) {
    *why = name + " did not take the screen";
    return false;
  }
  // Announced, a window manager may still be starting, and a window mapped
  // then may stay unmapped for good (and SDL waits for it to be mapped).
  if (!x.wmready(kPatience)) {
    *why = name + " took the screen but handles no window";
    return false;
  }
  return true;
}

bool OnX::keyboardlayout(const std::vector<std::string>& setxkbmap, std::string* why) {
  const std::string exe = testkit::findonpath("setxkbmap");
  if (exe.empty()) {
    *why = "setxkbmap is not installed (package x11-xkb-utils): the keyboard layouts are not tried";
    return false;
  }
  std::vector<std::string> argv = {exe, "-display", server.display()};
  // The caller's arguments follow the display, so {"pl"} runs "setxkbmap -display D pl". A test
  // may call this again later to switch layouts while the program runs.
  argv.insert(argv.end(), setxkbmap.begin(), setxkbmap.end());
  if (!testkit::runquiet(argv)) {
    *why = "setxkbmap failed";
    return false;
  }
  return true;
}

bool OnX::start(const Program& p, const std::string& workdir,
                const std::vector<std::pair<std::string, std::string>>& env) {
  // Resets everything left over from an earlier start before the fields are filled in again.
  setup = testkit::ProgramSetup{};
  setup.exe = testkit::programexe(p.name);
  setup.workdir = workdir;
  // The host libraries SDL loads (D-Bus) keep a few buffers to the end,
  // which are not ours to free: leaks are not checked in this run (the
  // headless runs of the same steps check ours).
  // Pixels as the tests count them, whatever scale the desktop running the
  // tests asks for (a test of the scale says otherwise in `env`).
  setup.env = {{"TSD_DISPLAY", "sdl"}, {"DISPLAY", server.display()}, {"TSD_SCRIPT", ""}, {"WAYLAND_DISPLAY", ""},
               {"LSAN_OPTIONS", "detect_leaks=0"}, {"TSD_SCALE", "1"}};
  // The caller's entries come after the defaults, so a test can add to them, for example its own
  // TSD_SCALE.
  setup.env.insert(setup.env.end(), env.begin(), env.end());
  setup.timeout_seconds = 60;
  pid_ = testkit::startprogram(setup);
  return pid_ > 0;
}

testkit::ProgramRun OnX::end(int seconds) {
  // The program's time limit becomes `seconds` for this wait. pid_ is then set to -1 so the
  // destructor does not kill a program that was already waited for.
  setup.timeout_seconds = seconds;
  testkit::ProgramRun run = testkit::waitprogram(setup, pid_);
  pid_ = -1;
  return run;
}

bool OnX::reach(const std::function<bool()>& ready, const std::string& what) {
  if (waitfor(ready, kPatience)) return true;
  keepscreen("failed");
  // Whether the program still runs, and the server's windows, for a fault
  // that a picture alone cannot tell (a window never mapped, or iconified).
  std::string program = "not started";
  if (pid_ > 0) {
    // In /proc/pid/stat the state letter comes two characters after the last ')'. rfind is used
    // because the command name in parentheses may itself hold ')'. For "812 (varnel1) S 1 …" the
    // result is "state S"; an empty or unreadable file gives "ended".
    program = testkit::readfile("/proc/" + std::to_string(pid_) + "/stat");
    const std::size_t close = program.rfind(')');
    program = close != std::string::npos && close + 2 < program.size() ? "state " + program.substr(close + 2, 1)
                                                                         : "ended";
  }
  ADD_FAILURE() << what << " did not come (screen: " << shot("failed") << "); program " << program
                << "; windows:" << x.describe();
  return false;
}

bool OnX::clickbox(const std::string& title, int fromright) {
  Box b;
  // Clicks `fromright` pixels left of the window's right edge, at the caption height
  // kCloseFromTop.
  return window(title, &b) != 0 && x.click(b.x + b.w - fromright, b.y + kCloseFromTop);
}

void OnX::endbyclosebox(const Program& p, int seconds) {
  ASSERT_TRUE(clickbox(p.title, kCloseFromRight));
  const testkit::ProgramRun run = end(seconds);
  EXPECT_FALSE(run.timedout) << "the click on the close box did not end the program";
  // A close-box ending must exit with 0; a signal or error code fails the test.
  EXPECT_EQ(run.exitcode, 0) << run.output;
}

bool OnX::at(const std::string& title, const Box& where) {
  Box b;
  // Needs an exact match of position and size; near-misses count as false.
  return window(title, &b) != 0 && b == where;
}

unsigned long OnX::window(const std::string& title, Box* where) {
  unsigned long w = x.find(title);
  // A window that is found but whose place cannot be read returns 0, so callers treat it as
  // absent. `where` may be null when only the handle is wanted.
  if (w && where && !x.place(w, where)) return 0;
  return w;
}

bool OnX::ready(const std::string& title) {
  Box b;
  unsigned long w = window(title, &b);
  if (w == 0 || x.focus() != w) return false;
  // Server focus alone is not enough. The caption pixel at two thirds of the width, 8 down, must
  // show the active-caption colour, which means the program has drawn itself active.
  plat::Surface caption = x.grab(Box{b.x + b.w * 2 / 3, b.y + 8, 1, 1});
  return caption.width == 1 && caption.row(0)[0] == syscolour(plat::COLOR_ACTIVECAPTION);
}

bool OnX::focuson(const std::string& title) {
  return reach([&] { return ready(title); }, "keyboard focus on \"" + title + "\"");
}

bool OnX::menu(const std::vector<std::string>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Before each key after the first, waits for a popup showing a highlighted row, so no key is
    // sent before the menu it belongs to has opened.
    if (i > 0 && !reach(
                     [&] {
                       std::vector<Box> v = x.popups();
                       return !v.empty() && highlighted(x.grab(v.front())) >= 0;
                     },
                     "the popup before " + keys[i]))
      return false;
    if (!x.keys({xkey(keys[i])})) return false;
  }
  return true;
}

bool OnX::gone(const std::string& title) {
  return reach([&] { return window(title) == 0; }, "the end of \"" + title + "\"");
}

bool OnX::loadsample(const Program& p) {
  if (!menu(p.load) || !focuson("Czytanie danych")) return false;
  if (!x.type("sample.dat") || !x.keys({"Return"})) return false;
  if (!gone("Czytanie danych") || !focuson(p.title)) return false;
  // The prepare keys are sent without waiting for anything they open; an empty list needs nothing.
  return p.prepare.empty() || x.keys(xkeys(p.prepare));
}

void OnX::keepscreen(const std::string& name) { plat::WriteSurfacePng(x.grab(x.screen()), shot(name)); }

std::string OnX::shot(const std::string& name) const {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = t ? std::string(t->test_suite_name()) + "_" + t->name() : "desktop";
  // Parameterised names such as "Desktop/CaptionDragOnX" hold '/'. Replacing it with '_' keeps
  // every picture in the one screenshot folder.
  for (char& c : test)
    if (c == '/') c = '_';
  return shotfolder() + "/" + test + "_" + name + ".png";
}

}  // namespace tsd::desktop
