// varnel2's texts: screen-table rows and headers, the reports with their
// printer spellings, the table files and the padded name field.
#include "analysis/conversions.h"
#include "multipeak/varnel2/varnel2_output.h"
#include "resources/varnel2/varnel2_ids.h"
#include "shell/report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/var.h"
#include "text/cp1250.h"
#include "tools/testkit/files.h"
#include "tools/testkit/temp_folder.h"
#include "tools/testkit/textlines.h"

namespace tsd::varnel2 {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  // Splits on '\n' only. A last line without a line end is still kept, and an empty text gives no
  // lines.
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Peaks 2 and 4 enabled, with a grid of three points and results filled in.
std::unique_ptr<State> peaks24() {
  // Columns 1..10 hold c·1e-12 + i·1e-14, so every column is told apart by its leading digit.
  // Column 7 in row 1 is 7e-12, and column 9 in row 2 is 9.01e-12. Only peak 2 (index 1) gets
  // fitted results.
  auto s = std::make_unique<State>();
  s->start.peakon[1] = s->start.peakon[3] = 1;
  s->npeaks = 2;
  // peakidx holds the 1-based numbers of the enabled peaks in order, and npeaks says how many of
  // them are used.
  s->peakidx[0] = 2;
  s->peakidx[1] = 4;
  s->display.Nout = 3;
  for (int i = 0; i < 3; ++i) {
    s->curves.col[0][i] = 250.0 + i;
    for (int c = 1; c <= 10; ++c) s->curves.col[c][i] = c * 1e-12 + i * 1e-14;
  }
  s->start.Ea[1] = 0.75;
  s->start.Tm[1] = 280.5;
  s->start.Jm[1] = 2.5e-12;
  s->start.Ea[3] = 1.0;
  s->start.Tm[3] = 300.0;
  s->start.Jm[3] = 1e-12;
  s->fit.Chi = 3.25e-14;
  s->fit.Eafit[1] = 0.7512345;
  s->fit.sEa[1] = 0.00123;
  s->fit.Tmfit[1] = 281.25;
  s->fit.sTm[1] = 0.0456;
  s->fit.Jmfit[1] = 2.5e-12;
  s->fit.sJm[1] = 3.1e-15;
  s->fit.tau0[1] = 1.5e-10;
  s->fit.stau0[1] = 2.0e-11;
  s->fit.P0[1] = 1.25e-9;
  s->fit.sP0[1] = 4e-12;
  return s;
}

TEST(Varnel2ScreenTable, RowsAreJoinedWithoutTheLastLineEnd) {
  State s;
  s.display.Nout = 800;
  auto text = table2text(s);
  // Each row is 30 characters including "\r\n". The last row drops its line end, so 800 rows give
  // 800 × 30 − 2 characters.
  EXPECT_EQ(text.size(), size_t(800 * 30 - 2));
  EXPECT_EQ(text.substr(0, 30), "   1     0.000   0.00000E+00\r\n");
  s.display.Nout = 0;
  // Zero rows give an empty text, not a lone line end.
  EXPECT_EQ(table2text(s), "");

  auto p = peaks24();
  const std::string t3 = table3text(*p);
  // Fitted columns of peaks 2 and 4: 5 + peakidx.
  EXPECT_EQ(t3.substr(0, 44), "   1   250.000   7.00000E-12   9.00000E-12\r\n");
  // Each row holds the number, T and two values, 44 characters with "\r\n". Three rows give 3 × 44
  // − 2.
  EXPECT_EQ(t3.size(), size_t(3 * 44 - 2));
}

// The header names one Ja column per enabled peak, using the peak numbers from peakidx. The number
// of peaks picks one of four dialogs with their header and rows fields. Zero peaks give an empty
// header and ids of 0.
TEST(Varnel2ScreenTable, Table3HeaderAndDialogByNumberOfPeaks) {
  struct Case {
    int npeaks;
    int idx[4];
    const char* header;
    int dialog, headerfield, rowsfield;
  };
  const Case cases[] = {
      {1, {3}, "      Nr       T [K]     Ja3 [A/cm2]  ", V2_DLG_TABLE3_1, V2_TABLE3_1_HEADER, V2_TABLE3_1_ROWS},
      {2, {2, 4}, "      Nr       T [K]     Ja2 [A/cm2]     Ja4 [A/cm2]", V2_DLG_TABLE3_2, V2_TABLE3_2_HEADER, V2_TABLE3_2_ROWS},
      {3, {1, 2, 4},
       "      Nr       T [K]     Ja1 [A/cm2]     Ja2 [A/cm2]     Ja4 [A/cm2]", V2_DLG_TABLE3_3, V2_TABLE3_3_HEADER, V2_TABLE3_3_ROWS},
      {4, {1, 2, 3, 4},
       "      Nr       T [K]     Ja1 [A/cm2]     Ja2 [A/cm2]     Ja3 [A/cm2]     Ja4 [A/cm2]", V2_DLG_TABLE3_4,
       V2_TABLE3_4_HEADER, V2_TABLE3_4_ROWS},
      {0, {}, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("peaks " + std::to_string(c.npeaks));
    State s;
    s.npeaks = c.npeaks;
    // Shorter idx lists are zero-filled by the aggregate initialisation, so all four entries can
    // be copied.
    for (int j = 0; j < 4; ++j) s.peakidx[j] = c.idx[j];
    EXPECT_EQ(table3screenheader(s), c.header);
    const Table3Dialog d = table3dialog(c.npeaks);
    EXPECT_EQ(d.dialog, c.dialog);
    EXPECT_EQ(d.header, c.headerfield);
    EXPECT_EQ(d.rows, c.rowsfield);
  }
}

TEST(Varnel2FieldText, CutsTheConversionToTheFieldLength) {
  EXPECT_EQ(realfield(0.7512345, "(F8.6)", 8), "0.751234");  // rounded to single precision first
  // The E8.2 conversion of 3.1e-15 is exactly 8 characters, so nothing is cut. The next line shows
  // the same for 12.
  EXPECT_EQ(realfield(3.1e-15, "(1P,E8.2)", 8), "3.10E-15");
  EXPECT_EQ(realfield(2.5e-12, "(1P,E12.6)", 12), "2.500000E-12");
}

class Varnel2Reports : public ::testing::Test {
 protected:
  // The parameter report prints these globals: b as 5.00000E-02 K/s and T0 as 200.000 K.
  void SetUp() override {
    var.T0 = 200.0;
    var.b = 0.05;
  }
  // Appends the lines to a file as a save does and returns the file's lines
  // (UTF-8).
  std::vector<std::string> written(const std::vector<std::string>& lines) {
    // The lines are appended, not written over, so a test must remove file_ before it writes
    // another report into the same file.
    EXPECT_EQ(appendlines(file_, lines), OutputStatus::ok);
    return lines_of(testkit::readfile(file_));
  }
  // folder_ is declared before file_, so it exists when file_'s initialiser asks for its path.
  // Swapping the two members would read the path of an unconstructed folder.
  testkit::TempFolder folder_;
  const std::string file_ = (folder_.path() / "raport.txt").string();
};

TEST_F(Varnel2Reports, ParameterReportForFileAndPrinter) {
  auto s = peaks24();
  // The 70-character data name must come out whole in the report line, with no cutting.
  s->dataname = std::string(70, 'd');
  s->Nin = 381;
  s->area = 0.785;
  s->fitrange.tfmin = 215.0;
  s->fitrange.tfmax = 310.0;
  s->display.tdmin = 215.0;
  s->display.tdmax = 310.0;
  s->fitsettings.QEa = 1.2;
  s->fitsettings.QTm = 1.05;
  s->fitsettings.QJm = 1.5;
  s->fitsettings.Del = 0.1;
  s->fitsettings.Ldiv = 3;
  // Only the enabled peaks 2 and 4 get start-value blocks. Nout is printed three wide ("  3"), and
  // the Q factors with two decimals after a blank (" 1.20").
  const auto file = written(paramreport(*s, OutputVariant::file));
  const std::vector<std::string> want = {
      "",
      " Program Varnel2",
      "",
      " Parametry doświadczalne:",
      " Plik wejściowy           = " + std::string(70, 'd'),
      " Liczba punktów wej. Nin  = 381",
      " Szybkość ogrzewania b    = 5.00000E-02 K/s",
      " Temperatura początk. T0  = 200.000 K",
      " Powierzchnia próbki S    = 7.85000E-01 cm2",
      "",
      " Parametry obliczeń:",
      " Wejściowe wartości parametrów pików TSD:",
      " Pik nr 2",
      " Energia aktywacji Ea       = 0.75000 eV",
      " Maksymalna temperatura Tm  = 280.500 K",
      " Maksymalna gęst. prądu Jm  = 2.50000E-12 A/cm2",
      " Pik nr 4",
      " Energia aktywacji Ea       = 1.00000 eV",
      " Maksymalna temperatura Tm  = 300.000 K",
      " Maksymalna gęst. prądu Jm  = 1.00000E-12 A/cm2",
      " Zakres aproksymacji:",
      " Wartość Tmin             = 215.000 K",
      " Wartość Tmax             = 310.000 K",
      " Parametry minimalizacji:",
      " Wartość QEa              =  1.20",
      " Wartość QTm              =  1.05",
      " Wartość QJm              =  1.50",
      " Wartość Del              = 0.1000",
      " Wartość Ldiv             = 3",
      "",
      " Zakres obliczeń:",
      " Wartość Tmin             = 215.000 K",
      " Wartość Tmax             = 310.000 K",
      " Liczba punktów wyj. Nout =   3",
  };
  // An empty result means every wanted line was found, in this order.
  EXPECT_EQ(testkit::missinginorder(file, want), "");

  fs::remove(file_);
  const auto prn = written(paramreport(*s, OutputVariant::printer));
  // The printer spelling changes letters only, never the number of lines.
  ASSERT_EQ(prn.size(), file.size());
  // Polish letters are written as plain ASCII: "doświadczalne" becomes "doswiadczalne", and "gęst.
  // prądu" becomes "gest. pradu".
  EXPECT_EQ(testkit::labelled(prn, " Parametry doswiadczalne"), " Parametry doswiadczalne:");
  EXPECT_EQ(testkit::labelled(prn, " Maksymalna gest. pradu Jm"), " Maksymalna gest. pradu Jm  = 2.50000E-12 A/cm2");
  EXPECT_EQ(testkit::labelled(prn, " Liczba punktow wyj. Nout"), " Liczba punktow wyj. Nout =   3");
  // Every byte of every printer line must be below 0x80.
  for (const std::string& l : prn) {
    for (unsigned char c : l) EXPECT_LT(c, 0x80) << "non-ASCII in printer line: " << l;
  }
}

TEST_F(Varnel2Reports, ResultReportOfTheEnabledPeaks) {
  auto s = peaks24();
  // Fitted values are printed with their errors after "+-". sTm 0.0456 comes out as "  0.046", and
  // sJm is printed in the shorter E form "3.10E-15".
  const auto lines = written(resultreport(*s, OutputVariant::file));
  EXPECT_EQ(testkit::missinginorder(lines, {" Wyniki obliczeń parametrów pików TSD:",
                                            " Średnie odchyl. kwadr. Chi = 3.25000E-14 A/cm2",
                                            " Pik nr 2",
                                            " Energia aktywacji Ea       = 0.75123 eV        +- 0.00123 eV",
                                            " Maksymalna temperatura Tm  = 281.250 K         +-   0.046 K",
                                            " Maksymalna gęst. prądu Jm  = 2.50000E-12 A/cm2 +- 3.10E-15 A/cm2",
                                            " Czynnik przedwykł. tau0    = 1.50000E-10 s     +- 2.00E-11 s",
                                            " Polaryzacja nasycenia P0   = 1.25000E-09 C/cm2 +- 4.00E-12 C/cm2",
                                            " Pik nr 4"}),
            "");
  // Peaks 1 and 3 are off: they have no lines.
  EXPECT_EQ(testkit::findlabel(lines, " Pik nr 1"), lines.size());
  EXPECT_EQ(testkit::findlabel(lines, " Pik nr 3"), lines.size());
  fs::remove(file_);
  const auto prn = written(resultreport(*s, OutputVariant::printer));
  // The printer spelling also replaces "Ś" and "ł", giving "Srednie" and "przedwykl.".
  EXPECT_EQ(testkit::labelled(prn, " Srednie odchyl. kwadr. Chi"), " Srednie odchyl. kwadr. Chi = 3.25000E-14 A/cm2");
  EXPECT_EQ(testkit::labelled(prn, " Czynnik przedwykl. tau0"),
            " Czynnik przedwykl. tau0    = 1.50000E-10 s     +- 2.00E-11 s");
}

// Errors that are not numbers (a curvature matrix that could not be
// inverted) leave their lines without "+-"; a table row with a value that
// is not a number is left out, on the screen and in the file.
TEST_F(Varnel2Reports, NoValueThatIsNotANumberIsWritten) {
  auto s = peaks24();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // All five errors of peak 2 are NaN, so each value line ends right after its unit. The report
  // keeps its 15 lines.
  s->fit.sEa[1] = s->fit.sTm[1] = s->fit.sJm[1] = s->fit.stau0[1] = s->fit.sP0[1] = nan;
  const auto lines = written(resultreport(*s, OutputVariant::file));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[4], " Energia aktywacji Ea       = 0.75123 eV");
  EXPECT_EQ(lines[5], " Maksymalna temperatura Tm  = 281.250 K");
  EXPECT_EQ(lines[6], " Maksymalna gęst. prądu Jm  = 2.50000E-12 A/cm2");
  EXPECT_EQ(lines[7], " Czynnik przedwykł. tau0    = 1.50000E-10 s");
  EXPECT_EQ(lines[8], " Polaryzacja nasycenia P0   = 1.25000E-09 C/cm2");
  fs::remove(file_);

  // Column k (1..4) holds the start curve of peak k, column 5 the start sum, and column 5 + k the
  // fitted curve of peak k.
  s->curves.col[2][1] = nan;                                       // start curve of peak 2, row 2
  s->curves.col[5][0] = std::numeric_limits<double>::infinity();   // start sum, row 1
  s->curves.col[9][2] = nan;                                       // fitted peak 4, row 3
  // The infinite start sum in row 1 is dropped just like a NaN. Of the three rows only rows 2 and
  // 3 are left after the two header lines, and t2[2] is row 2 at 251 K.
  const auto t2 = written(table2lines(*s));
  ASSERT_EQ(t2.size(), 4u);
  EXPECT_EQ(t2[2], " 251.000  5.01000E-12");
  fs::remove(file_);
  // Table 3 lines show the start curves of peaks 2 and 4 (columns 2 and 4). Row 2 has a NaN in
  // column 2, so only rows 1 and 3 remain.
  const auto t3 = written(table3lines(*s));
  ASSERT_EQ(t3.size(), 4u);
  EXPECT_EQ(t3[2], " 250.000  2.00000E-12  4.00000E-12");
  EXPECT_EQ(t3[3], " 252.000  2.02000E-12  4.02000E-12");
  // The screen table uses the fitted columns 7 and 9 instead. Row 3 has a NaN in column 9, so two
  // rows remain, numbered 1 and 2 with no gap.
  EXPECT_EQ(table3text(*s), "   1   250.000   7.00000E-12   9.00000E-12\r\n   2   251.000   7.01000E-12   9.01000E-12");
}

TEST_F(Varnel2Reports, TableFilesHoldTheStartValueCurves) {
  auto s = peaks24();
  const auto t2 = written(table2lines(*s));
  // Two lines come before the three data rows. The second of them is the column header.
  ASSERT_EQ(t2.size(), 5u);
  EXPECT_EQ(t2[1], "  T [K]    Ja [A/cm2]");
  EXPECT_EQ(t2[2], " 250.000  5.00000E-12");  // column 5, the start-value sum
  fs::remove(file_);
  const auto t3 = written(table3lines(*s));
  ASSERT_EQ(t3.size(), 5u);
  EXPECT_EQ(t3[1], "  T [K]   Ja2 [A/cm2]  Ja4 [A/cm2]");
  EXPECT_EQ(t3[3], " 251.000  2.01000E-12  4.01000E-12");
  fs::remove(file_);
  State none;
  none.display.Nout = 3;
  // With no peak enabled, even three grid rows give no lines at all, not even a header.
  const auto empty = written(table3lines(none));
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace tsd::varnel2
