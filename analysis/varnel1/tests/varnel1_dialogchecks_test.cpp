// The reading and checking of varnel1's range and output-range dialogs
// without a window: typed texts and modes in, new values and the error
// texts (in the order they are shown) out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/varnel1/varnel1_dialogchecks.h"
#include "text/cp1250.h"

namespace tsd::varnel1 {
namespace {

// Applies cp to each expected message in turn, keeping their count and order, so the cases can
// list their messages in UTF-8 and still be compared element by element with what the checks
// return.
std::vector<std::string> cpall(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& s : utf8) out.push_back(cp(s));
  return out;
}

// Builds a failure note only: each returned message is converted from CP1250 to UTF-8 and wrapped
// in brackets, followed by a space, so "[a] [b] " is printed. An empty list gives an empty string.
std::string shown(const std::vector<std::string>& messages) {
  std::string all;
  for (const std::string& m : messages) all += "[" + text::utf8_from_cp1250(m) + "] ";
  return all;
}

// The field formatters have fixed widths. kelvintext uses 7 characters with three decimals, so
// 215.25 gives "215.250". inversetext keeps five decimals, so 1000/215 = 4.651162… gives
// "4.65116". counttext right-aligns in 3 characters, so 5 gives "  5". A value that does not fit
// fills the whole field with asterisks: 12345.0 becomes seven of them, and 1000 becomes three.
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

// The limits of the sample data in every series, typed back as shown.
RangeValues samplelimits() {
  // Every series gets Tmin 215, Tmax 310, Tini 215 and Tlim 310. These pass all four order checks:
  // 215 < 310 for Tmin against Tmax and Tlim, 215 < 310 for Tini against Tlim, and Tmax 310 > Tini
  // 215. A case therefore produces messages only from what it changes.
  RangeValues v{};
  for (auto& s : v) s = {215.0, 310.0, 215.0, 310.0};
  return v;
}

TypedRanges typedas(const RangeValues& v) {
  TypedRanges t;
  for (int s = 0; s < kRangeSeries; ++s) {
    // Each limit is typed in mode 1 with both texts filled exactly as the dialog shows them. The
    // inverse text holds 1000/T, so a case that switches a field to mode 2 reads a consistent
    // value. For example, "4.65116" reads as about 215 K.
    for (int k = 0; k < kLimitCount; ++k) t[s][k] = {1, kelvintext(v[s][k]), inversetext(1000.0 / v[s][k])};
  }
  return t;
}

TEST(Varnel1RangeChecks, TypedLimitsAndTheirRefusals) {
  struct Case {
    const char* name;
    std::function<void(TypedRanges&)> type;
    std::vector<std::string> messages;  // UTF-8; CR LF after the series
    int series = 0, limit = 0;          // one value to look at afterwards
    double value = 0.0;
  };
  // These cases show several rules. A message starts with its series line and CR LF. A field that
  // cannot be read, or a 1000/T of zero, keeps its old value. A mode outside 1..2 reads nothing
  // and reports nothing. Read errors of all series come before any order check. A limit at or
  // below 0 K is named before the order checks. Refused values are still stored: an inverse of
  // "-4" becomes 1000/-4 = -250 K. In the four-checks case, Tmin 300, Tmax 250, Tini 280 and Tlim
  // 260 break Tmin<Tmax, Tmin<Tlim, Tini<Tlim and Tmax>Tini in that order.
  const Case cases[] = {
      {"shown values read back unchanged", [](TypedRanges&) {}, {}, 1, kTmin, 215.0},
      {"1000/Tmin 4.0 gives 250 K",
       [](TypedRanges& t) { t[1][kTmin] = {2, "215.000", "4.0"}; }, {}, 2, kTmin, 250.0},
      {"the field of the other mode is not read",
       [](TypedRanges& t) { t[1][kTmin] = {2, "garbage", "4.0"}; t[0][kTmax].inverse = "x"; }, {}, 2, kTmin, 250.0},
      {"the whole text is read, past 14 characters",
       [](TypedRanges& t) { t[0][kTmax].kelvin = "          300.5"; }, {}, 1, kTmax, 300.5},
      {"a mode outside 1..2 reads nothing",
       [](TypedRanges& t) { t[2][kTini] = {-999, "abc", "abc"}; }, {}, 3, kTini, 215.0},
      {"Tmin equal to Tmax",
       [](TypedRanges& t) { t[1][kTmin].kelvin = "300"; t[1][kTmax].kelvin = "300"; },
       {"Seria nr 2\r\nWartość Tmin >= od wartości Tmax"}, 2, kTmin, 300.0},
      {"blank Tmin keeps the value it had",
       [](TypedRanges& t) { t[0][kTmin].kelvin = "       "; },
       {"Seria nr 1\r\nBłąd odczytu wartości Tmin"}, 1, kTmin, 215.0},
      {"letters as 1000/Tlim",
       [](TypedRanges& t) { t[2][kTlim] = {2, "310.000", "abc"}; },
       {"Seria nr 3\r\nBłąd odczytu wartości 1000/Tlim"}, 3, kTlim, 310.0},
      {"1000/Tmax of zero has no temperature",
       [](TypedRanges& t) { t[0][kTmax] = {2, "310.000", "0"}; },
       {"Seria nr 1\r\nBłąd odczytu wartości 1000/Tmax"}, 1, kTmax, 310.0},
      {"each unreadable field has its box",
       [](TypedRanges& t) { t[0][kTini].kelvin = "?"; t[1][kTlim] = {2, "", "1.2.3"}; },
       {"Seria nr 1\r\nBłąd odczytu wartości Tini", "Seria nr 2\r\nBłąd odczytu wartości 1000/Tlim"}, 1, kTini,
       215.0},
      {"read boxes of all series come before the checks",
       [](TypedRanges& t) { t[2][kTini].kelvin = "400"; t[0][kTmin].kelvin = "x"; },
       {"Seria nr 1\r\nBłąd odczytu wartości Tmin", "Seria nr 3\r\nWartość Tini >= od wartości Tlim",
        "Seria nr 3\r\nWartość Tmax <= od wartości Tini"},
       3, kTini, 400.0},
      {"all four checks of one series, in order",
       [](TypedRanges& t) { t[0] = {{{1, "300", ""}, {1, "250", ""}, {1, "280", ""}, {1, "260", ""}}}; },
       {"Seria nr 1\r\nWartość Tmin >= od wartości Tmax", "Seria nr 1\r\nWartość Tmin >= od wartości Tlim",
        "Seria nr 1\r\nWartość Tini >= od wartości Tlim", "Seria nr 1\r\nWartość Tmax <= od wartości Tini"},
       1, kTlim, 260.0},
      {"a limit of 0 K, and one below it typed as 1000/T",
       [](TypedRanges& t) { t[0][kTmin].kelvin = "0"; t[1][kTini] = {2, "", "-4"}; },
       {"Seria nr 1\r\nWartość Tmin <= 0", "Seria nr 2\r\nWartość Tini <= 0"}, 2, kTini, -250.0},
      {"a limit not above 0 K is named before the order it breaks",
       [](TypedRanges& t) { t[2][kTmax].kelvin = "-5"; },
       {"Seria nr 3\r\nWartość Tmax <= 0", "Seria nr 3\r\nWartość Tmin >= od wartości Tmax",
        "Seria nr 3\r\nWartość Tmax <= od wartości Tini"},
       3, kTmax, -5.0},
      {"Tmax equal to Tini",
       [](TypedRanges& t) { t[1][kTmax].kelvin = "250"; t[1][kTini].kelvin = "250"; },
       {"Seria nr 2\r\nWartość Tmax <= od wartości Tini"}, 2, kTini, 250.0},
  };
  // Each case starts from fresh sample limits and their typed texts. checkranges writes into
  // values even when it returns messages. Case.series is 1-based, hence the -1 when looking the
  // value up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RangeValues values = samplelimits();
    TypedRanges typed = typedas(values);
    c.type(typed);
    const std::vector<std::string> got = checkranges(typed, values);
    EXPECT_EQ(got, cpall(c.messages)) << "got " << shown(got);
    EXPECT_DOUBLE_EQ(values[c.series - 1][c.limit], c.value);
  }
}

// kT0 is the lower bound Tmin must stay above: "Tmin equal to T0" is refused. The cases show the
// order of messages: a Tmax read error comes before the Tmin-against-T0 check, which comes before
// the Nout bound. Nout is accepted from 2 to 800 inclusive.
TEST(Varnel1OutputChecks, TypedRangeAndCountAndTheirRefusals) {
  constexpr double kT0 = 200.0;
  struct Case {
    const char* name;
    std::function<void(TypedOutput&)> type;
    std::vector<std::string> messages;
    OutputValues expect;  // the values afterwards
  };
  // The higher 1000/T goes with Tmin. xhigh is 1000/215 ≈ 4.65116 and xlow is 1000/310 ≈ 3.22581.
  const OutputValues shown0{215.0, 1000.0 / 215.0, 310.0, 1000.0 / 310.0, 201};
  // Copies shown0 and applies f, so each case lists only the fields it expects to change.
  auto with = [&shown0](std::function<void(OutputValues&)> f) {
    OutputValues v = shown0;
    f(v);
    return v;
  };
  // Reading one unit also sets the other. "250" in kelvin gives xhigh = 1000/250 = 4.0, and "4.5"
  // in mode 2 gives Tmin = 1000/4.5 ≈ 222.22 while the kelvin text "junk" is ignored. An
  // unreadable Nout is stored as 0, so it also fails the lower bound. An unreadable Tmin or 1000/T
  // leaves both paired values as they were. A refused Tmin such as 200 is still stored, with xhigh
  // 5.0.
  const Case cases[] = {
      {"shown values read back", [](TypedOutput&) {}, {}, shown0},
      {"Tmin in K sets its 1000/T", [](TypedOutput& t) { t.tmin = "250"; }, {},
       with([](OutputValues& v) { v.tmin = 250.0; v.xhigh = 4.0; })},
      {"1000/Tmin sets Tmin", [](TypedOutput& t) { t.tminmode = 2; t.xhigh = "4.5"; t.tmin = "junk"; }, {},
       with([](OutputValues& v) { v.tmin = 1000.0 / 4.5; v.xhigh = 4.5; })},
      {"Nout 800 is taken", [](TypedOutput& t) { t.count = "800"; }, {},
       with([](OutputValues& v) { v.count = 800; })},
      {"Nout 801", [](TypedOutput& t) { t.count = "801"; }, {"Wartość Nwyj > od 800"},
       with([](OutputValues& v) { v.count = 801; })},
      {"Nout 2 is taken", [](TypedOutput& t) { t.count = "  2"; }, {}, with([](OutputValues& v) { v.count = 2; })},
      {"Nout 1", [](TypedOutput& t) { t.count = "1"; }, {"Wartość Nwyj < od 2"},
       with([](OutputValues& v) { v.count = 1; })},
      {"blank Nout", [](TypedOutput& t) { t.count = "   "; },
       {"Błąd odczytu wartości Nwyj", "Wartość Nwyj < od 2"}, with([](OutputValues& v) { v.count = 0; })},
      {"letters as Nout", [](TypedOutput& t) { t.count = "abc"; },
       {"Błąd odczytu wartości Nwyj", "Wartość Nwyj < od 2"}, with([](OutputValues& v) { v.count = 0; })},
      {"Tmin equal to T0", [](TypedOutput& t) { t.tmin = "200"; }, {"Wartość Tmin <= od wartości T0"},
       with([](OutputValues& v) { v.tmin = 200.0; v.xhigh = 5.0; })},
      {"Tmin equal to Tmax", [](TypedOutput& t) { t.tmin = "310"; }, {"Wartość Tmin >= od wartości Tmax"},
       with([](OutputValues& v) { v.tmin = 310.0; v.xhigh = 1000.0 / 310.0; })},
      {"blank Tmin", [](TypedOutput& t) { t.tmin = ""; }, {"Błąd odczytu wartości Tmin"}, shown0},
      {"letters as 1000/Tmax", [](TypedOutput& t) { t.tmaxmode = 2; t.xlow = "x"; },
       {"Błąd odczytu wartości 1000/Tmax"}, shown0},
      {"1000/Tmin of zero", [](TypedOutput& t) { t.tminmode = 2; t.xhigh = "0"; },
       {"Błąd odczytu wartości 1000/Tmin"}, shown0},
      {"several refusals in order",
       [](TypedOutput& t) { t.tmax = "?"; t.tmin = "150"; t.count = "900"; },
       {"Błąd odczytu wartości Tmax", "Wartość Tmin <= od wartości T0", "Wartość Nwyj > od 800"},
       with([](OutputValues& v) { v.tmin = 150.0; v.xhigh = 1000.0 / 150.0; v.count = 900; })},
  };
  // The typed texts are built with the same formatters the dialog uses. The modes are left at
  // their defaults: the kelvin field is read unless a case sets mode 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypedOutput typed;
    typed.tmin = kelvintext(shown0.tmin);
    typed.xhigh = inversetext(shown0.xhigh);
    typed.tmax = kelvintext(shown0.tmax);
    typed.xlow = inversetext(shown0.xlow);
    typed.count = counttext(shown0.count);
    c.type(typed);
    OutputValues values = shown0;
    const std::vector<std::string> got = checkoutput(typed, kT0, values);
    EXPECT_EQ(got, cpall(c.messages)) << "got " << shown(got);
    EXPECT_DOUBLE_EQ(values.tmin, c.expect.tmin);
    // The 1000/T values are compared within 1e-6, not exactly like the temperatures and the count.
    EXPECT_NEAR(values.xhigh, c.expect.xhigh, 1e-6);
    EXPECT_DOUBLE_EQ(values.tmax, c.expect.tmax);
    EXPECT_NEAR(values.xlow, c.expect.xlow, 1e-6);
    EXPECT_EQ(values.count, c.expect.count);
  }
}

}  // namespace
}  // namespace tsd::varnel1
