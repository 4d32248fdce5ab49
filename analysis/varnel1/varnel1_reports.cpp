/*
 * Builds varnel1's result and table texts from AnalysisState without changing it. eachrow is the
 * single row walker behind both tablebuf (dialog text) and tablefile (file lines), so the dialog
 * and the file show the same rows and skip the same non-finite values. The reports are line lists
 * built through ReportLines with Fortran-style formats, one add per record. Counts taken from the
 * state are clamped to the array length before they are used as loop bounds.
 */
#include "analysis/varnel1/varnel1_reports.h"

#include <algorithm>

#include "analysis/conversions.h"
#include "analysis/finite.h"
#include "analysis/var.h"
#include "runtime/format.h"
#include "runtime/reportlines.h"
#include "text/cp1250.h"
#include "text/letters.h"

namespace tsd::varnel1 {

namespace {

using runtime::FormatItem;

constexpr int kSeries = AnalysisState::kSeries;
constexpr int kPoints = AnalysisState::kPoints;

// Indexed by table - 1. rowwidth is the width of rowformat: I4 + F10.3 + 2 × E14.5 = 42, and I4 +
// 2 × F12.5 = 28.
constexpr TableInfo kTables[4] = {
    {.number = 1,
     .dialog = V1_DLG_TABLE1,
     .labelfield = V1_TABLE1_SERIES,
     .textfield = V1_TABLE1_ROWS,
     .rowwidth = 42,
     .title = "Tabela 1",
     .header = "      Nr       T [K]       Jd [A/cm2]      Pd [C/cm2]",
     .rowformat = "(I4,F10.3,1P,2E14.5)"},
    {.number = 2,
     .dialog = V1_DLG_TABLE2,
     .labelfield = V1_TABLE2_SERIES,
     .textfield = V1_TABLE2_ROWS,
     .rowwidth = 42,
     .title = "Tabela 2",
     .header = "      Nr       T [K]       Ja [A/cm2]      Pa [C/cm2]",
     .rowformat = "(I4,F10.3,1P,2E14.5)"},
    {.number = 3,
     .dialog = V1_DLG_TABLE3,
     .labelfield = V1_TABLE3_SERIES,
     .textfield = V1_TABLE3_ROWS,
     .rowwidth = 28,
     .title = "Tabela 3",
     .header = "     Nr  1000/T [1/K]  log taud [s]",
     .rowformat = "(I4,2F12.5)"},
    {.number = 4,
     .dialog = V1_DLG_TABLE4,
     .labelfield = V1_TABLE4_SERIES,
     .textfield = V1_TABLE4_ROWS,
     .rowwidth = 28,
     .title = "Tabela 4",
     .header = "     Nr  1000/T [1/K]  log taua [s]",
     .rowformat = "(I4,2F12.5)"},
};

bool valid_series(int s) { return s >= 1 && s <= kSeries; }

// Counts held by the state, kept inside the arrays.
int measured_count(const AnalysisState& st) { return std::clamp(st.nwej, 0, kPoints); }
// Clamping keeps a stored nwyj outside 0..kPoints from driving a loop past the arrays; a negative
// count gives 0 rows.
int grid_count(const AnalysisState& st) { return std::clamp(st.nwyj, 0, kPoints); }
// Rows of model values of series s: one per grid point, none for a series
// without results.
int model_count(const AnalysisState& st, int s) {
  // Only a hasresults value of exactly 1 counts as having results.
  return st.hasresults[s - 1] == 1 ? grid_count(st) : 0;
}

// The valid integration range i1..i2 of series s, inside the measured
// points; i1 > i2 when empty.
void integration_range(const AnalysisState& st, int s, int& i1, int& i2) {
  // Example: intfirst 5, intcount 10 and nwej 12 give i1 = 5 and i2 = min(14, 12) = 12. An
  // intcount of 0 gives i2 = i1 - 1, an empty range.
  i1 = std::max(st.intfirst[s - 1], 1);
  i2 = std::min(st.intfirst[s - 1] + st.intcount[s - 1] - 1, measured_count(st));
}

// One row of a table: its number and its values, the abscissa first (T,
// or 1000/T in tables 3 and 4, which have two values).
struct TableRow {
  int nr = 0;
  // z is left at 0 for tables 3 and 4, which carry only x and y.
  double x = 0.0, y = 0.0, z = 0.0;
};

// Calls `row` for every row of table `table` of series s, in the order
// shown (tablebuf states which), screen, file and printer alike. A row
// whose value is not a finite number is left out: table 1 keeps the point
// numbers of the rows shown, tables 3 and 4 count the rows shown.
template <typename Row>
void eachrow(int table, int s, const AnalysisState& st, Row&& row) {
  const int c = s - 1;
  switch (table) {
    case 1:
      for (int i = 1; i <= measured_count(st); ++i) {
        // Only pd is tested here; tdat and jdat are printed as they are. Rows keep the point
        // number i, so a skipped point leaves a gap in the numbering.
        if (allfinite({st.pd[c][i - 1]})) row(TableRow{i, st.tdat[i - 1], st.jdat[i - 1], st.pd[c][i - 1]});
      }
      break;
    case 2:
      for (int k = 1; k <= model_count(st, s); ++k) {
        // Both model values must be finite for the row to be shown.
        if (allfinite({st.ja[c][k - 1], st.pa[c][k - 1]})) {
          row(TableRow{k, st.tout[k - 1], st.ja[c][k - 1], st.pa[c][k - 1]});
        }
      }
      break;
    case 3: {
      int i1 = 0, i2 = 0;
      integration_range(st, s, i1, i2);
      int r = 0;
      // Walks the range backwards. r is advanced only for rows shown, so numbering runs 1, 2, 3…
      // without gaps.
      for (int i = i2; i >= i1; --i) {
        if (allfinite({st.ltaud[c][i - 1]})) row(TableRow{++r, st.xdat[i - 1], st.ltaud[c][i - 1]});
      }
      break;
    }
    default: {
      int r = 0;
      // model_count is 0 for a series without results, so this loop adds nothing for it.
      for (int k = model_count(st, s); k >= 1; --k) {
        if (allfinite({st.ltaua[c][k - 1]})) row(TableRow{++r, st.xout[k - 1], st.ltaua[c][k - 1]});
      }
      break;
    }
  }
}

using runtime::ReportLines;

// Report and file lines carry a leading blank, unlike tablelabel.
std::string series_line(int s) { return " Seria nr " + std::to_string(s); }

// The four lines of a range in K and as 1000/T: Tmin, Tmax (and Tlim).
void limit_lines(ReportLines& out, std::string_view name, double t) {
  // name is "Tmin", "Tmax" or "Tlim": the texts are padded to one width.
  const std::string n(name);
  // Each call adds two lines, the value in K and 1000 divided by it in 1/K: t = 250 gives 4.00000.
  out.add(
      "(A,F8.3,A)",
      {cp(" Wartość " + n + "             ="), t, " K"});
  out.add("(A,F8.5,A)",
          {cp(" Wartość 1000/" + n + "        ="),
           1000.0 / t, " 1/K"});
}

}  // namespace

std::array<ResultField, 18> resultsfields(const AnalysisState& st) {
  static constexpr int kIds[kSeries][6] = {
      {V1_RESULT1_EA, V1_RESULT1_DEA, V1_RESULT1_TAU0, V1_RESULT1_DTAU0, V1_RESULT1_P0, V1_RESULT1_DP0},
      {V1_RESULT2_EA, V1_RESULT2_DEA, V1_RESULT2_TAU0, V1_RESULT2_DTAU0, V1_RESULT2_P0, V1_RESULT2_DP0},
      {V1_RESULT3_EA, V1_RESULT3_DEA, V1_RESULT3_TAU0, V1_RESULT3_DTAU0, V1_RESULT3_P0, V1_RESULT3_DP0},
  };
  std::array<ResultField, 18> fields;
  for (int s = 0; s < kSeries; ++s) {
    // sp is the value printed as the error of P0.
    const double values[6] = {st.ea[s], st.dea[s], st.tau0[s], st.dtau0[s], st.p0[s], st.sp[s]};
    for (int k = 0; k < 6; ++k) {
      const bool energy = k < 2;
      // Fields are laid out series by series: series 2 (s = 1), Ea, lands at index 6.
      ResultField& f = fields[s * 6 + k];
      f.id = kIds[s][k];
      f.text = energy ? realfield(values[k], "(F10.6)", 10) : realfield(values[k], "(1P,E12.5)", 12);
    }
  }
  return fields;
}

const TableInfo* tableinfo(int table) {
  if (table < 1 || table > 4) return nullptr;
  return &kTables[table - 1];
}

std::string tablelabel(int s) { return "Seria nr " + std::to_string(s); }

// Collects the rows through eachrow into one CR LF-separated text, stopping at kTableRows.
int tablebuf(int table, int s, const AnalysisState& st, std::string& text) {
  // Cleared first, so an unknown table or series leaves an empty text alongside the 0 it returns.
  text.clear();
  const TableInfo* info = tableinfo(table);
  if (info == nullptr || !valid_series(s)) return 0;
  std::string row;
  int rows = 0;
  auto put = [&](std::initializer_list<FormatItem> items) {
    // Rows past kTableRows are dropped silently, so both the text and the count stay within the
    // buffer size.
    if (rows == kTableRows) return;
    runtime::format_record(info->rowformat, items, row);
    // The separator goes before every row but the first, so the text has no trailing CR LF.
    if (rows > 0) text.append("\r\n");
    text.append(row);
    ++rows;
  };
  text.reserve(static_cast<size_t>(kTableRows) * (info->rowwidth + 2));
  eachrow(table, s, st, [&](const TableRow& r) {
    // Tables 1 and 2 format three values after the number; tables 3 and 4 format two.
    if (table <= 2) {
      put({r.nr, r.x, r.y, r.z});
    } else {
      put({r.nr, r.x, r.y});
    }
  });
  return rows;
}

std::vector<std::string> parameterreport(const AnalysisState& st, std::string_view datafile,
                                         OutputVariant v) {
  // Only the trimmed name goes into the report line.
  const std::string_view name = text::trimmed(datafile);
  ReportLines out(v);
  out.add("(/,A,/)", {" Program Varnel1"});
  out.add("(A,/)", {cp(" Parametry doświadczalne:")});
  out.add("(2A)", {cp(" Plik wejściowy           = "), name});
  out.add("(A,I4)",
          {cp(" Liczba punktów wej. Nwej ="), st.nwej});
  // b and T0 come from the global record var, not from the analysis state.
  out.add("(A,1P,E12.5,A)",
          {cp(" Szybkość ogrzewania b    ="), var.b, " K/s"});
  out.add("(A,F8.3,A)",
          {cp(" Temperatura początk. T0  ="), var.T0, " K"});
  out.add("(A,1P,E12.5,A)",
          {cp(" Powierzchnia próbki S    ="), st.area, " cm2"});
  out.add("(/,A)", {cp(" Parametry obliczeń:")});
  for (int s = 1; s <= kSeries; ++s) {
    const int c = s - 1;
    out.add("(/,A)", {series_line(s)});
    out.add("(A)", {" Zakres aproksymacji:"});
    limit_lines(out, "Tmin", st.tmin[c]);
    limit_lines(out, "Tmax", st.tmax[c]);
    limit_lines(out, "Tlim", st.tlim[c]);
    out.add("(A)", {" Metody numeryczne:"});
    switch (st.intmethod[c]) {
      case 1:
        out.add("(A)", {cp(" Całkowanie metodą trapezów 1")});
        break;
      case 2:
        out.add("(A)", {cp(" Całkowanie metodą trapezów 2")});
        break;
      case 3:
        out.add("(A)", {cp(" Całkowanie metodą parabol")});
        break;
      default:
        break;
    }
    switch (st.p0method[c]) {
      case 1:
        out.add("(A)", {" Obliczanie P0 - aproksymacja J"});
        break;
      case 2:
        out.add("(A)", {" Obliczanie P0 - aproksymacja P"});
        break;
      case 3:
        out.add("(A)", {cp(" Obliczanie P0 - początkowa wartość P")});
        break;
      default:
        break;
    }
  }
  out.add("(/,A,/)", {cp(" Zakres obliczeń:")});
  // The output range has no Tlim, so only two limits are printed.
  limit_lines(out, "Tmin", st.calctmin);
  limit_lines(out, "Tmax", st.calctmax);
  out.add("(A,I4)",
          {cp(" Liczba punktów wyj. Nwyj ="), st.nwyj});
  return out.take();
}

std::vector<std::string> resultsreport(const AnalysisState& st, OutputVariant v) {
  ReportLines out(v);
  out.add("(/,A)", {cp(" Wyniki obliczeń:")});
  for (int s = 1; s <= kSeries; ++s) {
    const int c = s - 1;
    out.add("(/,A)", {series_line(s)});
    out.add("(A,F9.6,A)", {" Energia aktywacji Ea       =", st.ea[c], " eV"});
    out.add("(A,F9.6,A)",
            {cp(" Błąd energii aktywacji Ea  ="), st.dea[c],
             " eV"});
    out.add("(A,1P,E12.5,A)",
            {cp(" Czynnik przedwykł. tau0    ="), st.tau0[c],
             " s"});
    out.add("(A,1P,E12.5,A)",
            {cp(" Błąd czynnika przed. tau0  ="), st.dtau0[c],
             " s"});
    out.add("(A,1P,E12.5,A)", {" Polaryzacja nasycenia P0   =", st.p0[c], " C/cm2"});
    out.add("(A,1P,E12.5,A)",
            {cp(" Błąd polaryzacji nasyc. P0 ="), st.sp[c],
             " C/cm2"});
  }
  return out.take();
}

// Builds the same rows as tablebuf, but as separate lines with the file's own formats and headers.
std::vector<std::string> tablefile(int table, int s, const AnalysisState& st) {
  if (table < 1 || table > 4 || !valid_series(s)) return {};
  ReportLines out;
  out.add("(/,A)", {series_line(s)});
  // These headers are spaced for the file formats below (F8.3 plus two E13.5, or F11.5 plus
  // F14.5), not for the dialog row formats in kTables.
  static constexpr const char* kHeads[4] = {"  T [K]    Jd [A/cm2]   Pd [C/cm2]", "  T [K]    Ja [A/cm2]   Pa [C/cm2]",
                                            " 1000/T [1/K]  log taud [s]", " 1000/T [1/K]  log taua [s]"};
  out.add("(A)", {kHeads[table - 1]});
  // Going through eachrow leaves out exactly the rows the dialog text leaves out. Rows have no
  // number column here.
  eachrow(table, s, st, [&](const TableRow& r) {
    if (table <= 2) {
      out.add("(F8.3,1P,2E13.5)", {r.x, r.y, r.z});
    } else {
      out.add("(F11.5,F14.5)", {r.x, r.y});
    }
  });
  return out.take();
}

}  // namespace tsd::varnel1
