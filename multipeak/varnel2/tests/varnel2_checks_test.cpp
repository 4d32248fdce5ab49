// varnel2's settings dialogs and its fit request without a window: the
// texts of the "Błąd" boxes for what the user left in a dialog filled with
// the values in force, in the order they are shown, and none for values
// that are taken.
#include "multipeak/varnel2/varnel2_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "multipeak/varnel2/varnel2_state.h"
#include "resources/varnel2/varnel2_ids.h"
#include "text/cp1250.h"
#include "tools/testkit/companion.h"
#include "tools/testkit/dialog_table.h"

namespace tsd::varnel2 {
namespace {

using Typed = std::vector<std::pair<int, std::string>>;

// The expected texts, written in UTF-8.
CheckMessages texts(const std::vector<const char*>& utf8) {
  CheckMessages m;
  // Each UTF-8 literal goes through cp before it is compared, so the expected list matches the
  // returned messages one for one, in the order given.
  for (const char* t : utf8) m.push_back(cp(t));
  return m;
}

// Each field is limited to its length by the companion record, and that
// length holds what is written into the field.
TEST(Varnel2Checks, FieldsLimitedAsTheTablesSay) {
  StartValues start;
  // Every peak has its own group of fields in the one peaks dialog, so the lengths are checked for
  // each peak index in turn.
  for (int k = 0; k < kMaxPeaks; ++k) testkit::expectcompanionlengths(V2_DLG_PEAKS, peakfields(start, k));
  FitRange fit;
  // Default-constructed records are enough, because only the field lengths are compared here, not
  // the values.
  testkit::expectcompanionlengths(V2_DLG_FIT_RANGE, fitrangefields(fit));
  DisplayRange display;
  testkit::expectcompanionlengths(V2_DLG_DISPLAY_RANGE, displayfields(display));
  FitSettings settings;
  testkit::expectcompanionlengths(V2_DLG_FIT_SETTINGS, fitsettingsfields(settings));
}

// A failed read names both the peak and the value. Messages follow peak order and then the order
// Ea, Tm, Jm, not the order in which the fields were typed.
TEST(Varnel2Checks, PeaksNameThePeakOfEachUnreadableValue) {
  struct Case {
    const char* name;
    int on[kMaxPeaks];
    Typed typed;
    std::vector<const char*> messages;
  };
  // In "peak order", peak 4's Ea is typed before peak 1's Jm, yet peak 1's message comes first. In
  // "a peak switched off", peak 2's bad Ea gives no message because its box is 0.
  const Case cases[] = {
      {"all read", {1, 1, 1, 1}, {}, {}},
      {"one value of peak 3", {1, 1, 1, 1}, {{V2_PEAK3_TM, "x"}}, {"Pik nr 3\r\nBłąd odczytu wartości Tm"}},
      {"all three of peak 2, in field order", {0, 1, 0, 0},
       {{V2_PEAK2_EA, ""}, {V2_PEAK2_TM, "?"}, {V2_PEAK2_JM, "1..2"}},
       {"Pik nr 2\r\nBłąd odczytu wartości Ea", "Pik nr 2\r\nBłąd odczytu wartości Tm",
        "Pik nr 2\r\nBłąd odczytu wartości Jm"}},
      {"a peak switched off is not checked", {1, 0, 0, 1}, {{V2_PEAK2_EA, "x"}, {V2_PEAK4_JM, "x"}},
       {"Pik nr 4\r\nBłąd odczytu wartości Jm"}},
      {"peak order", {1, 0, 0, 1}, {{V2_PEAK4_EA, "x"}, {V2_PEAK1_JM, "x"}},
       {"Pik nr 1\r\nBłąd odczytu wartości Jm", "Pik nr 4\r\nBłąd odczytu wartości Ea"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartValues start;
    for (int k = 0; k < kMaxPeaks; ++k) {
      // Every peak holds readable, positive start values, so only the texts typed over the filled
      // fields can raise a message.
      start.Ea[k] = 0.8;
      start.Tm[k] = 290.0;
      start.Jm[k] = 1e-12;
    }
    testkit::DialogTable dialog;
    // The dialog is filled from the values in force first. The boxes and the typed texts then
    // override single entries of that filled dialog.
    peaksfill(start, dialog);
    for (int k = 0; k < kMaxPeaks; ++k) dialog.checks[kPeakBoxes[k]] = c.on[k];
    for (const auto& [field, text] : c.typed) dialog.texts[field] = text;
    // The read writes into a copy, so start still holds the values in force when the case ends.
    StartValues typed = start;
    EXPECT_EQ(peaksread(typed, dialog), texts(c.messages));
    // The boxes are taken even when messages were returned. In "one value of peak 3", for example,
    // peakon still equals the box states although the Tm read failed.
    for (int k = 0; k < kMaxPeaks; ++k) EXPECT_EQ(typed.peakon[k], c.on[k]) << "peak " << k + 1;
  }
}

// The check boxes are taken whatever the checks found; the start values only
// when no box was shown.
TEST(Varnel2Checks, PeaksTakeTheBoxesAlwaysAndTheValuesWhenValid) {
  StartValues start;
  start.peakon[0] = 1;
  start.Ea[0] = 0.8;
  StartValues typed = start;
  typed.peakon[0] = 0;
  typed.peakon[2] = 1;
  typed.Ea[0] = 0.9;
  StartValues refused = start;
  // With false, only the check boxes are copied. Peak 1 goes off and peak 3 comes on, while Ea[0]
  // stays at the 0.8 in force.
  takepeaks(refused, typed, false);
  EXPECT_EQ(refused.peakon[0], 0);
  EXPECT_EQ(refused.peakon[2], 1);
  EXPECT_EQ(refused.Ea[0], 0.8);
  // This call goes to start, which still has its own boxes, and passes true. The typed Ea of 0.9
  // is then taken as well.
  takepeaks(start, typed, true);
  EXPECT_EQ(start.Ea[0], 0.9);
}

// The fit range and the display range make the same range checks, on what
// the reads left: an unreadable field keeps the value in force.
TEST(Varnel2Checks, RangesAreCheckedOnWhatTheReadsLeft) {
  // T0 is passed to both rules. Tmin may not reach it: an equal value is refused, as the "Tmin =
  // T0" case shows.
  const double t0 = 200.0;
  struct Case {
    const char* name;
    const char* tmin;  // typed
    const char* tmax;
    std::vector<const char*> messages;
  };
  // Equality is refused in both checks. The Tmax check comes before the T0 check, so 190/180 gives
  // both messages in that order. In the last case Tmin reads as 320, but Tmax keeps 300, and 320
  // >= 300 is then reported after the read error.
  const Case cases[] = {
      {"taken", "210", "300", {}},
      {"Tmin = Tmax", "250", "250", {"Wartość Tmin >= od wartości Tmax"}},
      {"Tmin = T0", "200", "300", {"Wartość Tmin <= od wartości T0"}},
      {"Tmin above Tmax and below T0", "190", "180",
       {"Wartość Tmin >= od wartości Tmax", "Wartość Tmin <= od wartości T0"}},
      {"both unreadable, the old range kept and checked", "x", "",
       {"Błąd odczytu wartości Tmin", "Błąd odczytu wartości Tmax"}},
      {"unreadable Tmax before the range checks", "320", "?",
       {"Błąd odczytu wartości Tmax", "Wartość Tmin >= od wartości Tmax"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The in-force range 210..300 passes both checks. That is why the two unreadable fields in
    // "both unreadable" give only read messages.
    FitRange fit = {.tfmin = 210.0, .tfmax = 300.0};
    const Typed fittyped = {{V2_FIT_TMIN, c.tmin}, {V2_FIT_TMAX, c.tmax}};
    // The same typed texts go through the fit range dialog and the display range dialog, and both
    // must give the same messages. The lambda binds t0 into the rule.
    EXPECT_EQ(testkit::readtyped(fit, fitrangefields, fittyped,
                                 [t0](const FitRange& v, CheckMessages& m) { fitrangerule(v, t0, m); }),
              texts(c.messages));
    // Nout 201 lies inside the 2..800 limits, so no Nout message mixes into the range cases.
    DisplayRange display = {.tdmin = 210.0, .tdmax = 300.0, .Nout = 201};
    const Typed displaytyped = {{V2_DISPLAY_TMIN, c.tmin}, {V2_DISPLAY_TMAX, c.tmax}};
    EXPECT_EQ(testkit::readtyped(display, displayfields, displaytyped,
                                 [t0](const DisplayRange& v, CheckMessages& m) { displayrule(v, t0, m); }),
              texts(c.messages));
  }
}

TEST(Varnel2Checks, DisplayRangeChecksNoutLast) {
  struct Case {
    const char* name;
    double tmin;  // in force, kept by an unreadable field
    Typed typed;
    std::vector<const char*> messages;
  };
  // Nout is limited to 2..800 inclusive. An unreadable Nout does not keep its in-force 201: it
  // counts as 0 and then fails the lower limit as well.
  const Case cases[] = {
      {"2 taken", 210.0, {{V2_DISPLAY_NOUT, "2"}}, {}},
      {"800", 210.0, {{V2_DISPLAY_NOUT, "800"}}, {}},
      {"801", 210.0, {{V2_DISPLAY_NOUT, "801"}}, {"Wartość Nout > od 800"}},
      {"1", 210.0, {{V2_DISPLAY_NOUT, "1"}}, {"Wartość Nout < od 2"}},
      {"unreadable counts as 0", 210.0, {{V2_DISPLAY_NOUT, "x"}},
       {"Błąd odczytu wartości Nout", "Wartość Nout < od 2"}},
      {"every read first, then the range, then Nout", 150.0, {{V2_DISPLAY_TMIN, "?"}, {V2_DISPLAY_NOUT, ""}},
       {"Błąd odczytu wartości Tmin", "Błąd odczytu wartości Nout", "Wartość Tmin <= od wartości T0",
        "Wartość Nout < od 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayRange display = {.tdmin = c.tmin, .tdmax = 300.0, .Nout = 201};
    // T0 is fixed at 200 here. With tdmin 210 and tdmax 300, only Nout can fail in the first five
    // cases.
    EXPECT_EQ(testkit::readtyped(display, displayfields, c.typed,
                                 [](const DisplayRange& v, CheckMessages& m) { displayrule(v, 200.0, m); }),
              texts(c.messages));
  }
}

TEST(Varnel2Checks, FitSettingsReadsFirstThenTheLimits) {
  struct Case {
    const char* name;
    Typed typed;
    std::vector<const char*> messages;
  };
  // QEa, QTm and QJm must be above 1.0 and Del below 1.0, with 1.0 itself refused each time. An
  // unreadable Ldiv also fails its limit, so what the failed read leaves is below 1. An unreadable
  // QJm keeps 2.0 and passes.
  const Case cases[] = {
      {"taken", {}, {}},
      {"QEa 1.0", {{V2_QEA, "1.0"}}, {"Wartość QEa <= 1.0"}},
      {"Del 1.0", {{V2_DEL, "1.0"}}, {"Wartość Del >= 1.0"}},
      {"Ldiv unreadable", {{V2_LDIV, "x"}}, {"Błąd odczytu wartości Ldiv", "Wartość Ldiv < 1"}},
      {"QTm low and QJm unreadable (the old 2.0 is kept)", {{V2_QTM, "0.9"}, {V2_QJM, "q"}},
       {"Błąd odczytu wartości QJm", "Wartość QTm <= 1.0"}},
      {"every limit, in order",
       {{V2_QEA, "1.0"}, {V2_QTM, "0.5"}, {V2_QJM, "1.0"}, {V2_DEL, "2.0"}, {V2_LDIV, "-1"}},
       {"Wartość QEa <= 1.0", "Wartość QTm <= 1.0", "Wartość QJm <= 1.0", "Wartość Del >= 1.0",
        "Wartość Ldiv < 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each in-force value passes its limit: 1.5, 1.1 and 2.0 are above 1, Del 0.001 is below 1,
    // and Ldiv 3 is at least 1.
    FitSettings settings = {.QEa = 1.5, .QTm = 1.1, .QJm = 2.0, .Del = 0.001, .Ldiv = 3};
    // No rule is passed here, unlike in the range tests, yet the limits are still reported, after
    // every read error.
    EXPECT_EQ(testkit::readtyped(settings, fitsettingsfields, c.typed, {}), texts(c.messages));
  }
}

TEST(Varnel2Checks, FitNeedsUsableStartValuesAndAPointToFit) {
  auto s = std::make_unique<State>();
  for (int k = 0; k < kMaxPeaks; ++k) {
    s->start.Ea[k] = 0.8;
    s->start.Tm[k] = 290.0;
    s->start.Jm[k] = 1e-12;
  }
  // Peaks 1 and 3 are on, which gives 2 × 3 = 6 parameters to fit.
  s->start.peakon[0] = 1;
  s->start.peakon[2] = 1;
  EXPECT_EQ(fitchecks(*s, 1, 10), CheckMessages{});
  // The two numbers bound the fit points inclusively: 5..10 holds 10 − 5 + 1 = 6 points, one per
  // parameter, and that is accepted.
  EXPECT_EQ(fitchecks(*s, 5, 10), CheckMessages{}) << "as many points as parameters";
  // 5..9 holds 9 − 5 + 1 = 5 points, which is fewer than the 6 parameters; both counts appear in
  // the text.
  EXPECT_EQ(fitchecks(*s, 5, 9), texts({"Liczba punktów aproksymacji (5) < od liczby parametrów (6)"}));
  s->start.peakon[2] = 0;
  // With only peak 1 on there are 3 parameters, and 5..7 holds exactly 3 points.
  EXPECT_EQ(fitchecks(*s, 5, 7), CheckMessages{}) << "three points for one peak";
  s->start.peakon[2] = 1;
  s->start.Jm[1] = 0.0;  // peak 2 is off
  s->start.Ea[2] = 0.0;
  s->start.Jm[2] = -1e-12;
  s->start.Tm[0] = 0.0;
  // Only enabled peaks have their start values checked, so peak 2's zero Jm is not named. The peak
  // messages come first. When the upper index is below the lower one (6..5), the no-points message
  // replaces the parameter-count check.
  EXPECT_EQ(fitchecks(*s, 6, 5),
            texts({"Pik nr 1\r\nWartość Tm <= 0", "Pik nr 3\r\nWartość Ea <= 0",
                   "Pik nr 3\r\nWartość Jm <= 0", "Brak punktów pomiarowych w zakresie aproksymacji"}));
  s->start.peakon[0] = s->start.peakon[2] = 0;
  // With no peak enabled there are no parameters and no start values to check, so even a valid
  // range returns nothing.
  EXPECT_EQ(fitchecks(*s, 1, 10), CheckMessages{}) << "no peak: nothing to refuse";
}

}  // namespace
}  // namespace tsd::varnel2
