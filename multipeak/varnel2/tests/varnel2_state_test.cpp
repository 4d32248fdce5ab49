// varnel2's program state without a window: the parameter vector of the
// enabled peaks, the box, the fit index range, the grid and curves, and the
// reading of a measured data file.
#include "multipeak/varnel2/varnel2_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/funcs.h"
#include "analysis/var.h"
#include "multipeak/funcsubr2.h"
#include "tools/testkit/temp_folder.h"

namespace tsd::varnel2 {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<State> twopeaks(int on1, int on2, int on3, int on4) {
  // Peak k (0-based) gets Jm (k + 1)·1e-12, Tm 250 + 10k and Ea 0.6 + 0.1k. Every start value is
  // therefore different and can be traced into the vector.
  auto s = std::make_unique<State>();
  const int on[4] = {on1, on2, on3, on4};
  for (int k = 0; k < 4; ++k) {
    s->start.peakon[k] = on[k];
    s->start.Jm[k] = (k + 1) * 1e-12;
    s->start.Tm[k] = 250.0 + 10.0 * k;
    s->start.Ea[k] = 0.6 + 0.1 * k;
  }
  s->fitsettings.QJm = 2.0;
  s->fitsettings.QTm = 1.1;
  s->fitsettings.QEa = 1.5;
  return s;
}

TEST(Varnel2Vector, GroupsTheEnabledPeaksByKind) {
  auto s = twopeaks(0, 1, 0, 1);  // peaks 2 and 4
  // buildvector fills the globals numbers and fitvector as well as the state. Later tests see
  // whatever the last call left there.
  buildvector(*s);
  EXPECT_EQ(s->npeaks, 2);
  EXPECT_EQ(numbers.nparam, 6);
  EXPECT_EQ(s->peakidx[0], 2);
  EXPECT_EQ(s->peakidx[1], 4);
  // The vector groups values by kind, three parameters per peak: first all Jm, then all Tm, then
  // all Ea. For peaks 2 and 4 that is Jm 2e-12 and 4e-12, Tm 260 and 280, Ea 0.7 and 0.9.
  const double want[6] = {2e-12, 4e-12, 260.0, 280.0, 0.7, 0.9};
  const double Q[6] = {2.0, 2.0, 1.1, 1.1, 1.5, 1.5};
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE("parameter " + std::to_string(p + 1));
    EXPECT_DOUBLE_EQ(fitvector.a[p], want[p]);
    // The box for each parameter is [a/Q, a·Q], using the Q of its kind. For example, Tm 260 with
    // QTm 1.1 gives 236.36..286.
    EXPECT_DOUBLE_EQ(fitvector.bounds.lower[p], want[p] / Q[p]);
    EXPECT_DOUBLE_EQ(fitvector.bounds.upper[p], want[p] * Q[p]);
  }
  // Flags 1..4 are the peak switches. Flag 5, for the sum curve, is 1 here because two peaks are
  // enabled.
  const int flags[5] = {0, 1, 0, 1, 1};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(s->plotflags[k], flags[k]) << "flag " << k + 1;
}

TEST(Varnel2Vector, OnlyOneEnablesAndOnePeakHasNoSumCurve) {
  // Only a switch of exactly 1 enables a peak, so peak 2 alone counts. The switches 2 and -1 add
  // no parameters, and flag 5 stays 0 with a single peak.
  auto s = twopeaks(2, 1, 0, -1);
  buildvector(*s);
  EXPECT_EQ(s->npeaks, 1);
  EXPECT_EQ(numbers.nparam, 3);
  EXPECT_EQ(s->plotflags[0], 2);  // drawn only when 1
  EXPECT_EQ(s->plotflags[4], 0);

  auto none = twopeaks(0, 0, 0, 0);
  buildvector(*none);
  EXPECT_EQ(none->npeaks, 0);
  EXPECT_EQ(numbers.nparam, 0);
}

TEST(Varnel2Vector, ReboundCentresTheBoxOnTheCurrentVector) {
  auto s = twopeaks(1, 0, 0, 0);
  buildvector(*s);
  // With peak 1 alone the vector is Jm, Tm, Ea, so index 1 is Tm.
  fitvector.a[1] = 300.0;  // as after a copy of fitted values into the vector
  s->fitsettings.QTm = 1.2;
  // rebound recomputes the box from the current vector and the current Q factors. It does not go
  // back to the start values, so Tm 300 with QTm 1.2 gives 250..360, and a[0] keeps its value.
  rebound(*s);
  EXPECT_DOUBLE_EQ(fitvector.bounds.lower[1], 300.0 / 1.2);
  EXPECT_DOUBLE_EQ(fitvector.bounds.upper[1], 300.0 * 1.2);
  EXPECT_DOUBLE_EQ(fitvector.a[0], 1e-12);
}

TEST(Varnel2Range, FitIndicesCoverThePointsWithinTheRange) {
  State s;
  s.Nin = 10;
  // The points are 1-based in n1 and n2: T = 200 + i is point i + 1.
  for (int i = 0; i < 10; ++i) arrays.T[i] = 200.0 + i;  // 200 .. 209
  struct Case {
    double tfmin, tfmax;
    int n1, n2;
  };
  // A point just outside the range still counts: 201.005 takes in 201 (n1 = 2), and 204.995 takes
  // in 205 (n2 = 6). 201.995..205.005 takes 202 to 205 only. A range between two points leaves n1
  // = n2 + 1, and a range wider than the data is clipped to 1..10.
  const Case cases[] = {
      {200.0, 209.0, 1, 10}, {202.0, 205.0, 3, 6},  {201.995, 205.005, 3, 6},
      {201.005, 204.995, 2, 6}, {205.3, 205.6, 7, 6}, {150.0, 300.0, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tfmin) + " .. " + std::to_string(c.tfmax));
    s.fitrange.tfmin = c.tfmin;
    s.fitrange.tfmax = c.tfmax;
    fitindexrange(s);
    EXPECT_EQ(numbers.n1, c.n1);
    EXPECT_EQ(numbers.n2, c.n2);
  }
}

TEST(Varnel2Curves, GridAndStartCurvesOfTheEnabledPeaks) {
  auto s = twopeaks(1, 0, 1, 0);
  // T0 and b are set in the globals before the curves are computed.
  var.T0 = 200.0;
  var.b = 0.1;
  s->display.tdmin = 220.0;
  s->display.tdmax = 320.0;
  s->display.Nout = 5;
  // Five grid points from 220 to 320 are spaced (320 − 220) / 4 = 25 apart.
  buildgrid(*s);
  s->curves.col[2][0] = 7.0;  // a disabled peak's column keeps what it held
  buildvector(*s);
  // The start curves are computed from the start values of the enabled peaks.
  startcurves(*s);
  const double grid[5] = {220.0, 245.0, 270.0, 295.0, 320.0};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const double T = grid[i];
    EXPECT_DOUBLE_EQ(s->curves.col[0][i], T);
    const double p1 = funcsubr2::fun2(T, 1e-12, 250.0, 0.6);
    const double p3 = funcsubr2::fun2(T, 3e-12, 270.0, 0.8);
    // A peak column must equal fun2 of that peak's start values exactly. Only the sum is compared
    // with a tolerance.
    EXPECT_EQ(s->curves.col[1][i], p1);
    EXPECT_EQ(s->curves.col[3][i], p3);
    EXPECT_DOUBLE_EQ(s->curves.col[5][i], p1 + p3);
  }
  // startcurves writes only the columns of enabled peaks and the sum, so column 2 keeps the 7.0
  // put there.
  EXPECT_EQ(s->curves.col[2][0], 7.0);
}

class Varnel2Load : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    // Returns the full path, which loaddata is then given.
    return (dir_ / name).string();
  }
  testkit::TempFolder folder_;
  // dir_ refers to folder_'s path. It depends on folder_ being declared, and so built, first.
  const fs::path& dir_ = folder_.path();
};

TEST_F(Varnel2Load, GoodFileResetsRangesGridAndCurves) {
  auto s = twopeaks(1, 1, 0, 0);
  s->display.Nout = 3;
  s->fitted = 1;
  buildvector(*s);
  // The first line holds the point count, b, T0 and the area. Each row after it holds T and a
  // current.
  const std::string f = write("a.dat", "4 0.1 200.0 0.5\n220 1e-12\n230 2e-12\n240 3e-12\n250 1e-12\n");
  ASSERT_EQ(loaddata(*s, f), DataFileStatus::ok);
  EXPECT_EQ(s->Nin, 4);
  EXPECT_DOUBLE_EQ(s->area, 0.5);
  EXPECT_DOUBLE_EQ(var.T0, 200.0);
  // Current density is the current over the area: 2e-12 / 0.5 = 4e-12.
  EXPECT_DOUBLE_EQ(arrays.J[1], 4e-12);  // current over area
  EXPECT_EQ(numbers.n1, 1);
  EXPECT_EQ(numbers.n2, 4);
  // A load resets the display range and the fit range to the first and last T, 220..250. The
  // three-point grid then becomes 220, 235, 250.
  EXPECT_EQ(s->display.tdmin, 220.0);
  EXPECT_EQ(s->fitrange.tfmax, 250.0);
  EXPECT_EQ(s->curves.col[0][1], 235.0);
  EXPECT_EQ(s->loaded, 1);
  // A new load clears the fitted mark and rebuilds the start curves, which is why the sum is no
  // longer zero.
  EXPECT_EQ(s->fitted, 0);
  EXPECT_GT(s->curves.col[5][1], 0.0);
}

TEST_F(Varnel2Load, RefusedFileChangesNothing) {
  auto s = twopeaks(1, 0, 0, 0);
  s->display.Nout = 3;
  buildvector(*s);
  ASSERT_EQ(loaddata(*s, write("a.dat", "3 0.1 200.0 1.0\n220 1e-12\n230 2e-12\n240 3e-12\n")),
            DataFileStatus::ok);
  // Each refused file would change T0, b, the point count and the temperatures. The assertions
  // after the call show that none of these changes.
  const std::string cases[] = {
      "3 0.5 150.0 1.0\n300 1e-12\n310 2e-12\n320 x\n",  // last row malformed
      "900 0.5 150.0 1.0\n300 1e-12\n",                // more points than the arrays hold
      "3 0.5 150.0 0.0\n300 1e-12\n310 2e-12\n320 3e-12\n",  // no area
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(loaddata(*s, write("b.dat", text)), DataFileStatus::read_failed);
    EXPECT_EQ(s->Nin, 3);
    EXPECT_EQ(arrays.T[0], 220.0);
    EXPECT_EQ(var.T0, 200.0);
    EXPECT_EQ(var.b, 0.1);
    EXPECT_EQ(s->display.tdmax, 240.0);
  }
  // A file that cannot be opened gets its own status and also leaves the loaded data in place.
  EXPECT_EQ(loaddata(*s, (dir_ / "none.dat").string()), DataFileStatus::cannot_open);
  EXPECT_EQ(s->Nin, 3);
}

}  // namespace
}  // namespace tsd::varnel2
