/*
 * Draws the curve programs' two plots and repaints the window. `redraw` clears the graphics and
 * calls `drawplot` for the plot kept in the state, adding the measured points only while the data
 * flag is 1. `drawplot` calls the plot routine once for the model curve and, with data, a second
 * time for the measured points with the same x and y ranges, so both share one frame.
 */
#include "peakcurve/mokrin/mokrin_graph.h"

#include <algorithm>
#include <span>

#include "shell/frame.h"
#include "shell/winplots.h"
#include "peakcurve/mokrin/winplot.h"

namespace tsd::mokrin {

namespace {
constexpr int kMeasuredColour = 223;
constexpr int kRangeGiven = 1;  // range modes: from the arguments
constexpr double kMarkerSize = 0.002;
constexpr double kLabelPosition = 0.2;
constexpr const char* kXTitle = "      T   ";
constexpr const char* kNoLabel = "          ";
constexpr const char* kXFormat = "(F14.1)";
constexpr const char* kYFormat = "(1P,E14.2)";
}  // namespace

void drawplot(const State& s, int plot, bool withdata) {
  const peakcurve::PeakState& p = s.peak;
  // Any plot number other than kPlotPolarisation gives the current-density plot, so the model's Ja
  // goes with the measured J, and Pa with Pd.
  const bool current = plot != kPlotPolarisation;
  const double* model = current ? p.Ja : p.Pa;
  const double* measured = current ? s.data.J : s.Pd;
  double xmin = p.Tmin, xmax = p.Tmax, ymin = 0.0;
  double ymax = current ? p.Jamax : p.Pamax;
  // The y range widens to the measured maximum only when datamax is nonzero; with data but datamax
  // 0 the model's maximum alone sets it.
  if (withdata && s.datamax) ymax = std::max(ymax, current ? s.Jdmax : s.Pdmax);
  const char* ytitle = withdata ? (current ? "     Ja,Jd" : "     Pa,Pd")
                                : (current ? "        Ja" : "        Pa");
  const int grid = s.gridflag;
  // Bounds the point count by the array size: an Nout of 900 is drawn as kMaxGrid points, and a
  // negative one as none.
  const int nout = std::clamp(p.Nout, 0, peakcurve::kMaxGrid);
  peakcurve::winplot(std::span<const double>(p.Ta, nout), std::span<const double>(model, nout),
                     xmin, xmax, ymin, ymax, nout, kXTitle, ytitle, kNoLabel, kMarkerSize,
                     kLabelPosition, kXFormat, kYFormat, variantinfo(s.variant).modelcolour,
                     kPlotLine, kRangeGiven, kRangeGiven, 1, grid);
  // Without data the plot is the model curve alone, drawn with the frame argument 1; the measured
  // call passes 0 over the same ranges.
  if (!withdata) return;
  const int nin = std::clamp(s.data.N, 0, kMaxMeasuredPoints);
  peakcurve::winplot(std::span<const double>(s.data.T, nin),
                     std::span<const double>(measured, nin), xmin, xmax, ymin, ymax, nin, kXTitle,
                     ytitle, kNoLabel, kMarkerSize, kLabelPosition, kXFormat, kYFormat,
                     kMeasuredColour, kPlotCircles, kRangeGiven, kRangeGiven, 0, grid);
}

void redraw(const State& s) {
  cleargraphics();
  drawplot(s, s.currentplot, s.dataflag == 1);
}

}  // namespace tsd::mokrin
