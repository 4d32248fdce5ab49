// libFuzzer target: the toolkit configuration file (KEY=VALUE lines) on
// arbitrary bytes. Whatever a line holds, applying the file ends without
// harm, a character-set folder that was set ends with the separator where
// its field has room, the unit numbers (only ever set equal to the two
// others) keep their values, and the file read line by line (each line cut
// to the bytes its first characters take) sets what its whole lines set.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "fuzz/fuzz_files.h"
#include "text/cp1250.h"
#include "toolkit/window/errstore.h"
#include "toolkit/window/records.h"
#include "toolkit/window/strings.h"
#include "toolkit/window/winit.h"

namespace {

using tsd::fuzz::check;

void checkfolder(std::span<const char> f) {
  const int n = tsd::iactuallength(std::string_view(f.data(), f.size()));
  if (n > 0 && static_cast<std::size_t>(n) < f.size())
    check(f[static_cast<std::size_t>(n - 1)] == '/', "CHARDIR ends with the separator");
}

void startvalues() {
  tsd::assign(tsd::tkfiles.plotfile, "plandrox.plt");
  tsd::assign(tsd::tkfiles.charset, "standard.chr");
  tsd::assign(tsd::tkfiles.chardir, "");
  tsd::tkunits = tsd::TkUnits{};
  tsd::tkdevices = tsd::TkDevices{};
  tsd::errstate = tsd::ErrState{};
}

// The records the file sets.
struct Settings {
  tsd::TkFiles files;
  tsd::TkDevices devices;
  tsd::TkUnits units;
  tsd::ErrState errors;
};

Settings settings() {
  return Settings{.files = tsd::tkfiles, .devices = tsd::tkdevices, .units = tsd::tkunits, .errors = tsd::errstate};
}

bool same(const Settings& a, const Settings& b) {
  return std::memcmp(&a.files, &b.files, sizeof a.files) == 0 &&
         std::memcmp(&a.devices, &b.devices, sizeof a.devices) == 0 &&
         std::memcmp(&a.units, &b.units, sizeof a.units) == 0 && a.errors.code == b.errors.code &&
         a.errors.debug_level == b.errors.debug_level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = tsd::fuzz::writeinput("quorba.ini", data, size);
  startvalues();
  check(tsd::yyapplyconfigfile(file), "the file written is opened");
  const Settings read = settings();
  checkfolder(tsd::tkfiles.chardir);
  const tsd::TkUnits units{};
  check(tsd::tkunits.general == units.general && tsd::tkunits.plotout == units.plotout &&
            tsd::tkunits.plotin == units.plotin,
        "the unit numbers, equal to one another, keep their values");

  startvalues();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    tsd::yyapplyconfigline(text::cp1250_from_utf8(line, text::kNoCp1250));
  }
  check(same(read, settings()), "the lines cut to their bytes set what the whole lines set");
  return 0;
}
