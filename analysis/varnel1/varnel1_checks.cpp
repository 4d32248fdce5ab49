#include "analysis/varnel1/varnel1_checks.h"

#include "analysis/conversions.h"
#include "resources/varnel1/varnel1_ids.h"
#include "text/letters.h"

namespace tsd::varnel1 {

namespace {

constexpr std::size_t kValueWidth = V1_LIMIT_LENGTH;  // characters of a limit field
constexpr std::size_t kCountWidth = V1_NOUT_LENGTH;   // characters of the point-count field
constexpr int kMaxOutputPoints = 800;

constexpr const char* kLimitNames[kLimitCount] = {"Tmin", "Tmax", "Tini", "Tlim"};

// The controls of dialog 104 per series and limit: the radio buttons of the
// value in K and as 1000/T, the field in K and the field as 1000/T.
struct LimitControls {
  int buttons[2];
  int kfield, ifield;
};

constexpr LimitControls kRangeControls[kRangeSeries][kLimitCount] = {
    {{.buttons = {V1_RANGE1_TMIN_K, V1_RANGE1_TMIN_INV}, .kfield = V1_RANGE1_TMIN, .ifield = V1_RANGE1_INVTMIN},
     {.buttons = {V1_RANGE1_TMAX_K, V1_RANGE1_TMAX_INV}, .kfield = V1_RANGE1_TMAX, .ifield = V1_RANGE1_INVTMAX},
     {.buttons = {V1_RANGE1_TINI_K, V1_RANGE1_TINI_INV}, .kfield = V1_RANGE1_TINI, .ifield = V1_RANGE1_INVTINI},
     {.buttons = {V1_RANGE1_TLIM_K, V1_RANGE1_TLIM_INV}, .kfield = V1_RANGE1_TLIM, .ifield = V1_RANGE1_INVTLIM}},
    {{.buttons = {V1_RANGE2_TMIN_K, V1_RANGE2_TMIN_INV}, .kfield = V1_RANGE2_TMIN, .ifield = V1_RANGE2_INVTMIN},
     {.buttons = {V1_RANGE2_TMAX_K, V1_RANGE2_TMAX_INV}, .kfield = V1_RANGE2_TMAX, .ifield = V1_RANGE2_INVTMAX},
     {.buttons = {V1_RANGE2_TINI_K, V1_RANGE2_TINI_INV}, .kfield = V1_RANGE2_TINI, .ifield = V1_RANGE2_INVTINI},
     {.buttons = {V1_RANGE2_TLIM_K, V1_RANGE2_TLIM_INV}, .kfield = V1_RANGE2_TLIM, .ifield = V1_RANGE2_INVTLIM}},
    {{.buttons = {V1_RANGE3_TMIN_K, V1_RANGE3_TMIN_INV}, .kfield = V1_RANGE3_TMIN, .ifield = V1_RANGE3_INVTMIN},
     {.buttons = {V1_RANGE3_TMAX_K, V1_RANGE3_TMAX_INV}, .kfield = V1_RANGE3_TMAX, .ifield = V1_RANGE3_INVTMAX},
     {.buttons = {V1_RANGE3_TINI_K, V1_RANGE3_TINI_INV}, .kfield = V1_RANGE3_TINI, .ifield = V1_RANGE3_INVTINI},
     {.buttons = {V1_RANGE3_TLIM_K, V1_RANGE3_TLIM_INV}, .kfield = V1_RANGE3_TLIM, .ifield = V1_RANGE3_INVTLIM}},
};

constexpr LimitControls kOutputTmin = {
    .buttons = {V1_OUTPUT_TMIN_K, V1_OUTPUT_TMIN_INV}, .kfield = V1_OUTPUT_TMIN, .ifield = V1_OUTPUT_INVTMIN};
constexpr LimitControls kOutputTmax = {
    .buttons = {V1_OUTPUT_TMAX_K, V1_OUTPUT_TMAX_INV}, .kfield = V1_OUTPUT_TMAX, .ifield = V1_OUTPUT_INVTMAX};

// The buttons of dialog 107 per series: integration methods 1..3 and P0
// methods 1..3.
constexpr int kIntMethodButtons[kRangeSeries][3] = {
    {V1_METHOD1_INT1, V1_METHOD1_INT2, V1_METHOD1_INT3},
    {V1_METHOD2_INT1, V1_METHOD2_INT2, V1_METHOD2_INT3},
    {V1_METHOD3_INT1, V1_METHOD3_INT2, V1_METHOD3_INT3},
};
constexpr int kP0MethodButtons[kRangeSeries][3] = {
    {V1_METHOD1_P0_1, V1_METHOD1_P0_2, V1_METHOD1_P0_3},
    {V1_METHOD2_P0_1, V1_METHOD2_P0_2, V1_METHOD2_P0_3},
    {V1_METHOD3_P0_1, V1_METHOD3_P0_2, V1_METHOD3_P0_3},
};

// The controls of dialog 106: the check boxes of the series drawn and the
// radio buttons of the series tabulated.
constexpr int kPlotBoxes[kRangeSeries] = {V1_SERIES_PLOT1, V1_SERIES_PLOT2, V1_SERIES_PLOT3};
constexpr int kTableButtons[kRangeSeries] = {V1_SERIES_TABLE1, V1_SERIES_TABLE2, V1_SERIES_TABLE3};

LimitField limitfield(const LimitControls& c, std::string_view name, int& mode, double& t, double& x) {
  return {.mode = {.buttons = c.buttons, .value = &mode}, .kfield = c.kfield, .ifield = c.ifield, .name = name,
          .t = &t, .x = &x};
}

int& modeof(Settings& settings, int s, int limit) {
  switch (limit) {
    case kTmin: return settings.tminmode[s];
    case kTmax: return settings.tmaxmode[s];
    case kTini: return settings.tinimode[s];
    default: return settings.tlimmode[s];
  }
}

std::string seriesprefix(int s) { return "Seria nr " + std::to_string(s) + "\r\n"; }

// The number typed into a field; false (value untouched) when none can be
// read.
bool readnumber(std::string_view text, double& value) {
  int status = 0;
  stringtoreal(text, value, status);
  return status == 0;
}

// A temperature typed as 1000/T. A typed 0 has no temperature: it is
// refused like an unreadable field rather than taken as an infinite one.
bool readinverse(std::string_view text, double& x) {
  double typed = 0.0;
  if (!readnumber(text, typed) || typed == 0.0) return false;
  x = typed;
  return true;
}

// A field the program filled with a run of asterisks (its value does not
// fit the field: 1000/T of a temperature below 100 K in "(F7.5)") and the
// user left as it was.
bool untouchedoverflow(std::string_view typed, const std::string& filled) {
  const std::string_view f = text::stripped(filled);
  return !f.empty() && f.find_first_not_of('*') == std::string_view::npos && text::stripped(typed) == f;
}

// The limits of the output range: Tmin with its 1000/T (the high end of
// graph 3's x axis), Tmax with its 1000/T (the low end).
std::vector<LimitField> outputfields(Settings& settings, OutputValues& v) {
  return {limitfield(kOutputTmin, "Tmin", settings.calctminmode, v.tmin, v.xhigh),
          limitfield(kOutputTmax, "Tmax", settings.calctmaxmode, v.tmax, v.xlow)};
}

NumberField countfield(OutputValues& v) {
  return {.id = V1_OUTPUT_NOUT, .name = "Nwyj", .format = "(I3)", .length = V1_NOUT_LENGTH, .integer = &v.count};
}

}  // namespace

std::string kelvintext(double t) { return realfield(t, "(F7.3)", kValueWidth); }

std::string inversetext(double x) { return realfield(x, "(F7.5)", kValueWidth); }

std::string counttext(int n) { return integerfield(n, "(I3)", kCountWidth); }

void filllimits(std::span<const LimitField> limits, DialogControls& controls) {
  for (const LimitField& f : limits) {
    fillchoices({&f.mode, 1}, controls);
    controls.puttext(f.kfield, kelvintext(*f.t));
    controls.puttext(f.ifield, inversetext(*f.x));
  }
}

void readmodes(std::span<const LimitField> limits, DialogControls& controls) {
  for (const LimitField& f : limits) readchoices({&f.mode, 1}, controls);
}

void readlimits(std::span<const LimitField> limits, DialogControls& controls, std::string_view prefix,
                CheckMessages& boxes) {
  for (const LimitField& f : limits) {
    double& t = *f.t;
    double& x = *f.x;
    if (*f.mode.value == 1) {
      const std::string typed = controls.text(f.kfield);
      if (untouchedoverflow(typed, kelvintext(t))) continue;
      if (readnumber(typed, t)) {
        x = 1000.0 / t;
      } else {
        boxes.push_back(std::string(prefix) + readfailedtext(f.name));
      }
    } else if (*f.mode.value == 2) {
      const std::string typed = controls.text(f.ifield);
      if (untouchedoverflow(typed, inversetext(x))) continue;
      if (readinverse(typed, x)) {
        t = 1000.0 / x;
      } else {
        boxes.push_back(std::string(prefix) + readfailedtext("1000/" + std::string(f.name)));
      }
    }
  }
}

RangeValues rangelimits(const AnalysisState& a) {
  RangeValues v{};
  for (int s = 0; s < kRangeSeries; ++s) v[s] = {a.tmin[s], a.tmax[s], a.tini[s], a.tlim[s]};
  return v;
}

void setrangelimits(AnalysisState& a, const RangeValues& v) {
  for (int s = 0; s < kRangeSeries; ++s) {
    a.tmin[s] = v[s][kTmin];
    a.tmax[s] = v[s][kTmax];
    a.tini[s] = v[s][kTini];
    a.tlim[s] = v[s][kTlim];
  }
}

std::vector<LimitField> rangefields(Settings& settings, RangeValues& values, RangeValues& inverses, int s) {
  std::vector<LimitField> f;
  for (int k = 0; k < kLimitCount; ++k) {
    inverses[s][k] = 1000.0 / values[s][k];
    f.push_back(limitfield(kRangeControls[s][k], kLimitNames[k], modeof(settings, s, k), values[s][k], inverses[s][k]));
  }
  return f;
}

void rangefill(const Settings& settings, const RangeValues& values, DialogControls& controls) {
  Settings modes = settings;
  RangeValues shown = values, inverses{};
  for (int s = 0; s < kRangeSeries; ++s) filllimits(rangefields(modes, shown, inverses, s), controls);
}

CheckMessages rangeread(Settings& settings, RangeValues& values, DialogControls& controls) {
  RangeValues inverses{};
  // The modes are taken whatever becomes of the values.
  for (int s = 0; s < kRangeSeries; ++s) readmodes(rangefields(settings, values, inverses, s), controls);
  CheckMessages boxes;
  for (int s = 0; s < kRangeSeries; ++s) {
    readlimits(rangefields(settings, values, inverses, s), controls, seriesprefix(s + 1), boxes);
  }
  // The checks run on whatever values stand, also after a refused field:
  // first every limit above 0 K (the model has no temperature at or below
  // it), then their order.
  for (int s = 0; s < kRangeSeries; ++s) {
    const std::array<double, kLimitCount>& v = values[s];
    const std::string prefix = seriesprefix(s + 1);
    for (int k = 0; k < kLimitCount; ++k) {
      if (!(v[k] > 0.0)) boxes.push_back(prefix + notpositivetext(kLimitNames[k]));
    }
    if (v[kTmin] >= v[kTmax]) boxes.push_back(prefix + comparedtext("Tmin", ">=", "Tmax"));
    if (v[kTmin] >= v[kTlim]) boxes.push_back(prefix + comparedtext("Tmin", ">=", "Tlim"));
    if (v[kTini] >= v[kTlim]) boxes.push_back(prefix + comparedtext("Tini", ">=", "Tlim"));
    if (v[kTmax] <= v[kTini]) boxes.push_back(prefix + comparedtext("Tmax", "<=", "Tini"));
  }
  return boxes;
}

OutputValues outputvalues(const AnalysisState& a) {
  return {.tmin = a.calctmin, .xhigh = a.xhi3, .tmax = a.calctmax, .xlow = a.xlo3, .count = a.nwyj};
}

void setoutputvalues(AnalysisState& a, const OutputValues& v) {
  a.calctmin = v.tmin;
  a.calctmax = v.tmax;
  a.xhi3 = v.xhigh;
  a.xlo3 = v.xlow;
  a.nwyj = v.count;
}

void outputfill(const Settings& settings, const OutputValues& values, DialogControls& controls) {
  Settings modes = settings;
  OutputValues shown = values;
  filllimits(outputfields(modes, shown), controls);
  const NumberField count[] = {countfield(shown)};
  fillfields(count, controls);
}

CheckMessages outputread(Settings& settings, OutputValues& values, double t0, DialogControls& controls) {
  const std::vector<LimitField> limits = outputfields(settings, values);
  readmodes(limits, controls);
  CheckMessages boxes;
  readlimits(limits, controls, "", boxes);
  const NumberField count[] = {countfield(values)};
  readfields(count, controls, "", boxes);
  checkoutputrange(values.tmin, values.tmax, t0, boxes);
  checkpointcount("Nwyj", values.count, kMaxOutputPoints, boxes);
  return boxes;
}

std::vector<ChoiceField> methodfields(AnalysisState& a) {
  std::vector<ChoiceField> f;
  for (int s = 0; s < kRangeSeries; ++s) {
    f.push_back({.buttons = kIntMethodButtons[s], .value = &a.intmethod[s]});
    f.push_back({.buttons = kP0MethodButtons[s], .value = &a.p0method[s]});
  }
  return f;
}

void seriesfill(const Settings& settings, DialogControls& controls) {
  for (int s = 0; s < kRangeSeries; ++s) controls.putcheck(kPlotBoxes[s], settings.plotseries[s]);
  int tabseries = settings.tabseries;
  const ChoiceField table[] = {{.buttons = kTableButtons, .value = &tabseries}};
  fillchoices(table, controls);
}

void seriesread(Settings& settings, DialogControls& controls) {
  for (int s = 0; s < kRangeSeries; ++s) settings.plotseries[s] = controls.check(kPlotBoxes[s]);
  const ChoiceField table[] = {{.buttons = kTableButtons, .value = &settings.tabseries}};
  readchoices(table, controls);
}

}  // namespace tsd::varnel1
