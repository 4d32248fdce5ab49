// A settings dialog's number fields described as a table: the texts it is
// filled with, what reading leaves in the values, and the boxes of fields
// that hold no number and of values beyond their limits, in order.
#include "shell/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp1250.h"
#include "tools/testkit/textlines.h"
#include "tools/testkit/dialog_table.h"

namespace tsd {
namespace {

using testkit::utf8texts;

TEST(ShellFields, TheWidthOfAFormatsDescriptor) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"(F8.6)", 8}, {"(1P,E12.6)", 12}, {"(I3)", 3}, {"(F10.1)", 10}, {"(1P,E8.2)", 8}, {"(A)", 0}, {"", 0}};
  for (const auto& [format, width] : cases) EXPECT_EQ(formatwidth(format), width) << format;
}

// A dialog of four values: a factor above 1, a count of at least 1, a value
// only shown, and a rate above 0 whose limit a failed read skips.
struct Values {
  double factor = 1.5;
  int count = 3;
  double shown = 2.5;
  double rate = 0.125;
};

std::vector<NumberField> table(Values& v) {
  return {
      {.id = 11, .name = "Q", .format = "(F6.2)", .length = 6, .real = &v.factor,
       .limit = {.refused = Refused::atmost, .bound = 1.0, .boundtext = "1.0"}},
      {.id = 12, .name = "N", .format = "(I1)", .length = 1, .integer = &v.count,
       .limit = {.refused = Refused::below, .bound = 1.0, .boundtext = "1"}},
      {.id = 13, .name = "S", .format = "(1P,E11.4)", .length = 11, .real = &v.shown, .shownonly = true},
      {.id = 14, .name = "b", .format = "(F6.4)", .length = 6, .real = &v.rate,
       .limit = {.refused = Refused::atmost, .bound = 0.0, .boundtext = "0", .readonly = true}},
  };
}

TEST(ShellFields, FilledInTableOrderWithTheFormatsWidth) {
  Values v;
  testkit::DialogTable dialog;
  fillfields(table(v), dialog);
  EXPECT_EQ(dialog.filled, (std::vector<int>{11, 12, 13, 14}));
  EXPECT_EQ(dialog.texts[11], "  1.50");
  EXPECT_EQ(dialog.texts[12], "3");
  EXPECT_EQ(dialog.texts[13], " 2.5000E+00");
  EXPECT_EQ(dialog.texts[14], "0.1250");
}

TEST(ShellFields, ReadsThenTheDialogsChecksThenTheLimits) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::string> boxes;
    Values after;
  };
  // The dialog's own checks (the rule) run between the reads and the
  // limits; here the rule only says when it ran.
  const Case cases[] = {
      {"taken as typed", {{11, "2"}, {12, "7"}, {14, "0.25"}}, {"rule"}, {2.0, 7, 2.5, 0.25}},
      {"a shown value is never read", {{13, "x"}}, {"rule"}, {1.5, 3, 2.5, 0.125}},
      {"limits on the values typed", {{11, "1.0"}, {12, "-2"}, {14, "-0.25"}},
       {"rule", "Wartość Q <= 1.0", "Wartość N < 1", "Wartość b <= 0"}, {1.0, -2, 2.5, -0.25}},
      {"an unread real keeps its value and its limit is still checked", {{11, "a"}},
       {"Błąd odczytu wartości Q", "rule"}, {1.5, 3, 2.5, 0.125}},
      {"an unread integer is 0, and below its limit", {{12, "x"}},
       {"Błąd odczytu wartości N", "rule", "Wartość N < 1"}, {1.5, 0, 2.5, 0.125}},
      {"a read-only limit skips a field that failed to read", {{14, ""}},
       {"Błąd odczytu wartości b", "rule"}, {1.5, 3, 2.5, 0.125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Values v;
    testkit::DialogTable dialog;
    fillfields(table(v), dialog);
    for (const auto& [id, text] : c.typed) dialog.texts[id] = text;
    const CheckMessages boxes = readsettings(table(v), dialog, [](CheckMessages& b) { b.push_back("rule"); });
    EXPECT_EQ(utf8texts(boxes), c.boxes);
    EXPECT_EQ(v.factor, c.after.factor);
    EXPECT_EQ(v.count, c.after.count);
    EXPECT_EQ(v.shown, c.after.shown);
    EXPECT_EQ(v.rate, c.after.rate);
  }
}

}  // namespace
}  // namespace tsd
