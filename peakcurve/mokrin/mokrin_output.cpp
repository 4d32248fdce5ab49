/*
 * Builds the texts of the two tables and of the parameter report without touching a window or
 * file. `columns` chooses the arrays and the bounded row count for a table, and both `tablelines`
 * and `tabletext` walk those rows. `outputlines` routes a save or print to the table lines or to
 * `reportlines`, and the variant it gets decides whether ReportLines produces file or printer
 * lines. The saved-box texts only add their prefix to the file name through savedtext.
 */
#include "peakcurve/mokrin/mokrin_output.h"

#include "shell/boxes.h"
#include "analysis/var.h"
#include "runtime/format.h"
#include "runtime/reportlines.h"
#include "resources/mokrin/mokrin_ids.h"
#include "toolkit/window/strings.h"

namespace tsd::mokrin {

namespace {

using runtime::FormatItem;
using runtime::ReportLines;

// The rows of a table: count and the three columns.
struct Columns {
  int n;
  const double* T;
  const double* J;
  const double* P;
};

// Any table number other than kTable2 gives the model grid. Each count is bounded by the array
// size: a data.N of -3 gives 0 rows, and an Nout above kMaxGrid gives kMaxGrid.
Columns columns(const State& s, int table) {
  if (table == kTable2) {
    int n = s.data.N < 0 ? 0 : s.data.N;
    if (n > kMaxMeasuredPoints) n = kMaxMeasuredPoints;
    return {n, s.data.T, s.data.J, s.Pd};
  }
  int n = s.peak.Nout < 0 ? 0 : s.peak.Nout;
  if (n > peakcurve::kMaxGrid) n = peakcurve::kMaxGrid;
  return {n, s.peak.Ta, s.peak.Ja, s.peak.Pa};
}

// Each table starts with an empty line and its heading, then one row per point. With 0 rows only
// those two lines are produced.
std::vector<std::string> tablelines(const State& s, int table, OutputVariant variant) {
  const Columns c = columns(s, table);
  ReportLines lines(variant);
  lines.add("(/,A)", {table == kTable2 ? "  T [K]    Jd [A/cm2]   Pd [C/cm2]"
                                       : "  T [K]    Ja [A/cm2]   Pa [C/cm2]"});
  for (int i = 0; i < c.n; ++i) lines.add("(F8.3,1P,2E13.5)", {c.T[i], c.J[i], c.P[i]});
  return lines.take();
}

std::vector<std::string> reportlines(const State& s, OutputVariant variant) {
  const peakcurve::PeakState& p = s.peak;
  // The input file name, the point count and the sample area S appear only while the data flag is
  // exactly 1, the same test redraw uses.
  const bool data = s.dataflag == 1;
  ReportLines lines(variant);
  const std::string heading = " Program " + std::string(variantinfo(s.variant).program);
  lines.add("(/,A,/)", {heading});
  lines.add("(A)", {cp(" Parametry doświadczalne:")});
  if (data) {
    const std::string name(trimmed(s.datafile));
    lines.add("(2A)", {cp(" Plik wejściowy             = "), name});
    lines.add("(A,I4)", {cp(" Liczba punktów wej. Nin    ="), s.data.N});
  }
  lines.add("(A,1P,E12.5,A)", {cp(" Szybkość ogrzewania b      ="), var.b, " K/s"});
  lines.add("(A,F8.3,A)", {cp(" Temperatura początkowa T0  ="), var.T0, " K"});
  if (data) lines.add("(A,1P,E12.5,A)", {cp(" Powierzchnia próbki S      ="), s.data.S, " cm2"});
  lines.add("(/,A)", {" Parametry piku TSD:"});
  lines.add("(A,F9.6,A)", {" Energia aktywacji Ea       =", p.Ea, " eV"});
  // Tm and Jm are printed only in the variant with derived values; tau0 and P0 follow in both
  // variants.
  if (variantinfo(s.variant).derived) {
    lines.add("(A,F8.3,A)", {" Temperatura maks. TSD Tm   =", p.Tm, " K"});
    // The one text the printer words differently: it names Jm.
    const std::string jm = lines.printed() ? std::string(" Maks. gestosc pradu TSD Jm =")
                                           : cp(" Maks. gęstość prądu TSD    =");
    lines.add("(A,1P,E12.5,A)", {jm, p.Jm, " A/cm2"});
  }
  lines.add("(A,1P,E12.5,A)", {cp(" Czynnik przedwykł. tau0    ="), p.tau0, " s"});
  lines.add("(A,1P,E12.5,A)", {" Polaryzacja nasycenia P0   =", p.P0, " C/cm2"});
  lines.add("(/,A)", {cp(" Parametry obliczeń:")});
  lines.add("(A,F8.3,A)", {cp(" Minimalna wartość T        ="), p.Tmin, " K"});
  lines.add("(A,F8.3,A)", {cp(" Maksymalna wartość T       ="), p.Tmax, " K"});
  lines.add("(A,I4)", {cp(" Liczba punktów wyj. Nout   ="), p.Nout});
  return lines.take();
}

}  // namespace

// Any table other than kTable2 opens table 1's dialog and its rows field.
TableDialog tabledialog(int table) {
  return table == kTable2 ? TableDialog{.dialog = MK_DLG_TABLE2, .field = MK_TABLE2_ROWS}
                          : TableDialog{.dialog = MK_DLG_TABLE1, .field = MK_TABLE1_ROWS};
}

std::string tabletext(const State& s, int table) {
  const Columns c = columns(s, table);
  std::string text, row;
  // Rows are numbered from 1 (i + 1). CR LF goes before every row but the first, so 3 rows give 2
  // separators and no line end after the last.
  for (int i = 0; i < c.n; ++i) {
    runtime::format_record("(I4,F10.3,1P,2E14.5)", {i + 1, c.T[i], c.J[i], c.P[i]}, row);
    if (i > 0) text.append("\r\n");
    text.append(row);
  }
  return text;
}

// Report breaks out of the switch and falls to the report lines; both table outputs return
// directly.
std::vector<std::string> outputlines(const State& s, Output output, OutputVariant variant) {
  switch (output) {
    case Output::table1: return tablelines(s, kTable1, variant);
    case Output::table2: return tablelines(s, kTable2, variant);
    case Output::report: break;
  }
  return reportlines(s, variant);
}

std::string tablesavedtext(std::string_view filename) {
  return savedtext(cp("Tabela zapisana w pliku "), filename);
}

std::string reportsavedtext(std::string_view filename) {
  return savedtext(cp("Parametry zapisane w pliku "), filename);
}

}  // namespace tsd::mokrin
