/*
 * Builds the fit's parameter vector and box, the output grid, the curves and the fit index range
 * from State and the global fit records. buildvector lays out slots 0..m-1 with Jm, then m..2m-1
 * with Tm, then 2m..3m-1 with Ea, and rebound and factor_of rely on that layout. loaddata runs the
 * other steps in order: the grid first, then the start curves that read it, then the fitted
 * curves.
 */
#include "multipeak/varnel2/varnel2_state.h"

#include "analysis/funcs.h"
#include "analysis/var.h"
#include "multipeak/funcsubr2.h"

namespace tsd::varnel2 {

namespace {

// Q factor of parameter p (0-based) of a vector for m peaks.
double factor_of(const State& s, int p, int m) {
  // With m = 2, p 0-1 take QJm, p 2-3 take QTm and p 4-5 take QEa.
  if (p < m) return s.fitsettings.QJm;
  if (p < 2 * m) return s.fitsettings.QTm;
  return s.fitsettings.QEa;
}

void boxaround(const State& s, int m) {
  for (int p = 0; p < 3 * m; ++p) {
    const double Q = factor_of(s, p, m);
    // Example: a = 2 and Q = 1.5 give the box [1.333, 3].
    fitvector.bounds.lower[p] = fitvector.a[p] / Q;
    fitvector.bounds.upper[p] = fitvector.a[p] * Q;
  }
}

int grid_points(const State& s) {
  // Clamps Nout to 0..kMaxOutputGrid, so the loops never run past the curve columns.
  if (s.display.Nout < 0) return 0;
  return s.display.Nout > kMaxOutputGrid ? kMaxOutputGrid : s.display.Nout;
}

}  // namespace

void buildvector(State& s) {
  int m = 0;
  for (int k = 0; k < kMaxPeaks; ++k)
    if (s.start.peakon[k] == 1) ++m;
  s.npeaks = m;
  numbers.nparam = 3 * m;
  int j = 0;
  for (int k = 0; k < kMaxPeaks; ++k) {
    if (s.start.peakon[k] != 1) continue;
    // Maps vector slot j back to peak number k + 1, because disabled peaks leave gaps.
    s.peakidx[j] = k + 1;
    fitvector.a[j] = s.start.Jm[k];
    fitvector.a[m + j] = s.start.Tm[k];
    fitvector.a[2 * m + j] = s.start.Ea[k];
    ++j;
  }
  boxaround(s, m);
  for (int k = 0; k < kMaxPeaks; ++k) s.plotflags[k] = s.start.peakon[k];
  // Entry 4 is the sum curve, which is drawn only from two peaks on.
  s.plotflags[4] = m >= 2 ? 1 : 0;
}

// Assumes nparam is still 3 times the peak count that buildvector set.
void rebound(const State& s) { boxaround(s, numbers.nparam / 3); }

void buildgrid(State& s) {
  const int n = grid_points(s);
  double* tout = s.curves.col[0];
  for (int i = 1; i <= n; ++i)
    tout[i - 1] = s.display.tdmin + (i - 1) * (s.display.tdmax - s.display.tdmin) / (s.display.Nout - 1);
}

void startcurves(State& s) {
  const int n = grid_points(s);
  const double* tout = s.curves.col[0];
  for (int k = 1; k <= kMaxPeaks; ++k) {
    const StartValues& v = s.start;
    // A disabled peak keeps whatever its column held before.
    if (v.peakon[k - 1] != 1) continue;
    double* c = s.curves.col[k];
    for (int i = 0; i < n; ++i) c[i] = funcsubr2::fun2(tout[i], v.Jm[k - 1], v.Tm[k - 1], v.Ea[k - 1]);
  }
  double* sum = s.curves.col[5];
  for (int i = 0; i < n; ++i) sum[i] = funca(tout[i], fitvector.a, numbers.nparam);
}

void fitindexrange(const State& s) {
  const int nin = s.Nin > ArraysRecord::capacity ? ArraysRecord::capacity : s.Nin;
  numbers.n1 = 1;
  for (int i = 1; i <= nin; ++i)
    if (arrays.T[i - 1] < s.fitrange.tfmin - 0.01) numbers.n1 = i + 1;
  numbers.n2 = nin;
  for (int i = nin; i >= 1; --i)
    if (arrays.T[i - 1] > s.fitrange.tfmax + 0.01) numbers.n2 = i - 1;
}

DataFileStatus loaddata(State& s, std::string_view name) {
  MeasuredData data;
  const DataFileStatus st = readnewdatafile(name, data);
  if (st != DataFileStatus::ok) return st;
  s.Nin = data.N;
  s.area = data.S;
  var.T0 = data.T0;
  var.b = data.b;
  for (int i = 0; i < data.N; ++i) {
    arrays.T[i] = data.T[i];
    arrays.J[i] = data.J[i];
  }
  numbers.n1 = 1;
  numbers.n2 = s.Nin;
  s.display.tdmin = arrays.T[0];
  // The display range is taken from the first and last points as stored.
  s.display.tdmax = arrays.T[s.Nin - 1];
  buildgrid(s);
  s.fitrange.tfmin = s.display.tdmin;
  s.fitrange.tfmax = s.display.tdmax;
  s.dataname = std::string(name);
  s.loaded = 1;
  s.fitted = 0;
  startcurves(s);
  // The results of the last fit stay for the tables: their curves go onto
  // the new grid as well.
  fitcurves(s.display.Nout, s.fit, s.curves);
  return DataFileStatus::ok;
}

}  // namespace tsd::varnel2
