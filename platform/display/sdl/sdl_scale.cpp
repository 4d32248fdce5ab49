// The SDL display's scale factor: asked for by TSD_SCALE, GDK_SCALE or the
// desktop's Xft.dpi.
#include "platform/display/sdl/sdl_scale.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace plat::sdl {

namespace {

// A whole number from 1 to kMaxScale and nothing else; 0 otherwise.
int whole_factor(const char* text) {
  if (!text || !*text) return 0;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (*end != '\0' || v < 1 || v > kMaxScale) return 0;
  return static_cast<int>(v);
}

// The value of Xft.dpi in an X resource database ("Xft.dpi:\t192" on a
// line of its own); 0 when it is not there.
double xft_dpi(const std::string& resources) {
  static constexpr char kName[] = "Xft.dpi:";
  std::size_t at = 0;
  while (at < resources.size()) {
    std::size_t end = resources.find('\n', at);
    if (end == std::string::npos) end = resources.size();
    std::size_t i = resources.find_first_not_of(" \t", at);
    if (i < end && resources.compare(i, sizeof kName - 1, kName) == 0) {
      const std::string value = resources.substr(i + sizeof kName - 1, end - (i + sizeof kName - 1));
      char* stop = nullptr;
      const double dpi = std::strtod(value.c_str(), &stop);
      if (stop != value.c_str() && dpi > 0 && dpi < 10000) return dpi;
    }
    at = end + 1;
  }
  return 0;
}

}  // namespace

int choose_scale(const char* tsd_scale, const char* gdk_scale, const std::string& resources, int screen_w,
                 int screen_h, std::string* warning) {
  if (tsd_scale && *tsd_scale) {
    if (int f = whole_factor(tsd_scale)) return f;
    if (warning)
      *warning = std::string("TSD_SCALE=") + tsd_scale + " is not a whole factor from 1 to " +
                 std::to_string(kMaxScale) + "; it is ignored";
  }
  int f = whole_factor(gdk_scale);
  if (f == 0) {
    const double dpi = xft_dpi(resources);
    f = dpi >= 144 ? std::max(2, static_cast<int>(dpi / 96)) : 1;
    f = std::min(f, kMaxScale);
  }
  while (f > 1 && (screen_w / f < 640 || screen_h / f < 480)) --f;
  return f;
}

std::string x11_resources() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return "";
  // Xlib as SDL loaded it; a connection of its own, only for this.
  void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return "";
  using Open = Display* (*)(const char*);
  using Resources = char* (*)(Display*);
  using Close = int (*)(Display*);
  auto open = reinterpret_cast<Open>(dlsym(lib, "XOpenDisplay"));
  auto resources = reinterpret_cast<Resources>(dlsym(lib, "XResourceManagerString"));
  auto close = reinterpret_cast<Close>(dlsym(lib, "XCloseDisplay"));
  std::string out;
  if (open && resources && close) {
    if (Display* d = open(nullptr)) {
      if (const char* r = resources(d)) out = r;
      close(d);
    }
  }
  dlclose(lib);
  return out;
}

}  // namespace plat::sdl
