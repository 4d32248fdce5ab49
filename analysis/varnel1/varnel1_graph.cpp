/*
 * Draws one of varnel1's three graphs by filling two PlotBlocks, measured points and model curves,
 * from the analysis state and settings, and passing them to winplotm with axis labels, formats and
 * an x range. The per-series arrays are passed as one flat span with a leading length of kColumn.
 * This lets winplotm step from series to series; graph 1 instead shares one measured column.
 */
#include "analysis/varnel1/varnel1_graph.h"

#include <array>
#include <span>

#include "analysis/varnel1/winplotm.h"
#include "shell/frame.h"

namespace tsd::varnel1 {

namespace {

// The leading length: series s starts s * kPoints values into the flattened array.
constexpr int kColumn = AnalysisState::kPoints;  // column length of a per-series array
constexpr int kAll = AnalysisState::kSeries * AnalysisState::kPoints;

// Returns one span covering all kSeries * kPoints values, starting at series 0's first point.
std::span<const double> columns(const AnalysisState::SeriesPoints& a) {
  return std::span<const double>(a[0].data(), kAll);
}

}  // namespace

void plotgraph(int graph, const AnalysisState& a, const Settings& settings) {
  if (graph < 1 || graph > 3) return;
  // Graph 1 has only one measured column, so all three entries use the one measured colour.
  const std::array<int, 3> measuredcolour = {settings.measuredcolour, settings.measuredcolour,
                                             settings.measuredcolour};
  // A series without results has no model curve, and so no label either.
  std::array<int, AnalysisState::kSeries> modelshown{};
  for (int s = 0; s < AnalysisState::kSeries; ++s) {
    modelshown[s] = a.hasresults[s] == 1 ? settings.plotseries[s] : 0;
  }

  PlotBlock measured;
  measured.a = a.fitfirst;
  measured.b = a.fitlast;
  measured.p = a.datfirst;
  measured.c = a.datcount;
  measured.colour = settings.seriescolour;
  measured.kind = 1;
  measured.leading = kColumn;
  measured.m = AnalysisState::kSeries;
  measured.show = settings.plotseries;

  PlotBlock model;
  model.a = a.outfirst;
  model.b = a.outlast;
  model.p = a.out2first;
  model.c = a.out2last;
  model.colour = settings.seriescolour;
  model.kind = 2;
  model.leading = kColumn;
  model.m = AnalysisState::kSeries;
  model.show = modelshown;

  // Local copies of the x range are handed to winplotm, so the state's range values are not what
  // it receives.
  double xmin = 0.0;
  double xmax = 0.0;
  if (graph == 1) {
    // The measured current is one column shared by every series.
    measured.x = a.tdat;
    measured.y = a.jdat;
    // Leading 0 makes every series read the same jdat column.
    measured.leading = 0;
    measured.colour = measuredcolour;
    measured.show = settings.jmask;
    model.x = a.tout;
    model.y = columns(a.ja);
    xmin = a.calctmin;
    xmax = a.calctmax;
    winplotm(measured, model, xmin, xmax, "      T   ", "     Jd,Ja", settings.markersize,
             "(F10.1)", "(1P,E11.2)", 1, settings.gridflag);
  } else if (graph == 2) {
    measured.x = a.tdat;
    measured.y = columns(a.pd);
    model.x = a.tout;
    model.y = columns(a.pa);
    xmin = a.calctmin;
    xmax = a.calctmax;
    winplotm(measured, model, xmin, xmax, "      T   ", "     Pd,Pa", settings.markersize,
             "(F10.1)", "(1P,E11.2)", 1, settings.gridflag);
  } else {
    // Graph 3 plots against 1000/T and replaces the fit and data limits set above with the fit3
    // and integration ranges.
    measured.x = a.xdat;
    measured.y = columns(a.ltaud);
    measured.a = a.fit3first;
    measured.b = a.fit3last;
    measured.p = a.intfirst;
    measured.c = a.intcount;
    model.x = a.xout;
    model.y = columns(a.ltaua);
    // In 1000/T, xlo3 (1000/Tmax) is the left end and xhi3 (1000/Tmin) the right end.
    xmin = a.xlo3;
    xmax = a.xhi3;
    winplotm(measured, model, xmin, xmax, "    1000/T", "   log tau", settings.markersize,
             "(F10.2)", "(F10.2)", 2, settings.gridflag);
  }
}

void drawcurrent(const State& s) {
  cleargraphics();
  // curgraph is 0 at start-up, so until a graph is chosen only the clear happens.
  plotgraph(s.settings.curgraph, s.analysis, s.settings);
}

}  // namespace tsd::varnel1
