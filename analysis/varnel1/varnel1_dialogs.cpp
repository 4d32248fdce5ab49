/*
 * Runs varnel1's four settings dialogs: the limits of each series, the integration and P0 methods,
 * the output range, and which series are plotted and tabulated. Each dialog follows the same
 * order: select it, fill its controls from Settings and AnalysisState, show it modally, then read
 * every control back. The range and output dialogs pass the typed texts, together with the current
 * values, to the checks in varnel1_dialogchecks.h and show the returned texts in error boxes. They
 * write the new values into the state only when no text comes back, and only then recompute and
 * redraw. Every path hides the dialog before it returns.
 */
#include "analysis/varnel1/varnel1_dialogs.h"

#include <span>
#include <string>
#include <vector>

#include "shell/fields.h"
#include "analysis/var.h"
#include "analysis/varnel1/varnel1_dialogchecks.h"
#include "analysis/varnel1/varnel1_graphs.h"
#include "analysis/varnel1/varnel1_recompute.h"
#include "analysis/varnel1/varnel1_series.h"
#include "shell/boxes.h"
#include "resources/varnel1/varnel1_ids.h"
#include "toolkit/window/wdialog.h"

namespace tsd::varnel1 {

namespace {

// The controls of one limit: the button in K, the button as 1000/T, the
// field in K and the field as 1000/T.
struct LimitControls {
  int kbutton, ibutton, kfield, ifield;
};

// Indexed [series][limit] in the order of Limit, which is the same layout as TypedRanges and
// RangeValues, so one loop pairs each control with its typed and stored value.
constexpr LimitControls kRangeControls[kRangeSeries][kLimitCount] = {
    {{V1_RANGE1_TMIN_K, V1_RANGE1_TMIN_INV, V1_RANGE1_TMIN, V1_RANGE1_INVTMIN},
     {V1_RANGE1_TMAX_K, V1_RANGE1_TMAX_INV, V1_RANGE1_TMAX, V1_RANGE1_INVTMAX},
     {V1_RANGE1_TINI_K, V1_RANGE1_TINI_INV, V1_RANGE1_TINI, V1_RANGE1_INVTINI},
     {V1_RANGE1_TLIM_K, V1_RANGE1_TLIM_INV, V1_RANGE1_TLIM, V1_RANGE1_INVTLIM}},
    {{V1_RANGE2_TMIN_K, V1_RANGE2_TMIN_INV, V1_RANGE2_TMIN, V1_RANGE2_INVTMIN},
     {V1_RANGE2_TMAX_K, V1_RANGE2_TMAX_INV, V1_RANGE2_TMAX, V1_RANGE2_INVTMAX},
     {V1_RANGE2_TINI_K, V1_RANGE2_TINI_INV, V1_RANGE2_TINI, V1_RANGE2_INVTINI},
     {V1_RANGE2_TLIM_K, V1_RANGE2_TLIM_INV, V1_RANGE2_TLIM, V1_RANGE2_INVTLIM}},
    {{V1_RANGE3_TMIN_K, V1_RANGE3_TMIN_INV, V1_RANGE3_TMIN, V1_RANGE3_INVTMIN},
     {V1_RANGE3_TMAX_K, V1_RANGE3_TMAX_INV, V1_RANGE3_TMAX, V1_RANGE3_INVTMAX},
     {V1_RANGE3_TINI_K, V1_RANGE3_TINI_INV, V1_RANGE3_TINI, V1_RANGE3_INVTINI},
     {V1_RANGE3_TLIM_K, V1_RANGE3_TLIM_INV, V1_RANGE3_TLIM, V1_RANGE3_INVTLIM}},
};

// The output dialog uses the same four-control shape for Tmin and Tmax, so putlimit serves both
// dialogs.
constexpr LimitControls kOutputTmin = {V1_OUTPUT_TMIN_K, V1_OUTPUT_TMIN_INV, V1_OUTPUT_TMIN, V1_OUTPUT_INVTMIN};
constexpr LimitControls kOutputTmax = {V1_OUTPUT_TMAX_K, V1_OUTPUT_TMAX_INV, V1_OUTPUT_TMAX, V1_OUTPUT_INVTMAX};
constexpr int kOutputCount = V1_OUTPUT_NOUT;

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

// The plot boxes are check boxes, so any number of series can be on; the table buttons form one
// radio group, so one series is chosen.
constexpr int kPlotBoxes[kRangeSeries] = {V1_SERIES_PLOT1, V1_SERIES_PLOT2, V1_SERIES_PLOT3};
constexpr int kTableButtons[kRangeSeries] = {V1_SERIES_TABLE1, V1_SERIES_TABLE2, V1_SERIES_TABLE3};

// Returns a reference, so the caller can both read the mode it shows and store the mode read back.
// Any limit other than kTmin, kTmax or kTini falls to tlimmode.
int& modeof(Settings& settings, int s, int limit) {
  switch (limit) {
    case kTmin: return settings.tminmode[s];
    case kTmax: return settings.tmaxmode[s];
    case kTini: return settings.tinimode[s];
    default: return settings.tlimmode[s];
  }
}

// Same mapping as modeof, for the stored limit values in K.
double& limitof(AnalysisState& a, int s, int limit) {
  switch (limit) {
    case kTmin: return a.tmin[s];
    case kTmax: return a.tmax[s];
    case kTini: return a.tini[s];
    default: return a.tlim[s];
  }
}

// The button of a stored choice 1..n; another value selects none.
void putchoice(std::span<const int> buttons, int choice) {
  // The bounds test keeps the index inside the span: with three buttons, a choice of 2 selects
  // buttons[1], and 0 or 4 touches nothing.
  if (choice >= 1 && choice <= static_cast<int>(buttons.size())) wdialogputradiobutton(buttons[choice - 1]);
}

// A group is named by its first button. choice starts as kNoRadioSet and is returned as it stands
// unless the call writes another value into it.
int getchoice(int firstbutton) {
  int choice = kNoRadioSet;
  wdialoggetradiobutton(firstbutton, choice);
  return choice;
}

// One limit's buttons and fields from its mode and its value in K.
void putlimit(const LimitControls& c, int mode, double t, double x) {
  // Mode 1 selects the K button and mode 2 the 1000/T button. Both fields are filled whatever the
  // mode.
  const int pair[2] = {c.kbutton, c.ibutton};
  putchoice(pair, mode);
  wdialogputstring(c.kfield, kelvintext(t));
  wdialogputstring(c.ifield, inversetext(x));
}

}  // namespace

void rangedialog(State& st) {
  Settings& settings = st.settings;
  AnalysisState& a = st.analysis;
  wdialogselect(V1_DLG_RANGES);
  for (int s = 0; s < kRangeSeries; ++s) {
    for (int k = 0; k < kLimitCount; ++k) {
      const double t = limitof(a, s, k);
      // The 1000/T field is derived from the stored K value: 250 K shows 4.
      putlimit(kRangeControls[s][k], modeof(settings, s, k), t, 1000.0 / t);
    }
  }
  showmodal();

  // The modes are taken whatever becomes of the values.
  TypedRanges typed;
  // Each entry is preset to its current limit, so a field that is not read keeps its old value.
  RangeValues values{};
  for (int s = 0; s < kRangeSeries; ++s) {
    for (int k = 0; k < kLimitCount; ++k) {
      const LimitControls& c = kRangeControls[s][k];
      modeof(settings, s, k) = getchoice(c.kbutton);
      // The mode just stored in settings is also the mode the check uses to decide which field of
      // this limit to read.
      typed[s][k] = {modeof(settings, s, k), fieldtext(c.kfield), fieldtext(c.ifield)};
      values[s][k] = limitof(a, s, k);
    }
  }
  const CheckMessages refused = checkranges(typed, values);
  errorboxes(refused);
  // On any refused text, no limit changes and nothing is recomputed.
  if (!refused.empty()) {
    wdialoghide();
    return;
  }
  // All twelve limits are written only after every series has passed, so no series is left with
  // half-new limits.
  for (int s = 0; s < kRangeSeries; ++s) {
    for (int k = 0; k < kLimitCount; ++k) limitof(a, s, k) = values[s][k];
  }
  recomputeseries(st, SeriesWindow::FitLimits);
  wdialoghide();
}

void methoddialog(State& st) {
  AnalysisState& a = st.analysis;
  wdialogselect(V1_DLG_METHODS);
  for (int s = 0; s < kRangeSeries; ++s) {
    putchoice(kIntMethodButtons[s], a.intmethod[s]);
    putchoice(kP0MethodButtons[s], a.p0method[s]);
  }
  showmodal();
  for (int s = 0; s < kRangeSeries; ++s) {
    a.intmethod[s] = getchoice(kIntMethodButtons[s][0]);
    a.p0method[s] = getchoice(kP0MethodButtons[s][0]);
  }
  wdialoghide();
  // Nothing to check: every series is computed again with its methods.
  recomputeseries(st, SeriesWindow::FitLimits);
}

void outputdialog(State& st) {
  Settings& settings = st.settings;
  AnalysisState& a = st.analysis;
  wdialogselect(V1_DLG_OUTPUT_RANGE);
  // Tmin pairs with xhi3 and Tmax with xlo3, because a lower T gives a higher 1000/T: 200 K gives
  // 5 and 400 K gives 2.5.
  putlimit(kOutputTmin, settings.calctminmode, a.calctmin, a.xhi3);
  putlimit(kOutputTmax, settings.calctmaxmode, a.calctmax, a.xlo3);
  wdialogputstring(kOutputCount, counttext(a.nwyj));
  showmodal();

  settings.calctminmode = getchoice(kOutputTmin.kbutton);
  settings.calctmaxmode = getchoice(kOutputTmax.kbutton);
  TypedOutput typed;
  typed.tminmode = settings.calctminmode;
  typed.tmaxmode = settings.calctmaxmode;
  typed.tmin = fieldtext(kOutputTmin.kfield);
  typed.xhigh = fieldtext(kOutputTmin.ifield);
  typed.tmax = fieldtext(kOutputTmax.kfield);
  typed.xlow = fieldtext(kOutputTmax.ifield);
  typed.count = fieldtext(kOutputCount);
  // Brace order follows OutputValues: tmin, xhigh, tmax, xlow, count.
  OutputValues values{a.calctmin, a.xhi3, a.calctmax, a.xlo3, a.nwyj};
  // var.T0 is passed as the start temperature the output range is checked against.
  const CheckMessages refused = checkoutput(typed, var.T0, values);
  errorboxes(refused);
  if (!refused.empty()) {
    wdialoghide();
    return;
  }
  a.calctmin = values.tmin;
  a.calctmax = values.tmax;
  a.xhi3 = values.xhigh;
  a.xlo3 = values.xlow;
  a.nwyj = values.count;
  // Runs only after the new range and count are committed, so each of these calls works on the new
  // values.
  gridcompute(a);
  modelrefresh(a);
  redraw(st);
  wdialoghide();
}

void seriesdialog(State& st) {
  Settings& settings = st.settings;
  wdialogselect(V1_DLG_SERIES);
  for (int s = 0; s < kRangeSeries; ++s) wdialogputcheckbox(kPlotBoxes[s], settings.plotseries[s]);
  putchoice(kTableButtons, settings.tabseries);
  showmodal();
  for (int s = 0; s < kRangeSeries; ++s) wdialoggetcheckbox(kPlotBoxes[s], settings.plotseries[s]);
  settings.tabseries = getchoice(kTableButtons[0]);
  // Graph 1 draws the measured current through jmask, so the mask is rebuilt from the new choices
  // before the redraw.
  computejmask(settings);
  wdialoghide();
  redraw(st);
}

}  // namespace tsd::varnel1
