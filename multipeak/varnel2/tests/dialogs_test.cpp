// The settings dialogs of varnel2 through the scripted user: every refusal
// with its exact messages in order, and what an accepted dialog commits
// (seen in the parameter file written after a fit, which enables "Zapis").
#include <gtest/gtest.h>

#include <vector>

#include "multipeak/varnel2/tests/varnel2_run.h"
#include "resources/varnel2/varnel2_ids.h"

namespace tsd::varnel2 {
namespace {

using namespace test;

// Describes one refusal scenario for a single dialog.
struct DialogCase {
  const char* name;
  int menu;                   // command opening the dialog
  const char* fields;         // script lines typing into its fields
  // An empty list means the dialog must accept its input and show no error box.
  std::vector<std::string> messages;  // "Błąd" boxes expected, in order
};

// Each case loads data, opens one dialog by its numeric command, types its fields and presses
// button 1. The expected order follows the dialog's checks, not the typing order: in "settings QTm
// and QJm" the read error of QJm comes before the range error of QTm, and a typed 0 for Nout or
// Ldiv yields two boxes, a read error and then a lower-bound error.
TEST(Varnel2Dialogs, RefusalsShowTheirMessagesInOrder) {
  const DialogCase cases[] = {
      {"peak 1 unreadable Tm", V2_CM_PEAKS, "field V2_PEAK1_TM \"abc\"\n",
       {"Pik nr 1  Błąd odczytu wartości Tm"}},
      {"peak 2 all three unreadable", V2_CM_PEAKS,
       "field V2_PEAK2_EA \"x\"\nfield V2_PEAK2_TM \"\"\nfield V2_PEAK2_JM \"1..2\"\n",
       {"Pik nr 2  Błąd odczytu wartości Ea", "Pik nr 2  Błąd odczytu wartości Tm",
        "Pik nr 2  Błąd odczytu wartości Jm"}},
      {"disabled peak 3 is not read", V2_CM_PEAKS, "field V2_PEAK3_EA \"garbage\"\n", {}},
      {"all peaks off", V2_CM_PEAKS, "button V2_PEAK1_ON\nbutton V2_PEAK2_ON\n", {}},
      {"fit range Tmin = Tmax", V2_CM_FIT_RANGE, "field V2_FIT_TMIN \"250.0\"\nfield V2_FIT_TMAX \"250.0\"\n",
       {"Wartość Tmin >= od wartości Tmax"}},
      {"fit range Tmin = T0", V2_CM_FIT_RANGE, "field V2_FIT_TMIN \"200.0\"\n", {"Wartość Tmin <= od wartości T0"}},
      {"fit range unreadable", V2_CM_FIT_RANGE, "field V2_FIT_TMIN \"a\"\nfield V2_FIT_TMAX \"\"\n",
       {"Błąd odczytu wartości Tmin", "Błąd odczytu wartości Tmax"}},
      {"display Nout 801", V2_CM_DISPLAY_RANGE, "field V2_DISPLAY_NOUT \"801\"\n", {"Wartość Nout > od 800"}},
      {"display Nout 0", V2_CM_DISPLAY_RANGE, "field V2_DISPLAY_NOUT \"0\"\n",
       {"Błąd odczytu wartości Nout", "Wartość Nout < od 2"}},
      {"display Tmin above Tmax", V2_CM_DISPLAY_RANGE, "field V2_DISPLAY_TMIN \"320\"\nfield V2_DISPLAY_TMAX \"300\"\n",
       {"Wartość Tmin >= od wartości Tmax"}},
      {"display Tmin below T0", V2_CM_DISPLAY_RANGE, "field V2_DISPLAY_TMIN \"150\"\n", {"Wartość Tmin <= od wartości T0"}},
      {"settings QEa 1.00", V2_CM_FIT_SETTINGS, "field V2_QEA \"1.00\"\n", {"Wartość QEa <= 1.0"}},
      {"settings Del 1.0000", V2_CM_FIT_SETTINGS, "field V2_DEL \"1.0000\"\n", {"Wartość Del >= 1.0"}},
      {"settings Ldiv 0", V2_CM_FIT_SETTINGS, "field V2_LDIV \"0\"\n",
       {"Błąd odczytu wartości Ldiv", "Wartość Ldiv < 1"}},
      {"settings QTm and QJm", V2_CM_FIT_SETTINGS, "field V2_QTM \"0.9\"\nfield V2_QJM \"q\"\n",
       {"Błąd odczytu wartości QJm", "Wartość QTm <= 1.0"}},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = workdir();
    // The menu is given as a number here, while the second test names its commands in the script.
    const std::string script =
        std::string(kLoad) + "menu " + std::to_string(c.menu) + "\n" + c.fields + "button 1\n";
    const auto r = runin("varnel2", dir, script);
    // A refused dialog does not end the program, so exit code 0 is expected in every case.
    EXPECT_EQ(r.exitcode, 0) << describe(r);
    EXPECT_EQ(boxtexts(r.log, "Błąd"), c.messages) << describe(r);
  }
}

// An accepted dialog commits its values; a refused one commits nothing but
// the check boxes of dialog 107.
TEST(Varnel2Dialogs, CommitsOnlyWhenEveryCheckPassed) {
  // Empty strings in lines mark records of the file that this case does not check.
  struct Case {
    const char* name;
    const char* script;
    std::vector<std::string> lines;  // lines of VARNEL2.PAR after saving
  };
  // "refused Nout keeps the old grid" expects 201, not the typed 300: once Tmin 150 is refused,
  // none of the dialog's values are committed. "settings taken" shows that Del -0.5 is accepted,
  // because only Del >= 1.0 is refused.
  const Case cases[] = {
      {"Nout 800 accepted", "menu V2_CM_DISPLAY_RANGE\nfield V2_DISPLAY_NOUT \"800\"\nbutton 1\n",
       {"  800  0", "", "", "", "", "", ""}},
      {"Escape applies the input like OK", "menu V2_CM_DISPLAY_RANGE\nfield V2_DISPLAY_NOUT \"799\"\nkey Escape\n",
       {"  799  0", "", "", "", "", "", ""}},
      {"refused Nout keeps the old grid",
       "menu V2_CM_DISPLAY_RANGE\nfield V2_DISPLAY_TMIN \"150\"\nfield V2_DISPLAY_NOUT \"300\"\nbutton 1\nmsgbox OK\n",
       {"  201  0", "", "", "", "", "", ""}},
      {"peak values taken", "menu V2_CM_PEAKS\nfield V2_PEAK2_EA \"0.950000\"\nfield V2_PEAK2_JM \"2.5E-12\"\nbutton 1\n",
       {"", "", "  9.500000E-01  2.900000E+02  2.500000E-12  1", "", "", "", ""}},
      {"check boxes taken despite a refusal",
       "menu V2_CM_PEAKS\nbutton V2_PEAK4_ON\nfield V2_PEAK1_TM \"?\"\nbutton 1\nmsgbox OK\n",
       {"", "  6.600000E-01  2.630000E+02  3.800000E-12  1", "", "",
        "  1.000000E+00  3.000000E+02  1.000000E-12  1", "", ""}},
      {"settings taken",
       "menu V2_CM_FIT_SETTINGS\nfield V2_QEA \"1.30\"\nfield V2_DEL \"-0.5\"\nfield V2_LDIV \"2\"\nbutton 1\n",
       {"", "", "", "", "", "  1.300000E+00  1.050000E+00  1.500000E+00",
        " -5.000000E-01  2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = workdir();
    // After each case's own script, a fit is run and the parameter file is saved, and msgbox OK
    // closes the information box that the save shows.
    const auto r = runin("varnel2", dir, std::string(kLoad) + c.script + "menu V2_CM_FIT\nmenu V2_CM_SAVE_PARAMFILE\nmsgbox OK\n");
    EXPECT_EQ(r.exitcode, 0) << describe(r);
    // Exactly one information box, with this text, confirms the save happened once.
    EXPECT_EQ(boxtexts(r.log, "Informacja"),
              std::vector<std::string>{"Parametry zapisane w pliku Varnel2.par"})
        << describe(r);
    std::vector<std::string> got;
    const std::string par = testkit::readfile(dir + "/VARNEL2.PAR");
    // The split is on '\n' only: a last line without a newline is dropped, and any '\r' stays in
    // its line.
    for (size_t p = 0, q; (q = par.find('\n', p)) != std::string::npos; p = q + 1) {
      got.push_back(par.substr(p, q - p));
    }
    // The file must hold exactly seven newline-terminated records.
    ASSERT_EQ(got.size(), 7u) << par;
    for (size_t i = 0; i < 7; ++i) {
      // Only the records this case fills in are compared.
      if (!c.lines[i].empty()) {
        EXPECT_EQ(got[i], c.lines[i]) << "record " << i + 1;
      }
    }
  }
}

}  // namespace
}  // namespace tsd::varnel2
