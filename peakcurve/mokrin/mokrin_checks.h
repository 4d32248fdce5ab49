// Dialog 101 "Parametry" of the curve programs without its window: its
// fields described once, their filling with the current values, the reading
// back into the pending values with every box in the order it is shown, and
// the taking over of a valid input. Texts are code page 1250.
#pragma once

#include <string>
#include <vector>

#include "peakcurve/mokrin/mokrin_state.h"
#include "shell/checks.h"
#include "shell/fields.h"

namespace tsd::mokrin {

// The fields of dialog 101 of the variant in the order they are filled and
// read, their values in `values`: b "(1P,E11.4)", T0 "(F8.3)", Ea "(F9.6)",
// Tm "(F8.3)" and Jm "(1P,E11.4)" (mokrin2), tau0 and P0 "(1P,E11.4)"
// (mokrin2 shows them only), Tmin and Tmax "(F8.3)", Nout "(I4)". The model
// has no finite curve unless b, T0, Ea, and tau0 (mokrin1) or Tm (mokrin2),
// are above 0 ("Wartość b <= 0"; a field that failed to read is not
// checked).
std::vector<NumberField> parameterfields(Variant v, PendingInput& values);

// Fills every field with the current values.
void dialogfill(const State& s, DialogControls& controls);
// The fields of b and T0 alone, refreshed after a data load.
void dialogfillbt0(const State& s, DialogControls& controls);

// Reads every field into s.pending, in field order, then makes the four
// checks against the T0 in force, then the fields' limits. Returns the
// texts of the error boxes in the order they are shown; empty when the
// input is valid.
CheckMessages dialogread(State& s, DialogControls& controls);

// Takes s.pending over: b and T0 into `var`, the peak, mokrin2's derived
// tau0 and P0, the grid; then computes the model curves and the measured
// index range. False (nothing changed) when the values, each of which
// passed dialogread, have no finite curve together (a large Ea makes
// mokrin2's tau0 0, for one): then curvenotfinitetext is shown.
bool dialogcommit(State& s);

// "Wartości krzywej piku nie są liczbami skończonymi".
std::string curvenotfinitetext();

}  // namespace tsd::mokrin
