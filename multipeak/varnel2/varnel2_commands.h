// varnel2's command table: every command of menu 30001 and what it runs,
// the settings dialogs' windowed parts among them.
#pragma once

#include "multipeak/varnel2/varnel2_state.h"

namespace tsd::varnel2 {

// One menu command (resources/varnel2/varnel2_ids.h) on the state of the
// run; false when the program is to end.
bool command(State& s, int id);

}  // namespace tsd::varnel2
