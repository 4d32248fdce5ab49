// Index: the parameter dialog; the measured data; the plots; tables, saving
// and printing; the parameter file and About; the command table of menu
// 30001.
#include "peakcurve/mokrin/mokrin_commands.h"

#include <string>

#include "peakcurve/mokrin/mokrin_checks.h"
#include "peakcurve/mokrin/mokrin_data.h"
#include "peakcurve/mokrin/mokrin_graph.h"
#include "peakcurve/mokrin/mokrin_output.h"
#include "peakcurve/mokrin/mokrin_params.h"
#include "resources/mokrin/mokrin_ids.h"
#include "shell/boxes.h"
#include "shell/fields.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/params.h"
#include "shell/report.h"
#include "toolkit/window/wdialog.h"

namespace tsd::mokrin {

namespace {

// Gate for the commands that use measured data (table 2, its save and its print). Only a data flag
// of exactly 1 lets them run; otherwise an error box is shown and the command is skipped.
bool needsdata(const State& s) {
  if (s.dataflag == 1) return true;
  errorbox(cp("Nie wczytano danych"));
  return false;
}

// ---- The parameter dialog ----

void parametersdialog(State& s) {
  // The commit runs only when asksettings returns true, because && short-circuits. A refused
  // commit changes nothing and shows the not-finite box. The redraw runs in every case.
  if (asksettings(MK_DLG_PARAMETERS, [&s](DialogControls& c) { dialogfill(s, c); },
                  [&s](DialogControls& c) { return dialogread(s, c); }) &&
      !dialogcommit(s)) {
    errorbox(curvenotfinitetext());
  }
  redraw(s);
}

// ---- Measured data ----

void readdata(State& s) {
  // Cancelling the file choice leaves the state and the window as they were.
  if (!choosedatafile(s.datachoice)) return;
  const DataFileStatus status = loaddata(s, s.datachoice.text());
  // On a failed load the box names the file, and there is no redraw and no dialog refresh.
  if (status != DataFileStatus::ok) {
    datafilefailed(status, s.datachoice.text());
    return;
  }
  // Selects dialog 101 first so that selecteddialog returns it. Only the b and T0 fields are
  // refilled; the other fields keep their text.
  wdialogselect(MK_DLG_PARAMETERS);
  dialogfillbt0(s, selecteddialog());
  redraw(s);
}

// Only the flag is cleared, and s.data is left as it is. The redraw then draws the model curve
// alone.
void removedata(State& s) {
  s.dataflag = 0;
  redraw(s);
}

// ---- Plots ----

void showplot(State& s, int plot) {
  // The choice is kept in the state so that every later redraw, including the frame's repaint,
  // draws the same plot.
  s.currentplot = plot;
  redraw(s);
}

// ---- Tables, saving and printing ----

void showtable(const State& s, int table) {
  // The whole table becomes the text of its dialog's single rows field.
  const TableDialog d = tabledialog(table);
  const std::string text = tabletext(s, table);
  const tsd::FieldText fields[] = {{.field = d.field, .text = text}};
  showfilled(d.dialog, fields);
}

// Appends the output to a file the user chooses.
void save(State& s, Output output) {
  // The report uses the report file filter and saved text, and either table uses the table ones.
  // The lines are appended to the chosen file rather than replacing it.
  const bool report = output == Output::report;
  if (!choosereportfile(report ? kReportFilter : kTableFilter, s.savefile, cp("Zapis wyników"))) {
    return;
  }
  const std::string_view name = s.savefile.text();
  tellsaved(appendlines(name, outputlines(s, output, OutputVariant::file)),
            report ? reportsavedtext(name) : tablesavedtext(name), name);
}

// Printing uses the printer variant of the same lines a save would write.
void print(const State& s, Output output) {
  tellprinted(printlines(outputlines(s, output, OutputVariant::printer)));
}

// ---- The parameter file and About ----

void writeparamfile(const State& s) {
  // Passes both the saved text and the failure text with the write result to tellparamssaved.
  tellparamssaved(writeparams(s), paramssavedtext(s), paramswritefailedtext(s));
}

void about(const State& s) {
  const std::string version = "Program " + std::string(variantinfo(s.variant).program) +
                              ", wersja 1.01";
  aboutbox({version, "Krzywe prądu depolaryzacji termicznie stymulowanej",
            "Model piku pierwszego rzędu", "Wersja dla systemu Linux"});
}

}  // namespace

// Loads dialog 101 only while its index is 0, so a second call does not load it again. The dialog
// is then selected and filled with the state's values.
void filldialog(State& s) {
  if (yydialogindex(MK_DLG_PARAMETERS) == 0) wdialogload(MK_DLG_PARAMETERS);
  wdialogselect(MK_DLG_PARAMETERS);
  dialogfill(s, selecteddialog());
}

// Returns false only for MK_CM_END. Every other id, an unknown one included, returns true after
// its action.
bool command(State& s, int id) {
  switch (id) {
    case MK_CM_READ_DATA: readdata(s); break;
    case MK_CM_REMOVE_DATA: removedata(s); break;
    case MK_CM_PARAMETERS: parametersdialog(s); break;
    case MK_CM_PLOT1: showplot(s, kPlotCurrent); break;
    case MK_CM_PLOT2: showplot(s, kPlotPolarisation); break;
    // The grid flag is toggled in the state, and the redraw shows the current plot with or without
    // the grid.
    case MK_CM_GRID:
      switchgrid(s.gridflag);
      redraw(s);
      break;
    case MK_CM_TABLE1: showtable(s, kTable1); break;
    case MK_CM_TABLE2:
      if (needsdata(s)) showtable(s, kTable2);
      break;
    case MK_CM_SAVE_REPORT: save(s, Output::report); break;
    case MK_CM_SAVE_TABLE1: save(s, Output::table1); break;
    case MK_CM_SAVE_TABLE2:
      if (needsdata(s)) save(s, Output::table2);
      break;
    case MK_CM_SAVE_PARAMFILE: writeparamfile(s); break;
    case MK_CM_PRINT_REPORT: print(s, Output::report); break;
    case MK_CM_PRINT_TABLE1: print(s, Output::table1); break;
    case MK_CM_PRINT_TABLE2:
      if (needsdata(s)) print(s, Output::table2);
      break;
    case MK_CM_ABOUT: about(s); break;
    case MK_CM_END: return false;
    default: break;
  }
  return true;
}

}  // namespace tsd::mokrin
