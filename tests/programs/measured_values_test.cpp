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

}  // namespace
}  // namespace tsd
