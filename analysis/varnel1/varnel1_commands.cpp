// Index: the dialogs of ranges, methods, output range and series; the
// graphs, the parameter file and About; the command table of menu 30001.
#include "analysis/varnel1/varnel1_commands.h"

#include "analysis/var.h"
#include "analysis/varnel1/varnel1_checks.h"
#include "analysis/varnel1/varnel1_data.h"
#include "analysis/varnel1/varnel1_graph.h"
#include "analysis/varnel1/varnel1_output.h"
#include "analysis/varnel1/varnel1_params.h"
#include "analysis/varnel1/varnel1_recompute.h"
#include "analysis/varnel1/varnel1_results.h"
#include "analysis/varnel1/varnel1_series.h"
#include "resources/varnel1/varnel1_ids.h"
#include "shell/boxes.h"
#include "shell/frame.h"
#include "shell/params.h"
#include "toolkit/window/wdialog.h"

namespace tsd::varnel1 {

namespace {

// ---- The dialogs ----
// Each: filled from the state, shown, read back and checked
// (varnel1_checks.h), its radio buttons and check boxes taken as soon as it
// closes, its typed values only when every check passed.

void rangedialog(State& st) {
  RangeValues values = rangelimits(st.analysis);
  if (!asksettings(
          V1_DLG_RANGES, [&st](DialogControls& c) { rangefill(st.settings, rangelimits(st.analysis), c); },
          [&st, &values](DialogControls& c) { return rangeread(st.settings, values, c); })) {
    wdialoghide();
    return;
  }
  setrangelimits(st.analysis, values);
  recomputeseries(st, SeriesWindow::FitLimits);
  wdialoghide();
}

void methoddialog(State& st) {
  // The methods are read straight into the state.
  asksettings(
      V1_DLG_METHODS, [&st](DialogControls& c) { fillchoices(methodfields(st.analysis), c); },
      [&st](DialogControls& c) {
        readchoices(methodfields(st.analysis), c);
        return CheckMessages{};
      });
  wdialoghide();
  // Nothing to check: every series is computed again with its methods.
  recomputeseries(st, SeriesWindow::FitLimits);
}

void outputdialog(State& st) {
  OutputValues values = outputvalues(st.analysis);
  if (!asksettings(
          V1_DLG_OUTPUT_RANGE,
          [&st](DialogControls& c) { outputfill(st.settings, outputvalues(st.analysis), c); },
          [&st, &values](DialogControls& c) { return outputread(st.settings, values, var.T0, c); })) {
    wdialoghide();
    return;
  }
  setoutputvalues(st.analysis, values);
  gridcompute(st.analysis);
  modelrefresh(st.analysis);
  drawcurrent(st);
  wdialoghide();
}

void seriesdialog(State& st) {
  asksettings(
      V1_DLG_SERIES, [&st](DialogControls& c) { seriesfill(st.settings, c); },
      [&st](DialogControls& c) {
        seriesread(st.settings, c);
        return CheckMessages{};
      });
  computejmask(st.settings);
  wdialoghide();
  drawcurrent(st);
}

// ---- The graphs, the parameter file and About ----

void showgraph(State& s, int graph) {
  cleargraphics();
  plotgraph(graph, s.analysis, s.settings);
  s.settings.curgraph = graph;
}

void saveparamfile(const State& s) {
  tellparamssaved(writeparams(s), paramssavedtext(), paramswritefailedtext());
}

void about() {
  aboutbox({"Program Varnel1, wersja 1.00", "Prądy depolaryzacji (TSD)", "Wersja dla systemu Linux.",
            "Obliczenia w trzech seriach"});
}

}  // namespace

// ---- The command table ----

bool command(State& s, int id) {
  switch (id) {
    case V1_CM_DATA: readdata(s); break;
    case V1_CM_RANGES: rangedialog(s); break;
    case V1_CM_METHODS: methoddialog(s); break;
    case V1_CM_OUTPUT_RANGE: outputdialog(s); break;
    case V1_CM_SERIES: seriesdialog(s); break;
    case V1_CM_GRAPH1: showgraph(s, 1); break;
    case V1_CM_GRAPH2: showgraph(s, 2); break;
    case V1_CM_GRAPH3: showgraph(s, 3); break;
    case V1_CM_GRID:
      switchgrid(s.settings.gridflag);
      drawcurrent(s);
      break;
    case V1_CM_RESULTS: showresults(s); break;
    case V1_CM_TABLE1: showtable(s, 1); break;
    case V1_CM_TABLE2: showtable(s, 2); break;
    case V1_CM_TABLE3: showtable(s, 3); break;
    case V1_CM_TABLE4: showtable(s, 4); break;
    case V1_CM_SAVE_PARAMETERS: save(s, Output::parameters); break;
    case V1_CM_SAVE_RESULTS: save(s, Output::results); break;
    case V1_CM_SAVE_TABLE1: save(s, Output::table1); break;
    case V1_CM_SAVE_TABLE2: save(s, Output::table2); break;
    case V1_CM_SAVE_TABLE3: save(s, Output::table3); break;
    case V1_CM_SAVE_TABLE4: save(s, Output::table4); break;
    case V1_CM_SAVE_PARAMFILE: saveparamfile(s); break;
    case V1_CM_PRINT_PARAMETERS: print(s, Output::parameters); break;
    case V1_CM_PRINT_RESULTS: print(s, Output::results); break;
    case V1_CM_PRINT_TABLE1: print(s, Output::table1); break;
    case V1_CM_PRINT_TABLE2: print(s, Output::table2); break;
    case V1_CM_PRINT_TABLE3: print(s, Output::table3); break;
    case V1_CM_PRINT_TABLE4: print(s, Output::table4); break;
    case V1_CM_ABOUT: about(); break;
    case V1_CM_END: return false;
    default: break;  // any other id is not a command of this program
  }
  return true;
}

}  // namespace tsd::varnel1
