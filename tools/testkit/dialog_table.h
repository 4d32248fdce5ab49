// A dialog's controls as a table, for testing the window-free halves of the
// programs' dialogs: what filling puts (and in which order), and what the
// test then types, ticks or selects before the dialog is read back.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/fields.h"

namespace tsd::testkit {

class DialogTable final : public DialogControls {
 public:
  std::map<int, std::string> texts;  // fields, code page 1250
  std::map<int, int> checks;         // check boxes
  std::vector<int> filled;           // every control put, in order

  void puttext(int field, std::string_view text) override {
    texts[field] = std::string(text);
    filled.push_back(field);
  }
  std::string text(int field) override { return texts[field]; }
  void putcheck(int box, int state) override {
    checks[box] = state;
    filled.push_back(box);
  }
  int check(int box) override { return checks[box]; }
  // A radio button selected: within its group the one selected last is
  // set, so the table needs no knowledge of the groups.
  void select(int button) override {
    selected_[button] = ++selections_;
    filled.push_back(button);
  }
  int choice(std::span<const int> group) override {
    int position = kNoChoice, latest = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      const auto it = selected_.find(group[i]);
      if (it != selected_.end() && it->second > latest) {
        latest = it->second;
        position = static_cast<int>(i) + 1;
      }
    }
    return position;
  }
  // Whether `button` is the set one of `group`.
  bool isset(std::span<const int> group, int button) {
    const int c = choice(group);
    return c != kNoChoice && group[std::size_t(c - 1)] == button;
  }

 private:
  std::map<int, int> selected_;  // radio button: when it was selected last
  int selections_ = 0;
};

// A settings dialog that edits one record, as the user meets it: filled
// with `values` through its table, the texts `typed` put over its fields,
// and read back into `values` with the dialog's own checks (`rule`, which
// may be empty). The boxes, in the order they are shown.
template <class Values>
CheckMessages readtyped(Values& values, std::vector<NumberField> (*table)(Values&),
                        const std::vector<std::pair<int, std::string>>& typed,
                        const std::type_identity_t<std::function<void(const Values&, CheckMessages&)>>& rule) {
  DialogTable dialog;
  Values shown = values;
  fillfields(table(shown), dialog);
  for (const auto& [field, text] : typed) dialog.texts[field] = text;
  return readsettings(table(values), dialog, [&values, &rule](CheckMessages& boxes) {
    if (rule) rule(values, boxes);
  });
}

}  // namespace tsd::testkit
