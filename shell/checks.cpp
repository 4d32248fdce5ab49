/*
 * Builds the Polish texts of the dialogs' check boxes, and appends the boxes that a failed
 * output-range or point-count check calls for to the caller's list, in the order they are shown.
 */
#include "shell/checks.h"

#include "text/cp1250.h"

namespace tsd {

std::string readfailedtext(std::string_view name) {
  return cp("Błąd odczytu wartości ") + std::string(name);
}

std::string comparedtext(std::string_view a, std::string_view relation, std::string_view b) {
  return cp("Wartość ") + std::string(a) + " " + std::string(relation) + cp(" od wartości ") +
         std::string(b);
}

std::string limittext(std::string_view name, std::string_view relation, std::string_view bound) {
  return cp("Wartość ") + std::string(name) + " " + std::string(relation) + " " + std::string(bound);
}

std::string notpositivetext(std::string_view name) { return limittext(name, "<=", "0"); }

void checkoutputrange(double tmin, double tmax, double t0, CheckMessages& messages) {
  // The two checks are independent: tmin=5, tmax=3, t0=6 adds two boxes, the Tmax one first and
  // then the T0 one.
  if (tmin >= tmax) messages.push_back(comparedtext("Tmin", ">=", "Tmax"));
  if (tmin <= t0) messages.push_back(comparedtext("Tmin", "<=", "T0"));
}

void checkpointcount(std::string_view name, int count, int most, CheckMessages& messages) {
  if (count < 2) messages.push_back(limittext(name, "<", "od 2"));
  if (count > most) messages.push_back(limittext(name, ">", "od " + std::to_string(most)));
}

}  // namespace tsd
