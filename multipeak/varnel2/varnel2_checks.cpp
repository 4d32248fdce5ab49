#include "multipeak/varnel2/varnel2_checks.h"

#include <string>

#include "multipeak/varnel2/varnel2_state.h"
#include "text/cp1250.h"

namespace tsd::varnel2 {

namespace {

// The first line of a box about peak k.
std::string peakline(int k) { return "Pik nr " + std::to_string(k) + "\r\n"; }

}  // namespace

void peaksfill(const StartValues& v, DialogControls& controls) {
  StartValues shown = v;
  for (int k = 0; k < kMaxPeaks; ++k) {
    controls.putcheck(kPeakBoxes[k], v.peakon[k]);
    fillfields(peakfields(shown, k), controls);
  }
}

CheckMessages peaksread(StartValues& typed, DialogControls& controls) {
  CheckMessages boxes;
  for (int k = 0; k < kMaxPeaks; ++k) {
    typed.peakon[k] = controls.check(kPeakBoxes[k]);
    // The fields of a peak switched off are not read.
    if (typed.peakon[k] == 1) readfields(peakfields(typed, k), controls, peakline(k + 1), boxes);
  }
  return boxes;
}

void takepeaks(StartValues& start, const StartValues& typed, bool valid) {
  if (valid) {
    start = typed;
    return;
  }
  for (int k = 0; k < kMaxPeaks; ++k) start.peakon[k] = typed.peakon[k];
}

void fitrangerule(const FitRange& v, double t0, CheckMessages& boxes) {
  checkoutputrange(v.tfmin, v.tfmax, t0, boxes);
}

void displayrule(const DisplayRange& v, double t0, CheckMessages& boxes) {
  checkoutputrange(v.tdmin, v.tdmax, t0, boxes);
  checkpointcount("Nout", v.Nout, kMaxOutputGrid, boxes);
}

// A peak switched on that took part in no fit holds 0, 0, 0 after
// "Przepisanie parametrów", and the parameter file may hold any start value:
// the model divides by Tm and tau0 by Ea, so such a fit would give no
// numbers. A Jm not above 0 gives a box around 0 that holds the peak at 0 (or
// none at all): the peak would take no part in the fit, and its zero rows of
// the curvature matrix would leave every standard error undefined, the other
// peaks' too. A fit range that holds no measured point would make the sum of
// squares 0 for every parameter set, and the fit would report its start
// values as fitted ones; one that holds fewer points than the fit has
// parameters (three a peak) leaves the curvature matrix singular, and every
// standard error would be undefined.
CheckMessages fitchecks(const State& s, int n1, int n2) {
  CheckMessages m;
  const StartValues& v = s.start;
  int parameters = 0;
  for (int k = 1; k <= kMaxPeaks; ++k) {
    if (v.peakon[k - 1] != 1) continue;
    parameters += 3;
    const struct {
      const char* name;
      double value;
    } values[3] = {{"Ea", v.Ea[k - 1]}, {"Tm", v.Tm[k - 1]}, {"Jm", v.Jm[k - 1]}};
    for (const auto& value : values) {
      if (value.value > 0.0) continue;
      m.push_back(peakline(k) + notpositivetext(value.name));
    }
  }
  if (n1 > n2) {
    m.push_back(cp("Brak punktów pomiarowych w zakresie aproksymacji"));
  } else if (n2 - n1 + 1 < parameters) {
    m.push_back(cp("Liczba punktów aproksymacji (") + std::to_string(n2 - n1 + 1) +
                cp(") < od liczby parametrów (") + std::to_string(parameters) + ")");
  }
  return m;
}

}  // namespace tsd::varnel2
