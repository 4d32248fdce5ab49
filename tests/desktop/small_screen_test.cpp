// On an 800x600 screen each program's main window starts whole on the
// screen (its first place, x 160 and 80 % of the screen, runs past the right
// edge: it moves left, keeping its size), and its close box, where it is
// drawn, ends the program.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/program_on_x.h"

namespace tsd::desktop {
namespace {


class SmallScreenOnX : public ::testing::TestWithParam<const Program*>, public OnX {};

TEST_P(SmallScreenOnX, TheMainWindowStartsWholeOnTheScreen) {
  const Program& p = *GetParam();
  std::string why;
  if (!startdesktop(testkit::WindowManager::none, &why, "800x600x24")) GTEST_SKIP() << why;
  ASSERT_TRUE(start(p, workfolder(p, "800x600")));
  ASSERT_TRUE(focuson(p.title));
  Box main;
  ASSERT_TRUE(window(p.title, &main));
  keepscreen("started");
  EXPECT_TRUE(x.screen().holds(main)) << "the window " << main.text() << " runs past the screen";
  // 80 % of the screen's width is the client's; the frame adds its borders.
  EXPECT_EQ(main.w, 640 + 8) << "the window was made smaller where moving it was enough";
  endbyclosebox(p);
}

INSTANTIATE_TEST_SUITE_P(Desktop, SmallScreenOnX, ::testing::ValuesIn(allprograms()), programname);

}  // namespace
}  // namespace tsd::desktop
