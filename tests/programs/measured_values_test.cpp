// What every program does with measured data whose values the model cannot
// use: a heating that starts at or below 0 K, or a temperature there, is
// refused when the file is read, with the box of a file that cannot be
// read; the data held stay, and no model value is computed from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/mokrin/mokrin_ids.h"
#include "resources/varnel1/varnel1_ids.h"
#include "resources/varnel2/varnel2_ids.h"
#include "tools/testkit/display_log.h"
#include "tools/testkit/program_test.h"

namespace tsd {
namespace {

struct Program {
  const char* name;
  const char* params;     // its parameter file
  const char* readdata;   // the script line of its data command
  const char* afterdata;  // script lines that make the report saveable once data are read
  const char* savereport; // the script line that saves the parameter report
};

const Program kPrograms[] = {
    {"varnel1", "VARNEL1.PAR", "menu V1_CM_DATA\n", "", "menu V1_CM_SAVE_PARAMETERS\n"},
    {"varnel2", "VARNEL2.PAR", "menu V2_CM_DATA\n", "menu V2_CM_FIT\n", "menu V2_CM_SAVE_PARAMETERS\n"},
    {"mokrin1", "MOKRIN1.PAR", "menu MK_CM_READ_DATA\n", "", "menu MK_CM_SAVE_REPORT\n"},
    {"mokrin2", "MOKRIN2.PAR", "menu MK_CM_READ_DATA\n", "", "menu MK_CM_SAVE_REPORT\n"},
};

TEST(MeasuredValues, TemperaturesNotAboveZeroKelvinAreRefusedAndTheDataHeldStay) {
  const struct {
    const char* file;
    const char* content;
  } refused[] = {
      {"t0_below_zero.dat", "3 0.05 -10 0.785\n215 6.8e-15\n216 7.0e-15\n217 7.4e-15\n"},
      {"t0_zero.dat", "3 0.05 0 0.785\n215 6.8e-15\n216 7.0e-15\n217 7.4e-15\n"},
      {"point_below_zero.dat", "3 0.05 200 0.785\n-5 6.8e-15\n216 7.0e-15\n217 7.4e-15\n"},
  };
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    const std::string dir = testkit::examplefolder(std::string("refused_") + p.name, {p.params, "sample.dat"});
    std::string script = std::string(p.readdata) + "file \"sample.dat\"\n" + p.afterdata;
    for (const auto& r : refused) {
      testkit::writefile(dir + "/" + r.file, r.content);
      script += std::string(p.readdata) + "file \"" + r.file + "\"\nmsgbox OK\n";
    }
    script += std::string(p.savereport) + "file \"r.txt\"\nmsgbox OK\n";
    const testkit::ProgramRun run = testkit::runin(p.name, dir, script);
    EXPECT_EQ(run.exitcode, 0) << run.log;
    EXPECT_EQ(testkit::boxtexts(run.log, "Błąd"), std::vector<std::string>(3, "Błąd odczytu danych")) << run.log;
    EXPECT_EQ(run.output.find("DEM1"), std::string::npos) << run.output.substr(0, 300);
    // The report names the data held, heated from 200 K.
    const std::string report = testkit::readfile(dir + "/r.txt");
    EXPECT_NE(report.find(dir + "/sample.dat\n"), std::string::npos) << report;
    EXPECT_NE(report.find("= 200.000 K\n"), std::string::npos) << report;
  }
}

// A file exported with decimal commas ("215,250   7,00139E-15") is read by
// the free-format rule, a comma separating two values: its points are
// T = 215 K, I = 250 A and so on, as the README says. Whatever the
// programs make of such data, no table, report or box shows a value that
// is not a number.
TEST(MeasuredValues, ADecimalCommaSeparatesTwoValues) {
  const char* data =
      "8 0.0500 200.00 0.7850\n 215,000   6,79176E-15\n 215,250   7,00139E-15\n 215,500   7,35158E-15\n"
      " 215,750   7,57876E-15\n 216,000   7,96031E-15\n 216,250   8,27419E-15\n 216,500   8,56012E-15\n"
      " 216,750   8,92537E-15\n";
  const std::string failed = "  Wyniki obliczeń nie są liczbami skończonymi";
  const struct {
    const Program& program;
    const char* afterload;  // the script lines after the load
    std::vector<std::string> boxes;
    const char* point2;  // the second point as its table shows it; empty: no such table
  } cases[] = {
      {kPrograms[0], "msgbox OK\nmsgbox OK\nmsgbox OK\nmenu V1_CM_SAVE_TABLE1\nfile \"t.txt\"\nmsgbox OK\n"
                     "menu V1_CM_SAVE_TABLE3\nfile \"t.txt\"\nmsgbox OK\n",
       {"Seria nr 1" + failed, "Seria nr 2" + failed, "Seria nr 3" + failed}, ""},
      {kPrograms[1], "menu V2_CM_FIT\nmsgbox OK\nmenu V2_CM_SAVE_TABLE1\nfile \"t.txt\"\nmsgbox OK\n"
                     "menu V2_CM_SAVE_RESULTS\nfile \"t.txt\"\nmsgbox OK\nmenu V2_CM_RESULTS\nbutton 1\n",
       {"Macierz krzywizny jest osobliwa: błędy standardowe są nieokreślone"}, " 215.000  3.18471E+02\n"},
      {kPrograms[2], "menu MK_CM_SAVE_TABLE2\nfile \"t.txt\"\nmsgbox OK\n", {},
       " 215.000  3.18471E+02  9.55414E+03\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program.name);
    const std::string dir = testkit::examplefolder(std::string("comma_") + c.program.name, {c.program.params});
    testkit::writefile(dir + "/przecinki.dat", data);
    const testkit::ProgramRun run =
        testkit::runin(c.program.name, dir, std::string(c.program.readdata) + "file \"przecinki.dat\"\n" + c.afterload);
    EXPECT_EQ(run.exitcode, 0) << run.log;
    EXPECT_EQ(testkit::boxtexts(run.log, "Błąd"), c.boxes) << run.log;
    const std::string written = testkit::readfile(dir + "/t.txt");
    ASSERT_FALSE(written.empty()) << run.log;
    if (*c.point2) {
      EXPECT_NE(written.find(c.point2), std::string::npos) << written;
    }
    for (const std::string& shown : {written, run.log}) {
      EXPECT_EQ(shown.find("NaN"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("Infinity"), std::string::npos) << shown;
    }
  }
}

}  // namespace
}  // namespace tsd
