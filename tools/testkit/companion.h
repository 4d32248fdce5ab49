// A settings dialog's field table held against the dialog's companion
// record, as the test binary embeds it: every number field is limited to
// the table's length, and that length holds what the program writes into
// the field.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/kernel/resources.h"
#include "shell/fields.h"
#include "toolkit/window/wdialog.h"

namespace tsd::testkit {

// The "[Lengths]" section of the companion record of `dialog`: field id,
// maximum.
inline std::map<int, int> companionlengths(int dialog) {
  const std::span<const plat::BYTE> bytes =
      plat::resource_bytes(plat::MAKEINTRESOURCEA(static_cast<unsigned>(dialog)), plat::RT_RCDATA);
  std::map<int, int> lengths;
  const Companion c = yyparsecompanion(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  for (const CompanionLength& l : c.lengths) lengths[l.field] = l.maximum;
  return lengths;
}

inline void expectcompanionlengths(int dialog, std::span<const NumberField> fields) {
  const std::map<int, int> lengths = companionlengths(dialog);
  for (const NumberField& f : fields) {
    SCOPED_TRACE(std::string(f.name));
    const auto it = lengths.find(f.id);
    ASSERT_NE(it, lengths.end()) << "field " << f.id << " has no length in the companion record of " << dialog;
    EXPECT_EQ(it->second, f.length) << "field " << f.id;
    EXPECT_GE(static_cast<std::size_t>(f.length), formatwidth(f.format)) << f.format;
  }
}

}  // namespace tsd::testkit
