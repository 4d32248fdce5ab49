// Lines of the toolkit configuration file: KEY=VALUE, one setting a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tsd {

// Longest configuration line read; the rest of a longer line is ignored.
inline constexpr int kConfigLineLength = 170;
// The bytes of a line in the file (UTF-8) that hold its first
// kConfigLineLength characters at the most: a character the code page
// shows takes up to three, a character it cannot show up to four, and a
// byte of no character one (which stands for one character).
inline constexpr std::size_t kConfigLineBytes = std::size_t{kConfigLineLength} * 4;
// Keys are compared on this many characters.
inline constexpr int kConfigKeyLength = 8;

struct ConfigSetting {
  std::string key;    // first word before "=", upper-cased, at most 8 characters
  std::string value;  // first word after "=", as written
};

// Split one line of the file. False when the line is not used: no "=" at
// a position from 2 to 169, or an empty key or value. Tabs count as blanks.
bool yyconfigline(std::string_view line, ConfigSetting* out);

}  // namespace tsd
