// varnel1's program frame: start-up and the message loop, every menu
// command handed to the command table (varnel1_commands.h).
#pragma once

namespace tsd::varnel1 {

// The main routine the program entry runs. It returns when the program
// ends by "&Koniec" or the root window's close box; a missing or unusable
// VARNEL1.PAR ends the process with exit code 2.
void run();

}  // namespace tsd::varnel1
