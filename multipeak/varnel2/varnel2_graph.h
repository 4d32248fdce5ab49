// varnel2's graph: the measured curve as circles (the fit range solid) and
// the curves of the start values or of the last fit, with the grid when it
// is switched on.
#pragma once

#include "multipeak/varnel2/varnel2_state.h"

namespace tsd::varnel2 {

// The graph with winplotn: the measured points and the curves of the start
// values (fitted = 0) or of the last fit (fitted = 1).
void plotgraph(const State& s);

// Once data are loaded: the whole window as the graphics area, cleared, and
// plotgraph. The window layer erases a damaged part to the white class
// background; drawn over that, the white frame, ticks and labels would
// vanish, so the whole graph is drawn after every change, exposure and
// resize. Before the first data file nothing is drawn.
void replot(const State& s);

}  // namespace tsd::varnel2
