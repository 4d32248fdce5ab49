// The reading and checking of varnel1's range and output-range dialogs
// without a window: the dialogs filled from the values in force, then what
// the user types and selects; the new values and the error texts (in the
// order they are shown) out.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analysis/varnel1/varnel1_checks.h"
#include "resources/varnel1/varnel1_ids.h"
#include "text/cp1250.h"
#include "tools/testkit/companion.h"
#include "tools/testkit/dialog_table.h"

namespace tsd::varnel1 {
namespace {

// The cases write their expected texts in UTF-8; each goes through cp so the list can be compared,
// element by element and in order, with what rangeread and outputread return.
std::vector<std::string> cpall(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& s : utf8) out.push_back(cp(s));
  return out;
}

// Used only in failure output: every returned message is turned back from code page 1250 to UTF-8
// and bracketed, so an empty list prints nothing.
std::string shown(const std::vector<std::string>& messages) {
  std::string all;
  for (const std::string& m : messages) all += "[" + text::utf8_from_cp1250(m) + "] ";
  return all;
}

// Every K and 1000/T text fills the seven characters of its field, K with three decimals and
// 1000/T with five (1000/215 = 4.6511627... gives 4.65116); a value too wide becomes asterisks,
// and a count is right-aligned in three characters.
TEST(Varnel1FieldTexts, ValuesAreWrittenInTheirFieldWidths) {
  EXPECT_EQ(kelvintext(250.0), "250.000");
  EXPECT_EQ(kelvintext(215.25), "215.250");
  EXPECT_EQ(inversetext(4.0), "4.00000");
  EXPECT_EQ(inversetext(1000.0 / 215.0), "4.65116");
  EXPECT_EQ(inversetext(1000.0 / 310.0), "3.22581");
  EXPECT_EQ(kelvintext(12345.0), "*******") << "too wide for the field";
  EXPECT_EQ(counttext(201), "201");
  EXPECT_EQ(counttext(5), "  5");
  EXPECT_EQ(counttext(1000), "***");
}

// The limits of the sample data in every series.
RangeValues samplelimits() {
  // The same four limits for every series, 215 K and 310 K, which pass all four order checks, so
  // any message in a case comes from what that case types.
  RangeValues v{};
  for (auto& s : v) s = {215.0, 310.0, 215.0, 310.0};
  return v;
}

// Every limit typed in K.
Settings kelvinmodes() {
  // Mode 1 takes each limit from its K field; a case that types 1000/T must also select that
  // field's inverse button.
  Settings settings;
  for (int s = 0; s < kRangeSeries; ++s) {
    settings.tminmode[s] = settings.tmaxmode[s] = settings.tinimode[s] = settings.tlimmode[s] = 1;
  }
  settings.calctminmode = settings.calctmaxmode = 1;
  return settings;
}

using Typed = std::vector<std::pair<int, std::string>>;

// Each case fills the dialog from the values in force, selects buttons, overwrites field texts,
// reads the dialog back, then compares the messages in the order shown and one limit afterwards.
TEST(Varnel1RangeChecks, TypedLimitsAndTheirRefusals) {
  struct Case {
    const char* name;
    std::vector<int> select;  // radio buttons the user selects
    Typed typed;
    std::vector<std::string> messages;  // UTF-8; CR LF after the series
    int series = 0, limit = 0;          // one value to look at afterwards
    double value = 0.0;
  };
  // A field that cannot be read keeps its old value, but a value refused only by an order check is
  // kept as typed ("Tmin equal to Tmax" leaves 300); read errors of all series come before any
  // check, and a series' checks run in the order Tmin<Tmax, Tmin<Tlim, Tini<Tlim, Tmax>Tini.
  const Case cases[] = {
      {"shown values read back unchanged", {}, {}, {}, 1, kTmin, 215.0},
      {"1000/Tmin 4.0 gives 250 K", {V1_RANGE2_TMIN_INV}, {{V1_RANGE2_INVTMIN, "4.0"}}, {}, 2, kTmin, 250.0},
      {"the field of the other mode is not read", {V1_RANGE2_TMIN_INV},
       {{V1_RANGE2_TMIN, "garbage"}, {V1_RANGE2_INVTMIN, "4.0"}, {V1_RANGE1_INVTMAX, "x"}}, {}, 2, kTmin, 250.0},
      {"the whole text is read, past 14 characters", {}, {{V1_RANGE1_TMAX, "          300.5"}}, {}, 1, kTmax,
       300.5},
      {"Tmin equal to Tmax", {}, {{V1_RANGE2_TMIN, "300"}, {V1_RANGE2_TMAX, "300"}},
       {"Seria nr 2\r\nWartość Tmin >= od wartości Tmax"}, 2, kTmin, 300.0},
      {"blank Tmin keeps the value it had", {}, {{V1_RANGE1_TMIN, "       "}},
       {"Seria nr 1\r\nBłąd odczytu wartości Tmin"}, 1, kTmin, 215.0},
      {"letters as 1000/Tlim", {V1_RANGE3_TLIM_INV}, {{V1_RANGE3_INVTLIM, "abc"}},
       {"Seria nr 3\r\nBłąd odczytu wartości 1000/Tlim"}, 3, kTlim, 310.0},
      {"1000/Tmax of zero has no temperature", {V1_RANGE1_TMAX_INV}, {{V1_RANGE1_INVTMAX, "0"}},
       {"Seria nr 1\r\nBłąd odczytu wartości 1000/Tmax"}, 1, kTmax, 310.0},
      {"each unreadable field has its box", {V1_RANGE2_TLIM_INV},
       {{V1_RANGE1_TINI, "?"}, {V1_RANGE2_TLIM, ""}, {V1_RANGE2_INVTLIM, "1.2.3"}},
       {"Seria nr 1\r\nBłąd odczytu wartości Tini", "Seria nr 2\r\nBłąd odczytu wartości 1000/Tlim"}, 1, kTini,
       215.0},
      {"read boxes of all series come before the checks", {}, {{V1_RANGE3_TINI, "400"}, {V1_RANGE1_TMIN, "x"}},
       {"Seria nr 1\r\nBłąd odczytu wartości Tmin", "Seria nr 3\r\nWartość Tini >= od wartości Tlim",
        "Seria nr 3\r\nWartość Tmax <= od wartości Tini"},
       3, kTini, 400.0},
      {"all four checks of one series, in order", {},
       {{V1_RANGE1_TMIN, "300"}, {V1_RANGE1_TMAX, "250"}, {V1_RANGE1_TINI, "280"}, {V1_RANGE1_TLIM, "260"}},
       {"Seria nr 1\r\nWartość Tmin >= od wartości Tmax", "Seria nr 1\r\nWartość Tmin >= od wartości Tlim",
        "Seria nr 1\r\nWartość Tini >= od wartości Tlim", "Seria nr 1\r\nWartość Tmax <= od wartości Tini"},
       1, kTlim, 260.0},
      {"a limit of 0 K, and one below it typed as 1000/T", {V1_RANGE2_TINI_INV},
       {{V1_RANGE1_TMIN, "0"}, {V1_RANGE2_INVTINI, "-4"}},
       {"Seria nr 1\r\nWartość Tmin <= 0", "Seria nr 2\r\nWartość Tini <= 0"}, 2, kTini, -250.0},
      {"a limit not above 0 K is named before the order it breaks", {}, {{V1_RANGE3_TMAX, "-5"}},
       {"Seria nr 3\r\nWartość Tmax <= 0", "Seria nr 3\r\nWartość Tmin >= od wartości Tmax",
        "Seria nr 3\r\nWartość Tmax <= od wartości Tini"},
       3, kTmax, -5.0},
      {"Tmax equal to Tini", {}, {{V1_RANGE2_TMAX, "250"}, {V1_RANGE2_TINI, "250"}},
       {"Seria nr 2\r\nWartość Tmax <= od wartości Tini"}, 2, kTini, 250.0},
  };
  // Settings, values and dialog are rebuilt for each case, so nothing a case changes reaches the
  // next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = kelvinmodes();
    RangeValues values = samplelimits();
    testkit::DialogTable dialog;
    rangefill(settings, values, dialog);
    for (int button : c.select) dialog.select(button);
    for (const auto& [field, text] : c.typed) dialog.texts[field] = text;
    // rangeread changes settings and values in place and returns only the message texts.
    const std::vector<std::string> got = rangeread(settings, values, dialog);
    EXPECT_EQ(got, cpall(c.messages)) << "got " << shown(got);
    // Series in the cases are numbered from 1, the array from 0.
    EXPECT_DOUBLE_EQ(values[c.series - 1][c.limit], c.value);
  }
}

// A mode outside 1..2 (from the parameter file) selects no button and reads
// neither field; a mode the user selects is taken whatever becomes of the
// values.
TEST(Varnel1RangeChecks, ModesAreTakenAndAModeOutsideTheGroupReadsNothing) {
  // A mode of 3 for series 3's Tini lies outside the group: both its fields hold letters, yet no
  // message is expected, the mode becomes kNoChoice and the limit stays 215 K.
  Settings settings = kelvinmodes();
  settings.tinimode[2] = 3;
  RangeValues values = samplelimits();
  testkit::DialogTable dialog;
  rangefill(settings, values, dialog);
  dialog.texts[V1_RANGE3_TINI] = "abc";
  dialog.texts[V1_RANGE3_INVTINI] = "abc";
  dialog.select(V1_RANGE1_TMAX_INV);
  dialog.texts[V1_RANGE1_INVTMAX] = "x";
  const std::vector<std::string> got = rangeread(settings, values, dialog);
  EXPECT_EQ(got, cpall({"Seria nr 1\r\nBłąd odczytu wartości 1000/Tmax"})) << "got " << shown(got);
  EXPECT_EQ(settings.tinimode[2], kNoChoice);
  EXPECT_DOUBLE_EQ(values[2][kTini], 215.0);
  // Series 1's Tmax mode is taken from the selected button even though its typed 1000/Tmax was
  // refused.
  EXPECT_EQ(settings.tmaxmode[0], 2) << "the mode is taken although its value was refused";
}

// T0 is passed to outputread as 200 K: Tmin must lie above it and below Tmax, and Nout within
// 2..800; Tmin and its 1000/T move together (250 K gives 4.0), and a blank or lettered Nout reads
// as 0, so it gives both a read error and the "below 2" message.
TEST(Varnel1OutputChecks, TypedRangeAndCountAndTheirRefusals) {
  constexpr double kT0 = 200.0;
  struct Case {
    const char* name;
    std::vector<int> select;
    Typed typed;
    std::vector<std::string> messages;
    OutputValues expect;  // the values afterwards
  };
  // The K values and their 1000/T as the dialog shows them at the start: 1000/215 is about 4.65116
  // and 1000/310 about 3.22581.
  const OutputValues shown0 = {.tmin = 215.0, .xhigh = 1000.0 / 215.0, .tmax = 310.0, .xlow = 1000.0 / 310.0,
                               .count = 201};
  // Each case's expected values are a copy of shown0 with only its changes applied.
  auto with = [&shown0](std::function<void(OutputValues&)> f) {
    OutputValues v = shown0;
    f(v);
    return v;
  };
  const Case cases[] = {
      {"shown values read back", {}, {}, {}, shown0},
      {"Tmin in K sets its 1000/T", {}, {{V1_OUTPUT_TMIN, "250"}}, {},
       with([](OutputValues& v) { v.tmin = 250.0; v.xhigh = 4.0; })},
      {"1000/Tmin sets Tmin", {V1_OUTPUT_TMIN_INV}, {{V1_OUTPUT_INVTMIN, "4.5"}, {V1_OUTPUT_TMIN, "junk"}}, {},
       with([](OutputValues& v) { v.tmin = 1000.0 / 4.5; v.xhigh = 4.5; })},
      {"Nout 800 is taken", {}, {{V1_OUTPUT_NOUT, "800"}}, {}, with([](OutputValues& v) { v.count = 800; })},
      {"Nout 801", {}, {{V1_OUTPUT_NOUT, "801"}}, {"Wartość Nwyj > od 800"},
       with([](OutputValues& v) { v.count = 801; })},
      {"Nout 2 is taken", {}, {{V1_OUTPUT_NOUT, "  2"}}, {}, with([](OutputValues& v) { v.count = 2; })},
      {"Nout 1", {}, {{V1_OUTPUT_NOUT, "1"}}, {"Wartość Nwyj < od 2"}, with([](OutputValues& v) { v.count = 1; })},
      {"blank Nout", {}, {{V1_OUTPUT_NOUT, "   "}}, {"Błąd odczytu wartości Nwyj", "Wartość Nwyj < od 2"},
       with([](OutputValues& v) { v.count = 0; })},
      {"letters as Nout", {}, {{V1_OUTPUT_NOUT, "abc"}}, {"Błąd odczytu wartości Nwyj", "Wartość Nwyj < od 2"},
       with([](OutputValues& v) { v.count = 0; })},
      {"Tmin equal to T0", {}, {{V1_OUTPUT_TMIN, "200"}}, {"Wartość Tmin <= od wartości T0"},
       with([](OutputValues& v) { v.tmin = 200.0; v.xhigh = 5.0; })},
      {"Tmin equal to Tmax", {}, {{V1_OUTPUT_TMIN, "310"}}, {"Wartość Tmin >= od wartości Tmax"},
       with([](OutputValues& v) { v.tmin = 310.0; v.xhigh = 1000.0 / 310.0; })},
      {"blank Tmin", {}, {{V1_OUTPUT_TMIN, ""}}, {"Błąd odczytu wartości Tmin"}, shown0},
      {"letters as 1000/Tmax", {V1_OUTPUT_TMAX_INV}, {{V1_OUTPUT_INVTMAX, "x"}}, {"Błąd odczytu wartości 1000/Tmax"},
       shown0},
      {"1000/Tmin of zero", {V1_OUTPUT_TMIN_INV}, {{V1_OUTPUT_INVTMIN, "0"}}, {"Błąd odczytu wartości 1000/Tmin"},
       shown0},
      {"several refusals in order", {}, {{V1_OUTPUT_TMAX, "?"}, {V1_OUTPUT_TMIN, "150"}, {V1_OUTPUT_NOUT, "900"}},
       {"Błąd odczytu wartości Tmax", "Wartość Tmin <= od wartości T0", "Wartość Nwyj > od 800"},
       with([](OutputValues& v) { v.tmin = 150.0; v.xhigh = 1000.0 / 150.0; v.count = 900; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = kelvinmodes();
    OutputValues values = shown0;
    testkit::DialogTable dialog;
    outputfill(settings, values, dialog);
    for (int button : c.select) dialog.select(button);
    for (const auto& [field, text] : c.typed) dialog.texts[field] = text;
    const std::vector<std::string> got = outputread(settings, values, kT0, dialog);
    EXPECT_EQ(got, cpall(c.messages)) << "got " << shown(got);
    EXPECT_DOUBLE_EQ(values.tmin, c.expect.tmin);
    // Values on the 1000/T side are compared with a tolerance of 1e-6 rather than exactly.
    EXPECT_NEAR(values.xhigh, c.expect.xhigh, 1e-6);
    EXPECT_DOUBLE_EQ(values.tmax, c.expect.tmax);
    EXPECT_NEAR(values.xlow, c.expect.xlow, 1e-6);
    EXPECT_EQ(values.count, c.expect.count);
  }
}

// The range fields and the output range's count are limited by their
// companion records to what is written into them.
TEST(Varnel1FieldTexts, FieldsLimitedByTheirCompanionRecordsToWhatIsWritten) {
  // The length limit of each range field, K and 1000/T alike, for every series, must equal the
  // length of a written K value, seven characters, so a value never gets cut off.
  const std::map<int, int> ranges = testkit::companionlengths(V1_DLG_RANGES);
  Settings settings = kelvinmodes();
  RangeValues values = samplelimits(), inverses{};
  for (int s = 0; s < kRangeSeries; ++s) {
    for (const LimitField& f : rangefields(settings, values, inverses, s)) {
      for (int field : {f.kfield, f.ifield}) {
        ASSERT_EQ(ranges.count(field), 1u) << field;
        EXPECT_EQ(static_cast<std::size_t>(ranges.at(field)), kelvintext(215.0).size()) << field;
      }
    }
  }
  // The count field is limited to the three characters of a written count, and the four range
  // fields of the output dialog to the seven of a written 1000/T value.
  const std::map<int, int> output = testkit::companionlengths(V1_DLG_OUTPUT_RANGE);
  EXPECT_EQ(static_cast<std::size_t>(output.at(V1_OUTPUT_NOUT)), counttext(201).size());
  for (int field : {V1_OUTPUT_TMIN, V1_OUTPUT_INVTMIN, V1_OUTPUT_TMAX, V1_OUTPUT_INVTMAX}) {
    EXPECT_EQ(static_cast<std::size_t>(output.at(field)), inversetext(4.0).size()) << field;
  }
}

}  // namespace
}  // namespace tsd::varnel1
