// varnel1's command table: every command of menu 30001 and what it runs,
// the windowed parts of the range, method, output-range and series dialogs
// among them.
#pragma once

#include "analysis/varnel1/varnel1_state.h"

namespace tsd::varnel1 {

// Runs the menu command `id` (resources/varnel1/varnel1_ids.h); false when
// the program ends. Any id that is not a command of this program is
// ignored.
bool command(State& s, int id);

}  // namespace tsd::varnel1
