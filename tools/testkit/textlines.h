// Texts for tests: a text file's content with one line replaced, and code
// page 1250 texts (a dialog's boxes) as UTF-8 to compare with literals.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <sstream>
#include <string>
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

}  // namespace tsd::testkit
