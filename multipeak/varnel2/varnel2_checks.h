// varnel2's settings dialogs without their windows, and the checks of a fit
// request. Each dialog edits one record of the state: the record, the table
// of its fields (from which filling, reading, the boxes of unreadable
// fields and the fields' limits follow) and the dialog's own checks of what
// was read. Boxes are "Błąd" texts in code page 1250, in the order they are
// shown; none means the values are taken.
//
// Index: the peaks (V2_DLG_PEAKS); the fit range (V2_DLG_FIT_RANGE); the
// display range (V2_DLG_DISPLAY_RANGE); the minimiser's settings
// (V2_DLG_FIT_SETTINGS); the fit request.
#pragma once

#include <vector>

#include "multipeak/fitcompute.h"
#include "multipeak/records.h"
#include "resources/varnel2/varnel2_ids.h"
#include "shell/checks.h"
#include "shell/fields.h"

namespace tsd::varnel2 {

struct State;

inline constexpr int kMaxOutputGrid = CurveArray::rows;

// ---- The peaks: which take part in the fit, and their start values ----

// Peak k = 1..4 is entry k-1. A peak takes part when its peakon is 1; the
// start values of the others are kept, shown and saved all the same.
struct StartValues {
  int peakon[kMaxPeaks] = {};
  double Ea[kMaxPeaks] = {};  // [eV]
  double Tm[kMaxPeaks] = {};  // [K]
  double Jm[kMaxPeaks] = {};  // [A/cm2]
};

inline constexpr int kPeakBoxes[kMaxPeaks] = {V2_PEAK1_ON, V2_PEAK2_ON, V2_PEAK3_ON, V2_PEAK4_ON};

// The start-value fields of peak k (0-based).
inline std::vector<NumberField> peakfields(StartValues& v, int k) {
  static constexpr int kEa[kMaxPeaks] = {V2_PEAK1_EA, V2_PEAK2_EA, V2_PEAK3_EA, V2_PEAK4_EA};
  static constexpr int kTm[kMaxPeaks] = {V2_PEAK1_TM, V2_PEAK2_TM, V2_PEAK3_TM, V2_PEAK4_TM};
  static constexpr int kJm[kMaxPeaks] = {V2_PEAK1_JM, V2_PEAK2_JM, V2_PEAK3_JM, V2_PEAK4_JM};
  return {
      {.id = kEa[k], .name = "Ea", .format = "(F8.6)", .length = V2_EA_LENGTH, .real = &v.Ea[k]},
      {.id = kTm[k], .name = "Tm", .format = "(F8.4)", .length = V2_TM_LENGTH, .real = &v.Tm[k]},
      {.id = kJm[k], .name = "Jm", .format = "(1P,E12.6)", .length = V2_JM_LENGTH, .real = &v.Jm[k]},
  };
}

// Every peak's check box and start values.
void peaksfill(const StartValues& v, DialogControls& controls);
// Every check box read into typed.peakon; the start values of each peak
// switched on read into `typed`, each unreadable one with "Pik nr <k>" and
// a line break before its box.
CheckMessages peaksread(StartValues& typed, DialogControls& controls);
// What the dialog takes: the check boxes whatever the checks found, the
// start values only when no box was shown.
void takepeaks(StartValues& start, const StartValues& typed, bool valid);

// ---- The fit range ----

struct FitRange {
  double tfmin = 0.0, tfmax = 0.0;  // [K]
};

inline std::vector<NumberField> fitrangefields(FitRange& v) {
  return {
      {.id = V2_FIT_TMIN, .name = "Tmin", .format = "(F7.3)", .length = V2_RANGE_LENGTH, .real = &v.tfmin},
      {.id = V2_FIT_TMAX, .name = "Tmax", .format = "(F7.3)", .length = V2_RANGE_LENGTH, .real = &v.tfmax},
  };
}

// The range against the start temperature t0 of the data.
void fitrangerule(const FitRange& v, double t0, CheckMessages& boxes);

// ---- The display range and the output grid ----

struct DisplayRange {
  double tdmin = 0.0, tdmax = 0.0;  // first and last grid point [K]
  int Nout = 0;                     // grid points, 2..kMaxOutputGrid
};

inline std::vector<NumberField> displayfields(DisplayRange& v) {
  return {
      {.id = V2_DISPLAY_TMIN, .name = "Tmin", .format = "(F7.3)", .length = V2_RANGE_LENGTH, .real = &v.tdmin},
      {.id = V2_DISPLAY_TMAX, .name = "Tmax", .format = "(F7.3)", .length = V2_RANGE_LENGTH, .real = &v.tdmax},
      {.id = V2_DISPLAY_NOUT, .name = "Nout", .format = "(I3)", .length = V2_NOUT_LENGTH, .integer = &v.Nout},
  };
}

// The range against t0, then Nout against 2..kMaxOutputGrid.
void displayrule(const DisplayRange& v, double t0, CheckMessages& boxes);

// ---- The minimiser's settings ----

struct FitSettings {
  double QEa = 0.0, QTm = 0.0, QJm = 0.0;  // bound factors, above 1
  double Del = 0.0;                        // initial relative step, below 1
  int Ldiv = 0;                            // step refinements, at least 1
};

inline std::vector<NumberField> fitsettingsfields(FitSettings& v) {
  constexpr FieldLimit kFactor = {.refused = Refused::atmost, .bound = 1.0, .boundtext = "1.0"};
  return {
      {.id = V2_QEA, .name = "QEa", .format = "(F6.2)", .length = V2_FACTOR_LENGTH, .real = &v.QEa, .limit = kFactor},
      {.id = V2_QTM, .name = "QTm", .format = "(F6.2)", .length = V2_FACTOR_LENGTH, .real = &v.QTm, .limit = kFactor},
      {.id = V2_QJM, .name = "QJm", .format = "(F6.2)", .length = V2_FACTOR_LENGTH, .real = &v.QJm, .limit = kFactor},
      {.id = V2_DEL, .name = "Del", .format = "(F6.4)", .length = V2_FACTOR_LENGTH, .real = &v.Del,
       .limit = {.refused = Refused::atleast, .bound = 1.0, .boundtext = "1.0"}},
      {.id = V2_LDIV, .name = "Ldiv", .format = "(I1)", .length = V2_LDIV_LENGTH, .integer = &v.Ldiv,
       .limit = {.refused = Refused::below, .bound = 1.0, .boundtext = "1"}},
  };
}

// ---- The fit request ----

// The start values of the enabled peaks that the model cannot be computed
// with (not above 0), in peak order, then a fit range n1..n2 of the
// measured points that holds none, or fewer than the fit's parameters.
CheckMessages fitchecks(const State& s, int n1, int n2);

}  // namespace tsd::varnel2
