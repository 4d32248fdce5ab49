#include "peakcurve/mokrin/mokrin_checks.h"

#include "analysis/var.h"
#include "resources/mokrin/mokrin_ids.h"
#include "text/cp1250.h"

namespace tsd::mokrin {

namespace {

// The model has no finite curve for a value not above 0: its relaxation
// time tau0*exp(Ea/kT) and the heating rate b must be above 0, the heating
// starts above 0 K, and mokrin2 derives tau0 from Ea, Tm and b.
constexpr FieldLimit kAboveZero = {.refused = Refused::atmost, .bound = 0.0, .boundtext = "0", .readonly = true};

// The values the dialog shows: those in force.
PendingInput shownvalues(const State& s) {
  const peakcurve::PeakState& p = s.peak;
  return {.b = var.b, .T0 = var.T0, .Ea = p.Ea, .Tm = p.Tm, .Jm = p.Jm, .tau0 = p.tau0, .P0 = p.P0,
          .Tmin = p.Tmin, .Tmax = p.Tmax, .Nout = p.Nout};
}

}  // namespace

std::vector<NumberField> parameterfields(Variant v, PendingInput& n) {
  const bool derived = variantinfo(v).derived;
  std::vector<NumberField> f = {
      {.id = MK_B, .name = "b", .format = "(1P,E11.4)", .length = MK_REAL_LENGTH, .real = &n.b, .limit = kAboveZero},
      {.id = MK_T0, .name = "T0", .format = "(F8.3)", .length = MK_REAL_LENGTH, .real = &n.T0, .limit = kAboveZero},
      {.id = MK_EA, .name = "Ea", .format = "(F9.6)", .length = MK_REAL_LENGTH, .real = &n.Ea, .limit = kAboveZero},
  };
  if (derived) {
    f.push_back({.id = MK_TM, .name = "Tm", .format = "(F8.3)", .length = MK_REAL_LENGTH, .real = &n.Tm,
                 .limit = kAboveZero});
    f.push_back({.id = MK_JM, .name = "Jm", .format = "(1P,E11.4)", .length = MK_REAL_LENGTH, .real = &n.Jm});
  }
  f.push_back({.id = MK_TAU0, .name = "tau0", .format = "(1P,E11.4)", .length = MK_REAL_LENGTH, .real = &n.tau0,
               .shownonly = derived, .limit = kAboveZero});
  f.push_back({.id = MK_P0, .name = "P0", .format = "(1P,E11.4)", .length = MK_REAL_LENGTH, .real = &n.P0,
               .shownonly = derived});
  f.push_back({.id = MK_TMIN, .name = "Tmin", .format = "(F8.3)", .length = MK_REAL_LENGTH, .real = &n.Tmin});
  f.push_back({.id = MK_TMAX, .name = "Tmax", .format = "(F8.3)", .length = MK_REAL_LENGTH, .real = &n.Tmax});
  f.push_back({.id = MK_NOUT, .name = "Nout", .format = "(I4)", .length = MK_NOUT_LENGTH, .integer = &n.Nout});
  return f;
}

void dialogfill(const State& s, DialogControls& controls) {
  PendingInput shown = shownvalues(s);
  fillfields(parameterfields(s.variant, shown), controls);
}

void dialogfillbt0(const State& s, DialogControls& controls) {
  PendingInput shown = shownvalues(s);
  std::vector<NumberField> bt0;
  for (const NumberField& f : parameterfields(s.variant, shown)) {
    if (f.id == MK_B || f.id == MK_T0) bt0.push_back(f);
  }
  fillfields(bt0, controls);
}

CheckMessages dialogread(State& s, DialogControls& controls) {
  const PendingInput& n = s.pending;
  return readsettings(parameterfields(s.variant, s.pending), controls, [&n](CheckMessages& boxes) {
    // The output range: Tmin >= Tmax as every program checks it, but a Tmin
    // equal to T0 (the one in force, not the one typed) is taken, so the
    // lower limit is a check of this program's.
    if (n.Tmin >= n.Tmax) boxes.push_back(comparedtext("Tmin", ">=", "Tmax"));
    if (n.Tmin < var.T0) boxes.push_back(comparedtext("Tmin", "<", "T0"));
    checkpointcount("Nout", n.Nout, peakcurve::kMaxGrid, boxes);
  });
}

std::string curvenotfinitetext() { return cp("Wartości krzywej piku nie są liczbami skończonymi"); }

bool dialogcommit(State& s) {
  const PendingInput& n = s.pending;
  peakcurve::PeakState p = s.peak;
  const VarRecord before = var;
  var.b = n.b;
  var.T0 = n.T0;
  p.Ea = n.Ea;
  bool ok = true;
  if (variantinfo(s.variant).derived) {
    p.Tm = n.Tm;
    p.Jm = n.Jm;
    ok = peakcurve::derivetau0p0(p);
  } else {
    p.tau0 = n.tau0;
    p.P0 = n.P0;
  }
  p.Tmin = n.Tmin;
  p.Tmax = n.Tmax;
  p.Nout = n.Nout;
  if (ok) ok = peakcurve::peakcurves(p);
  if (!ok) {
    var = before;
    return false;
  }
  s.peak = p;
  datarange(s);
  return true;
}

}  // namespace tsd::mokrin
