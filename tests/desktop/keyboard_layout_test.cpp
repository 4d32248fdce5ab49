// A keyboard layout switched while a program runs is followed: with the
// US layout at the start, `setxkbmap pl` run afterwards, AltGr and the
// letters type Polish into the file name of the save dialog; then with
// "us,pl" loaded, the Polish group switched on as a layout switcher does
// (the keys sent through XTEST in the group in force) types them as well,
// and the first group back types none (its right Alt is Alt). The reports
// are saved under the names typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/desktop/program_on_x.h"

namespace tsd::desktop {
namespace {


class DesktopKeyboardLayout : public ::testing::Test, public OnX {
 protected:
  // The report saved through the save dialog under the name typed by
  // `type`, with the keyboard group `group` in force while typing (-1: as
  // it is).
  void save(const Program& p, const std::function<bool()>& type, int group = -1) {
    ASSERT_TRUE(menu(p.save));
    ASSERT_TRUE(focuson(p.savetitle));
    if (group >= 0) {
      ASSERT_TRUE(x.lockgroup(group));
    }
    ASSERT_TRUE(type());
    if (group >= 0) {
      // xdotool's keys in the first group again.
      ASSERT_TRUE(x.lockgroup(0));
    }
    ASSERT_TRUE(x.keys({"Return"}));
    ASSERT_TRUE(focuson("Informacja"));
    ASSERT_TRUE(x.keys({"Return"}));
    ASSERT_TRUE(gone("Informacja"));
    ASSERT_TRUE(focuson(p.title));
  }
  bool saved(const std::string& name) { return std::filesystem::exists(setup.workdir + "/" + name); }
};

TEST_F(DesktopKeyboardLayout, ALayoutSwitchedAfterTheStartDecidesWhatTheKeysType) {
  const Program& p = programs()[0];  // varnel1
  std::string why;
  if (!startdesktop(testkit::WindowManager::none, &why)) GTEST_SKIP() << why;
  if (!keyboardlayout({"us"}, &why)) GTEST_SKIP() << why;
  ASSERT_TRUE(start(p, workfolder(p, "layout")));
  ASSERT_TRUE(focuson(p.title));
  ASSERT_TRUE(loadsample(p));

  // The Polish layout, loaded now.
  ASSERT_TRUE(keyboardlayout({"pl"}, &why)) << why;
  save(p, [&] { return x.typepolish("łódź.txt"); });
  EXPECT_TRUE(saved("łódź.txt")) << "AltGr did not type the Polish letters of a layout loaded after the start";

  // Two layouts, the second switched on and off as a layout switcher does.
  ASSERT_TRUE(keyboardlayout({"-layout", "us,pl"}, &why)) << why;
  save(p, [&] { return x.typepolishkeys("żółw.txt"); }, 1);
  EXPECT_TRUE(saved("żółw.txt")) << "the Polish group switched on did not type its letters";
  save(p, [&] { return x.typepolishkeys("ćma.txt"); }, 0);
  EXPECT_TRUE(saved("ma.txt")) << "in the US group the right Alt key is Alt: it types nothing with c";

  endbyclosebox(p);
}

}  // namespace
}  // namespace tsd::desktop
