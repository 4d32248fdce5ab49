/*
 * Connects the controls interface to the window layer and drives settings dialogs from tables of
 * number fields. fillfields writes each value through its format, readfields parses each editable
 * field back and notes which failed, and checklimits tests the values left standing. readsettings
 * runs these in order, with the caller's rule between reading and limits. Radio groups map a
 * 1-based button position to an integer.
 */
#include "shell/fields.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "analysis/conversions.h"
#include "toolkit/window/strings.h"
#include "toolkit/window/wdialog.h"

namespace tsd {

namespace {

// choice starts from kNoRadioSet and returns it unchanged for an empty group; this keeps it equal
// to the kNoChoice that callers test.
static_assert(kNoChoice == kNoRadioSet);

// The dialog selected in the window layer, control by control.
class SelectedDialog final : public DialogControls {
 public:
  void puttext(int field, std::string_view text) override { wdialogputstring(field, text); }
  std::string text(int field) override { return fieldtext(field); }
  void putcheck(int box, int state) override { wdialogputcheckbox(box, state); }
  int check(int box) override {
    int state = 0;
    wdialoggetcheckbox(box, state);
    return state;
  }
  void select(int button) override { wdialogputradiobutton(button); }
  int choice(std::span<const int> group) override {
    int position = kNoRadioSet;
    // The window layer is asked through the group's first button, and an empty group has none.
    if (!group.empty()) wdialoggetradiobutton(group[0], position);
    return position;
  }
};

const char* relationtext(Refused r) {
  switch (r) {
    case Refused::atmost: return "<=";
    case Refused::atleast: return ">=";
    case Refused::below: return "<";
    case Refused::never: break;
  }
  return "";
}

// Whether the limit refuses `value`; a value that is not a number never
// keeps a limit.
bool refuses(const FieldLimit& limit, double value) {
  switch (limit.refused) {
    // The comparisons are negated so that NaN is refused too. With atmost and bound 1.0, the value
    // 0.5 gives !(0.5 > 1.0), so it is refused, and NaN gives the same result.
    case Refused::atmost: return !(value > limit.bound);
    case Refused::atleast: return !(value < limit.bound);
    case Refused::below: return !(value >= limit.bound);
    case Refused::never: break;
  }
  return false;
}

}  // namespace

DialogControls& selecteddialog() {
  static SelectedDialog selected;
  return selected;
}

void fillchoices(std::span<const ChoiceField> fields, DialogControls& controls) {
  for (const ChoiceField& f : fields) {
    const int n = static_cast<int>(f.buttons.size());
    // The value 2 with three buttons selects buttons[1]. A value of 0 or 4 selects nothing.
    if (*f.value >= 1 && *f.value <= n) controls.select(f.buttons[std::size_t(*f.value - 1)]);
  }
}

void readchoices(std::span<const ChoiceField> fields, DialogControls& controls) {
  for (const ChoiceField& f : fields) *f.value = controls.choice(f.buttons);
}

std::string fieldtext(int field) {
  // The read fills a span over a blank buffer of kFieldReadLength, and the text comes back at that
  // full length, untrimmed.
  std::string text(kFieldReadLength, ' ');
  wdialoggetstring(field, std::span<char>(text));
  return text;
}

std::size_t formatwidth(std::string_view format) {
  for (std::size_t i = format.size(); i-- > 0;) {
    const char c = format[i];
    if (c != 'F' && c != 'E' && c != 'I') continue;
    std::size_t width = 0;
    for (std::size_t k = i + 1; k < format.size() && std::isdigit(static_cast<unsigned char>(format[k])); ++k) {
      width = width * 10 + std::size_t(format[k] - '0');
    }
    return width;
  }
  return 0;
}

std::string integerfield(int value, std::string_view format, std::size_t width) {
  std::string text = blank_text(kFieldTextLength);
  integertostring(value, text, format);
  // Cut to the format's width. Width 0, from a format with no descriptor, gives an empty text.
  return text.substr(0, width);
}

bool FieldsRead::wasread(int id) const { return std::find(unread.begin(), unread.end(), id) == unread.end(); }

void fillfields(std::span<const NumberField> fields, DialogControls& controls) {
  for (const NumberField& f : fields) {
    const std::size_t width = formatwidth(f.format);
    if (f.real != nullptr) controls.puttext(f.id, realfield(*f.real, f.format, width));
    if (f.integer != nullptr) controls.puttext(f.id, integerfield(*f.integer, f.format, width));
  }
}

FieldsRead readfields(std::span<const NumberField> fields, DialogControls& controls,
                      std::string_view prefix, CheckMessages& boxes) {
  FieldsRead read;
  for (const NumberField& f : fields) {
    if (f.shownonly) continue;
    bool ok = true;
    if (f.real != nullptr) {
      int status = 0;
      stringtoreal(controls.text(f.id), *f.real, status);
      ok = status == 0;
    } else if (f.integer != nullptr) {
      istringtointeger(controls.text(f.id), *f.integer);
      // An integer read as 0 counts as unread, so a typed 0 gets the read-failure box just as text
      // does.
      ok = *f.integer != 0;
    }
    if (ok) continue;
    read.unread.push_back(f.id);
    boxes.push_back(std::string(prefix) + readfailedtext(f.name));
  }
  return read;
}

void checklimits(std::span<const NumberField> fields, const FieldsRead& read, CheckMessages& boxes) {
  for (const NumberField& f : fields) {
    if (f.limit.refused == Refused::never || f.shownonly) continue;
    // A readonly limit skips a field whose read failed, so that field gets only its read box.
    if (f.limit.readonly && !read.wasread(f.id)) continue;
    // A field with neither pointer is tested as 0.0.
    const double value = f.real != nullptr ? *f.real : f.integer != nullptr ? double(*f.integer) : 0.0;
    if (!refuses(f.limit, value)) continue;
    boxes.push_back(limittext(f.name, relationtext(f.limit.refused), f.limit.boundtext));
  }
}

CheckMessages readsettings(std::span<const NumberField> fields, DialogControls& controls,
                           const std::function<void(CheckMessages&)>& rule) {
  CheckMessages boxes;
  const FieldsRead read = readfields(fields, controls, "", boxes);
  if (rule) rule(boxes);
  checklimits(fields, read, boxes);
  return boxes;
}

}  // namespace tsd
