// The X server as the tests see it, through Xlib; input through xdotool.
#include "tests/desktop/x_screen.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "tools/testkit/xserver.h"

namespace tsd::desktop {

namespace {

// The connection is kept as void* so the header needs no Xlib include; this cast turns it back
// into the Display for each call.
Display* dpy(void* x) { return static_cast<Display*>(x); }

// Every shown window below `w`, depth first, with `w` itself.
void viewable(Display* d, Window w, std::vector<Window>* out) {
  XWindowAttributes a;
  // An unmapped window, or one below an unmapped parent, is not IsViewable, so the walk stops
  // there and skips its whole subtree; a window that is gone fails the call and is skipped the
  // same way.
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return;
  out->push_back(w);
  Window root = 0, parent = 0;
  Window* kids = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &kids, &n)) return;
  // XQueryTree lists children bottom of the stack first, so `out` holds each parent before its
  // children, and lower siblings before higher ones.
  for (unsigned int i = 0; i < n; ++i) viewable(d, kids[i], out);
  if (kids) XFree(kids);
}

// Errors of windows that went away between two calls are expected here.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

// The probe is destroyed while the connection is still open; after XCloseDisplay there is no
// Display left to send the request through.
XScreen::~XScreen() {
  if (x_ && probe_) XDestroyWindow(dpy(x_), probe_);
  if (x_) XCloseDisplay(dpy(x_));
}

bool XScreen::open(const std::string& display) {
  display_ = display;
  x_ = XOpenDisplay(display.c_str());
  // The handler is set for the whole process: from here on an X protocol error, such as BadWindow
  // for a window that vanished between two calls, returns zero instead of ending the tests, so
  // each method below learns of failures only from Xlib's return values.
  if (x_) XSetErrorHandler(ignore_errors);
  return x_ != nullptr;
}

bool XScreen::managed() {
  Display* d = dpy(x_);
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  // Only the presence of one WINDOW item on the root is tested; the window it names is not looked
  // at.
  bool yes = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &n, &after,
                                &data) == Success &&
             n == 1;
  if (data) XFree(data);
  return yes;
}

namespace {

// The 32-bit items of a window's property of type `type`.
std::vector<long> property(Display* d, Window w, const char* name, Atom type) {
  std::vector<long> v;
  Atom got = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  // At most 1024 items are read. A missing property, or one of another type or format, gives an
  // empty vector. Xlib hands format-32 data back as an array of C long, even where long is 64
  // bits, so the items are read as long.
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &got, &format, &n, &after, &data) ==
          Success &&
      data && got == type && format == 32) {
    const long* items = reinterpret_cast<const long*>(data);
    v.assign(items, items + n);
  }
  if (data) XFree(data);
  return v;
}

}  // namespace

bool XScreen::wmready(double seconds) {
  Display* d = dpy(x_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const Atom wmstate = XInternAtom(d, "WM_STATE", False);
  while (std::chrono::steady_clock::now() < deadline) {
    // A fresh 1x1 window is made for each try, because a window mapped while the window manager is
    // still starting may never be taken.
    Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XMapWindow(d, probe);
    XSync(d, False);
    // Each probe waits half a second, so the default 20 seconds allow roughly forty probes.
    const bool taken = waitfor([&] { return !property(d, probe, "WM_STATE", wmstate).empty(); }, 0.5);
    // The probe is destroyed whether it was taken or not, and XSync makes the destroy reach the
    // server before the next probe or the return.
    XDestroyWindow(d, probe);
    XSync(d, False);
    if (taken) return true;
  }
  return false;
}

Box XScreen::screen() {
  Display* d = dpy(x_);
  XWindowAttributes a;
  // An empty Box when the root's attributes cannot be read.
  if (!XGetWindowAttributes(d, DefaultRootWindow(d), &a)) return Box{};
  return Box{0, 0, a.width, a.height};
}

Box XScreen::workarea() {
  Display* d = dpy(x_);
  const std::vector<long> desktop = property(d, DefaultRootWindow(d), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
  const std::vector<long> areas = property(d, DefaultRootWindow(d), "_NET_WORKAREA", XA_CARDINAL);
  // _NET_WORKAREA holds four cardinals (x, y, width, height) per desktop, so desktop 2 starts at
  // item 8; with no current desktop given, the first desktop's area is used.
  std::size_t at = desktop.empty() ? 0 : static_cast<std::size_t>(desktop[0]) * 4;
  // Without a window manager, or with too few items for that desktop (desktop 1 but only 4 items),
  // the whole screen is returned.
  if (!managed() || areas.size() < at + 4) return screen();
  return Box{static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]), static_cast<int>(areas[at + 2]),
             static_cast<int>(areas[at + 3])};
}

XScreen::SizeHints XScreen::sizehints(unsigned long window) {
  Display* d = dpy(x_);
  SizeHints out;
  XSizeHints h;
  long supplied = 0;
  // Without WM_NORMAL_HINTS every field stays 0.
  if (!XGetWMNormalHints(d, window, &h, &supplied)) return out;
  // Each pair is taken only when its flag is set, so a size the window did not give reads as 0.
  if (h.flags & PMinSize) {
    out.minw = h.min_width;
    out.minh = h.min_height;
  }
  if (h.flags & PMaxSize) {
    out.maxw = h.max_width;
    out.maxh = h.max_height;
  }
  return out;
}

std::vector<std::string> XScreen::states(unsigned long window, const char* list) {
  Display* d = dpy(x_);
  std::vector<std::string> names;
  // An atom the server cannot name is dropped, so the list may be shorter than the property.
  for (long atom : property(d, window, list, XA_ATOM)) {
    char* name = XGetAtomName(d, static_cast<Atom>(atom));
    if (name) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  return names;
}

std::string XScreen::title(unsigned long window) {
  Display* d = dpy(x_);
  Atom name = XInternAtom(d, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::string t;
  // _NET_WM_NAME is read as UTF8_STRING first; for format 8, n counts bytes, so the whole title is
  // copied. WM_NAME through XFetchName is used only when that gives nothing.
  if (XGetWindowProperty(d, window, name, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success &&
      data && type == utf8) {
    t.assign(reinterpret_cast<char*>(data), n);
  }
  if (data) XFree(data);
  if (t.empty()) {
    char* old = nullptr;
    if (XFetchName(d, window, &old) && old) {
      t = old;
      XFree(old);
    }
  }
  return t;
}

std::string XScreen::describe() {
  Display* d = dpy(x_);
  std::string out;
  // An explicit stack visits every window, mapped or not, unlike viewable(): unmapped windows are
  // the ones this report has to show.
  std::vector<Window> todo{DefaultRootWindow(d)};
  const Atom wmstate = XInternAtom(d, "WM_STATE", False);
  while (!todo.empty()) {
    const Window w = todo.back();
    todo.pop_back();
    Window root = 0, parent = 0;
    Window* kids = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
      for (unsigned int i = 0; i < n; ++i) todo.push_back(kids[i]);
      if (kids) XFree(kids);
    }
    // The root and untitled windows add no line, but their children have already been pushed, so
    // titled windows below them are still reported.
    const std::string t = w == DefaultRootWindow(d) ? std::string() : title(w);
    XWindowAttributes a;
    if (t.empty() || !XGetWindowAttributes(d, w, &a)) continue;
    long state = -1;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The first WM_STATE item is the state; -1 in the report means the window has no WM_STATE.
    if (XGetWindowProperty(d, w, wmstate, 0, 1, False, wmstate, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count >= 1) {
      state = *reinterpret_cast<long*>(data);
    }
    if (data) XFree(data);
    // Indexes 0 to 2 are IsUnmapped, IsUnviewable and IsViewable.
    static const char* const kMap[] = {"unmapped", "unviewable", "viewable"};
    out += "\n  \"" + t + "\" " + (a.map_state >= 0 && a.map_state <= 2 ? kMap[a.map_state] : "?") +
           " WM_STATE " + std::to_string(state) + " at " + std::to_string(a.x) + "," + std::to_string(a.y) + " " +
           std::to_string(a.width) + "x" + std::to_string(a.height);
  }
  return out.empty() ? "\n  no titled window on the server" : out;
}

unsigned long XScreen::find(const std::string& utf8) {
  Display* d = dpy(x_);
  std::vector<Window> all;
  // The first match in viewable()'s depth-first order wins, so when a parent and its child carry
  // the same title, the parent is returned.
  viewable(d, DefaultRootWindow(d), &all);
  for (Window w : all)
    if (w != DefaultRootWindow(d) && title(w) == utf8) return w;
  return 0;
}

bool XScreen::place(unsigned long window, Box* out) {
  Display* d = dpy(x_);
  XWindowAttributes a;
  // A zero window, as find() gives when nothing matched, fails here.
  if (!window || !XGetWindowAttributes(d, window, &a)) return false;
  int x = 0, y = 0;
  Window child = 0;
  // The window's origin is translated into root coordinates, so the Box is where its contents lie
  // on the screen, inside any frame; the size is the window's own, without frame or border.
  if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child)) return false;
  *out = Box{x, y, a.width, a.height};
  return true;
}

std::vector<Box> XScreen::popups() {
  Display* d = dpy(x_);
  std::vector<Box> v;
  Window root = 0, parent = 0;
  Window* kids = nullptr;
  unsigned int n = 0;
  // Only the root's direct children are looked at, since override-redirect windows are not put
  // into frames.
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n)) return v;
  // A program's menus and tooltips say what they are; a window manager's
  // own unmanaged windows (screen edges, its tool bar) do not.
  std::vector<long> kinds;
  for (const char* kind : {"_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                           "_NET_WM_WINDOW_TYPE_TOOLTIP"})
    kinds.push_back(static_cast<long>(XInternAtom(d, kind, False)));
  for (unsigned int i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable || !a.override_redirect) continue;
    // Windows one pixel wide or high are skipped.
    if (a.width <= 1 || a.height <= 1) continue;
    const std::vector<long> types = property(d, kids[i], "_NET_WM_WINDOW_TYPE", XA_ATOM);
    // A window is kept when any one of its types is among the three kinds.
    if (std::find_first_of(types.begin(), types.end(), kinds.begin(), kinds.end()) == types.end()) continue;
    v.push_back(Box{a.x, a.y, a.width, a.height});
  }
  if (kids) XFree(kids);
  return v;
}

unsigned long XScreen::focus() {
  Display* d = dpy(x_);
  Window w = 0;
  int revert = 0;
  XGetInputFocus(d, &w, &revert);
  return w;
}

plat::Surface XScreen::grab(const Box& area) {
  Display* d = dpy(x_);
  plat::Surface s;
  // XGetImage gives null for an area reaching past the root window, and the surface then stays
  // empty.
  XImage* img = XGetImage(d, DefaultRootWindow(d), area.x, area.y, static_cast<unsigned>(area.w),
                          static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
  if (!img) return s;
  s.resize(area.w, area.h);
  for (int y = 0; y < area.h; ++y)
    for (int x = 0; x < area.w; ++x) s.row(y)[x] = static_cast<std::uint32_t>(XGetPixel(img, x, y)) & 0x00ffffffu;
  XDestroyImage(img);
  return s;
}

bool XScreen::xdotool(std::vector<std::string> args) { return tool("xdotool", std::move(args)); }

bool XScreen::wmctrl(std::vector<std::string> args) { return tool("wmctrl", std::move(args)); }

bool XScreen::tool(const std::string& name, std::vector<std::string> args) {
  // A tool not found on PATH gives false without anything being run; its full path becomes the
  // first word of the command.
  const std::string exe = testkit::findonpath(name);
  if (exe.empty()) return false;
  args.insert(args.begin(), exe);
  return testkit::runquiet(args, display_);
}

bool XScreen::keys(const std::vector<std::string>& names) {
  // --clearmodifiers lifts held modifiers while the keys are sent, and keys are sent 40 ms apart.
  std::vector<std::string> args = {"key", "--clearmodifiers", "--delay", "40"};
  args.insert(args.end(), names.begin(), names.end());
  return xdotool(args);
}

bool XScreen::type(const std::string& text) { return xdotool({"type", "--delay", "40", text}); }

bool XScreen::click(int x, int y) {
  // xdotool's move waits until the pointer has moved: not at all when it
  // is there already (a second click on the same box).
  Display* d = dpy(x_);
  Window root = 0, child = 0;
  int px = -1, py = -1, wx = 0, wy = 0;
  unsigned mask = 0;
  // If the pointer cannot be queried, px stays -1, and the move-then-click path is taken.
  if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &px, &py, &wx, &wy, &mask) && px == x && py == y)
    return xdotool({"click", "1"});
  return xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
}

namespace {

// The key code and Shift of each Polish letter on the Polish keyboard
// (typed with AltGr), as the evdev keyboard numbers its keys.
struct PolishKey {
  const char* utf8;
  int code;
  bool shift;
};
constexpr PolishKey kPolish[] = {
    {"ą", 38, false}, {"ć", 54, false}, {"ę", 26, false}, {"ł", 46, false}, {"ń", 57, false}, {"ó", 32, false},
    {"ś", 39, false}, {"ź", 53, false}, {"ż", 52, false}, {"Ą", 38, true},  {"Ć", 54, true},  {"Ę", 26, true},
    {"Ł", 46, true},  {"Ń", 57, true},  {"Ó", 32, true},  {"Ś", 39, true},  {"Ź", 53, true},  {"Ż", 52, true},
};
// Kept as strings because xdotool takes them as words; typepolishkeys turns them back into numbers
// with atoi.
constexpr const char* kAltGr = "108";
constexpr const char* kShift = "50";

// The window among the root's children that holds `w` (its frame under a
// window manager).
Window toplevel(Display* d, Window w) {
  for (;;) {
    Window root = 0, parent = 0;
    Window* kids = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &kids, &n)) return 0;
    if (kids) XFree(kids);
    // A parent of 0 means `w` is the root itself, which is then returned; a window that is gone
    // makes the query fail and gives 0.
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

}  // namespace

// The whole text becomes one xdotool command line, so all keys go in one run and keep their order.
bool XScreen::typepolish(const std::string& utf8) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const PolishKey* k = nullptr;
    // Each letter in the table is compared with the bytes at position i, and only a whole match
    // counts; no two letters share bytes, so at most one matches.
    for (const PolishKey& p : kPolish)
      if (utf8.compare(i, std::strlen(p.utf8), p.utf8) == 0) k = &p;
    if (!k) {
      // Other characters by their key names (a chained "type" would take
      // every word after it as its text).
      const char c = utf8[i++];
      std::string name(1, c);
      if (c == '.') name = "period";
      else if (c == '_') name = "underscore";
      else if (c == ' ') name = "space";
      else if (c == '-') name = "minus";
      // A character with no special name is passed as a one-character key name, which xdotool
      // takes for letters and digits.
      args.insert(args.end(), {"key", "--delay", "40", name});
      continue;
    }
    // Shift is held inside AltGr and released first, so "Ł" gives: keydown AltGr, keydown Shift,
    // key 46, keyup Shift, keyup AltGr.
    args.insert(args.end(), {"keydown", kAltGr});
    if (k->shift) args.insert(args.end(), {"keydown", kShift});
    args.insert(args.end(), {"key", "--delay", "40", std::to_string(k->code)});
    if (k->shift) args.insert(args.end(), {"keyup", kShift});
    args.insert(args.end(), {"keyup", kAltGr});
    // Moves past the letter's bytes, two for each letter in the table.
    i += std::strlen(k->utf8);
  }
  return xdotool(args);
}

bool XScreen::typepolishkeys(const std::string& utf8) {
  // XTestFakeKeyEvent, from the library xdotool runs on (no headers of it
  // are needed for one call).
  using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);
  // Both are static: the library is opened and the symbol looked up once per process, and when
  // either is missing, every call returns false without pressing anything.
  static void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  static auto fake = xtst ? reinterpret_cast<FakeKey>(dlsym(xtst, "XTestFakeKeyEvent")) : nullptr;
  if (!fake) return false;
  Display* d = dpy(x_);
  auto press = [&](int code, bool down) {
    fake(d, static_cast<unsigned>(code), down ? True : False, CurrentTime);
    // XSync after each event makes the server take the presses one by one, in order.
    XSync(d, False);
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const PolishKey* k = nullptr;
    for (const PolishKey& p : kPolish)
      if (utf8.compare(i, std::strlen(p.utf8), p.utf8) == 0) k = &p;
    if (k) {
      press(std::atoi(kAltGr), true);
      if (k->shift) press(std::atoi(kShift), true);
      press(k->code, true);
      press(k->code, false);
      if (k->shift) press(std::atoi(kShift), false);
      press(std::atoi(kAltGr), false);
      i += std::strlen(k->utf8);
      continue;
    }
    const char c = utf8[i++];
    const char* name = c == '.' ? "period" : c == '_' ? "underscore" : c == '-' ? "minus" : nullptr;
    const std::string one(1, c);
    // XStringToKeysym takes keysym names, so punctuation is given by name; letters and digits are
    // names of their own.
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(name ? name : one.c_str()));
    // A character with no key on the current map ends the typing with false; the keys pressed
    // before it stay sent.
    if (code == 0) return false;
    press(code, true);
    press(code, false);
  }
  return true;
}

bool XScreen::lockgroup(int group) {
  Display* d = dpy(x_);
  const bool ok = XkbLockGroup(d, XkbUseCoreKbd, static_cast<unsigned>(group)) != 0;
  // XSync waits until the server has handled the lock, so keys typed next already see the new
  // group.
  XSync(d, False);
  return ok;
}

bool XScreen::tellwm(unsigned long window, const char* message, long a0, long a1, long a2) {
  Display* d = dpy(x_);
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, message, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = a0;
  e.xclient.data.l[1] = a1;
  e.xclient.data.l[2] = a2;
  // Sent to the root with the substructure masks, which is how the window manager receives EWMH
  // requests; the window field names the window the request is about.
  bool ok = XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e) != 0;
  XFlush(d);
  return ok;
}

bool XScreen::minimise(unsigned long window) {
  Display* d = dpy(x_);
  // XIconifyWindow asks the window manager through the root, so without one nothing changes;
  // XFlush sends the request without waiting for the server.
  bool ok = XIconifyWindow(d, window, DefaultScreen(d)) != 0;
  XFlush(d);
  return ok;
}

bool XScreen::activate(unsigned long window) {
  // As a pager or taskbar asks (source 2): no focus-stealing rule applies.
  return tellwm(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime, 0);
}

bool XScreen::wmsync(double seconds) {
  if (!managed()) return true;
  Display* d = dpy(x_);
  // The window manager answers a request for a window's frame extents by
  // setting them on it; it handles what reached it before in order.
  if (!probe_) probe_ = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
  // The old answer is deleted and synced first, so only an answer to this request can end the
  // wait.
  XDeleteProperty(d, probe_, extents);
  XSync(d, False);
  if (!tellwm(probe_, "_NET_REQUEST_FRAME_EXTENTS", 0, 0, 0)) return false;
  return waitfor([&] {
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    bool set = XGetWindowProperty(d, probe_, extents, 0, 4, False, AnyPropertyType, &type, &format, &n, &after,
                                  &data) == Success &&
               type != None;
    if (data) XFree(data);
    return set;
  }, seconds);
}

bool XScreen::above(unsigned long upper, unsigned long lower) {
  Display* d = dpy(x_);
  // Frames are compared, since under a window manager a client window is not a child of the root.
  Window u = toplevel(d, upper), l = toplevel(d, lower);
  Window root = 0, parent = 0;
  Window* kids = nullptr;
  unsigned int n = 0;
  if (!u || !l || !XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n)) return false;
  int iu = -1, il = -1;
  for (unsigned int i = 0; i < n; ++i) {  // bottom first
    if (kids[i] == u) iu = static_cast<int>(i);
    if (kids[i] == l) il = static_cast<int>(i);
  }
  if (kids) XFree(kids);
  // False when either top-level is missing from the root's children; a higher index is higher in
  // the stack.
  return iu >= 0 && il >= 0 && iu > il;
}

bool waitfor(const std::function<bool()>& ready, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // The condition is checked once more before the deadline is judged, so one that already holds
    // gives true even with 0 seconds; tries come 10 ms apart.
    if (ready()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

long differing(const plat::Surface& a, const plat::Surface& b, const Box& skip) {
  // The default skip is an empty Box, which contains no point, so every pixel counts; two 10x10
  // surfaces with 2 changed pixels give 2.
  if (a.width != b.width || a.height != b.height) return -1;
  long n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (!skip.contains(x, y) && a.row(y)[x] != b.row(y)[x]) ++n;
  return n;
}

}  // namespace tsd::desktop
