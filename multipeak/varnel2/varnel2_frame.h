// varnel2's frame: the main routine given to winmain.
#pragma once

namespace tsd::varnel2 {

// The main routine given to winmain.
void run();

}  // namespace tsd::varnel2
