// varnel2's frame: start-up and the message loop, every menu command handed
// to the command table.
#include "multipeak/varnel2/varnel2_frame.h"

#include "multipeak/varnel2/varnel2_commands.h"
#include "multipeak/varnel2/varnel2_graph.h"
#include "multipeak/varnel2/varnel2_menus.h"
#include "multipeak/varnel2/varnel2_params.h"
#include "resources/varnel2/varnel2_ids.h"
#include "shell/frame.h"
#include "shell/params.h"
#include "toolkit/window/wdialog.h"

namespace tsd::varnel2 {

void run() {
  // The one state of the run, handed to every command.
  State s;
  openprogramwindow({.title = "Program Varnel2", .y = -1, .menu = V2_MENU, .bell = true});

  const ParamsResult params = readparams(s);
  if (!params.ok()) startupfailed(params);
  buildvector(s);
  s.loaded = 0;
  s.markersize = 0.002;
  wdialogload(V2_DLG_PEAKS);
  wdialogload(V2_DLG_FIT_SETTINGS);
  wdialogload(V2_DLG_FIT_RANGE);
  wdialogload(V2_DLG_DISPLAY_RANGE);
  settable2menus(s);

  runframe({[&](int id) { return command(s, id); }, [&] { replot(s); }});
}

}  // namespace tsd::varnel2
