// varnel1's dialogs of ranges (104), methods (107), output range (105) and
// series (106) without their windows: the tables of their controls, from
// which filling, reading, the boxes of what cannot be read and the checks
// follow. Boxes are "Błąd" texts in code page 1250, in the order they are
// shown; none means the values may be committed.
//
// Index: field texts; limits typed in K or as 1000/T; the range dialog;
// the output-range dialog; the method and series dialogs.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/varnel1/varnel1_state.h"
#include "shell/checks.h"
#include "shell/fields.h"

namespace tsd::varnel1 {

// The limits of a series in the order the range dialog reads them.
enum Limit { kTmin = 0, kTmax = 1, kTini = 2, kTlim = 3 };
inline constexpr int kLimitCount = 4;
inline constexpr int kRangeSeries = 3;

// ---- Field texts ----

// A temperature in K "(F7.3)", a value of 1000/T "(F7.5)", a point count
// "(I3)", each cut to the width of its field.
std::string kelvintext(double t);
std::string inversetext(double x);
std::string counttext(int n);

// ---- Limits typed in K or as 1000/T ----

// One limit of a range dialog: the radio pair of its input mode (1 the
// value in K, 2 as 1000/T; another mode reads neither field), its field in
// K and its field as 1000/T, the name its boxes give it, and where its
// value lives, in K and as 1000/T.
struct LimitField {
  ChoiceField mode;
  int kfield = 0;
  int ifield = 0;
  std::string_view name;  // "Tmin"; "1000/Tmin" for the field as 1000/T
  double* t = nullptr;
  double* x = nullptr;
};

// Each limit's mode selected, its value in K and its 1000/T written.
void filllimits(std::span<const LimitField> limits, DialogControls& controls);
// Each limit's mode read (taken at once, wherever the mode lives).
void readmodes(std::span<const LimitField> limits, DialogControls& controls);
// Each limit's value read from the field its mode names: in K, which sets
// 1000/T too, or as 1000/T (0 has no temperature and is refused), which sets
// the value in K. A field that holds no number keeps both and gets its box
// after `prefix`. A field the program filled with a run of asterisks (a
// value too wide for it) and the user left as it was stands for the value
// it was filled from, which is kept.
void readlimits(std::span<const LimitField> limits, DialogControls& controls, std::string_view prefix,
                CheckMessages& boxes);

// ---- Dialog 104 "Zakres aproksymacji": the limits of the three series ----

using RangeValues = std::array<std::array<double, kLimitCount>, kRangeSeries>;  // [series][limit], K

// The limits in force, [series][limit].
RangeValues rangelimits(const AnalysisState& a);
void setrangelimits(AnalysisState& a, const RangeValues& values);

// The limits of series s (0-based) in the order Tmin, Tmax, Tini, Tlim,
// their modes in `settings`, their values in values[s] and, as 1000/T, in
// inverses[s].
std::vector<LimitField> rangefields(Settings& settings, RangeValues& values, RangeValues& inverses, int s);

void rangefill(const Settings& settings, const RangeValues& values, DialogControls& controls);
// Every mode read into `settings` (taken whatever becomes of the values),
// then every series' limits into `values`, which hold the limits in force;
// then per series every limit above 0 K (the model has no temperature at or
// below it) and their order ("Seria nr <s>" CR LF before each text).
CheckMessages rangeread(Settings& settings, RangeValues& values, DialogControls& controls);

// ---- Dialog 105 "Zakres obliczeń": the output range and grid ----

struct OutputValues {
  double tmin = 0.0;   // K
  double xhigh = 0.0;  // 1000/tmin
  double tmax = 0.0;   // K
  double xlow = 0.0;   // 1000/tmax
  int count = 0;       // output points
};

OutputValues outputvalues(const AnalysisState& a);
void setoutputvalues(AnalysisState& a, const OutputValues& v);

void outputfill(const Settings& settings, const OutputValues& values, DialogControls& controls);
// The two modes read into `settings` (taken at once), then Tmin, Tmax and
// the point count into `values`, which hold the values in force; then the
// range against t0, the start temperature of the loaded data, and the
// count against 2..800.
CheckMessages outputread(Settings& settings, OutputValues& values, double t0, DialogControls& controls);

// ---- Dialogs 107 "Metody numeryczne" and 106 "Numery serii" ----

// Per series the integration method and the P0 method, each 1..3.
std::vector<ChoiceField> methodfields(AnalysisState& a);
// Per series its check box "shown on the graphs", then the series of the
// tables.
void seriesfill(const Settings& settings, DialogControls& controls);
void seriesread(Settings& settings, DialogControls& controls);

}  // namespace tsd::varnel1
