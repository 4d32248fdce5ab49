// Tables and reports of varnel2 saved to a file the user chooses (appended),
// printed (to the file TSD_PRN_FILE names, or refused without a printer),
// and the parameter file rewritten and read again by a second start.
#include <gtest/gtest.h>

#include <vector>

#include "multipeak/varnel2/tests/varnel2_run.h"
#include "multipeak/varnel2/varnel2_output.h"
#include "resources/varnel2/varnel2_ids.h"
#include "tools/testkit/textlines.h"

namespace tsd::varnel2 {
namespace {

using namespace test;

// Splits text at each newline and drops the newline; a trailing piece with no newline is left out,
// so "a\nb" gives only {"a"} and empty text gives none. The line counts below depend on files
// ending in a newline.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  for (size_t p = 0, q; (q = text.find('\n', p)) != std::string::npos; p = q + 1) {
    out.push_back(text.substr(p, q - p));
  }
  return out;
}

// The fit that each test runs after loading and before it asks for a table, report or print.
const char kFit[] = "menu V2_CM_FIT\n";

TEST(Varnel2Outputs, TableSavedTwiceIsAppended) {
  const std::string dir = workdir();
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit +
                              "menu V2_CM_SAVE_TABLE1\nfile \"t.dat\"\nmsgbox OK\n"
                              "menu V2_CM_SAVE_TABLE1\nfile \"t.dat\"\nmsgbox OK\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  const auto lines = lines_of(testkit::readfile(dir + "/t.dat"));
  // Each save writes a blank line, the header and one row per point of sample.dat (381), so two
  // saves give 2 * 383 = 766 lines.
  ASSERT_EQ(lines.size(), size_t(2 * (2 + 381)));
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  T [K]    Jd [A/cm2]");
  // Rows start at 215.000 K and are 21 characters wide: an 8-character temperature followed by the
  // current.
  EXPECT_EQ(lines[2].substr(0, 8), " 215.000");
  EXPECT_EQ(lines[2].size(), 21u);
  for (size_t i = 0; i < 383; ++i) EXPECT_EQ(lines[383 + i], lines[i]) << "line " << i + 1;
  const std::string name = dir + "/t.dat";
  // The box gets the name padded to 79 characters; the log drops the
  // trailing blanks of a text.
  EXPECT_EQ(boxtexts(r.log, "Informacja"),
            (std::vector<std::string>{"Tabela 1 zapisana w pliku " + name,
                                      "Tabela 1 zapisana w pliku " + name}));
}

// A data file that fails to load changes nothing, not even the name the
// parameter report gives the data.
TEST(Varnel2Outputs, TheReportNamesTheFileWhoseDataAreHeld) {
  const std::string dir = workdir();
  // The header announces 3 points but the row "216 x" cannot be read, so loading fails with "Błąd
  // odczytu danych". The report must still name sample.dat and its 381 points.
  testkit::writefile(dir + "/bad.dat", "3 0.05 200 0.785\n215 1e-12\n216 x\n");
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit + "menu V2_CM_DATA\nfile \"bad.dat\"\nmsgbox OK\n" +
                              "menu V2_CM_SAVE_PARAMETERS\nfile \"r.txt\"\nmsgbox OK\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_EQ(boxtexts(r.log, "Błąd"), std::vector<std::string>{"Błąd odczytu danych"});
  const auto lines = lines_of(testkit::readfile(dir + "/r.txt"));
  EXPECT_EQ(testkit::labelled(lines, " Plik wejściowy"), " Plik wejściowy           = " + dir + "/sample.dat");
  EXPECT_EQ(testkit::labelled(lines, " Liczba punktów wej. Nin"), " Liczba punktów wej. Nin  = 381");
}

TEST(Varnel2Outputs, ReportsAndTablesGoOneAfterAnotherIntoOneFile) {
  const std::string dir = workdir();
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit +
                              "menu V2_CM_SAVE_PARAMETERS\nfile \"r.txt\"\nmsgbox OK\n"
                              "menu V2_CM_SAVE_RESULTS\nfile \"r.txt\"\nmsgbox OK\n"
                              "menu V2_CM_SAVE_TABLE2\nfile \"r.txt\"\nmsgbox OK\n"
                              "menu V2_CM_SAVE_TABLE3\nfile \"r.txt\"\nmsgbox OK\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  const auto lines = lines_of(testkit::readfile(dir + "/r.txt"));
  // The parameter report, the result report, then table 2 and table 3 (a
  // blank line, the header and 201 rows each), one after another, each
  // found by its heading.
  const std::size_t results = testkit::findlabel(lines, " Wyniki obliczeń parametrów pików TSD:");
  // Each search starts where the previous heading was found, so the headings must appear in this
  // order.
  const std::size_t table2 = testkit::findlabel(lines, "  T [K]    Ja [A/cm2]", results);
  const std::size_t table3 = testkit::findlabel(lines, "  T [K]   Ja1 [A/cm2]  Ja2 [A/cm2]", table2);
  // The program title is the second line of the file.
  EXPECT_EQ(testkit::findlabel(lines, " Program Varnel2"), 1u);
  EXPECT_EQ(testkit::labelled(lines, " Plik wejściowy"), " Plik wejściowy           = " + dir + "/sample.dat");
  // A heading that is not found would put table3 outside the file.
  ASSERT_LT(table3, lines.size()) << testkit::readfile(dir + "/r.txt");
  EXPECT_LT(testkit::findlabel(lines, " Zakres obliczeń:"), results) << "the parameter report first";
  // The rows of table 2 run from its header to the header of table 3: the header, 201 rows on the
  // 201-point output grid and the blank line that opens table 3 make 203.
  EXPECT_EQ(table3 - table2, 203u);
  // The header of table 3 and its 201 rows, with nothing after them.
  EXPECT_EQ(lines.size() - table3, 202u);
  const auto infos = boxtexts(r.log, "Informacja");
  ASSERT_EQ(infos.size(), 4u) << describe(r);
  const std::string name = dir + "/r.txt";
  EXPECT_EQ(infos[0], "Parametry obliczeń zapisane w pliku " + name);
  EXPECT_EQ(infos[1], "Wyniki obliczeń zapisane w pliku " + name);
  EXPECT_EQ(infos[2], "Tabela 2 zapisana w pliku " + name);
  EXPECT_EQ(infos[3], "Tabela 3 zapisana w pliku " + name);
}

TEST(Varnel2Outputs, CancelledSaveWritesNothing) {
  const std::string dir = workdir();
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit + "menu V2_CM_SAVE_RESULTS\nfile cancel\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_TRUE(boxtexts(r.log, "Informacja").empty()) << describe(r);
  EXPECT_TRUE(boxtexts(r.log, "Błąd").empty()) << describe(r);
}

TEST(Varnel2Outputs, PrintingGoesToThePrinterFile) {
  const std::string dir = workdir();
  const std::string prn = dir + "/prn.txt";
  // TSD_PRN_FILE sends the printed text to prn.txt. Printing shows no "Informacja" box.
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit + "menu V2_CM_PRINT_PARAMETERS\nmenu V2_CM_PRINT_RESULTS\nmenu V2_CM_PRINT_TABLE1\n",
                     {{"TSD_PRN_FILE", prn}});
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_TRUE(boxtexts(r.log, "Informacja").empty());
  const auto lines = lines_of(testkit::readfile(prn));
  // The parameter report, the result report and table 1 (a blank line, the
  // header and 381 rows), each found by its heading.
  const std::size_t parameters = testkit::findlabel(lines, " Parametry doswiadczalne:");
  // The printed headings are spelt without Polish diacritics, unlike the saved ones.
  const std::size_t results = testkit::findlabel(lines, " Wyniki obliczen parametrow pikow TSD:", parameters);
  const std::size_t table1 = testkit::findlabel(lines, "  T [K]    Jd [A/cm2]", results);
  EXPECT_EQ(parameters, 3u);
  ASSERT_LT(table1, lines.size());
  // The header of table 1 and its 381 rows end the printed file.
  EXPECT_EQ(lines.size() - table1, 382u);
}

TEST(Varnel2Outputs, AbsentPrinterGivesAnErrorBox) {
  const std::string dir = workdir();
  // With PATH pointing at a directory that does not exist and TSD_PRN_FILE not set, printing is
  // refused with exactly one error box.
  const auto r = runin("varnel2", dir, std::string(kLoad) + kFit + "menu V2_CM_PRINT_TABLE1\nmsgbox OK\n",
                     {{"PATH", "/nonexistent"}});
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_EQ(boxtexts(r.log, "Błąd"), std::vector<std::string>{"Drukarka niedostępna"});
}

TEST(Varnel2Outputs, ParameterFileIsReadBackBySecondStart) {
  const std::string dir = workdir();
  // The first run changes QEA, Ldiv and the output grid size Nout, then fits and rewrites
  // VARNEL2.PAR in the working directory.
  auto r = runin("varnel2", dir, std::string(kLoad) +
                        "menu V2_CM_FIT_SETTINGS\nfield V2_QEA \"1.30\"\nfield V2_LDIV \"2\"\nbutton 1\n"
                        "menu V2_CM_DISPLAY_RANGE\nfield V2_DISPLAY_NOUT \"50\"\nbutton 1\n"
                        "menu V2_CM_GRID\n" + kFit + "menu V2_CM_SAVE_PARAMFILE\nmsgbox OK\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  // The second run loads nothing new. It only opens and accepts both dialogs, so that their
  // fields, read from the saved file, reach the log.
  r = runin("varnel2", dir, std::string(kLoad) + "menu V2_CM_FIT_SETTINGS\nbutton 1\nmenu V2_CM_DISPLAY_RANGE\nbutton 1\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  const std::string settings = dialogline(r.log, "Parametry obliczeń", 0);
  // Field texts keep their padding, such as the leading blanks of "  1.30".
  EXPECT_EQ(fieldof(settings, V2_QEA), "  1.30");
  EXPECT_EQ(fieldof(settings, V2_LDIV), "2");
  EXPECT_EQ(fieldof(dialogline(r.log, "Zakres wyświetlania", 0), V2_DISPLAY_NOUT), " 50");
  // The first line of the rewritten file starts with Nout right-aligned in five columns.
  EXPECT_EQ(lines_of(testkit::readfile(dir + "/VARNEL2.PAR"))[0], "   50  1");
}

}  // namespace
}  // namespace tsd::varnel2
