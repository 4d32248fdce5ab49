// The dialog checks every program shares: the boxes each failed check calls
// for, in order, with the exact texts the user sees.
#include "shell/checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame.h"
#include "text/cp1250.h"
#include "tools/testkit/textlines.h"

namespace tsd {
namespace {

using testkit::utf8texts;

// Both checks add to the same CheckMessages, so the boxes come in call order: the output range
// first, then the point count. The case 350, 300, 400, 1 fails all three checks, giving one box
// each.
TEST(ShellChecks, OutputRangeAndPointCountGiveOneBoxPerFailedCheckInOrder) {
  struct Case {
    double tmin, tmax, t0;
    int count;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {250, 300, 200, 100, {}},
      {300, 300, 200, 2, {"Wartość Tmin >= od wartości Tmax"}},
      {200, 300, 200, 800, {"Wartość Tmin <= od wartości T0"}},
      {350, 300, 400, 1,
       {"Wartość Tmin >= od wartości Tmax", "Wartość Tmin <= od wartości T0", "Wartość Nout < od 2"}},
      {250, 300, 200, 801, {"Wartość Nout > od 800"}},
  };
  for (const Case& c : cases) {
    CheckMessages m;
    checkoutputrange(c.tmin, c.tmax, c.t0, m);
    // The upper limit 800 is allowed and 801 is not. A count of 2 passes and 1 fails, so the lower
    // limit in the box text is 2.
    checkpointcount("Nout", c.count, 800, m);
    EXPECT_EQ(utf8texts(m), c.boxes) << c.tmin << " " << c.tmax << " " << c.count;
  }
  // readfailedtext gives CP1250 bytes, so they are converted before being compared with the UTF-8
  // literal.
  EXPECT_EQ(text::utf8_from_cp1250(readfailedtext("1000/Tmin")), "Błąd odczytu wartości 1000/Tmin");
}

TEST(ShellFrame, TheGridSwitchTurnsOnlyZeroAndOne) {
  // Only 0 and 1 swap; any other value, such as 2 or -1, comes back unchanged.
  for (const auto& [before, after] : {std::pair{0, 1}, {1, 0}, {2, 2}, {-1, -1}}) {
    int flag = before;
    switchgrid(flag);
    EXPECT_EQ(flag, after) << before;
  }
}

}  // namespace
}  // namespace tsd
