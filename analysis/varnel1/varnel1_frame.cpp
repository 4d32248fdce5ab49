#include "analysis/varnel1/varnel1_frame.h"

#include <memory>

#include "analysis/varnel1/varnel1_commands.h"
#include "analysis/varnel1/varnel1_graph.h"
#include "analysis/varnel1/varnel1_params.h"
#include "analysis/varnel1/varnel1_state.h"
#include "resources/varnel1/varnel1_ids.h"
#include "shell/frame.h"
#include "shell/params.h"
#include "toolkit/window/wdialog.h"

namespace tsd::varnel1 {

namespace {

// The dialogs kept loaded from start-up to the end.
constexpr int kKeptDialogs[] = {V1_DLG_RANGES, V1_DLG_METHODS, V1_DLG_OUTPUT_RANGE, V1_DLG_SERIES};

}  // namespace

void run() {
  // The state is large (some hundred kilobytes of fixed-capacity arrays):
  // it lives on the heap for the whole run rather than on the stack.
  const auto state = std::make_unique<State>();
  State& s = *state;
  openprogramwindow({.title = "Program Varnel1", .y = -1, .menu = V1_MENU});
  // A missing or unusable parameter file ends the program.
  if (const ParamsResult result = readparams(s); !result.ok()) startupfailed(result);
  s.settings.curgraph = 0;
  s.settings.markersize = 0.002;
  computejmask(s.settings);
  for (int id : kKeptDialogs) wdialogload(id);
  runframe({[&s](int id) { return command(s, id); }, [&s] { drawcurrent(s); }});
}

}  // namespace tsd::varnel1
