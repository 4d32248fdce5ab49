/*
 * Builds the text of varnel2's outputs from the state, the measured arrays and var. Screen tables
 * come from tablerows as one string with rows joined by "\r\n". File and print outputs are vectors
 * of lines built by ReportLines from Fortran-style format strings, and outputlines chooses among
 * them by Output kind. Every row count is clamped to its array's capacity by rows_of, and in every
 * table a row with a non-finite value is dropped.
 */
#include "multipeak/varnel2/varnel2_output.h"

#include <cmath>

#include "analysis/conversions.h"
#include "analysis/finite.h"
#include "analysis/var.h"
#include "resources/varnel2/varnel2_ids.h"
#include "runtime/format.h"
#include "runtime/reportlines.h"
#include "text/cp1250.h"
#include "text/letters.h"

namespace tsd::varnel2 {

namespace {

using runtime::FormatItem;
using runtime::OutputVariant;
using runtime::ReportLines;

// Gives a single character, so k is meant to be 0..9. Peak numbers 1..4 give '1'..'4'.
char digit(int k) { return char('0' + k); }

std::string peakline(int k) { return std::string(" Pik nr ") + digit(k); }

// Clamps a stored count to 0..cap so that a negative or oversized count never indexes past the
// array. For example, n = -3 gives 0, and n = cap + 7 gives cap.
int rows_of(int n, int cap) {
  if (n < 0) return 0;
  return n > cap ? cap : n;
}

// The curve columns of the enabled peaks: fitted (6..9) or start values (1..4).
int enabled_columns(const State& s, bool fitted, const double* cols[kMaxPeaks]) {
  // npeaks is clamped to 0..kMaxPeaks before it is used as a loop bound, so at most four columns
  // are filled and the rest of cols is left as the caller set it.
  const int m = s.npeaks < 0 ? 0 : (s.npeaks > kMaxPeaks ? kMaxPeaks : s.npeaks);
  const int base = fitted ? 5 : 0;
  for (int j = 0; j < m; ++j) cols[j] = s.curves.col[base + s.peakidx[j]];
  return m;
}

}  // namespace

// Writes one row for each grid index i = 1..nrows: the row number, x and k values taken from
// y[0..k-1]. k outside 1..4 or nrows below 1 gives an empty string. A skipped non-finite row keeps
// its number out of the sequence, so the numbers show gaps. For example, if row 2 is skipped the
// rows read 1, 3, 4.
std::string tablerows(int nrows, const double* x, const double* const* y, int k) {
  static constexpr std::string_view kFormats[4] = {
      "(I4,F10.3,1P,E14.5)", "(I4,F10.3,1P,2E14.5)", "(I4,F10.3,1P,3E14.5)",
      "(I4,F10.3,1P,4E14.5)"};
  std::string out;
  if (k < 1 || k > 4 || nrows < 1) return out;
  // Each row takes 4 + 10 + 14k characters plus two for the line break, which makes 30 for k = 1.
  out.reserve(size_t(nrows) * size_t(16 + 14 * k));
  std::string row;
  // Holds the row number, x and up to four values, so six items are enough for k = 4.
  FormatItem items[6] = {0, 0.0, 0.0, 0.0, 0.0, 0.0};
  int shown = 0;
  for (int i = 1; i <= nrows; ++i) {
    double values[kMaxPeaks];
    for (int c = 0; c < k; ++c) values[c] = y[c][i - 1];
    if (!allfinite(std::span<const double>(values, size_t(k)))) continue;
    items[0] = FormatItem(i);
    items[1] = FormatItem(x[i - 1]);
    for (int c = 0; c < k; ++c) items[2 + c] = FormatItem(values[c]);
    runtime::format_record(kFormats[k - 1], std::span<const FormatItem>(items, size_t(2 + k)), row);
    // The separator goes before every row except the first, so the text has no trailing line break
    // even when leading rows are skipped.
    if (shown++ > 0) out += "\r\n";
    out += row;
  }
  return out;
}

// Any npeaks outside 1..4 gives a value-initialised Table3Dialog.
Table3Dialog table3dialog(int npeaks) {
  switch (npeaks) {
    case 1: return {V2_DLG_TABLE3_1, V2_TABLE3_1_HEADER, V2_TABLE3_1_ROWS};
    case 2: return {V2_DLG_TABLE3_2, V2_TABLE3_2_HEADER, V2_TABLE3_2_ROWS};
    case 3: return {V2_DLG_TABLE3_3, V2_TABLE3_3_HEADER, V2_TABLE3_3_ROWS};
    case 4: return {V2_DLG_TABLE3_4, V2_TABLE3_4_HEADER, V2_TABLE3_4_ROWS};
    default: return {};
  }
}

std::string table3screenheader(const State& s) {
  // With four peaks the labels are always Ja1..Ja4, whatever peakidx holds.
  if (s.npeaks == 4) {
    return "      Nr       T [K]     Ja1 [A/cm2]     Ja2 [A/cm2]     Ja3 [A/cm2]     Ja4 [A/cm2]";
  }
  if (s.npeaks < 1 || s.npeaks > 4) return "";
  // Each peak adds 16 characters to this 20-character start. One peak gives 36 characters, which
  // are padded to 38; two or more give 52 or more and are left as they are.
  std::string h = "      Nr       T [K]";
  for (int j = 0; j < s.npeaks; ++j) {
    h += "     Ja";
    h += digit(s.peakidx[j]);
    h += " [A/cm2]";
  }
  if (h.size() < 38) h.resize(38, ' ');
  return h;
}

// Measured current against measured temperature, for up to Nin rows.
std::string table1text(const State& s) {
  const double* y[1] = {arrays.J};
  return tablerows(rows_of(s.Nin, ArraysRecord::capacity), arrays.T, y, 1);
}

std::string table2text(const State& s) {
  // Column 10 against the output grid in column 0.
  const double* y[1] = {s.curves.col[10]};
  return tablerows(rows_of(s.display.Nout, CurveArray::rows), s.curves.col[0], y, 1);
}

std::string table3text(const State& s) {
  const double* y[kMaxPeaks] = {};
  // Uses the fitted columns of the enabled peaks, with m of them as the value count. m = 0 makes
  // tablerows return empty text.
  const int m = enabled_columns(s, true, y);
  return tablerows(rows_of(s.display.Nout, CurveArray::rows), s.curves.col[0], y, m);
}

std::vector<std::string> paramreport(const State& s, OutputVariant variant) {
  ReportLines f(variant);
  // The data name is trimmed before it goes into the report.
  const std::string name(text::trimmed(s.dataname));
  f.add("(/,A,/)", {" Program Varnel2"});
  f.add("(A)", {cp(" Parametry doświadczalne:")});
  f.add("(2A)", {cp(" Plik wejściowy           = "),
                   name});
  f.add("(A,I4)",
          {cp(" Liczba punktów wej. Nin  ="), s.Nin});
  f.add("(A,1P,E12.5,A)",
          {cp(" Szybkość ogrzewania b    ="), var.b,
           " K/s"});
  f.add("(A,F8.3,A)",
          {cp(" Temperatura początk. T0  ="), var.T0,
           " K"});
  f.add("(A,1P,E12.5,A)",
          {cp(" Powierzchnia próbki S    ="), s.area,
           " cm2"});
  f.add("(/,A)", {cp(" Parametry obliczeń:")});
  f.add("(A)", {cp(" Wejściowe wartości parametrów pików TSD:")});
  // Only peaks switched on are listed, each under its own "Pik nr" line, so a switched-off peak's
  // stored start values never appear.
  for (int k = 1; k <= kMaxPeaks; ++k) {
    if (s.start.peakon[k - 1] != 1) continue;
    f.add("(A)", {peakline(k)});
    f.add("(A,F8.5,A)", {" Energia aktywacji Ea       =", s.start.Ea[k - 1], " eV"});
    f.add("(A,F8.3,A)", {" Maksymalna temperatura Tm  =", s.start.Tm[k - 1], " K"});
    f.add("(A,1P,E12.5,A)",
            {cp(" Maksymalna gęst. prądu Jm  ="),
             s.start.Jm[k - 1], " A/cm2"});
  }
  const std::string wartosc = cp(" Wartość");
  f.add("(A)", {" Zakres aproksymacji:"});
  f.add("(A,F8.3,A)", {wartosc + " Tmin             =", s.fitrange.tfmin, " K"});
  f.add("(A,F8.3,A)", {wartosc + " Tmax             =", s.fitrange.tfmax, " K"});
  f.add("(A)", {" Parametry minimalizacji:"});
  f.add("(A,F6.2)", {wartosc + " QEa              =", s.fitsettings.QEa});
  f.add("(A,F6.2)", {wartosc + " QTm              =", s.fitsettings.QTm});
  f.add("(A,F6.2)", {wartosc + " QJm              =", s.fitsettings.QJm});
  f.add("(A,F7.4)", {wartosc + " Del              =", s.fitsettings.Del});
  f.add("(A,I2)", {wartosc + " Ldiv             =", s.fitsettings.Ldiv});
  f.add("(/,A)", {cp(" Zakres obliczeń:")});
  f.add("(A,F8.3,A)", {wartosc + " Tmin             =", s.display.tdmin, " K"});
  f.add("(A,F8.3,A)", {wartosc + " Tmax             =", s.display.tdmax, " K"});
  f.add("(A,I4)",
          {cp(" Liczba punktów wyj. Nout ="), s.display.Nout});
  return f.take();
}

// The results of the last fit in s.fit, with Chi first and then five lines for each enabled peak.
std::vector<std::string> resultreport(const State& s, OutputVariant variant) {
  ReportLines f(variant);
  const FitResults& r = s.fit;
  f.add("(/,A)", {cp(" Wyniki obliczeń parametrów pików TSD:")});
  f.add("(A,1P,E12.5,A)",
          {cp(" Średnie odchyl. kwadr. Chi ="), r.Chi,
           " A/cm2"});
  for (int k = 1; k <= kMaxPeaks; ++k) {
    if (s.start.peakon[k - 1] != 1) continue;
    const int e = k - 1;
    f.add("(A)", {peakline(k)});
    // A value with its error, or alone when the error is not a number.
    struct Line {
      const char* label;
      double value, error;
      const char* withformat;  // the value, "+-" and the error
      const char* aloneformat;
      const char* unit;        // " eV", " K", ...
      const char* between;     // what stands between the value and the error
    };
    const Line lines[5] = {
        {" Energia aktywacji Ea       =", r.Eafit[e], r.sEa[e], "(A,F8.5,A,F8.5,A)", "(A,F8.5,A)", " eV",
         " eV        +-"},
        {" Maksymalna temperatura Tm  =", r.Tmfit[e], r.sTm[e], "(A,F8.3,A,F8.3,A)", "(A,F8.3,A)", " K",
         " K         +-"},
        {" Maksymalna gęst. prądu Jm  =", r.Jmfit[e], r.sJm[e], "(A,1P,E12.5,A,E9.2,A)", "(A,1P,E12.5,A)", " A/cm2",
         " A/cm2 +-"},
        {" Czynnik przedwykł. tau0    =", r.tau0[e], r.stau0[e], "(A,1P,E12.5,A,E9.2,A)", "(A,1P,E12.5,A)", " s",
         " s     +-"},
        {" Polaryzacja nasycenia P0   =", r.P0[e], r.sP0[e], "(A,1P,E12.5,A,E9.2,A)", "(A,1P,E12.5,A)", " C/cm2",
         " C/cm2 +-"},
    };
    for (const Line& l : lines) {
      const std::string label = cp(l.label);
      // A non-finite error drops the "+-" and the error from the line. For example, a sEa that is
      // not a number leaves only the label, Ea and " eV".
      if (std::isfinite(l.error)) {
        f.add(l.withformat, {label, l.value, l.between, l.error, l.unit});
      } else {
        f.add(l.aloneformat, {label, l.value, l.unit});
      }
    }
  }
  return f.take();
}

// Table rows of the files: a temperature and one value each give the same
// record as the two-value format the tables were written with, whose second
// value descriptor has no item.
std::vector<std::string> table1lines(const State& s) {
  ReportLines f;
  f.add("(/,A)", {"  T [K]    Jd [A/cm2]"});
  // Rows are numberless here, unlike the screen table, and a row whose J is not finite is left
  // out.
  const int n = rows_of(s.Nin, ArraysRecord::capacity);
  for (int i = 0; i < n; ++i) {
    if (allfinite({arrays.J[i]})) f.add("(F8.3,1P,E13.5)", {arrays.T[i], arrays.J[i]});
  }
  return f.take();
}

std::vector<std::string> table2lines(const State& s) {
  ReportLines f;
  f.add("(/,A)", {"  T [K]    Ja [A/cm2]"});
  const int n = rows_of(s.display.Nout, CurveArray::rows);
  for (int i = 0; i < n; ++i) {
    // This file table takes column 5, while the screen table in table2text takes column 10.
    if (allfinite({s.curves.col[5][i]})) f.add("(F8.3,1P,E13.5)", {s.curves.col[0][i], s.curves.col[5][i]});
  }
  return f.take();
}

std::vector<std::string> table3lines(const State& s) {
  ReportLines f;
  static constexpr std::string_view kFormats[4] = {"(F8.3,1P,E13.5)", "(F8.3,1P,2E13.5)",
                                                   "(F8.3,1P,3E13.5)", "(F8.3,1P,4E13.5)"};
  const double* y[kMaxPeaks] = {};
  // This file table takes the start-value columns, while the screen table in table3text takes the
  // fitted ones.
  const int m = enabled_columns(s, false, y);
  // With no enabled peaks the result is an empty vector, without even the header.
  if (m < 1) return {};
  std::string header = "  T [K] ";
  for (int j = 0; j < m; ++j) {
    header += "  Ja";
    header += digit(s.peakidx[j]);
    header += " [A/cm2]";
  }
  f.add("(/,A)", {header});
  const int n = rows_of(s.display.Nout, CurveArray::rows);
  // Holds the temperature and up to four peak values, so five items are enough.
  FormatItem items[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    double values[kMaxPeaks];
    for (int j = 0; j < m; ++j) values[j] = y[j][i];
    if (!allfinite(std::span<const double>(values, size_t(m)))) continue;
    items[0] = FormatItem(s.curves.col[0][i]);
    for (int j = 0; j < m; ++j) items[1 + j] = FormatItem(values[j]);
    f.add(kFormats[m - 1], std::span<const FormatItem>(items, size_t(1 + m)));
  }
  return f.take();
}

std::vector<std::string> outputlines(const State& s, Output what, OutputVariant variant) {
  switch (what) {
    case Output::paramreport: return paramreport(s, variant);
    case Output::resultreport: return resultreport(s, variant);
    case Output::table1: return table1lines(s);
    case Output::table2: return table2lines(s);
    // Breaking out of the switch leads to table3lines, and so does any value that no case matches.
    case Output::table3: break;
  }
  return table3lines(s);
}

}  // namespace tsd::varnel2
