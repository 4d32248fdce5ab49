#include "peakcurve/peakcurve.h"

#include <algorithm>
#include <cmath>

#include "analysis/funcs.h"
#include "analysis/var.h"

namespace tsd::peakcurve {

namespace {

// The model's temperatures: T0 and every grid temperature above 0 K, the
// grid's ends being Tmin and Tmax. Below that dem1 has no value (and
// writes its diagnostic line), so nothing is computed.
bool temperaturesabovezero(double tmin, double tmax) { return var.T0 > 0.0 && tmin > 0.0 && tmax > 0.0; }

}  // namespace

bool derivetau0p0(PeakState& s) {
  const double b = var.b;
  if (s.Ea == 0.0 || s.Tm == 0.0 || b == 0.0) return false;
  if (!temperaturesabovezero(s.Tm, s.Tm)) return false;
  const double k = kBoltzmannDerivation;
  const double tau0 = k * s.Tm * s.Tm * std::exp(-s.Ea / (k * s.Tm)) / (b * s.Ea);
  const double P0 = tau0 * s.Jm / fun(s.Tm, tau0, s.Ea);
  if (!std::isfinite(tau0) || !std::isfinite(P0)) return false;
  s.tau0 = tau0;
  s.P0 = P0;
  return true;
}

bool peakcurves(PeakState& s) {
  const int n = s.Nout;
  if (n < 2 || n > kMaxGrid) return false;
  if (!temperaturesabovezero(s.Tmin, s.Tmax)) return false;
  // Computed aside, so that a curve refused leaves the one held.
  double Ta[kMaxGrid], Ja[kMaxGrid], Pa[kMaxGrid];
  const double step = (s.Tmax - s.Tmin) / (n - 1);
  for (int i = 1; i <= n; ++i) {
    const double T = s.Tmin + (i - 1) * step;  // a product, not a running sum
    Ta[i - 1] = T;
    Ja[i - 1] = fun1(T, s.P0, s.tau0, s.Ea);
    Pa[i - 1] = funp1(T, s.P0, s.tau0, s.Ea);
    if (!std::isfinite(T) || !std::isfinite(Ja[i - 1]) || !std::isfinite(Pa[i - 1])) return false;
  }
  std::copy(Ta, Ta + n, s.Ta);
  std::copy(Ja, Ja + n, s.Ja);
  std::copy(Pa, Pa + n, s.Pa);
  s.Jamax = s.Ja[0];
  s.Pamax = s.Pa[0];
  for (int i = 1; i < n; ++i) {
    if (s.Ja[i] > s.Jamax) s.Jamax = s.Ja[i];
    if (s.Pa[i] > s.Pamax) s.Pamax = s.Pa[i];
  }
  return true;
}

}  // namespace tsd::peakcurve
