/*
 * Reads, checks, writes and defaults the parameter file's two records. `readparams` reads both
 * records into a local Values first and copies them into `var` and s.peak only after every read
 * and check passes, so a refused file leaves the state as it was. `writeparams` writes the same
 * five-plus-three layout, picking Tm and Jm or tau0 and P0 by variant just as the read stores
 * them. The box texts name the variant's file.
 */
#include "peakcurve/mokrin/mokrin_params.h"

#include "analysis/var.h"
#include "runtime/freeread.h"
#include "runtime/paramfile.h"
#include "runtime/textfile.h"
#include "shell/boxes.h"
#include "text/cp1250.h"

namespace tsd::mokrin {

namespace {

using runtime::FreeReader;
using runtime::paramsfault;
using runtime::ReadResult;
using runtime::ReadStatus;

std::string read_problem(const ReadResult& res, int record) {
  return runtime::readproblem(res, record, cp("wartość, która nie jest liczbą"));
}

// The five values of record 1 and the three of record 2, as read.
struct Values {
  // v4 and v5 take whichever pair the variant stores: Tm and Jm when derived, tau0 and P0
  // otherwise.
  double b = 0, T0 = 0, Ea = 0, v4 = 0, v5 = 0;  // v4, v5: tau0, P0 or Tm, Jm
  double Tmin = 0, Tmax = 0;
  int Nout = 0;
};

// A value of record 1 for which the model has no finite curve, which the
// dialog refuses too, as "<name> <= 0"; an empty text when there is none.
std::string nocurveproblem(const Values& v, bool derived) {
  // Reports only the first failing value, in the order b, Ea, then v4. The test !(x > 0.0) also
  // refuses a NaN, which x <= 0.0 would let through.
  if (!(v.b > 0.0)) return "b <= 0";
  if (!(v.Ea > 0.0)) return "Ea <= 0";
  if (!(v.v4 > 0.0)) return derived ? "Tm <= 0" : "tau0 <= 0";
  return "";
}

}  // namespace

std::string paramfilepath(const State& s, const std::string& dir) {
  const std::string_view name = variantinfo(s.variant).paramfile;
  return runtime::fileindirectory(dir, name);
}

ParamsResult readparams(State& s) {
  const std::string file = paramfilepath(s, s.startdir);
  FreeReader reader;
  // A file that cannot be opened returns the open result as it is, before anything is read.
  if (ParamsResult opened = runtime::openparamsfile(reader, file); !opened.ok()) return opened;
  Values v;
  ReadResult res = reader.read({v.b, v.T0, v.Ea, v.v4, v.v5});
  // The record counts only when all five values were read; fewer gives an unreadable fault naming
  // record 1.
  if (!res.complete(5)) return paramsfault(ParamsStatus::unreadable, file, 1, read_problem(res, 1));
  res = reader.read({v.Tmin, v.Tmax, v.Nout});
  if (!res.complete(3)) return paramsfault(ParamsStatus::unreadable, file, 2, read_problem(res, 2));

  // The grid step divides by Nout - 1, and the arrays hold kMaxGrid points.
  const runtime::RangeCheck ranges[] = {{2, "Nout", v.Nout, 2, peakcurve::kMaxGrid}};
  // Nout must lie in 2..kMaxGrid, for example 1 and kMaxGrid + 1 are both refused as record 2.
  if (ParamsResult r = runtime::firstoutofrange(file, ranges); !r.ok()) return r;
  const bool derived = variantinfo(s.variant).derived;
  // Refuses b, Ea or v4 not above 0 as a record 1 fault. These checks run after both records have
  // been read, so the state is still untouched.
  if (const std::string problem = nocurveproblem(v, derived); !problem.empty()) {
    return paramsfault(ParamsStatus::out_of_range, file, 1, runtime::recordprefix(1) + problem);
  }

  // Reached only when every check above passed; this is the first write to the state.
  var.b = v.b;
  var.T0 = v.T0;
  s.peak.Ea = v.Ea;
  if (derived) {
    s.peak.Tm = v.v4;
    s.peak.Jm = v.v5;
  } else {
    s.peak.tau0 = v.v4;
    s.peak.P0 = v.v5;
  }
  s.peak.Tmin = v.Tmin;
  s.peak.Tmax = v.Tmax;
  s.peak.Nout = v.Nout;
  ParamsResult ok;
  ok.file = file;
  return ok;
}

// Sets both the derived pair (Tm, Jm) and the tau0, P0 pair, so either variant finds its own
// values; mokrin2's tau0 and P0 are later replaced when they are derived.
void defaultparams(State& s) {
  var.b = 5.0e-2;
  var.T0 = 300.0;
  s.peak.Ea = 0.5;
  s.peak.Tm = 310.0;
  s.peak.Jm = 1.0e-7;
  s.peak.tau0 = 1.0e-7;
  s.peak.P0 = 6.0e-8;
  s.peak.Tmin = 310.0;
  s.peak.Tmax = 500.0;
  s.peak.Nout = 200;
}

ParamsResult writeparams(const State& s) {
  const std::string file = paramfilepath(s, s.startdir);
  const bool derived = variantinfo(s.variant).derived;
  runtime::TextFile f;
  if (ParamsResult begun = runtime::beginparamsrewrite(f, file); !begun.ok()) return begun;
  // Chooses the same v4 and v5 that readparams stores by variant, so a saved file reads back into
  // the same fields.
  const double v4 = derived ? s.peak.Tm : s.peak.tau0;
  const double v5 = derived ? s.peak.Jm : s.peak.P0;
  f.write("(1P,5E14.6)", {var.b, var.T0, s.peak.Ea, v4, v5});
  f.write("(1P,2E14.6,0P,I4)", {s.peak.Tmin, s.peak.Tmax, s.peak.Nout});
  return runtime::endparamsrewrite(f, file);
}

std::string paramssavedtext(const State& s) {
  return cp("Parametry zapisane w pliku ") + std::string(variantinfo(s.variant).paramfile);
}

std::string paramswritefailedtext(const State& s) {
  return cp("Błąd zapisu parametrów w pliku ") + std::string(variantinfo(s.variant).paramfile);
}

// The refusal is built as a ParamsResult so that paramsproblemtext formats it as the file path and
// the problem.
std::string defaultsinusetext(const State& s) {
  const ParamsResult refused{.file = paramfilepath(s, s.startdir),
                             .problem = cp("wartości krzywej piku nie są liczbami skończonymi")};
  return cp("Przyjęto parametry domyślne") + std::string(kBoxLineBreak) + paramsproblemtext(refused);
}

}  // namespace tsd::mokrin
