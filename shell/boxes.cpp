/*
 * Passes the programs' boxes and modal dialogs to the window layer: error and information boxes
 * with fixed icons and OK only, a modal show of the selected dialog, and the settings round trip
 * where fill runs before the modal show and read after it.
 */
#include "shell/boxes.h"

#include "toolkit/window/wcomdlg.h"
#include "toolkit/window/wdialog.h"

namespace tsd {

void errorbox(std::string_view text) {
  // Converted once, at the first error box, and kept for every later one.
  static const std::string title = cp("Błąd");
  wmessagebox(kBoxOk, kIconExclamation, 1, text, title);
}

void errorboxes(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) errorbox(t);
}

void infobox(std::string_view text) { infobox(text, "Informacja"); }

void infobox(std::string_view text, std::string_view title) {
  wmessagebox(kBoxOk, kIconInformation, 1, text, title);
}

void showmodal() { wdialogshow(1, -1, 0, kShowModal); }

bool asksettings(int dialog, const std::function<void(DialogControls&)>& fill,
                 const std::function<CheckMessages(DialogControls&)>& read) {
  wdialogselect(dialog);
  fill(selecteddialog());
  showmodal();
  const CheckMessages boxes = read(selecteddialog());
  errorboxes(boxes);
  return boxes.empty();
}

void showfilled(int dialog, std::span<const FieldText> texts) {
  wdialogload(dialog);
  wdialogselect(dialog);
  for (const FieldText& t : texts) wdialogputstring(t.field, t.text);
  showmodal();
  wdialogunload();
}

}  // namespace tsd
