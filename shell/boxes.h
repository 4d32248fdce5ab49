// The message boxes and the modal dialog of every program. Texts are code
// page 1250; a box's lines are broken by kBoxLineBreak.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shell/checks.h"
#include "shell/fields.h"
#include "text/cp1250.h"  // cp(), the programs' Polish literals

namespace tsd {

// The line break inside a box text the programs compose themselves.
inline constexpr std::string_view kBoxLineBreak = "\r";

// An error box (title "Błąd", exclamation icon) and an information box
// (title "Informacja" unless another is given, information icon), OK only;
// their answer is never read.
void errorbox(std::string_view text);
void infobox(std::string_view text);
void infobox(std::string_view text, std::string_view title);

// One error box for each text, in order.
void errorboxes(const std::vector<std::string>& texts);

// Shows the selected dialog modal, centred, its first field focused.
void showmodal();

// The windowed part of a settings dialog, around its window-free halves:
// `dialog` is selected, `fill` puts the current values into its controls,
// it is shown modal, `read` takes what the user left in the controls and
// gives the boxes its checks call for, and those are shown in order. True
// when there were none: what was read may be taken. The dialog stays
// selected.
bool asksettings(int dialog, const std::function<void(DialogControls&)>& fill,
                 const std::function<CheckMessages(DialogControls&)>& read);

// A settings dialog that edits one record of values through the table of
// its fields: shown filled with `values`, read back into a copy, which the
// dialog's own checks (`rule`, which may be empty) examine after the reads
// and before the fields' limits; the copy is taken when no box was shown.
// True when it was taken. The dialog stays selected.
template <class Values>
bool editsettings(int dialog, Values& values, std::vector<NumberField> (*table)(Values&),
                  const std::type_identity_t<std::function<void(const Values&, CheckMessages&)>>& rule) {
  Values typed = values;
  const bool taken = asksettings(
      dialog,
      [&values, table](DialogControls& c) {
        Values shown = values;
        fillfields(table(shown), c);
      },
      [&typed, table, &rule](DialogControls& c) {
        return readsettings(table(typed), c, [&typed, &rule](CheckMessages& boxes) {
          if (rule) rule(typed, boxes);
        });
      });
  if (taken) values = typed;
  return taken;
}

// A text for one field of a dialog that only shows results.
struct FieldText {
  int field = 0;
  std::string_view text;
};

// Loads `dialog`, puts each text into its field, shows it modal and unloads
// it once the user closes it: the results and table dialogs.
void showfilled(int dialog, std::span<const FieldText> texts);

}  // namespace tsd
