// Whether values can be shown: a row of a table, screen, file or printer,
// whose value is not a finite number (a current of 0 makes Pd/J infinite,
// two equal temperatures leave the parabolas' integral undefined) is left
// out, as rows outside the valid integration range are.
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>

namespace tsd {

inline bool allfinite(std::span<const double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

inline bool allfinite(std::initializer_list<double> values) {
  return allfinite(std::span<const double>(values.begin(), values.size()));
}

}  // namespace tsd
