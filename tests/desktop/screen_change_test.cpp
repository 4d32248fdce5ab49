// The screen changes size while a program runs (xrandr on the test's own
// server, from 1280x1024 to 1200x900, then to 1024x768), bare and under a
// window manager with a task bar (icewm): the maximised main window follows
// the new screen's work area, restored it lies inside it, a later maximise
// fills the work area of the screen as it is then, and a restored window is
// kept inside when the screen shrinks again.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/program_on_x.h"

namespace tsd::desktop {
namespace {

using testkit::WindowManager;

class ScreenChangeOnX : public ::testing::TestWithParam<WindowManager>, public OnX {
 protected:
  // The screen takes a new size, and its work area follows (the window
  // manager's task bar moved to the new bottom).
  bool resize(int width, int height) {
    std::string why;
    if (!server.resize(width, height, &why)) {
      ADD_FAILURE() << why;
      return false;
    }
    return reach(
        [&] {
          const Box w = x.workarea();
          return x.screen() == Box{0, 0, width, height} && w.x + w.w <= width && w.y + w.h <= height;
        },
        "the screen at " + std::to_string(width) + "x" + std::to_string(height));
  }
};

TEST_P(ScreenChangeOnX, TheMainWindowFollowsTheScreen) {
  const Program& p = programs()[1];  // varnel2
  std::string why;
  if (!startdesktop(GetParam(), &why, "1280x1024x24")) GTEST_SKIP() << why;
  ASSERT_TRUE(start(p, workfolder(p, std::string(testkit::wmname(GetParam())) + "_screen")));
  ASSERT_TRUE(focuson(p.title));
  Box first;
  ASSERT_TRUE(window(p.title, &first));

  // Maximised, then the screen made smaller: it fills the new work area.
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, x.workarea()); }, "the main window maximised"));
  ASSERT_TRUE(resize(1200, 900));
  ASSERT_TRUE(reach([&] { return at(p.title, x.workarea()); }, "the maximised window in the new work area"));
  keepscreen("maximised_after_the_change");

  // Restored: its size as it was, inside the new work area.
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  Box restored;
  ASSERT_TRUE(reach(
      [&] {
        return window(p.title, &restored) && restored.w == first.w && restored.h == first.h &&
               x.workarea().holds(restored);
      },
      "the window restored at its size " + std::to_string(first.w) + "x" + std::to_string(first.h) +
          " inside the work area " + x.workarea().text()));

  // Maximised again: the work area of the screen as it is now; restored
  // again where it was.
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, x.workarea()); }, "the window maximised into " + x.workarea().text()));
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(clickbox(p.title, kMaximiseFromRight));
  ASSERT_TRUE(reach([&] { return at(p.title, restored); }, "the window restored to " + restored.text()));

  // A restored window past the edge of a screen made smaller again comes
  // back inside it.
  ASSERT_TRUE(resize(1024, 768));
  ASSERT_TRUE(reach([&] { return window(p.title, &restored) && x.workarea().holds(restored); },
                    "the restored window inside the work area " + x.workarea().text()));
  keepscreen("restored_after_the_second_change");
  ASSERT_TRUE(focuson(p.title));
  endbyclosebox(p);
}

std::string wmcasename(const ::testing::TestParamInfo<WindowManager>& c) { return testkit::wmname(c.param); }

INSTANTIATE_TEST_SUITE_P(Desktop, ScreenChangeOnX, ::testing::Values(WindowManager::none, WindowManager::icewm),
                         wmcasename);

}  // namespace
}  // namespace tsd::desktop
