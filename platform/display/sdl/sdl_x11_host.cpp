// What SDL does not say about the X server, asked of Xlib directly: a
// dialog owned by its owner (transient for it, of the dialog type, off the
// task bar, modal where it is shown modal), the stacking of our windows on
// a bare server, whether a key that went down is AltGr in the keyboard
// layout then in force, the mouse buttons as the server reports them, and
// our pixels put straight into a window. The window manager and the screen
// are asked in sdl_x11_wm.cpp.
//
// SDL loads Xlib itself, privately; the calls are taken from that same
// library. On any other video driver every function here does nothing.
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/display/sdl/sdl_x11.h"

namespace plat::sdl {

Host host_of(SDL_Window* w) {
  Host h;
  if (!w) return h;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return h;
  h.display = info.info.x11.display;
  h.window = info.info.x11.window;
  return h;
}

std::vector<long> x11_property(const XlibCalls* x, Display* d, ::Window w, const char* name, Atom type, long most) {
  std::vector<long> v;
  Atom got = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (x->get_window_property(d, w, x->intern_atom(d, name, False), 0, most, False, type, &got, &format, &count, &after,
                             &data) == Success &&
      data && got == type && format == 32) {
    // Xlib hands 32-bit items over as longs.
    const long* items = reinterpret_cast<const long*>(data);
    v.assign(items, items + count);
  }
  if (data) x->free(data);
  return v;
}

namespace {

// A call by the name the process knows it under (an executable that
// defines it, such as a benchmark counting the calls, comes first), else
// from SDL's library.
template <typename F>
void take(void* lib, const char* name, F* out) {
  void* f = dlsym(RTLD_DEFAULT, name);
  *out = reinterpret_cast<F>(f ? f : dlsym(lib, name));
}

}  // namespace

XlibCalls* xlib_open() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return nullptr;
  auto* x = new XlibCalls;
  take(lib, "XInternAtom", &x->intern_atom);
  take(lib, "XChangeProperty", &x->change_property);
  take(lib, "XSetTransientForHint", &x->set_transient_for_hint);
  take(lib, "XRestackWindows", &x->restack_windows);
  take(lib, "XGetSelectionOwner", &x->get_selection_owner);
  take(lib, "XFree", &x->free);
  take(lib, "XFlush", &x->flush);
  take(lib, "XGetWindowAttributes", &x->get_window_attributes);
  take(lib, "XListPixmapFormats", &x->list_pixmap_formats);
  take(lib, "XInitImage", &x->init_image);
  take(lib, "XPutImage", &x->put_image);
  take(lib, "XQueryPointer", &x->query_pointer);
  take(lib, "XGetWindowProperty", &x->get_window_property);
  take(lib, "XSelectInput", &x->select_input);
  take(lib, "XSendEvent", &x->send_event);
  take(lib, "XkbKeycodeToKeysym", &x->xkb_keycode_to_keysym);
  // The library stays loaded while SDL uses it; our handle is not needed.
  dlclose(lib);
  if (!x->intern_atom || !x->change_property || !x->set_transient_for_hint || !x->restack_windows ||
      !x->get_selection_owner || !x->free || !x->flush || !x->get_window_attributes || !x->list_pixmap_formats ||
      !x->init_image || !x->put_image || !x->query_pointer || !x->get_window_property || !x->select_input ||
      !x->send_event || !x->xkb_keycode_to_keysym) {
    delete x;
    return nullptr;
  }
  return x;
}

void xlib_close(XlibCalls* x) { delete x; }

void x11_own(const XlibCalls* x, SDL_Window* window, SDL_Window* owner, bool modal) {
  if (!x) return;
  Host w = host_of(window), o = host_of(owner);
  if (!w.display || !o.window) return;
  Display* d = w.display;
  x->set_transient_for_hint(d, w.window, o.window);
  Atom type = x->intern_atom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  x->change_property(d, w.window, x->intern_atom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                     reinterpret_cast<const unsigned char*>(&type), 1);
  // Set before the window is mapped: the window manager reads the state
  // then. An owned window has no task-bar button of its own: it comes and
  // goes with its owner's.
  std::vector<Atom> states = {x->intern_atom(d, "_NET_WM_STATE_SKIP_TASKBAR", False),
                              x->intern_atom(d, "_NET_WM_STATE_SKIP_PAGER", False)};
  if (modal) states.push_back(x->intern_atom(d, "_NET_WM_STATE_MODAL", False));
  x->change_property(d, w.window, x->intern_atom(d, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeAppend,
                     reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
  x->flush(d);
}

void x11_restack(const XlibCalls* x, SDL_Window* const* front_to_back, int count) {
  if (!x || count < 2) return;
  std::vector<::Window> v;
  Display* d = nullptr;
  for (int i = 0; i < count; ++i) {
    Host h = host_of(front_to_back[i]);
    if (!h.display) continue;
    d = h.display;
    v.push_back(h.window);
  }
  if (!d || v.size() < 2) return;
  x->restack_windows(d, v.data(), static_cast<int>(v.size()));
  x->flush(d);
}

bool x11_altgr_pressed(const XlibCalls* x, const SDL_Event& ev) {
  if (!x || ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = ev.syswm.msg->msg.x11.event;
  if (e.type != KeyPress) return false;
  // What the key is in the keyboard group in force as it went down (the
  // group a layout switcher chose, in the event's state), on its first
  // level: the layout as it is now, however often it changed.
  const int group = static_cast<int>((e.xkey.state >> 13) & 3);
  const KeySym sym = x->xkb_keycode_to_keysym(e.xkey.display, static_cast<KeyCode>(e.xkey.keycode), group, 0);
  return sym == XK_ISO_Level3_Shift || sym == XK_Mode_switch;
}

bool x11_key_press(const SDL_Event& ev) {
  return ev.type == SDL_SYSWMEVENT && ev.syswm.msg && ev.syswm.msg->subsystem == SDL_SYSWM_X11 &&
         ev.syswm.msg->msg.x11.event.type == KeyPress;
}

}  // namespace plat::sdl

namespace plat::sdl {

bool x11_can_put(const XlibCalls* x, SDL_Window* window) {
  if (!x) return false;
  Host h = host_of(window);
  if (!h.display) return false;
  XWindowAttributes a;
  if (!x->get_window_attributes(h.display, h.window, &a) || !a.visual) return false;
  // Our pixels are 0x00RRGGBB in 32 bits: a true-colour window of depth 24
  // whose pixels the server keeps in 32 bits takes them as they are.
  const Visual* v = a.visual;
  if (a.depth != 24 || v->red_mask != 0xff0000 || v->green_mask != 0xff00 || v->blue_mask != 0xff) return false;
  int n = 0;
  XPixmapFormatValues* formats = x->list_pixmap_formats(h.display, &n);
  bool fits = false;
  for (int i = 0; i < n; ++i)
    if (formats[i].depth == 24) fits = formats[i].bits_per_pixel == 32;
  if (formats) x->free(formats);
  return fits;
}

void x11_put(const XlibCalls* x, SDL_Window* window, const HostPixels& block, int x_at, int y_at) {
  if (!x || block.width <= 0 || block.height <= 0) return;
  Host h = host_of(window);
  if (!h.display) return;
  // An image over the block's own pixels: they are sent as they are, with
  // no copy on our side.
  XImage img;
  std::memset(&img, 0, sizeof img);
  img.width = block.stride;
  img.height = block.height;
  img.format = ZPixmap;
  img.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(block.data));
  const std::uint32_t one = 1;
  img.byte_order = *reinterpret_cast<const unsigned char*>(&one) ? LSBFirst : MSBFirst;  // ours; Xlib swaps for the server
  img.bitmap_unit = 32;
  img.bitmap_bit_order = img.byte_order;
  img.bitmap_pad = 32;
  img.depth = 24;
  img.bytes_per_line = block.stride * 4;
  img.bits_per_pixel = 32;
  img.red_mask = 0xff0000;
  img.green_mask = 0xff00;
  img.blue_mask = 0xff;
  if (!x->init_image(&img)) return;
  GC gc = DefaultGC(h.display, DefaultScreen(h.display));
  x->put_image(h.display, h.window, gc, &img, 0, 0, x_at, y_at, static_cast<unsigned>(block.width),
               static_cast<unsigned>(block.height));
}

bool x11_pointer(const XlibCalls* x, SDL_Window* any, int* screen_x, int* screen_y, bool* left_held) {
  if (!x) return false;
  Host h = host_of(any);
  if (!h.display) return false;
  ::Window root = 0, child = 0;
  int wx = 0, wy = 0;
  unsigned mask = 0;
  if (!x->query_pointer(h.display, DefaultRootWindow(h.display), &root, &child, screen_x, screen_y, &wx, &wy, &mask))
    return false;
  *left_held = (mask & Button1Mask) != 0;
  return true;
}

static_assert(Button1 == SDL_BUTTON_LEFT && Button2 == SDL_BUTTON_MIDDLE && Button3 == SDL_BUTTON_RIGHT);

bool x11_button(const SDL_Event& ev, RawButton* out) {
  if (ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = ev.syswm.msg->msg.x11.event;
  if (e.type != ButtonPress && e.type != ButtonRelease) return false;
  if (e.xbutton.button < Button1 || e.xbutton.button > Button3) return false;  // 4 to 7 are the wheel's
  out->window = e.xbutton.window;
  out->x = e.xbutton.x;
  out->y = e.xbutton.y;
  out->button = static_cast<int>(e.xbutton.button);
  out->pressed = e.type == ButtonPress;
  return true;
}

unsigned long x11_window_id(SDL_Window* window) { return host_of(window).window; }

void x11_flush(const XlibCalls* x, SDL_Window* any) {
  if (!x) return;
  Host h = host_of(any);
  if (h.display) x->flush(h.display);
}

}  // namespace plat::sdl
