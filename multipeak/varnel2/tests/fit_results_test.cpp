// The fit request end to end: the result dialog of the program shows what
// the fit core computes for the same files, blanks for the peaks that took
// no part, and the "Tabela 2" items follow the number of peaks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analysis/conversions.h"
#include "multipeak/fitcompute.h"
#include "multipeak/varnel2/tests/varnel2_run.h"
#include "multipeak/varnel2/varnel2_output.h"
#include "multipeak/varnel2/varnel2_params.h"
#include "resources/varnel2/varnel2_ids.h"
#include "tools/testkit/textlines.h"

namespace tsd::varnel2 {
namespace {

using namespace test;

struct ResultIds {
  const char* format;
  int length;
  int ids[4];
};
constexpr ResultIds kResultIds[10] = {
    {"(F8.6)", 8, {V2_RESULT1_EA, V2_RESULT2_EA, V2_RESULT3_EA, V2_RESULT4_EA}},
    {"(F8.4)", 8, {V2_RESULT1_TM, V2_RESULT2_TM, V2_RESULT3_TM, V2_RESULT4_TM}},
    {"(1P,E12.6)", 12, {V2_RESULT1_JM, V2_RESULT2_JM, V2_RESULT3_JM, V2_RESULT4_JM}},
    {"(1P,E12.6)", 12, {V2_RESULT1_TAU0, V2_RESULT2_TAU0, V2_RESULT3_TAU0, V2_RESULT4_TAU0}},
    {"(1P,E12.6)", 12, {V2_RESULT1_P0, V2_RESULT2_P0, V2_RESULT3_P0, V2_RESULT4_P0}},
    {"(F8.6)", 8, {V2_RESULT1_SEA, V2_RESULT2_SEA, V2_RESULT3_SEA, V2_RESULT4_SEA}},
    {"(F8.4)", 8, {V2_RESULT1_STM, V2_RESULT2_STM, V2_RESULT3_STM, V2_RESULT4_STM}},
    {"(1P,E8.2)", 8, {V2_RESULT1_SJM, V2_RESULT2_SJM, V2_RESULT3_SJM, V2_RESULT4_SJM}},
    {"(1P,E8.2)", 8, {V2_RESULT1_STAU0, V2_RESULT2_STAU0, V2_RESULT3_STAU0, V2_RESULT4_STAU0}},
    {"(1P,E8.2)", 8, {V2_RESULT1_SP0, V2_RESULT2_SP0, V2_RESULT3_SP0, V2_RESULT4_SP0}},
};

double quantity(const FitResults& r, int q, int e) {
  const double* rows[10] = {r.Eafit, r.Tmfit, r.Jmfit, r.tau0, r.P0,
                            r.sEa,   r.sTm,   r.sJm,   r.stau0, r.sP0};
  return rows[q][e];
}

// The example parameter file with other peaks enabled.
std::string withpeaks(const std::string& on) {
  std::string par = testkit::readfile(examplefile("VARNEL2.PAR"));
  size_t p = 0;
  for (int k = 0; k < 4; ++k) {
    p = par.find('\n', p) + 1;
    const size_t end = par.find('\n', p);
    par[end - 1] = on[size_t(k)];
  }
  return par;
}

TEST(Varnel2Fit, ResultDialogShowsWhatTheCoreComputes) {
  struct Case {
    const char* name;
    const char* peakon;  // peakon of peaks 1..4
    bool table2;         // "Tabela 2" enabled after the fit
  };
  const Case cases[] = {
      {"peaks 1 and 2", "1100", true},
      {"peaks 2 and 4", "0101", true},
      {"peak 1 alone", "1000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = workdir();
    // Peaks 2 and 4 start from the values of peaks 1 and 2 of the example.
    std::string par = withpeaks(c.peakon);
    if (std::string(c.peakon) == "0101") {
      const std::string p1 = "  6.600000E-01  2.630000E+02  3.800000E-12";
      const std::string p2 = "  9.000000E-01  2.900000E+02  2.300000E-12";
      const std::string p4 = "  1.000000E+00  3.000000E+02  1.000000E-12";
      par.replace(par.find(p2), p2.size(), p1);
      par.replace(par.find(p4), p4.size(), p2);
    }
    testkit::writefile(dir + "/VARNEL2.PAR", par);

    // The core on the same files.
    auto s = std::make_unique<State>();
    ASSERT_TRUE(readparamsfrom(dir + "/VARNEL2.PAR", *s).ok());
    buildvector(*s);
    ASSERT_EQ(loaddata(*s, dir + "/sample.dat"), DataFileStatus::ok);
    ASSERT_EQ(fitcompute(s->start.peakon, s->fitsettings.Ldiv, s->fitsettings.Del, s->display.Nout, s->curves, s->fit), kFitDone);

    const auto r = runin("varnel2", dir, std::string(kLoad) +
                                "menu V2_CM_FIT\nmenu V2_CM_RESULTS\nbutton 1\nmenu V2_CM_TABLE2\nkey Escape Escape\n");
    ASSERT_EQ(r.exitcode, 0) << describe(r);
    const std::string line = dialogline(r.log, "Wyniki obliczeń", 0);
    ASSERT_FALSE(line.empty()) << describe(r);
    for (int k = 1; k <= 4; ++k) {
      for (int q = 0; q < 10; ++q) {
        const ResultIds& f = kResultIds[q];
        SCOPED_TRACE("peak " + std::to_string(k) + " field " + std::to_string(f.ids[k - 1]));
        const std::string want =
            s->start.peakon[k - 1] == 1 ? realfield(quantity(s->fit, q, k - 1), f.format, f.length) : "";
        EXPECT_EQ(fieldof(line, f.ids[k - 1]), want);
      }
    }
    EXPECT_EQ(fieldof(line, V2_RESULT_CHI), realfield(s->fit.Chi, "(1P,E12.6)", 12));
    EXPECT_EQ(r.log.find("menu command: " + std::to_string(V2_CM_TABLE2)) != std::string::npos, c.table2) << describe(r);
  }
}

TEST(Varnel2Fit, FitsTheTwoPeaksOfTheSample) {
  auto s = std::make_unique<State>();
  ASSERT_TRUE(readparamsfrom(examplefile("VARNEL2.PAR"), *s).ok());
  buildvector(*s);
  ASSERT_EQ(loaddata(*s, examplefile("sample.dat")), DataFileStatus::ok);
  ASSERT_EQ(fitcompute(s->start.peakon, s->fitsettings.Ldiv, s->fitsettings.Del, s->display.Nout, s->curves, s->fit), kFitDone);
  // The sample was made with 0.70 eV / 265 K / 4.0e-12 and 0.95 eV / 292 K
  // / 2.5e-12, with 1 % noise.
  EXPECT_NEAR(s->fit.Eafit[0], 0.70, 0.01);
  EXPECT_NEAR(s->fit.Tmfit[0], 265.0, 0.2);
  EXPECT_NEAR(s->fit.Jmfit[0], 4.0e-12, 0.05e-12);
  EXPECT_NEAR(s->fit.Eafit[1], 0.95, 0.01);
  EXPECT_NEAR(s->fit.Tmfit[1], 292.0, 0.2);
  EXPECT_NEAR(s->fit.Jmfit[1], 2.5e-12, 0.05e-12);
}

TEST(Varnel2Fit, CopyOfFittedValuesBecomesTheStartValues) {
  const std::string dir = workdir();
  auto s = std::make_unique<State>();
  ASSERT_TRUE(readparamsfrom(dir + "/VARNEL2.PAR", *s).ok());
  buildvector(*s);
  ASSERT_EQ(loaddata(*s, dir + "/sample.dat"), DataFileStatus::ok);
  fitcompute(s->start.peakon, s->fitsettings.Ldiv, s->fitsettings.Del, s->display.Nout, s->curves, s->fit);
  const auto r = runin("varnel2", dir, std::string(kLoad) + "menu V2_CM_FIT\nmenu V2_CM_COPY_FITTED\nmenu V2_CM_PEAKS\nbutton 1\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  const std::string line = dialogline(r.log, "Parametry pików TSD", 0);
  EXPECT_EQ(fieldof(line, V2_PEAK1_EA), realfield(s->fit.Eafit[0], "(F8.6)", 8));
  EXPECT_EQ(fieldof(line, V2_PEAK2_TM), realfield(s->fit.Tmfit[1], "(F8.4)", 8));
  EXPECT_EQ(fieldof(line, V2_PEAK2_JM), realfield(s->fit.Jmfit[1], "(1P,E12.6)", 12));
  EXPECT_EQ(fieldof(line, V2_PEAK3_EA), "0.800000");  // a disabled peak keeps its start value
}

TEST(Varnel2Fit, WithNoEnabledPeakTheRequestStillRuns) {
  const std::string dir = workdir();
  testkit::writefile(dir + "/VARNEL2.PAR", withpeaks("0000"));
  const auto r = runin("varnel2", dir, std::string(kLoad) +
                              "menu V2_CM_FIT\nmenu V2_CM_RESULTS\nbutton 1\nmenu V2_CM_TABLE3\n"
                              "menu V2_CM_SAVE_TABLE3\nfile \"t3.dat\"\nmsgbox OK\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  const std::string line = dialogline(r.log, "Wyniki obliczeń", 0);
  ASSERT_FALSE(line.empty()) << describe(r);
  EXPECT_EQ(fieldof(line, V2_RESULT_CHI), "");  // Chi left blank
  EXPECT_EQ(fieldof(line, V2_RESULT1_EA), "");
  EXPECT_EQ(dialogline(r.log, "Tabela 3", 0), "") << "a table-3 dialog with no peak";
  EXPECT_EQ(testkit::readfile(dir + "/t3.dat"), "");
  EXPECT_EQ(boxtexts(r.log, "Informacja"),
            std::vector<std::string>{"Tabela 3 zapisana w pliku " + dir + "/t3.dat"});
  EXPECT_TRUE(boxtexts(r.log, "Błąd").empty()) << describe(r);
}

// What the fit cannot use is refused before it runs, one box each: a peak
// switched on with a height Jm not above 0 (the fit would hold it at 0 and
// every standard error would be undefined), a fit range that holds no
// measured point (the start values would come back as fitted ones) or
// fewer than the fit has parameters (every standard error undefined). The
// fit does not run and the results of the last one stay; a fit whose sum
// of squares is not a number stops with its box too.
TEST(Varnel2Fit, AFitThatCannotBeCompletedSaysSo) {
  const std::string dir = workdir();
  const std::string nopoints = "Brak punktów pomiarowych w zakresie aproksymacji";
  const struct {
    const char* name;
    std::string change;  // script lines after the first fit
    std::vector<std::string> boxes;
  } cases[] = {
      {"Jm of 0", "menu V2_CM_PEAKS\nfield V2_PEAK1_JM \"0\"\nbutton 1\n", {"Pik nr 1  Wartość Jm <= 0"}},
      {"negative Jm of peak 2", "menu V2_CM_PEAKS\nfield V2_PEAK2_JM \"-2.3E-12\"\nbutton 1\n",
       {"Pik nr 2  Wartość Jm <= 0"}},
      {"fit range above the data", "menu V2_CM_FIT_RANGE\nfield V2_FIT_TMIN \"500\"\nfield V2_FIT_TMAX \"600\"\nbutton 1\n",
       {nopoints}},
      {"fit range below the data", "menu V2_CM_FIT_RANGE\nfield V2_FIT_TMIN \"201\"\nfield V2_FIT_TMAX \"210\"\nbutton 1\n",
       {nopoints}},
      {"both", "menu V2_CM_PEAKS\nfield V2_PEAK1_JM \"0\"\nfield V2_PEAK2_JM \"0\"\nbutton 1\n"
               "menu V2_CM_FIT_RANGE\nfield V2_FIT_TMIN \"500\"\nfield V2_FIT_TMAX \"600\"\nbutton 1\n",
       {"Pik nr 1  Wartość Jm <= 0", "Pik nr 2  Wartość Jm <= 0", nopoints}},
      {"two measured points for the six parameters of two peaks", "menu V2_CM_DATA\nfile \"two.dat\"\n",
       {"Liczba punktów aproksymacji (2) < od liczby parametrów (6)"}},
  };
  testkit::writefile(dir + "/two.dat", "2 0.05 200 0.785\n263 3.0E-12\n290 1.8E-12\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string answers;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) answers += "msgbox OK\n";
    const auto r = runin("varnel2", dir, std::string(kLoad) + "menu V2_CM_FIT\nmenu V2_CM_RESULTS\nbutton 1\n" +
                                c.change + "menu V2_CM_FIT\n" + answers +
                                "menu V2_CM_RESULTS\nbutton 1\n");
    ASSERT_EQ(r.exitcode, 0) << describe(r);
    EXPECT_EQ(boxtexts(r.log, "Błąd"), c.boxes) << describe(r);
    EXPECT_EQ(testkit::count(r.log, "dialog shown: \"Obliczenia\""), 1) << "the second fit does not run";
    const size_t first = r.log.find("dialog shown: \"Wyniki obliczeń\"");
    ASSERT_NE(first, std::string::npos) << describe(r);
    EXPECT_EQ(r.log.substr(first, r.log.find('\n', first) - first), dialogline(r.log, "Wyniki obliczeń", 0))
        << "the last results stay";
  }

  // A current so large that the sum of squares overflows fits nothing.
  const std::string good = workdir();
  testkit::writefile(good + "/big.dat", testkit::withline(testkit::readfile(good + "/sample.dat"),
                                                         201, " 264.750   1.0E+308"));
  const auto r = runin("varnel2", good, std::string(kLoad) + "menu V2_CM_FIT\nmenu V2_CM_RESULTS\nbutton 1\n" +
                    "menu V2_CM_DATA\nfile \"big.dat\"\nmenu V2_CM_FIT\nmsgbox OK\nmenu V2_CM_RESULTS\nbutton 1\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_EQ(boxtexts(r.log, "Błąd"),
            std::vector<std::string>{"Wyniki obliczeń nie są liczbami skończonymi"});
  const size_t before = r.log.find("dialog shown: \"Wyniki obliczeń\"");
  ASSERT_NE(before, std::string::npos) << describe(r);
  EXPECT_EQ(r.log.substr(before, r.log.find('\n', before) - before),
            dialogline(r.log, "Wyniki obliczeń", 0))
      << "the last results stay";
}

// Data heated from above every measured temperature (T0 400 K) give start
// curves that are not numbers, and a fit of them none either: a failure
// with its box. The result menus stay as they were, greyed before any fit,
// else with the last fit's results; no table or report shows a value that
// is not a number.
TEST(Varnel2Fit, AFitWhoseResultsAreNotNumbersChangesNothing) {
  const std::string dir = workdir();
  testkit::writefile(dir + "/hot.dat", testkit::withline(testkit::readfile(dir + "/sample.dat"), 1,
                                                         "381 0.0500 400.00 0.7850"));
  const std::string failed = "Wyniki obliczeń nie są liczbami skończonymi";
  const std::string loadhot = "menu V2_CM_DATA\nfile \"hot.dat\"\n";

  // No fit before: "Wyniki obliczeń" is still greyed, choosing it gives no
  // command and the menu is left with Escape.
  auto r = runin("varnel2", dir, loadhot + "menu V2_CM_FIT\nmsgbox OK\nmenu V2_CM_RESULTS\nkey Escape\n");
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_EQ(boxtexts(r.log, "Błąd"), std::vector<std::string>{failed}) << describe(r);
  EXPECT_EQ(r.log.find("menu command: " + std::to_string(V2_CM_RESULTS)), std::string::npos) << describe(r);

  // After a fit of the sample: its results stay, in the dialog and the
  // report; the tables of the curves that are not numbers have no rows.
  std::string saves;
  for (const char* command : {"V2_CM_SAVE_RESULTS", "V2_CM_SAVE_TABLE2", "V2_CM_SAVE_TABLE3"}) {
    saves += std::string("menu ") + command + "\nfile \"out.txt\"\nmsgbox OK\n";
  }
  r = runin("varnel2", dir, std::string(kLoad) + "menu V2_CM_FIT\nmenu V2_CM_RESULTS\nbutton 1\n" +
                                "menu V2_CM_SAVE_RESULTS\nfile \"before.txt\"\nmsgbox OK\n" + loadhot +
                                "menu V2_CM_FIT\nmsgbox OK\nmenu V2_CM_RESULTS\nbutton 1\nmenu V2_CM_TABLE2\nbutton 1\n" +
                                saves);
  ASSERT_EQ(r.exitcode, 0) << describe(r);
  EXPECT_EQ(boxtexts(r.log, "Błąd"), std::vector<std::string>{failed}) << describe(r);
  EXPECT_EQ(dialogline(r.log, "Wyniki obliczeń", 1), dialogline(r.log, "Wyniki obliczeń", 2)) << "the last results stay";
  const std::string out = testkit::readfile(dir + "/out.txt");
  const std::string before = testkit::readfile(dir + "/before.txt");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(out, before + "\n  T [K]    Ja [A/cm2]\n\n  T [K]   Ja1 [A/cm2]  Ja2 [A/cm2]\n");
  const std::string table2 = dialogline(r.log, "Tabela 2");
  ASSERT_FALSE(table2.empty()) << describe(r);
  EXPECT_EQ(table2.find("NaN"), std::string::npos) << table2.substr(0, 300);
}

}  // namespace
}  // namespace tsd::varnel2
