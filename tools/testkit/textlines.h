// Texts for tests: a text file's content with one line replaced, code page
// 1250 texts (a dialog's boxes) as UTF-8 to compare with literals, and the
// lines of a report found by what they say rather than where they stand, so
// that a line added to a report elsewhere leaves a test as it was.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1250.h"

namespace tsd::testkit {

// `text` with its line `line` (1-based) replaced by `replacement`; every
// line ends with LF afterwards. A line number beyond the text changes
// nothing else.
inline std::string withline(const std::string& text, int line, const std::string& replacement) {
  std::istringstream in(text);
  std::string out, l;
  for (int n = 1; std::getline(in, l); ++n) out += (n == line ? replacement : l) + "\n";
  return out;
}

// Each code page 1250 text as UTF-8.
inline std::vector<std::string> utf8texts(const std::vector<std::string>& cp1250) {
  std::vector<std::string> out;
  for (const std::string& t : cp1250) out.push_back(text::utf8_from_cp1250(t));
  return out;
}

// The index of the first line at or after `from` that begins with `label`;
// lines.size() when there is none.
inline std::size_t findlabel(const std::vector<std::string>& lines, std::string_view label, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (std::string_view(lines[i]).substr(0, label.size()) == label) return i;
  }
  return lines.size();
}

// The first line at or after `from` that begins with `label`, or
// "<no line begins with: label>".
inline std::string labelled(const std::vector<std::string>& lines, std::string_view label, std::size_t from = 0) {
  const std::size_t i = findlabel(lines, label, from);
  return i < lines.size() ? lines[i] : "<no line begins with: " + std::string(label) + ">";
}

// The lines of `want` that `lines` does not hold in this order, each found
// after the one found before it (other lines may stand between): empty
// when every one is there, else the first missing line and where the
// search for it began.
inline std::string missinginorder(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < want.size(); ++k) {
    std::size_t i = at;
    while (i < lines.size() && lines[i] != want[k]) ++i;
    if (i == lines.size()) {
      return "line " + std::to_string(k + 1) + " wanted, \"" + want[k] + "\", not found from line " +
             std::to_string(at + 1) + (at < lines.size() ? " (\"" + lines[at] + "\")" : std::string());
    }
    at = i + 1;
  }
  return "";
}

}  // namespace tsd::testkit
