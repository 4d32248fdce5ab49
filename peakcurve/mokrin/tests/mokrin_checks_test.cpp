// Dialog 101 without its window: the texts put into the fields, the reading
// back with every error box in order, and the taking over of valid input.
#include "peakcurve/mokrin/mokrin_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/funcs.h"
#include "analysis/var.h"
#include "peakcurve/mokrin/tests/mokrin_sample.h"
#include "resources/mokrin/mokrin_ids.h"
#include "text/cp1250.h"
#include "tools/testkit/companion.h"
#include "tools/testkit/dialog_table.h"

namespace tsd::mokrin {
namespace {

State startstate(Variant v) { return test::examplestate(v, 191); }

// Dialog 101 filled with the state's values, as the user finds it.
testkit::DialogTable filled(const State& s) {
  testkit::DialogTable t;
  dialogfill(s, t);
  return t;
}

using test::utf8texts;

TEST(MokrinDialogFill, FieldsInOrderWithTheirFormats) {
  State s1 = startstate(Variant::mokrin1);
  testkit::DialogTable m1 = filled(s1);
  EXPECT_EQ(m1.filled, (std::vector<int>{MK_B, MK_T0, MK_EA, MK_TAU0, MK_P0, MK_TMIN, MK_TMAX, MK_NOUT}));
  EXPECT_EQ(m1.texts.at(MK_B), " 5.0000E-02");
  EXPECT_EQ(m1.texts.at(MK_T0), " 200.000");
  EXPECT_EQ(m1.texts.at(MK_EA), " 0.700000");
  EXPECT_EQ(m1.texts.at(MK_TAU0), " 8.4090E-12");
  EXPECT_EQ(m1.texts.at(MK_P0), " 1.7711E-09");
  EXPECT_EQ(m1.texts.at(MK_TMIN), " 215.000");
  EXPECT_EQ(m1.texts.at(MK_NOUT), " 191");

  State s2 = startstate(Variant::mokrin2);
  testkit::DialogTable m2 = filled(s2);
  EXPECT_EQ(m2.filled, (std::vector<int>{MK_B, MK_T0, MK_EA, MK_TM, MK_JM, MK_TAU0, MK_P0, MK_TMIN, MK_TMAX, MK_NOUT}));
  EXPECT_EQ(m2.texts.at(MK_TM), " 265.000");
  EXPECT_EQ(m2.texts.at(MK_JM), " 4.0000E-12");
  EXPECT_EQ(m2.texts.at(MK_TAU0), " 8.4090E-12") << "the derived tau0 shown";
}

// Each field is limited to its length by the companion record, enough for
// what is written into it (mokrin2's dialog holds mokrin1's fields too).
TEST(MokrinDialogFill, FieldsLimitedAsTheTableSays) {
  for (const Variant v : {Variant::mokrin1, Variant::mokrin2}) {
    PendingInput values;
    testkit::expectcompanionlengths(MK_DLG_PARAMETERS, parameterfields(v, values));
  }
}

// Refused inputs: one box per failed field in field order, then the four
// checks, each on whatever the reads delivered; nothing is taken over.
TEST(MokrinDialogRead, RefusalsInOrder) {
  struct Case {
    const char* what;
    Variant v;
    std::map<int, std::string> typed;
    std::vector<std::string> boxes;  // UTF-8
  };
  const std::vector<Case> cases = {
      {"Nout 0", Variant::mokrin1, {{MK_NOUT, "0"}},
       {"Błąd odczytu wartości Nout", "Wartość Nout < od 2"}},
      {"Nout not a number", Variant::mokrin1, {{MK_NOUT, "abc"}},
       {"Błąd odczytu wartości Nout", "Wartość Nout < od 2"}},
      {"Nout 1", Variant::mokrin2, {{MK_NOUT, "1"}}, {"Wartość Nout < od 2"}},
      {"Nout 801", Variant::mokrin2, {{MK_NOUT, "801"}}, {"Wartość Nout > od 800"}},
      {"Tmin equal to Tmax", Variant::mokrin1, {{MK_TMIN, "310"}},
       {"Wartość Tmin >= od wartości Tmax"}},
      {"Tmin below the T0 in force", Variant::mokrin1, {{MK_TMIN, "199.5"}},
       {"Wartość Tmin < od wartości T0"}},
      {"new T0 above Tmin is no check", Variant::mokrin1, {{MK_T0, "250"}}, {}},
      {"mokrin1 reads tau0 and P0", Variant::mokrin1, {{MK_TAU0, "x"}, {MK_P0, ""}},
       {"Błąd odczytu wartości tau0", "Błąd odczytu wartości P0"}},
      {"mokrin2 reads Tm and Jm, not tau0 and P0", Variant::mokrin2,
       {{MK_TM, "?"}, {MK_JM, "1..2"}, {MK_TAU0, "x"}, {MK_P0, "x"}},
       {"Błąd odczytu wartości Tm", "Błąd odczytu wartości Jm"}},
      {"several faults: reads first, then checks", Variant::mokrin2,
       {{MK_B, "b"}, {MK_TMIN, "600"}, {MK_NOUT, "1000"}},
       {"Błąd odczytu wartości b", "Wartość Tmin >= od wartości Tmax", "Wartość Nout > od 800"}},
      // Values for which the model has no finite curve, in the order b, Ea,
      // then tau0 (mokrin1) or Tm (mokrin2).
      {"a zero the model divides by", Variant::mokrin2, {{MK_EA, "0"}, {MK_TM, "0.0"}},
       {"Wartość Ea <= 0", "Wartość Tm <= 0"}},
      {"b of 0 in mokrin1", Variant::mokrin1, {{MK_B, "0"}}, {"Wartość b <= 0"}},
      {"Ea of 0 in mokrin1", Variant::mokrin1, {{MK_EA, "0"}}, {"Wartość Ea <= 0"}},
      {"negative values in mokrin1", Variant::mokrin1, {{MK_B, "-0.05"}, {MK_EA, "-0.7"}, {MK_TAU0, "-8.4E-12"}},
       {"Wartość b <= 0", "Wartość Ea <= 0", "Wartość tau0 <= 0"}},
      {"negative values in mokrin2", Variant::mokrin2, {{MK_B, "-0.05"}, {MK_EA, "-0.7"}, {MK_TM, "-265"}},
       {"Wartość b <= 0", "Wartość Ea <= 0", "Wartość Tm <= 0"}},
      {"a negative zero", Variant::mokrin1, {{MK_TAU0, "-0.0"}}, {"Wartość tau0 <= 0"}},
      {"mokrin1 has no Tm, mokrin2 no tau0", Variant::mokrin1, {{MK_TM, "-265"}}, {}},
      {"P0 and Jm of any sign give a curve", Variant::mokrin2, {{MK_JM, "-4E-12"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    State s = startstate(c.v);
    testkit::DialogTable dialog = filled(s);
    for (const auto& [id, t] : c.typed) dialog.texts[id] = text::cp1250_from_utf8(t);
    const std::vector<std::string> boxes = dialogread(s, dialog);
    EXPECT_EQ(utf8texts(boxes), c.boxes);
  }
}

// Nout 2 and 800 and Tmin equal to T0 are accepted; 2 gives the grid of
// Tmin and Tmax alone.
TEST(MokrinDialogRead, LimitsAccepted) {
  for (const char* nout : {"2", "800"}) {
    SCOPED_TRACE(nout);
    State s = startstate(Variant::mokrin1);
    testkit::DialogTable dialog = filled(s);
    dialog.texts[MK_NOUT] = nout;
    dialog.texts[MK_TMIN] = "200";
    EXPECT_TRUE(dialogread(s, dialog).empty());
    ASSERT_TRUE(dialogcommit(s));
    EXPECT_EQ(s.peak.Ta[0], 200.0);
    EXPECT_EQ(s.peak.Ta[s.peak.Nout - 1], 310.0);
  }
}

// Accepting the dialog unchanged replaces each value by its displayed
// text: five significant digits for b, tau0, P0, Jm; the curves follow.
TEST(MokrinDialogCommit, UnchangedInputRoundsToTheShownValues) {
  State s = startstate(Variant::mokrin1);
  s.peak.tau0 = 8.409011278e-12;
  testkit::DialogTable dialog = filled(s);
  ASSERT_TRUE(dialogread(s, dialog).empty());
  ASSERT_TRUE(dialogcommit(s));
  EXPECT_EQ(s.peak.tau0, static_cast<double>(8.4090e-12f));
  EXPECT_EQ(s.peak.P0, static_cast<double>(1.7711e-09f));
  EXPECT_EQ(s.peak.Ja[10], fun1(s.peak.Ta[10], s.peak.P0, s.peak.tau0, s.peak.Ea));
}

// mokrin2: a new Tm and Jm give new tau0 and P0, with which the model
// current at Tm is Jm; b and T0 are taken into `var`.
TEST(MokrinDialogCommit, Mokrin2DerivesTau0AndP0) {
  State s = startstate(Variant::mokrin2);
  testkit::DialogTable dialog = filled(s);
  dialog.texts[MK_TM] = "280";
  dialog.texts[MK_JM] = "2.5E-12";
  dialog.texts[MK_B] = "0.1";
  ASSERT_TRUE(dialogread(s, dialog).empty());
  ASSERT_TRUE(dialogcommit(s));
  EXPECT_EQ(var.b, static_cast<double>(0.1f));
  EXPECT_NEAR(fun1(280.0, s.peak.P0, s.peak.tau0, s.peak.Ea) / 2.5e-12, 1.0, 1e-6);
  EXPECT_NE(filled(s).texts.at(MK_TAU0), " 8.4090E-12") << "the new tau0 shown next time";
}

// A refused input leaves the state and the curves as they were, and the
// failed field's pending value is what the failed conversion left.
TEST(MokrinDialogCommit, RefusedInputChangesNothing) {
  State s = startstate(Variant::mokrin1);
  const double ja = s.peak.Ja[50];
  testkit::DialogTable dialog = filled(s);
  dialog.texts[MK_EA] = "0.9";
  dialog.texts[MK_NOUT] = "1";
  EXPECT_FALSE(dialogread(s, dialog).empty());
  EXPECT_EQ(s.peak.Ea, 0.7);
  EXPECT_EQ(s.peak.Ja[50], ja);
  EXPECT_EQ(s.pending.Ea, static_cast<double>(0.9f));
}

}  // namespace
}  // namespace tsd::mokrin
