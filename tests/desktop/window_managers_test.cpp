// The four programs under the window managers of the Debian desktop other
// than openbox (which programs_on_x_test.cpp tries with every step): icewm
// (a task bar that leaves a work area), xfwm4 and fluxbox (a tool bar, and
// no WM_Sn selection). Each program starts with its whole window inside the
// work area, asking for its least size only (the window manager offers to
// size and maximise it), opens and closes dialogs and a box (each in front with the
// keyboard, neither with a task-bar button of its own), is maximised by its
// own maximise box into the work area (the window manager told so), by the
// window manager (as its shortcut or task-bar menu asks) with the program
// knowing (its own box restores it), sized and moved by the window manager,
// and ends by its close box where the window manager put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/desktop/program_on_x.h"

namespace tsd::desktop {
namespace {

using testkit::WindowManager;

struct Case {
  const Program* program;
  WindowManager windowmanager;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.program->name << " under " << testkit::wmname(c.windowmanager); }

std::string casename(const ::testing::TestParamInfo<Case>& info) {
  return info.param.program->name + "_" + testkit::wmname(info.param.windowmanager);
}

bool has(const std::vector<std::string>& v, const std::string& name) {
  return std::find(v.begin(), v.end(), name) != v.end();
}

// Where the window manager was asked to put the window (wmctrl -e).
const Box kAsked{40, 50, 700, 500};

class WindowManagerOnX : public ::testing::TestWithParam<Case>, public OnX {
 protected:
  bool maximised(const std::string& title) {
    const std::vector<std::string> s = x.states(window(title));
    return has(s, "_NET_WM_STATE_MAXIMIZED_VERT") && has(s, "_NET_WM_STATE_MAXIMIZED_HORZ");
  }
  // The owned window titled `title` in front with the keyboard, and off the
  // task bar as its window manager keeps it.
  void owned(const std::string& title) {
    ASSERT_TRUE(focuson(title));
    const std::vector<std::string> s = x.states(window(title));
    EXPECT_TRUE(has(s, "_NET_WM_STATE_SKIP_TASKBAR")) << "\"" << title << "\" has a task-bar button of its own";
  }
};

TEST_P(WindowManagerOnX, StartsWorksAndEndsAsUnderAnyWindowManager) {
  const Program& p = *GetParam().program;
  std::string why;
  if (!startdesktop(GetParam().windowmanager, &why)) GTEST_SKIP() << why;
  ASSERT_TRUE(start(p, workfolder(p, testkit::wmname(GetParam().windowmanager))));
  Box first;
  ASSERT_TRUE(reach([&] { return window(p.title, &first) != 0; }, "the main window"));
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(window(p.title, &first));
  keepscreen("started");
  const Box work = x.workarea();
  EXPECT_TRUE(work.holds(first)) << "the window " << first.text() << " lies outside the work area " << work.text();
  // Sizable: its least size only, and the window manager offers to size
  // and maximise it.
  const XScreen::SizeHints hints = x.sizehints(window(p.title));
  EXPECT_GT(hints.minw, 0);
  EXPECT_LT(hints.minw, first.w);
  EXPECT_EQ(hints.maxw, 0) << "a largest size is asked for";
  const std::vector<std::string> actions = x.states(window(p.title), "_NET_WM_ALLOWED_ACTIONS");
  for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    EXPECT_TRUE(has(actions, action)) << "the window manager does not offer " << action;

  // The data file dialog (sample.dat typed into it: the menus it enables
  // lead to the rest), the settings dialog and a box, each closed again.
  ASSERT_TRUE(loadsample(p));
  ASSERT_TRUE(menu(p.settings));
  owned(p.settingstitle);
  ASSERT_TRUE(x.keys({"Escape"}));
  ASSERT_TRUE(gone(p.settingstitle));
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(x.keys({xkey(p.about)}));
  owned("O programie");
  ASSERT_TRUE(x.keys({"Return"}));
  ASSERT_TRUE(gone("O programie"));
  ASSERT_TRUE(focuson(p.title));

  // The program's own maximise box: the work area, the window manager told.
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, work) && maximised(p.title); },
                    "the main window maximised into the work area " + work.text()));
  keepscreen("maximised");
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, first) && !maximised(p.title); },
                    "the main window restored to " + first.text()));

  // The window manager maximises it: the program knows, its box restores.
  const unsigned long main = window(p.title);
  ASSERT_TRUE(x.wmctrl({"-i", "-r", std::to_string(main), "-b", "add,maximized_vert,maximized_horz"}));
  ASSERT_TRUE(reach([&] { return at(p.title, work); }, "the main window maximised by the window manager"));
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, first) && !maximised(p.title); },
                    "the main window restored by its own box to " + first.text()));

  // The window manager sizes and moves it: the program draws its frame at
  // the new size (its close box is where the new right edge is).
  ASSERT_TRUE(x.wmctrl({"-i", "-r", std::to_string(main), "-e", "0,40,50,700,500"}));
  ASSERT_TRUE(reach([&] { return at(p.title, kAsked); }, "the main window at " + kAsked.text()));
  ASSERT_TRUE(focuson(p.title));
  endbyclosebox(p);
}

std::vector<Case> cases() {
  std::vector<Case> v;
  for (const Program& p : programs())
    for (WindowManager wm : {WindowManager::icewm, WindowManager::xfwm4, WindowManager::fluxbox})
      v.push_back(Case{&p, wm});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowManagerOnX, ::testing::ValuesIn(cases()), casename);

}  // namespace
}  // namespace tsd::desktop
