// BUTTON: push and default push buttons, check boxes (plain, automatic,
// 3-state), radio buttons (plain, automatic) and group boxes; push buttons
// show a bitmap (BS_BITMAP) or an icon (BS_ICON) in place of their text.
#include <strings.h>

#include <algorithm>

#include "platform/user/controls/control_common.h"

namespace plat {
namespace {

using namespace ctl;

// Per-window state, attached on WM_NCCREATE and freed on WM_NCDESTROY. `check` only ever holds
// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE, because BM_SETCHECK folds every other value
// into these before storing it.
struct Button {
  HFONT font = nullptr;
  // Mouse and space-bar press of the button. Its shown() decides the sunken look and BST_PUSHED;
  // `key` is also set directly by BM_SETSTATE.
  Press press;
  WPARAM check = BST_UNCHECKED;
  // BM_SETIMAGE swaps this handle and returns the previous one. paint draws it only when the
  // matching BS_ICON or BS_BITMAP style bit is set; otherwise the text is drawn.
  HGDIOBJ image = nullptr;  // bitmap of a BS_BITMAP button, icon of a BS_ICON one
};

// Only the BS_TYPEMASK bits count, so flags such as BS_LEFTTEXT, BS_NOTIFY or BS_ICON never change
// which kind of button this is.
DWORD kind(HWND h) { return style_of(h) & BS_TYPEMASK; }
bool is_push(DWORD k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON; }
bool is_radio(DWORD k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }

void redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

// An automatic radio button that is clicked clears the automatic radio
// buttons of its group: the siblings from the nearest one at or before it
// with WS_GROUP up to the one before the next with WS_GROUP.
void clear_group_radios(HWND h) {
  // A window without a parent has no siblings and so no group to clear.
  HWND parent = GetParent(h);
  if (!parent) return;
  HWND start = h;
  // Walks back to the nearest sibling with WS_GROUP. Example: siblings A(WS_GROUP), B, C
  // (clicked), D(WS_GROUP): start is A, then A and B are cleared, C is skipped and D ends the
  // loop. With no WS_GROUP before it, start becomes the first sibling.
  while (!(style_of(start) & WS_GROUP)) {
    HWND prev = GetWindow(start, GW_HWNDPREV);
    if (!prev) break;
    start = prev;
  }
  for (HWND w = start; w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w != start && (style_of(w) & WS_GROUP)) break;
    if (w == h) continue;
    // Sixteen bytes hold "BUTTON"; a longer class name comes back truncated, and a truncated name
    // can never compare equal to "BUTTON".
    char cls[16] = {};
    GetClassNameA(w, cls, sizeof cls);
    // Only automatic radio buttons of the BUTTON class are unchecked; plain radio buttons and
    // other controls in the group keep their state.
    if (strcasecmp(cls, "BUTTON") == 0 && (style_of(w) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
      SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// Automatic kinds change their own state through BM_SETCHECK, so the redraw and tab-stop handling
// there also run. BN_CLICKED is sent for every kind, push buttons and plain check boxes included.
void click(HWND h, Button* b) {
  switch (kind(h)) {
    case BS_AUTOCHECKBOX: SendMessageA(h, BM_SETCHECK, b->check ? BST_UNCHECKED : BST_CHECKED, 0); break;
    // Cycles 0 → 1 → 2 → 0: unchecked, checked, indeterminate, then unchecked again.
    case BS_AUTO3STATE: SendMessageA(h, BM_SETCHECK, (b->check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
      // Checked before the group is cleared; clear_group_radios skips this button, so it stays
      // checked.
      SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0);
      clear_group_radios(h);
      break;
    default: break;
  }
  notify_parent(h, BN_CLICKED);
}

// Each of the 7 columns is a short vertical run starting at rows[i]. The start drops from row 2 to
// row 4 at column 2 and then climbs to row 0 at column 6, giving the tick shape.
void draw_check_mark(HDC dc, int x, int y, COLORREF c) {
  // A 7 x 7 tick, three pixels thick.
  static const int rows[7] = {2, 3, 4, 3, 2, 1, 0};  // column -> top row of the stroke
  for (int i = 0; i < 7; ++i) vline(dc, x + i, y + rows[i], y + rows[i] + 3, c);
}

// A default or focused button gets a one-pixel dark frame, and its edge is drawn one pixel further
// in. The content moves by (1,1) while pressed. An icon is preferred, then a bitmap, then the
// text.
void paint_push(HDC dc, RECT r, HWND h, const Button* b, bool enabled) {
  bool pressed = b->press.shown();
  bool focused = has_focus(h);
  bool def = kind(h) == BS_DEFPUSHBUTTON;
  fill(dc, r, sys_colour(COLOR_BTNFACE));
  if (def || focused) {
    RECT o = r;
    COLORREF k = sys_colour(COLOR_3DDKSHADOW);
    hline(dc, o.left, o.right, o.top, k);
    hline(dc, o.left, o.right, o.bottom - 1, k);
    vline(dc, o.left, o.top, o.bottom, k);
    vline(dc, o.right - 1, o.top, o.bottom, k);
    InflateRect(&r, -1, -1);
  }
  draw_button_edge(dc, r, pressed);
  RECT t = r;
  if (pressed) OffsetRect(&t, 1, 1);
  int iw = 0, ih = 0;
  // If GetIconSize fails, the branch falls through to the bitmap test and then to text. The icon
  // is centred: a 75-pixel-wide area and a 32-pixel icon put x at (0+75-32)/2 = 21.
  if (b->image && (style_of(h) & BS_ICON) && GetIconSize(b->image, &iw, &ih)) {
    DrawIcon(dc, (t.left + t.right - iw) / 2, (t.top + t.bottom - ih) / 2, b->image);
  } else if (b->image && (style_of(h) & BS_BITMAP)) {
    BITMAP bm;
    if (GetObjectA(b->image, sizeof bm, &bm)) {
      // The bitmap is selected into a memory DC for BitBlt. The old object is selected back before
      // the DC is deleted.
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(mem, b->image);
      int x = (t.left + t.right - bm.bmWidth) / 2, y = (t.top + t.bottom - bm.bmHeight) / 2;
      BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
      SelectObject(mem, old);
      DeleteDC(mem);
    }
  } else {
    SetTextColor(dc, sys_colour(COLOR_BTNTEXT));
    draw_text(dc, t, window_text(h), kCenter | kVCenter | kPrefix | (enabled ? 0 : kDisabled));
  }
  // The focus rectangle sits 3 pixels inside r, which has already shrunk by one pixel when the
  // dark frame was drawn.
  if (focused) {
    RECT f = r;
    InflateRect(&f, -3, -3);
    draw_focus_rect(dc, f);
  }
}

// The 13-pixel mark is centred vertically and sits at the left edge, or at the right edge with
// BS_LEFTTEXT. The text takes the other side, 4 pixels away. Example: a 20-pixel-high r gives by =
// top + 3.
void paint_mark(HDC dc, RECT r, HWND h, const Button* b, bool enabled) {
  DWORD k = kind(h);
  int box = 13;
  bool left_text = style_of(h) & BS_LEFTTEXT;
  int by = r.top + (r.bottom - r.top - box) / 2;
  int bx = left_text ? r.right - box : r.left;
  RECT m{bx, by, bx + box, by + box};
  bool pushed = b->press.shown();
  if (is_radio(k)) {
    RECT c{bx, by, bx + 12, by + 12};
    HPEN pen = CreatePen(PS_SOLID, 1, sys_colour(COLOR_BTNSHADOW));
    // The circle's well turns to the face colour while pushed or disabled, like the check box's
    // well.
    HBRUSH well = CreateSolidBrush(sys_colour(pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, well);
    Ellipse(dc, c.left, c.top, c.right, c.bottom);
    HPEN dark = CreatePen(PS_SOLID, 1, sys_colour(COLOR_3DDKSHADOW));
    SelectObject(dc, dark);
    // With GDI's default counter-clockwise direction, this arc runs from the upper right over the
    // top and left to the lower left, darkening the upper-left half.
    Arc(dc, c.left + 1, c.top + 1, c.right - 1, c.bottom - 1, c.right, c.top, c.left, c.bottom);
    if (b->check) {
      HBRUSH dot = CreateSolidBrush(sys_colour(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
      HPEN none = static_cast<HPEN>(GetStockObject(NULL_PEN));
      // A null pen keeps the 5-pixel dot free of an outline. The original brush is selected back
      // before the dot brush is deleted, because a selected object must not be deleted.
      SelectObject(dc, none);
      SelectObject(dc, dot);
      Ellipse(dc, c.left + 4, c.top + 4, c.left + 9, c.top + 9);
      SelectObject(dc, ob);
      DeleteObject(dot);
    }
    // The original pen and brush are restored before the created ones are deleted.
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(pen);
    DeleteObject(dark);
    DeleteObject(well);
  } else {
    // The indeterminate state uses the grey well and a shadow-coloured mark, which is the only
    // thing that sets it apart from checked.
    bool grey_well = pushed || !enabled || b->check == BST_INDETERMINATE;
    fill(dc, m, sys_colour(grey_well ? COLOR_BTNFACE : COLOR_WINDOW));
    draw_sunken_edge(dc, m);
    if (b->check) {
      COLORREF c = sys_colour(b->check == BST_INDETERMINATE || !enabled ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
      // An offset of 3 centres the 7-pixel tick in the 13-pixel box: (13 - 7) / 2 = 3.
      draw_check_mark(dc, m.left + 3, m.top + 3, c);
    }
  }
  RECT t = r;
  if (left_text) t.right = bx - 4;
  else t.left = bx + box + 4;
  SetTextColor(dc, sys_colour(COLOR_WINDOWTEXT));
  std::string text = window_text(h);
  draw_text(dc, t, text, kLeft | kVCenter | kPrefix | (enabled ? 0 : kDisabled));
  // The focus rectangle surrounds only the measured text: 1 pixel out on the left and top, 2 on
  // the right, and never past t.right.
  if (has_focus(h) && !text.empty()) {
    SIZE s = draw_text(dc, t, text, kPrefix | kMeasure);
    int top = t.top + (t.bottom - t.top - s.cy) / 2;
    RECT f{t.left - 1, top - 1, std::min<LONG>(t.left + s.cx + 2, t.right), top + s.cy + 1};
    draw_focus_rect(dc, f);
  }
}

// The frame's top runs through the middle of the caption line. The caption's box, 8 pixels in and
// capped 4 pixels short of the right edge, is filled with the DC background so the frame line does
// not show under the text.
void paint_group(HDC dc, RECT r, HWND h, bool enabled) {
  int lh = line_height(dc);
  RECT frame{r.left, r.top + lh / 2, r.right, r.bottom};
  draw_etched_frame(dc, frame);
  std::string text = window_text(h);
  if (text.empty()) return;
  SIZE s = draw_text(dc, r, text, kPrefix | kMeasure);
  RECT t{r.left + 8, r.top, std::min<LONG>(r.left + 8 + s.cx + 4, r.right - 4), r.top + lh};
  fill(dc, t, GetBkColor(dc));
  RECT tt = t;
  tt.left += 2;
  SetTextColor(dc, sys_colour(COLOR_WINDOWTEXT));
  draw_text(dc, tt, text, kPrefix | (enabled ? 0 : kDisabled));
}

// The colour brush from control_colours is used only to fill check and radio buttons; push buttons
// paint their face themselves and return first.
void paint(HWND h, Button* b) {
  PaintScope p(h, b->font);
  HDC dc = p.dc();
  if (!dc) return;
  RECT r = p.client();
  HBRUSH bg = control_colours(h, dc, WM_CTLCOLORBTN);
  DWORD k = kind(h);
  bool enabled = IsWindowEnabled(h);
  if (is_push(k)) {
    paint_push(dc, r, h, b, enabled);
    return;
  }
  // A group box draws only its frame and caption: the controls inside it
  // show through.
  if (k != BS_GROUPBOX) FillRect(dc, &r, bg);
  if (k == BS_GROUPBOX) paint_group(dc, r, h, enabled);
  else paint_mark(dc, r, h, b, enabled);
}

// State is attached at WM_NCCREATE, so every later message finds it; messages that arrive with no
// state attached get default handling only.
LRESULT button_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) attach_state<Button>(h);
  Button* b = state_of<Button>(h);
  if (!b) return DefWindowProcA(h, msg, wp, lp);
  DWORD k = kind(h);
  switch (msg) {
    case WM_NCDESTROY:
      free_state<Button>(h);
      return DefWindowProcA(h, msg, wp, lp);
    case WM_SETFONT:
      b->font = reinterpret_cast<HFONT>(wp);
      if (lp) redraw(h);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(b->font);
    // No separate erase: paint fills the whole client area for every kind except the group box.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(h, b); return 0;
    case WM_NCHITTEST:
      // Mouse hits go to whatever lies under a group box.
      if (k == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcA(h, msg, wp, lp);
    case WM_GETDLGCODE:
      // These codes tell the dialog manager how to treat the button for Enter, default-button
      // handling and arrow-key movement through radio groups.
      if (k == BS_GROUPBOX) return DLGC_STATIC;
      if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (k == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (is_radio(k)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      return DLGC_BUTTON;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(h, msg, wp, lp);
      redraw(h);
      return r;
    }
    case WM_ENABLE: redraw(h); return 0;
    case WM_SETFOCUS:
      redraw(h);
      if (style_of(h) & BS_NOTIFY) notify_parent(h, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS: {
      // The focus loss is passed to press_space, the routine the key messages use, so the keyboard
      // press state learns of it.
      press_space(b->press, msg, wp);
      redraw(h);
      if (style_of(h) & BS_NOTIFY) notify_parent(h, BN_KILLFOCUS);
      return 0;
    }
    // Push buttons and group boxes have no check state and always answer 0.
    case BM_GETCHECK: return is_push(k) || k == BS_GROUPBOX ? 0 : static_cast<LRESULT>(b->check);
    case BM_SETCHECK: {
      if (is_push(k) || k == BS_GROUPBOX) return 0;
      WPARAM v = wp;
      // Example: wp 5 becomes BST_CHECKED, and wp 2 on a plain check box also becomes BST_CHECKED,
      // since only 3-state kinds keep BST_INDETERMINATE.
      if (v > BST_INDETERMINATE) v = BST_CHECKED;
      if (v == BST_INDETERMINATE && k != BS_3STATE && k != BS_AUTO3STATE) v = BST_CHECKED;
      // Redraws only on a real change, but the radio tab-stop update below runs every time.
      if (v != b->check) {
        b->check = v;
        redraw(h);
      }
      // A checked radio button becomes the group's tab stop.
      if (is_radio(k)) {
        // Checking adds WS_TABSTOP and unchecking removes it. After clear_group_radios, only the
        // clicked automatic radio keeps the tab stop.
        LONG_PTR st = GetWindowLongPtrA(h, GWL_STYLE);
        SetWindowLongPtrA(h, GWL_STYLE, v ? (st | WS_TABSTOP) : (st & ~static_cast<LONG_PTR>(WS_TABSTOP)));
      }
      return 0;
    }
    case BM_GETSTATE:
      // Combines the check state with the pushed and focus bits.
      return static_cast<LRESULT>(b->check | (b->press.shown() ? BST_PUSHED : 0) | (has_focus(h) ? BST_FOCUS : 0));
    case BM_SETSTATE:
      // Sets only the key part of the press. While `key` is set, a mouse release does not click
      // (see below).
      b->press.key = wp != 0;
      redraw(h);
      return 0;
    case BM_SETSTYLE: {
      LONG_PTR st = GetWindowLongPtrA(h, GWL_STYLE);
      // The low 16 bits, which hold the BS_ flags, are replaced and the high window-style bits are
      // kept. Example: this can turn BS_PUSHBUTTON into BS_DEFPUSHBUTTON.
      st = (st & ~static_cast<LONG_PTR>(0xFFFF)) | static_cast<LONG_PTR>(wp & 0xFFFF);
      SetWindowLongPtrA(h, GWL_STYLE, st);
      if (lp) redraw(h);
      return 0;
    }
    case BM_CLICK:
      // A disabled button ignores BM_CLICK: no state change and no BN_CLICKED.
      if (IsWindowEnabled(h)) click(h, b);
      return 0;
    case BM_SETIMAGE: {
      HGDIOBJ old = b->image;
      b->image = reinterpret_cast<HGDIOBJ>(lp);
      redraw(h);
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(b->image);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED: {
      if (k == BS_GROUPBOX) return 0;
      // The whole button is its one part.
      RECT c;
      GetClientRect(h, &c);
      // Part 0 while the pointer is inside the client area, kNoPart outside, so press_mouse can
      // show the button raised while the pointer is off it.
      const int over = PtInRect(&c, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}) ? 0 : kNoPart;
      const PressResult r = press_mouse(h, b->press, msg, lp, over);
      // The press that begins a click also takes the focus.
      if (r.began && !has_focus(h)) SetFocus(h);
      if (r.changed) redraw(h);
      // Space still held keeps the button down: its release clicks.
      if (r.clicked && !b->press.key) click(h, b);
      return r.handled ? 0 : DefWindowProcA(h, msg, wp, lp);
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
      if (k == BS_GROUPBOX) return 0;
      // Only the keys press_space handles affect the button; all others go to default handling.
      const PressResult r = press_space(b->press, msg, wp);
      if (!r.handled) return DefWindowProcA(h, msg, wp, lp);
      if (r.changed) redraw(h);
      if (r.clicked) click(h, b);
      return 0;
    }
    default: return DefWindowProcA(h, msg, wp, lp);
  }
}

}  // namespace

// CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which button_proc treats like a
// button-down.
void register_button_class() { register_control_class("BUTTON", button_proc, CS_DBLCLKS); }

}  // namespace plat
