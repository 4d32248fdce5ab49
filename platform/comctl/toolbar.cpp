// The toolbar ("ToolbarWindow32"): a row of buttons along the top of its
// parent, their images cut from bitmap strips, separators as gaps, check
// buttons that stay down, greyed images for disabled buttons. A click
// sends the button's command to the parent; a tooltip per button shows
// the text the parent gives for it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/comctl/comctl.h"
#include "platform/display/display.h"
#include "platform/user/controls/control_common.h"
#include "platform/user/desktop.h"
#include "platform/user/load_bitmap.h"

namespace plat {
namespace {

using namespace ctl;

// Pixels of exactly this colour in a strip are skipped by draw_image, so the button face painted
// beforehand shows through them.
constexpr int kIndent = 2;      // space before the first button
constexpr int kTopLines = 2;    // the etched line along the top
constexpr int kMargin = 2;      // space above and below the buttons
constexpr COLORREF kTransparent = RGB(192, 192, 192);  // the strip's background: button face
// Set on WM_CREATE and removed on WM_DESTROY; its presence is how find_toolbar tells a toolbar
// apart from a window's other children.
constexpr char kToolbarProp[] = "plat.toolbar";

struct Strip {
  HBITMAP bitmap = nullptr;
  // Strips cover consecutive image ranges: each new strip starts at the running total held in
  // Toolbar::images.
  int first = 0;  // index of its first image
  int count = 0;
  // Only owned bitmaps are deleted in destroy; a handle passed directly in TBADDBITMAP::nID (hInst
  // null) is left to whoever passed it.
  bool owned = false;  // loaded here from a resource
};

struct Button {
  TBBUTTON b;
  // Set by layout; a hidden button gets an empty rectangle, which PtInRect never matches.
  RECT rect;
};

struct Toolbar {
  std::vector<Button> buttons;
  std::vector<Strip> strips;
  // Total images over all strips, which is also the first index the next strip will get.
  int images = 0;
  // Both sizes are replaced by TB_SETBITMAPSIZE and TB_SETBUTTONSIZE, and each side is kept at 1
  // or more.
  SIZE bitmap{16, 15};
  SIZE button{23, 22};
  HWND tooltip = nullptr;
  // Holds an index into buttons, so TB_DELETEBUTTON cancels it because later indices shift.
  Press press;  // the button (by index) the mouse holds down
};

// Separators are skipped even if their idCommand matches; with duplicate ids the first button
// wins, and -1 means none.
int index_of(const Toolbar* t, int command) {
  for (std::size_t i = 0; i < t->buttons.size(); ++i)
    if (!(t->buttons[i].b.fsStyle & TBSTYLE_SEP) && t->buttons[i].b.idCommand == command) return static_cast<int>(i);
  return -1;
}

// With the default 22-pixel buttons: 2 + 2*2 + 22 = 28 pixels.
int height_of(const Toolbar* t) { return kTopLines + 2 * kMargin + t->button.cy; }

void update_tool(HWND h, Toolbar* t, const Button& b, UINT msg) {
  if (!t->tooltip) return;
  TOOLINFOA info;
  info.hwnd = h;
  info.uId = static_cast<UINT_PTR>(b.b.idCommand);
  info.rect = b.rect;
  // LPSTR_TEXTCALLBACKA makes the tooltip ask for the text by a notification, which the WM_NOTIFY
  // case passes on to the parent.
  info.lpszText = LPSTR_TEXTCALLBACKA;
  SendMessageA(t->tooltip, msg, 0, reinterpret_cast<LPARAM>(&info));
}

// Buttons run left to right from x = 2 at y = 4. Example with defaults: button, separator with
// iBitmap 6, button give rects 2..25, 25..31 and 31..54. A hidden button takes no width.
void layout(HWND h, Toolbar* t) {
  int x = kIndent;
  const int y = kTopLines + kMargin;
  for (Button& b : t->buttons) {
    const bool sep = (b.b.fsStyle & TBSTYLE_SEP) != 0;
    // A separator's iBitmap is its width when positive, otherwise kToolbarSeparator is used.
    const int w = sep ? (b.b.iBitmap > 0 ? b.b.iBitmap : kToolbarSeparator) : t->button.cx;
    b.rect = (b.b.fsState & TBSTATE_HIDDEN) ? RECT{x, y, x, y} : RECT{x, y, x + w, y + t->button.cy};
    if (!(b.b.fsState & TBSTATE_HIDDEN)) x += w;
    // Keeps each tooltip tool's rectangle in step with its button after every relayout.
    if (!sep) update_tool(h, t, b, TTM_NEWTOOLRECTA);
  }
}

// Along the top of the parent's client area, as wide as it.
void autosize(HWND h, Toolbar* t) {
  HWND parent = GetParent(h);
  if (!parent) return;
  RECT pc;
  GetClientRect(parent, &pc);
  // Only the width follows the parent; the height is always height_of.
  MoveWindow(h, 0, 0, pc.right - pc.left, height_of(t), TRUE);
}

// The first non-separator whose rectangle contains the point, or -1.
int button_at(const Toolbar* t, POINT p) {
  for (std::size_t i = 0; i < t->buttons.size(); ++i) {
    const Button& b = t->buttons[i];
    if (!(b.b.fsStyle & TBSTYLE_SEP) && PtInRect(&b.rect, p)) return static_cast<int>(i);
  }
  return -1;
}

// The strip and the column of image `image`.
const Strip* strip_of(const Toolbar* t, int image, int* column) {
  // An image index beyond every strip yields nullptr, and draw_image then draws nothing. Example:
  // strips of 4 and 6 images put image 5 in the second strip, column 1.
  for (const Strip& s : t->strips)
    if (image >= s.first && image < s.first + s.count) {
      *column = image - s.first;
      return &s;
    }
  return nullptr;
}

void draw_image(HDC dc, const Toolbar* t, int image, int x, int y, bool enabled) {
  int column = 0;
  const Strip* s = strip_of(t, image, &column);
  if (!s) return;
  HDC mem = CreateCompatibleDC(dc);
  // The strip is selected into a memory DC only so GetPixel can read it; the old object is
  // restored before the DC is deleted.
  HGDIOBJ old = SelectObject(mem, s->bitmap);
  const COLORREF light = sys_colour(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = sys_colour(COLOR_BTNSHADOW);
  const int w = t->bitmap.cx, ht = t->bitmap.cy;
  // Disabled: the image's dark pixels embossed, highlight below and right of shadow.
  for (int pass = enabled ? 1 : 0; pass < 2; ++pass)
    for (int j = 0; j < ht; ++j)
      for (int i = 0; i < w; ++i) {
        const COLORREF c = GetPixel(mem, column * w + i, j);
        // GetPixel returns -1 (CLR_INVALID) for points outside the bitmap.
        if (c == static_cast<COLORREF>(-1) || c == kTransparent) continue;
        if (enabled) {
          SetPixel(dc, x + i, y + j, c);
          continue;
        }
        // Weighted brightness out of 255: black gives 0, pure red (255,0,0) gives 76, white gives
        // 255.
        const int luma = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
        // Light pixels leave no mark on a disabled image; only dark ones are embossed.
        if (luma >= 160) continue;
        if (pass == 0) SetPixel(dc, x + i + 1, y + j + 1, light);
        else SetPixel(dc, x + i, y + j, shadow);
      }
  SelectObject(mem, old);
  DeleteDC(mem);
}

void paint(HWND h, Toolbar* t) {
  PaintScope ps(h, nullptr);
  HDC dc = ps.dc();
  if (!dc) return;
  RECT c = ps.client();
  // The whole background is painted here, which is why WM_ERASEBKGND returns 1 without erasing.
  fill(dc, c, sys_colour(COLOR_BTNFACE));
  // Two lines, shadow then highlight, fill the kTopLines rows above the buttons.
  hline(dc, c.left, c.right, c.top, sys_colour(COLOR_BTNSHADOW));
  hline(dc, c.left, c.right, c.top + 1, sys_colour(COLOR_BTNHIGHLIGHT));
  const bool flat = (style_of(h) & TBSTYLE_FLAT) != 0;
  for (std::size_t i = 0; i < t->buttons.size(); ++i) {
    const Button& b = t->buttons[i];
    if ((b.b.fsStyle & TBSTYLE_SEP) || (b.b.fsState & TBSTATE_HIDDEN)) continue;
    const bool enabled = (b.b.fsState & TBSTATE_ENABLED) != 0;
    const bool checked = (b.b.fsState & TBSTATE_CHECKED) != 0;
    const bool held = t->press.shown(static_cast<int>(i));
    // A button looks down when checked, when its pressed bit is set, or while the mouse press
    // shows on it.
    const bool down = checked || (b.b.fsState & TBSTATE_PRESSED) || held;
    // The dither is drawn on every other pixel, inset 2 pixels, and only while no press shows on
    // the button.
    if (checked && !held) {
      // A checked button shows a dithered face.
      for (int y = b.rect.top + 2; y < b.rect.bottom - 2; ++y)
        for (int x = b.rect.left + 2; x < b.rect.right - 2; ++x)
          if ((x + y) % 2 == 0) SetPixel(dc, x, y, sys_colour(COLOR_BTNHIGHLIGHT));
    }
    // Flat toolbars draw an edge only around buttons that are down.
    if (!flat || down) draw_button_edge(dc, b.rect, down);
    const int shift = down ? 1 : 0;
    // Centres the image. Defaults give (23 - 16) / 2 = 3 pixels in from the left and (22 - 15) / 2
    // = 3 from the top, plus 1 each way when down.
    const int x = b.rect.left + (b.rect.right - b.rect.left - t->bitmap.cx) / 2 + shift;
    const int y = b.rect.top + (b.rect.bottom - b.rect.top - t->bitmap.cy) / 2 + shift;
    draw_image(dc, t, b.b.iBitmap, x, y, enabled);
  }
}

void redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// Returns the index of the new strip's first image, or -1 with nothing added. The image count
// taken is capped at kMaxToolbarButtons.
LRESULT add_bitmap(Toolbar* t, WPARAM count, LPARAM lp) {
  const auto* add = reinterpret_cast<const TBADDBITMAP*>(lp);
  if (!add || count == 0) return -1;
  Strip s;
  if (add->hInst) {
    s.bitmap = LoadBitmapA(add->hInst, MAKEINTRESOURCEA(static_cast<unsigned>(add->nID)));
    s.owned = true;
  } else {
    s.bitmap = reinterpret_cast<HBITMAP>(add->nID);
  }
  if (!s.bitmap) return -1;
  s.first = t->images;
  s.count = static_cast<int>(std::min<WPARAM>(count, kMaxToolbarButtons));
  t->images += s.count;
  t->strips.push_back(s);
  return s.first;
}

LRESULT add_buttons(HWND h, Toolbar* t, WPARAM count, LPARAM lp) {
  const auto* list = reinterpret_cast<const TBBUTTON*>(lp);
  // The whole batch is refused if it would take the count past kMaxToolbarButtons; lp is read as
  // count consecutive TBBUTTON entries.
  if (!list || t->buttons.size() + count > static_cast<std::size_t>(kMaxToolbarButtons)) return FALSE;
  for (WPARAM i = 0; i < count; ++i) {
    Button b;
    b.b = list[i];
    t->buttons.push_back(b);
    // Tools are added here and given their real rectangles by the layout call that follows.
    if (!(b.b.fsStyle & TBSTYLE_SEP)) update_tool(h, t, b, TTM_ADDTOOLA);
  }
  layout(h, t);
  redraw(h);
  return TRUE;
}

// TB_ENABLEBUTTON, TB_CHECKBUTTON, TB_PRESSBUTTON: one state bit set or cleared.
LRESULT set_bit(HWND h, Toolbar* t, WPARAM command, LPARAM on, BYTE bit) {
  const int i = index_of(t, static_cast<int>(command));
  if (i < 0) return FALSE;
  BYTE& state = t->buttons[static_cast<std::size_t>(i)].b.fsState;
  const BYTE before = state;
  if (LOWORD(static_cast<std::uintptr_t>(on))) state = static_cast<BYTE>(state | bit);
  else state = static_cast<BYTE>(state & ~bit);
  // Disabling the button under a held press cancels the press, so letting go over it cannot click
  // it.
  if (bit == TBSTATE_ENABLED && !(state & TBSTATE_ENABLED) && t->press.part == i) press_cancel(h, t->press);
  if (state != before) redraw(h);
  return TRUE;
}

void click(HWND h, Toolbar* t, int i) {
  Button& b = t->buttons[static_cast<std::size_t>(i)];
  // The check bit is toggled before WM_COMMAND is sent, so the parent already sees the new state.
  if (b.b.fsStyle & TBSTYLE_CHECK) b.b.fsState = static_cast<BYTE>(b.b.fsState ^ TBSTATE_CHECKED);
  const int command = b.b.idCommand;
  script_log("toolbar command: " + std::to_string(command));
  // The command id goes in the low word, BN_CLICKED in the high word, and the toolbar in lParam.
  SendMessageA(GetParent(h), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), BN_CLICKED),
               reinterpret_cast<LPARAM>(h));
}

void relay(HWND h, Toolbar* t, UINT msg, WPARAM wp, LPARAM lp) {
  if (!t->tooltip) return;
  MSG m;
  m.hwnd = h;
  m.message = msg;
  m.wParam = wp;
  m.lParam = lp;
  // TTM_RELAYEVENT lets the tooltip see mouse traffic so it can time showing and hiding itself.
  SendMessageA(t->tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}

// The enabled button under a point, which a press can go down on.
int pressable_at(const Toolbar* t, LPARAM lp) {
  const int i = button_at(t, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
  // kNoPart for separators, disabled buttons or empty space, so no press can begin there.
  return i >= 0 && (t->buttons[static_cast<std::size_t>(i)].b.fsState & TBSTATE_ENABLED) ? i : kNoPart;
}

// The mouse: every message is shown to the tooltip; the left button
// presses an enabled button, and letting go over it clicks it.
LRESULT mouse(HWND h, Toolbar* t, UINT msg, WPARAM wp, LPARAM lp) {
  relay(h, t, msg, wp, lp);
  const PressResult r = press_mouse(h, t->press, msg, lp, pressable_at(t, lp));
  if (r.changed || r.ended) redraw(h);
  // The click comes after the redraw request, so a check button's toggled face is painted on the
  // next paint.
  if (r.clicked) click(h, t, r.part);
  return 0;
}

void create(HWND h, Toolbar* t) {
  // The value is only a non-null marker for GetPropA.
  SetPropA(h, kToolbarProp, reinterpret_cast<HANDLE>(1));
  if (style_of(h) & TBSTYLE_TOOLTIPS) {
    register_tooltip_class();
    // The tooltip is a topmost popup owned by the toolbar's root window, not a child of the
    // toolbar.
    t->tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, GetAncestor(h, GA_ROOT),
                                 nullptr, nullptr, nullptr);
  }
}

void destroy(HWND h, Toolbar* t) {
  RemovePropA(h, kToolbarProp);
  // IsWindow guards against the tooltip already having been destroyed.
  if (t->tooltip && IsWindow(t->tooltip)) DestroyWindow(t->tooltip);
  t->tooltip = nullptr;
  for (const Strip& s : t->strips)
    if (s.owned) DeleteObject(s.bitmap);
  t->strips.clear();
}

LRESULT toolbar_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // State exists from WM_NCCREATE to WM_NCDESTROY; any message outside that span goes to
  // DefWindowProcA.
  if (msg == WM_NCCREATE) attach_state<Toolbar>(h);
  Toolbar* t = state_of<Toolbar>(h);
  if (!t) return DefWindowProcA(h, msg, wp, lp);
  switch (msg) {
    case WM_CREATE: create(h, t); return 0;
    case WM_DESTROY: destroy(h, t); return 0;
    case WM_NCDESTROY:
      free_state<Toolbar>(h);
      return DefWindowProcA(h, msg, wp, lp);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(h, t); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_CAPTURECHANGED:
      return mouse(h, t, msg, wp, lp);
    case WM_NOTIFY: {
      // The tooltip asks for a button's text: the parent answers.
      const auto* hdr = reinterpret_cast<const NMHDR*>(lp);
      // Only notifications from this toolbar's tooltip are passed on, with wp and lp unchanged;
      // the parent's answer is returned.
      if (hdr && hdr->hwndFrom == t->tooltip) return SendMessageA(GetParent(h), WM_NOTIFY, wp, lp);
      return 0;
    }
    // Ignored: TBBUTTON is always read at its compiled size.
    case TB_BUTTONSTRUCTSIZE: return 0;
    // No relayout happens here; the new size affects only image columns and centring at the next
    // paint.
    case TB_SETBITMAPSIZE:
      t->bitmap = SIZE{std::max(1, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp)))),
                       std::max(1, static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lp))))};
      return TRUE;
    case TB_SETBUTTONSIZE:
      t->button = SIZE{std::max(1, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp)))),
                       std::max(1, static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lp))))};
      layout(h, t);
      redraw(h);
      return TRUE;
    case TB_ADDBITMAP: return add_bitmap(t, wp, lp);
    case TB_ADDBUTTONSA: return add_buttons(h, t, wp, lp);
    // wp is a button index, separators included, not a command id.
    case TB_DELETEBUTTON: {
      if (wp >= t->buttons.size()) return FALSE;
      const Button gone = t->buttons[wp];
      if (!(gone.b.fsStyle & TBSTYLE_SEP)) update_tool(h, t, gone, TTM_DELTOOLA);
      t->buttons.erase(t->buttons.begin() + static_cast<std::ptrdiff_t>(wp));
      // Cancelled whatever was deleted, since indices after wp shift down by one.
      press_cancel(h, t->press);
      layout(h, t);
      redraw(h);
      return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(t->buttons.size());
    case TB_COMMANDTOINDEX: return index_of(t, static_cast<int>(wp));
    case TB_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (!r || wp >= t->buttons.size()) return FALSE;
      *r = t->buttons[wp].rect;
      return TRUE;
    }
    case TB_ENABLEBUTTON: return set_bit(h, t, wp, lp, TBSTATE_ENABLED);
    case TB_CHECKBUTTON: return set_bit(h, t, wp, lp, TBSTATE_CHECKED);
    case TB_PRESSBUTTON: return set_bit(h, t, wp, lp, TBSTATE_PRESSED);
    case TB_ISBUTTONENABLED:
    case TB_ISBUTTONCHECKED: {
      const int i = index_of(t, static_cast<int>(wp));
      if (i < 0) return 0;
      const BYTE bit = msg == TB_ISBUTTONENABLED ? TBSTATE_ENABLED : TBSTATE_CHECKED;
      return (t->buttons[static_cast<std::size_t>(i)].b.fsState & bit) ? 1 : 0;
    }
    case TB_GETSTATE: {
      const int i = index_of(t, static_cast<int>(wp));
      return i < 0 ? -1 : t->buttons[static_cast<std::size_t>(i)].b.fsState;
    }
    case TB_SETSTATE: {
      const int i = index_of(t, static_cast<int>(wp));
      if (i < 0) return FALSE;
      // Replaces the whole state byte; the relayout picks up any change to the hidden bit.
      t->buttons[static_cast<std::size_t>(i)].b.fsState = static_cast<BYTE>(LOWORD(static_cast<std::uintptr_t>(lp)));
      layout(h, t);
      redraw(h);
      return TRUE;
    }
    case TB_AUTOSIZE: autosize(h, t); return 0;
    case TB_GETTOOLTIPS: return reinterpret_cast<LRESULT>(t->tooltip);
    default: return DefWindowProcA(h, msg, wp, lp);
  }
}

// EnumChildWindows callback: returning FALSE stops at the first visible toolbar in enumeration
// order and stores it in *found.
BOOL find_toolbar(HWND h, LPARAM lp) {
  auto* found = reinterpret_cast<HWND*>(lp);
  if (!IsWindowVisible(h) || !GetPropA(h, kToolbarProp)) return TRUE;
  *found = h;
  return FALSE;
}

// The scripted user's aim at the toolbar button with that command id in a
// toolbar of the top-level window `top`: its centre, relative to the
// window's top-left corner (false when there is none).
bool script_toolbar_point(HWND top, int command, POINT* frame_pt) {
  if (!IsWindow(top) || !frame_pt) return false;
  HWND bar = nullptr;
  EnumChildWindows(top, find_toolbar, reinterpret_cast<LPARAM>(&bar));
  if (!bar) return false;
  // Queries go through the toolbar's own messages, so the same index and rectangle rules apply.
  const LRESULT index = SendMessageA(bar, TB_COMMANDTOINDEX, static_cast<WPARAM>(command), 0);
  RECT r;
  if (index < 0 || !SendMessageA(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)))
    return false;
  const POINT o = client_origin_on_screen(bar);
  const RECT tr = window_rect_on_screen(top);
  // Example: toolbar client origin at screen (100,150), button rect 25..48 by 4..26 with centre
  // (36,15), window at (90,120) gives (46,45).
  frame_pt->x = o.x + (r.left + r.right) / 2 - tr.left;
  frame_pt->y = o.y + (r.top + r.bottom) / 2 - tr.top;
  return true;
}

}  // namespace

void register_toolbar_class() {
  WNDCLASSA probe;
  // Registration happens once; a class that already exists stops it here.
  if (GetClassInfoA(nullptr, TOOLBARCLASSNAMEA, &probe)) return;
  ctl::register_control_class(TOOLBARCLASSNAMEA, toolbar_proc, CS_DBLCLKS);
  set_toolbar_point_finder(script_toolbar_point);
}

}  // namespace plat
