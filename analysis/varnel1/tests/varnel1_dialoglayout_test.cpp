// varnel1's four kept dialogs as the user sees them: every control with
// its id and text, the fields filled from the state, and a screenshot of
// each (kept in the run's folder, to be looked at).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/varnel1/tests/varnel1_dialogs_run.h"
#include "analysis/varnel1/tests/varnel1_run.h"
#include "resources/varnel1/varnel1_ids.h"

namespace tsd::varnel1::testing {
namespace {

// The class is the window class name. id is the control id, with -1 for the static label. text is
// what the control must show.
struct Control {
  const char* cls;
  int id;
  const char* text;
};

// command is the menu id that opens the dialog, and title is the caption used to find its line in
// the run log.
struct Dialog {
  int command;
  const char* title;
  std::vector<Control> controls;
};

// There are three series group boxes and OK (id 1). Then, for each series and each limit, come a
// kelvin and a 1000/T mode button and the two edit fields: 4 + 3·4·4 = 52 controls. The edits hold
// the sample limits, 215 and 310 K, with their inverses 1000/215 ≈ 4.65116 and 1000/310 ≈ 3.22581.
std::vector<Control> rangecontrols() {
  std::vector<Control> c = {{"BUTTON", V1_RANGE1_GROUP, "Seria nr 1"}, {"BUTTON", V1_RANGE2_GROUP, "Seria nr 2"},
                            {"BUTTON", V1_RANGE3_GROUP, "Seria nr 3"}, {"BUTTON", 1, "OK"}};
  struct Row {
    int kbutton, ibutton, kfield, ifield;
  };
  const Row rows[3][4] = {
      {{V1_RANGE1_TMIN_K, V1_RANGE1_TMIN_INV, V1_RANGE1_TMIN, V1_RANGE1_INVTMIN},
       {V1_RANGE1_TMAX_K, V1_RANGE1_TMAX_INV, V1_RANGE1_TMAX, V1_RANGE1_INVTMAX},
       {V1_RANGE1_TINI_K, V1_RANGE1_TINI_INV, V1_RANGE1_TINI, V1_RANGE1_INVTINI},
       {V1_RANGE1_TLIM_K, V1_RANGE1_TLIM_INV, V1_RANGE1_TLIM, V1_RANGE1_INVTLIM}},
      {{V1_RANGE2_TMIN_K, V1_RANGE2_TMIN_INV, V1_RANGE2_TMIN, V1_RANGE2_INVTMIN},
       {V1_RANGE2_TMAX_K, V1_RANGE2_TMAX_INV, V1_RANGE2_TMAX, V1_RANGE2_INVTMAX},
       {V1_RANGE2_TINI_K, V1_RANGE2_TINI_INV, V1_RANGE2_TINI, V1_RANGE2_INVTINI},
       {V1_RANGE2_TLIM_K, V1_RANGE2_TLIM_INV, V1_RANGE2_TLIM, V1_RANGE2_INVTLIM}},
      {{V1_RANGE3_TMIN_K, V1_RANGE3_TMIN_INV, V1_RANGE3_TMIN, V1_RANGE3_INVTMIN},
       {V1_RANGE3_TMAX_K, V1_RANGE3_TMAX_INV, V1_RANGE3_TMAX, V1_RANGE3_INVTMAX},
       {V1_RANGE3_TINI_K, V1_RANGE3_TINI_INV, V1_RANGE3_TINI, V1_RANGE3_INVTINI},
       {V1_RANGE3_TLIM_K, V1_RANGE3_TLIM_INV, V1_RANGE3_TLIM, V1_RANGE3_INVTLIM}},
  };
  static const char* names[4] = {"Tmin", "Tmax", "Tini", "Tlim"};
  static const char* inverses[4] = {"1000/Tmin", "1000/Tmax", "1000/Tini", "1000/Tlim"};
  // Same order as names: Tmin and Tini show the sample's low limit, Tmax and Tlim its high one.
  static const char* kelvin[4] = {"215.000", "310.000", "215.000", "310.000"};
  static const char* inverse[4] = {"4.65116", "3.22581", "4.65116", "3.22581"};
  for (int s = 0; s < 3; ++s) {
    for (int k = 0; k < 4; ++k) {
      c.push_back({"BUTTON", rows[s][k].kbutton, names[k]});
      c.push_back({"BUTTON", rows[s][k].ibutton, inverses[k]});
      c.push_back({"EDIT", rows[s][k].kfield, kelvin[k]});
      c.push_back({"EDIT", rows[s][k].ifield, inverse[k]});
    }
  }
  return c;
}

// There are the same three group boxes and OK, then, for each series, three integration buttons
// and three P0 buttons: 4 + 3·3·2 = 22 controls.
std::vector<Control> methodcontrols() {
  std::vector<Control> c = {{"BUTTON", V1_METHOD1_GROUP, "Seria nr 1"}, {"BUTTON", V1_METHOD2_GROUP, "Seria nr 2"},
                            {"BUTTON", V1_METHOD3_GROUP, "Seria nr 3"}, {"BUTTON", 1, "OK"}};
  const int integration[3][3] = {{V1_METHOD1_INT1, V1_METHOD1_INT2, V1_METHOD1_INT3},
                                 {V1_METHOD2_INT1, V1_METHOD2_INT2, V1_METHOD2_INT3},
                                 {V1_METHOD3_INT1, V1_METHOD3_INT2, V1_METHOD3_INT3}};
  const int p0[3][3] = {{V1_METHOD1_P0_1, V1_METHOD1_P0_2, V1_METHOD1_P0_3},
                        {V1_METHOD2_P0_1, V1_METHOD2_P0_2, V1_METHOD2_P0_3},
                        {V1_METHOD3_P0_1, V1_METHOD3_P0_2, V1_METHOD3_P0_3}};
  static const char* inames[3] = {"Trapezów 1", "Trapezów 2", "Parabol"};
  static const char* pnames[3] = {"Aproksymacja J", "Aproksymacja P", "Pocz. wartość P"};
  for (int s = 0; s < 3; ++s) {
    for (int m = 0; m < 3; ++m) {
      c.push_back({"BUTTON", integration[s][m], inames[m]});
      c.push_back({"BUTTON", p0[s][m], pnames[m]});
    }
  }
  return c;
}

// All four dialogs are opened in one program run after the sample is loaded. Each one is closed
// with Escape instead of OK, so the checked texts come from the state, not from anything typed.
TEST(Varnel1DialogLayout, EveryControlIsShownFilledFromTheState) {
  const std::vector<Dialog> dialogs = {
      {V1_CM_RANGES, "Zakres aproksymacji", rangecontrols()},
      {V1_CM_METHODS, "Metody numeryczne", methodcontrols()},
      {V1_CM_OUTPUT_RANGE, "Zakres obliczeń",
       {{"BUTTON", V1_OUTPUT_GROUP, "Zakres obliczeń"}, {"BUTTON", V1_OUTPUT_TMIN_K, "Tmin"},
        {"BUTTON", V1_OUTPUT_TMIN_INV, "1000/Tmin"}, {"BUTTON", V1_OUTPUT_TMAX_K, "Tmax"},
        {"BUTTON", V1_OUTPUT_TMAX_INV, "1000/Tmax"}, {"EDIT", V1_OUTPUT_TMIN, "215.000"},
        {"EDIT", V1_OUTPUT_INVTMIN, "4.65116"}, {"EDIT", V1_OUTPUT_TMAX, "310.000"},
        {"EDIT", V1_OUTPUT_INVTMAX, "3.22581"}, {"BUTTON", V1_OUTPUT_COUNT_GROUP, "Liczba pkt. wyjśc."},
        {"STATIC", -1, "Nout"}, {"EDIT", V1_OUTPUT_NOUT, "201"}, {"BUTTON", 1, "OK"}}},
      {V1_CM_SERIES, "Numery serii",
       {{"BUTTON", V1_SERIES_PLOT_GROUP, "Numery serii na wykresach"}, {"BUTTON", V1_SERIES_PLOT1, "1"},
        {"BUTTON", V1_SERIES_PLOT2, "2"}, {"BUTTON", V1_SERIES_PLOT3, "3"},
        {"BUTTON", V1_SERIES_TABLE_GROUP, "Numer serii w tabelach"}, {"BUTTON", V1_SERIES_TABLE1, "1"},
        {"BUTTON", V1_SERIES_TABLE2, "2"}, {"BUTTON", V1_SERIES_TABLE3, "3"}, {"BUTTON", 1, "OK"}}},
  };
  // The screenshots are written into the run's folder, named by the dialog's menu command number,
  // so they stay there after the test.
  const std::string dir = varnel1folder();
  std::string script = loadsample(dir);
  for (const Dialog& d : dialogs) {
    script += "menu " + std::to_string(d.command) + "\nscreenshot \"" + dir + "/dialog" +
              std::to_string(d.command) + ".png\"\nkey Escape\n";
  }
  // Ends the program through its menu so that the run exits. The exit code and the absence of
  // error boxes are checked before any dialog is examined.
  script += "menu V1_CM_END\n";
  testkit::ProgramRun run = runin("varnel1", dir, script);
  EXPECT_EQ(run.exitcode, 0) << run.log;
  EXPECT_TRUE(errorboxes(run.log).empty()) << run.log;
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.title);
    // Looks up the dialog's line in the log by its title. If it is missing, no control of that
    // dialog can be checked, so the test stops.
    const std::string line = dialogline(run.log, d.title, 1);
    ASSERT_FALSE(line.empty()) << run.log;
    for (const Control& c : d.controls) {
      SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.id));
      EXPECT_EQ(controltext(line, c.cls, c.id), c.text) << line;
    }
    // Prints each screenshot path so a person can open the image. Nothing in the test compares the
    // image itself.
    std::printf("screenshot: %s/dialog%d.png\n", dir.c_str(), d.command);
  }
}

}  // namespace
}  // namespace tsd::varnel1::testing
