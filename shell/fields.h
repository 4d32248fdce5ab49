// The fields of the programs' dialogs: the controls of a dialog as the
// window-free half of the dialog code sees them, the field texts of
// numbers, and the settings dialogs' number fields described as tables from
// which their filling, their reading, the boxes of what cannot be read and
// the limits the values must keep all follow.
//
// Index: the controls of a dialog and its radio groups; field texts; number
// fields.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/checks.h"

namespace tsd {

// ---- The controls of a dialog ----

// What a dialog's code puts into its controls and reads back from them: the
// controls of the dialog selected in the window layer (selecteddialog()), or
// in a test a table of them. Texts are code page 1250.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  virtual void puttext(int field, std::string_view text) = 0;
  // The field's whole text, never cut at a conversion text's width.
  virtual std::string text(int field) = 0;
  virtual void putcheck(int box, int state) = 0;
  virtual int check(int box) = 0;
  // Selects a radio button (the others of its group are cleared).
  virtual void select(int button) = 0;
  // The position in `group` (1 for its first button) of the button set in
  // the radio group, kNoChoice when none is.
  virtual int choice(std::span<const int> group) = 0;
};

// A radio group with no button set (the window layer's value for it).
inline constexpr int kNoChoice = -999;

// The controls of the dialog selected in the window layer.
DialogControls& selecteddialog();

// A radio group that stands for one integer: its n-th button (from 1) for
// the value n.
struct ChoiceField {
  std::span<const int> buttons;
  int* value = nullptr;
};

// Selects each group's button of its value; a value outside 1..n selects
// none (the group keeps what it showed).
void fillchoices(std::span<const ChoiceField> fields, DialogControls& controls);
// Each group's set button into its value, kNoChoice when none is set.
void readchoices(std::span<const ChoiceField> fields, DialogControls& controls);

// ---- Field texts ----

// The most characters a field holds, and so the length of a field read.
inline constexpr std::size_t kFieldReadLength = 65535;

// The field's text blank-padded to kFieldReadLength.
std::string fieldtext(int field);

// The width of the one descriptor of a format text: 8 for "(F8.6)", 12 for
// "(1P,E12.6)", 3 for "(I3)"; 0 when it names none.
std::size_t formatwidth(std::string_view format);

// The text of a field `width` characters wide holding `value`, written with
// an integer format such as "(I3)".
std::string integerfield(int value, std::string_view format, std::size_t width);

// ---- Number fields ----

// How a value relates to its bound when a field refuses it: at most the
// bound ("<="), at least it (">="), below it ("<"). A value that is not a
// number is refused by every limit.
enum class Refused { never, atmost, atleast, below };

// A limit a field's value must keep, checked once every field is read: a
// value that breaks it is refused with the box "Wartość <name> <relation>
// <bound>", e.g. "Wartość QEa <= 1.0".
struct FieldLimit {
  Refused refused = Refused::never;
  double bound = 0.0;
  std::string_view boundtext;  // the bound as the box writes it: "1.0", "0"
  // A field that failed to read has had its box: its value is not checked.
  bool readonly = false;
};

// One number field of a settings dialog, described once: its control, the
// name its boxes give the value, the format the value is written into it
// with (as many characters as the format's width), the field's length limit
// (its companion record's), where the value lives, and its limit.
struct NumberField {
  int id = 0;
  std::string_view name;
  std::string_view format;
  int length = 0;
  double* real = nullptr;    // a real value, read with stringtoreal, or
  int* integer = nullptr;    // an integer one, read with istringtointeger
  bool shownonly = false;    // filled, never read
  FieldLimit limit = {};
};

// The ids of the fields that held no number when they were read.
struct FieldsRead {
  std::vector<int> unread;
  bool wasread(int id) const;
};

// Writes every field's value into its field, in order.
void fillfields(std::span<const NumberField> fields, DialogControls& controls);

// Reads every field that is not only shown, in order, into where its value
// lives. A real field holds no number when stringtoreal refuses its text
// (the value is left as it was), an integer field when istringtointeger
// gives 0; each such field gets the box "Błąd odczytu wartości <name>" after
// `prefix`.
FieldsRead readfields(std::span<const NumberField> fields, DialogControls& controls,
                      std::string_view prefix, CheckMessages& boxes);

// The limits of the fields, in order, on the values that stand after the
// reading.
void checklimits(std::span<const NumberField> fields, const FieldsRead& read, CheckMessages& boxes);

// A settings dialog read back: every field read (with its box when it holds
// no number), then the dialog's own checks of what was read (`rule`, which
// may be empty), then the fields' limits. The boxes in the order they are
// shown; none when the values may be taken.
CheckMessages readsettings(std::span<const NumberField> fields, DialogControls& controls,
                           const std::function<void(CheckMessages&)>& rule);

}  // namespace tsd
