/*
 * Fills varnel2's result dialog and its three screen tables, taking every text from
 * varnel2_output. showresults walks each peak and then each of the ten fields of kResultFields, so
 * the ids and texts lists grow in step, peak by peak. Each text is a formatted value, or a blank
 * when the peak is switched off or the value is not finite. showtable builds the row text (and,
 * for table 3, the header) and hands it to the dialog, which is chosen by the peak count.
 */
#include "multipeak/varnel2/varnel2_results.h"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/conversions.h"
#include "analysis/var.h"
#include "multipeak/varnel2/varnel2_output.h"
#include "resources/varnel2/varnel2_ids.h"
#include "shell/boxes.h"
#include "toolkit/window/strings.h"

namespace tsd::varnel2 {

namespace {

// One field of the result dialog: the ids of peaks 1..4, its format and length.
struct ResultField {
  int ids[kMaxPeaks];
  const char* format;
  int length;
};

// The row order must match the rows array in resultvalue, because row q of this table is formatted
// with the value from row q there.
constexpr ResultField kResultFields[] = {
    {.ids = {V2_RESULT1_EA, V2_RESULT2_EA, V2_RESULT3_EA, V2_RESULT4_EA}, .format = "(F8.6)", .length = 8},
    {.ids = {V2_RESULT1_TM, V2_RESULT2_TM, V2_RESULT3_TM, V2_RESULT4_TM}, .format = "(F8.4)", .length = 8},
    {.ids = {V2_RESULT1_JM, V2_RESULT2_JM, V2_RESULT3_JM, V2_RESULT4_JM}, .format = "(1P,E12.6)", .length = 12},
    {.ids = {V2_RESULT1_TAU0, V2_RESULT2_TAU0, V2_RESULT3_TAU0, V2_RESULT4_TAU0}, .format = "(1P,E12.6)", .length = 12},
    {.ids = {V2_RESULT1_P0, V2_RESULT2_P0, V2_RESULT3_P0, V2_RESULT4_P0}, .format = "(1P,E12.6)", .length = 12},
    {.ids = {V2_RESULT1_SEA, V2_RESULT2_SEA, V2_RESULT3_SEA, V2_RESULT4_SEA}, .format = "(F8.6)", .length = 8},
    {.ids = {V2_RESULT1_STM, V2_RESULT2_STM, V2_RESULT3_STM, V2_RESULT4_STM}, .format = "(F8.4)", .length = 8},
    {.ids = {V2_RESULT1_SJM, V2_RESULT2_SJM, V2_RESULT3_SJM, V2_RESULT4_SJM}, .format = "(1P,E8.2)", .length = 8},
    {.ids = {V2_RESULT1_STAU0, V2_RESULT2_STAU0, V2_RESULT3_STAU0, V2_RESULT4_STAU0},
     .format = "(1P,E8.2)",
     .length = 8},
    {.ids = {V2_RESULT1_SP0, V2_RESULT2_SP0, V2_RESULT3_SP0, V2_RESULT4_SP0}, .format = "(1P,E8.2)", .length = 8},
};

// Value q (the row of kResultFields) of peak k.
double resultvalue(const FitResults& r, int q, int k) {
  // The ten arrays in kResultFields order, so that q picks the quantity and k - 1 picks the peak.
  const double* rows[10] = {r.Eafit, r.Tmfit, r.Jmfit, r.tau0, r.P0,
                            r.sEa,   r.sTm,   r.sJm,   r.stau0, r.sP0};
  return rows[q][k - 1];
}

}  // namespace

void showresults(const State& s) {
  // Ten quantities of each peak, then Chi.
  std::vector<int> ids;
  std::vector<std::string> texts;
  for (int k = 1; k <= kMaxPeaks; ++k) {
    int q = 0;
    for (const ResultField& f : kResultFields) {
      ids.push_back(f.ids[k - 1]);
      // A standard error that is not a number (the curvature matrix could
      // not be inverted) leaves its field blank, as a peak not fitted does.
      const double v = resultvalue(s.fit, q, k);
      // The peak is shown only when its start value peakon is exactly 1. For example, an Ea of
      // 0.512345 under "(F8.6)" fills all 8 characters as 0.512345.
      texts.push_back(s.start.peakon[k - 1] == 1 && std::isfinite(v) ? realfield(v, f.format, f.length)
                                                              : blank_text(kFieldTextLength));
      ++q;
    }
  }
  ids.push_back(V2_RESULT_CHI);
  // With no parameters in the fit vector, Chi is left blank.
  texts.push_back(numbers.nparam < 1 ? blank_text(kFieldTextLength)
                                     : realfield(s.fit.Chi, "(1P,E12.6)", 12));
  std::vector<FieldText> fields;
  // ids and texts have the same length, because both were pushed together in the loops above.
  for (size_t i = 0; i < ids.size(); ++i) fields.push_back({ids[i], texts[i]});
  showfilled(V2_DLG_RESULTS, fields);
}

void showtable(const State& s, int table) {
  if (table == 1) {
    const std::string rows = table1text(s);
    const FieldText texts[1] = {{.field = V2_TABLE1_ROWS, .text = rows}};
    showfilled(V2_DLG_TABLE1, texts);
  } else if (table == 2) {
    const std::string rows = table2text(s);
    const FieldText texts[1] = {{.field = V2_TABLE2_ROWS, .text = rows}};
    showfilled(V2_DLG_TABLE2, texts);
  } else {
    const Table3Dialog d = table3dialog(s.npeaks);
    // No peak is enabled, so there is no table-3 dialog to show.
    if (d.dialog == 0) return;
    const std::string header = table3screenheader(s);
    const std::string rows = table3text(s);
    const FieldText texts[2] = {{.field = d.header, .text = header}, {.field = d.rows, .text = rows}};
    showfilled(d.dialog, texts);
  }
}

}  // namespace tsd::varnel2
