// Index: the settings dialogs; reading a measured data file; the parameter
// file and About; the command table of menu 30001.
#include "multipeak/varnel2/varnel2_commands.h"

#include <string>

#include "analysis/var.h"
#include "multipeak/varnel2/varnel2_checks.h"
#include "multipeak/varnel2/varnel2_fit.h"
#include "multipeak/varnel2/varnel2_graph.h"
#include "multipeak/varnel2/varnel2_menus.h"
#include "multipeak/varnel2/varnel2_params.h"
#include "multipeak/varnel2/varnel2_results.h"
#include "multipeak/varnel2/varnel2_save.h"
#include "resources/varnel2/varnel2_ids.h"
#include "shell/boxes.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/params.h"
#include "toolkit/window/wdialog.h"

namespace tsd::varnel2 {

namespace {

// ---- The settings dialogs ----
// Each: filled, shown, read back and checked (varnel2_checks.h), what was
// read taken only when every check passed; then, in every case, what
// depends on it computed again, the dialog hidden and the graph drawn
// again.

void peaksdialog(State& s) {
  StartValues typed = s.start;
  const bool valid = asksettings(
      V2_DLG_PEAKS, [&s](DialogControls& c) { peaksfill(s.start, c); },
      [&typed](DialogControls& c) { return peaksread(typed, c); });
  takepeaks(s.start, typed, valid);
  buildvector(s);
  startcurves(s);
  s.fitted = 0;
  wdialoghide();
  replot(s);
}

void fitrangedialog(State& s) {
  editsettings(V2_DLG_FIT_RANGE, s.fitrange, fitrangefields,
               [](const FitRange& v, CheckMessages& boxes) { fitrangerule(v, var.T0, boxes); });
  fitindexrange(s);
  s.fitted = 0;
  wdialoghide();
  replot(s);
}

void displayrangedialog(State& s) {
  if (editsettings(V2_DLG_DISPLAY_RANGE, s.display, displayfields,
                   [](const DisplayRange& v, CheckMessages& boxes) { displayrule(v, var.T0, boxes); })) {
    buildgrid(s);
  }
  // Both sets of curves on the grid: the one not shown now is tabulated, or
  // shown after the next change, beside the same temperatures.
  startcurves(s);
  fitcurves(s.display.Nout, s.fit, s.curves);
  wdialoghide();
  replot(s);
}

void fitsettingsdialog(State& s) {
  editsettings(V2_DLG_FIT_SETTINGS, s.fitsettings, fitsettingsfields, {});
  rebound(s);
  s.fitted = 0;
  wdialoghide();
  replot(s);
}

// ---- Reading a measured data file ----

void readdata(State& s) {
  if (!choosedatafile(s.datafile)) return;
  const std::string name(s.datafile.text());
  if (const DataFileStatus status = loaddata(s, name); status != DataFileStatus::ok) {
    datafilefailed(status, name);
    return;
  }
  replot(s);
  enabledatamenus();
}

// ---- The parameter file and About ----

void saveparams(const State& s) {
  tellparamssaved(writeparams(s), paramssavedtext(), paramswritefailedtext());
}

void about() {
  aboutbox({"Program Varnel2, wersja 1.10",
            "Aproksymacja krzywej prądu depolaryzacji termicznie stymulowanej",
            "sumą do czterech pików pierwszego rzędu",
            "(Ea, Tm, Jm każdego piku; tau0 i P0 z błędami standardowymi)"});
}

}  // namespace

// ---- The command table ----

bool command(State& s, int id) {
  switch (id) {
    case V2_CM_DATA: readdata(s); break;
    case V2_CM_PEAKS: peaksdialog(s); break;
    case V2_CM_COPY_FITTED: copyfitted(s); break;
    case V2_CM_FIT_RANGE: fitrangedialog(s); break;
    case V2_CM_FIT_SETTINGS: fitsettingsdialog(s); break;
    case V2_CM_FIT: fitrequest(s); break;
    case V2_CM_DISPLAY_RANGE: displayrangedialog(s); break;
    case V2_CM_GRID:
      switchgrid(s.gridflag);
      replot(s);
      break;
    case V2_CM_RESULTS: showresults(s); break;
    case V2_CM_TABLE1: showtable(s, 1); break;
    case V2_CM_TABLE2: showtable(s, 2); break;
    case V2_CM_TABLE3: showtable(s, 3); break;
    case V2_CM_SAVE_PARAMETERS: save(s, Output::paramreport); break;
    case V2_CM_SAVE_RESULTS: save(s, Output::resultreport); break;
    case V2_CM_SAVE_TABLE1: save(s, Output::table1); break;
    case V2_CM_SAVE_TABLE2: save(s, Output::table2); break;
    case V2_CM_SAVE_TABLE3: save(s, Output::table3); break;
    case V2_CM_SAVE_PARAMFILE: saveparams(s); break;
    case V2_CM_PRINT_PARAMETERS: print(s, Output::paramreport); break;
    case V2_CM_PRINT_RESULTS: print(s, Output::resultreport); break;
    case V2_CM_PRINT_TABLE1: print(s, Output::table1); break;
    case V2_CM_PRINT_TABLE2: print(s, Output::table2); break;
    case V2_CM_PRINT_TABLE3: print(s, Output::table3); break;
    case V2_CM_ABOUT: about(); break;
    case V2_CM_END: return false;
    default: break;
  }
  return true;
}

}  // namespace tsd::varnel2
