/*
 * Wraps runtime::TextFile for the programs' reports. Each output opens the file or printer, lets
 * the caller's writer add records, and turns close into one OutputStatus; the text and box helpers
 * then map that status to Polish messages. The writer runs only after a successful open.
 */
#include "shell/report.h"

#include "shell/boxes.h"
#include "toolkit/window/strings.h"

namespace tsd {

namespace {

using runtime::FileStatus;
using runtime::TextFile;

constexpr std::size_t kNameField = 79;  // width of the file name in the boxes

void writelines(TextFile& f, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    // Stops at the first failed write. TextFile ignores later writes anyway, and close reports the
    // failure.
    if (f.write("(A)", {line}) != FileStatus::ok) break;
  }
}

}  // namespace

OutputStatus appendoutput(std::string_view filename, const OutputWriter& write) {
  TextFile f;
  if (f.open_append(filename) != FileStatus::ok) return OutputStatus::open_failed;
  // The writer's own write results are not checked here; a failure comes out of close.
  write(f);
  return f.close() == FileStatus::ok ? OutputStatus::ok : OutputStatus::write_failed;
}

OutputStatus printoutput(const OutputWriter& write) {
  TextFile f;
  // No printer is one thing, a job that cannot be made (no temporary file
  // for it) another: that print failed.
  const FileStatus opened = f.open_printer();
  // Any other open failure, such as no temporary file for the job, counts as a failed print rather
  // than a missing printer.
  if (opened == FileStatus::printer_unavailable) return OutputStatus::printer_unavailable;
  if (opened != FileStatus::ok) return OutputStatus::print_failed;
  write(f);
  return f.close() == FileStatus::ok ? OutputStatus::ok : OutputStatus::print_failed;
}

OutputStatus appendlines(std::string_view filename, const std::vector<std::string>& lines) {
  return appendoutput(filename, [&lines](TextFile& f) { writelines(f, lines); });
}

OutputStatus printlines(const std::vector<std::string>& lines) {
  return printoutput([&lines](TextFile& f) { writelines(f, lines); });
}

std::string outputerrortext(OutputStatus status, std::string_view filename) {
  switch (status) {
    case OutputStatus::ok:
      return "";
    case OutputStatus::open_failed:
      return cp("Nie można otworzyć pliku ") + std::string(trimmed(filename));
    case OutputStatus::write_failed:
      return cp("Błąd zapisu w pliku ") + std::string(trimmed(filename));
    case OutputStatus::printer_unavailable:
      return cp("Drukarka niedostępna");
    case OutputStatus::print_failed:
      return cp("Błąd wydruku");
  }
  return "";
}

std::string savedtext(std::string_view prefix, std::string_view filename) {
  const std::string_view name = trimmed(filename);
  std::string text(prefix);
  text.append(name);
  // A 10-character name gets 69 blanks after it. A name of 79 characters or more is appended whole
  // with no padding.
  if (name.size() < kNameField) text.append(kNameField - name.size(), ' ');
  return text;
}

void tellsaved(OutputStatus status, std::string_view info, std::string_view filename) {
  if (status == OutputStatus::ok) {
    infobox(info);
  } else {
    errorbox(outputerrortext(status, filename));
  }
}

void tellprinted(OutputStatus status) {
  // A print has no file name, so an empty one is passed.
  if (status != OutputStatus::ok) errorbox(outputerrortext(status, ""));
}

}  // namespace tsd
