// COMBOBOX: drop-down lists and editable drop-down fields. The window is
// as tall as its template says (field and list together, as usual for
// combo boxes); closed, it keeps only the field's height, and dropping it
// down gives it back the full height, in front of its siblings.
#include <algorithm>
#include <cstring>

#include "platform/user/controls/list_common.h"
#include "platform/user/desktop.h"

namespace plat {
namespace {

using namespace ctl;

// The child id the edit field is created with; notifications from the field are matched by its
// handle, not by this id.
inline constexpr int kEditId = 1001;  // the edit field of an editable combo box
// Width of the drop button. The edit field's width also leaves room for it.
inline constexpr int kButtonWidth = 16;

// Per-window state. full_height comes from the creation height and field_height from the font's
// row height plus 8. The window is resized between these two as the list opens and closes.
struct Combo {
  HFONT font = nullptr;
  // -1 when no entry is selected.
  Entries list;  // list.cur: the entry in the field
  // Moves with the pointer and the keys while dropped. It becomes the selection only through a
  // click, Enter, or closing with VK_F(4) or Alt with an arrow key.
  int hot = -1;  // entry under the pointer or the arrows while dropped
  bool dropped = false;
  Press button;  // the drop button held down (or, in a drop-down list, the field)
  int full_height = 0;
  int field_height = 0;
  HWND edit = nullptr;
  // Scroll state of the dropped list; count and page are set again on every drop.
  VScroll vs;
};

DWORD kind(HWND h) { return style_of(h) & CBS_TYPEMASK; }
// Every kind except CBS_DROPDOWNLIST counts as editable and gets an EDIT child.
bool editable(HWND h) { return kind(h) != CBS_DROPDOWNLIST; }
void redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

int row_height(HWND h, Combo* c) { return ctl::row_height(h, c->font); }

// The field is the top field_height pixels of the client area.
RECT field_rect(HWND h, Combo* c) {
  RECT r;
  GetClientRect(h, &r);
  r.bottom = c->field_height;
  return r;
}
// The button sits 2 pixels inside the field's right, top and bottom edges and is kButtonWidth
// wide.
RECT button_rect(HWND h, Combo* c) {
  RECT f = field_rect(h, c);
  return RECT{f.right - 2 - kButtonWidth, f.top + 2, f.right - 2, f.bottom - 2};
}
// Everything below the field. It has height only while dropped, because a closed combo box is just
// field_height tall.
RECT list_rect(HWND h, Combo* c) {
  RECT r;
  GetClientRect(h, &r);
  r.top = c->field_height;
  return r;
}

// Keeps the position, width and z-order and changes only the height.
void size_window(HWND h, Combo* c, int height) {
  RECT w;
  GetWindowRect(h, &w);
  SetWindowPos(h, nullptr, 0, 0, w.right - w.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  (void)c;
}

// An editable combo box shows the entry in its edit child; a drop-down list paints the text
// itself, so it is always redrawn.
void show_text(HWND h, Combo* c) {
  if (c->edit && c->list.cur >= 0) SetWindowTextA(c->edit, c->list.items[static_cast<std::size_t>(c->list.cur)].text.c_str());
  redraw(h);
}

// Asking for the current state does nothing. Example: full_height 150, field 22, rows 16 high:
// rows = (150-22-2)/16 = 7. With 3 entries, the list is 3*16+2 = 50 pixels and the window 72
// pixels high. An empty list still gets one row.
void drop(HWND h, Combo* c, bool down) {
  if (down == c->dropped) return;
  c->dropped = down;
  if (down) {
    ctl::notify_parent(h, CBN_DROPDOWN);
    int rows = std::max(1, (c->full_height - c->field_height - 2) / row_height(h, c));
    int n = static_cast<int>(c->list.items.size());
    int list_h = std::min(rows, std::max(1, n)) * row_height(h, c) + 2;
    c->vs.count = n;
    c->vs.page = std::min(rows, std::max(1, n));
    c->hot = c->list.cur;
    // Scrolls so the current entry is on the last visible row when it lies below the page.
    // Example: cur 10, page 7, first 0 gives first 4.
    if (c->hot >= 0 && c->hot >= c->vs.first + c->vs.page) c->vs.first = c->hot - c->vs.page + 1;
    c->vs.clamp();
    size_window(h, c, c->field_height + list_h);
    // The list lies over the controls below: they never draw over it.
    keep_on_top(h, true);
    // Capture sends clicks outside the window here too, and button_down closes the list on them.
    SetCapture(h);
  } else {
    if (GetCapture() == h) ReleaseCapture();
    keep_on_top(h, false);
    // What the list covered is drawn again, the controls there included.
    RECT covered;
    // The covered area is read before the window shrinks and mapped from screen to parent
    // coordinates; the parent and its children are then repainted there.
    GetWindowRect(h, &covered);
    HWND parent = GetParent(h);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&covered), 2);
    size_window(h, c, c->field_height);
    if (parent) RedrawWindow(parent, &covered, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    ctl::notify_parent(h, CBN_CLOSEUP);
  }
  redraw(h);
}

// Empty lists do nothing, and out-of-range indexes are clamped (9 with 4 entries becomes 3). The
// text is shown and selected in the field every time; CBN_SELCHANGE goes out only when asked for
// and the entry really changed.
void select_entry(HWND h, Combo* c, int i, bool notify) {
  int n = static_cast<int>(c->list.items.size());
  if (n == 0) return;
  i = std::clamp(i, 0, n - 1);
  bool changed = i != c->list.cur;
  c->list.cur = i;
  show_text(h, c);
  if (c->edit) SendMessageA(c->edit, EM_SETSEL, 0, -1);
  if (notify && changed) ctl::notify_parent(h, CBN_SELCHANGE);
}

// Fills and frames the field. A drop-down list draws its current text; an editable box leaves the
// field's inside to its edit child. Then the button is drawn and, while dropped, the list.
void paint(HWND h, Combo* c) {
  PaintScope p(h, c->font);
  HDC dc = p.dc();
  if (!dc) return;
  bool enabled = IsWindowEnabled(h);
  HBRUSH bg = control_colours(h, dc, WM_CTLCOLOREDIT);
  RECT f = field_rect(h, c);
  FillRect(dc, &f, enabled ? bg : GetSysColorBrush(COLOR_BTNFACE));
  draw_sunken_edge(dc, f);
  RECT b = button_rect(h, c);
  if (!editable(h)) {
    // The text box lies inside the field's 3-pixel border and stops one pixel left of the button.
    RECT t{f.left + 3, f.top + 3, b.left - 1, f.bottom - 3};
    bool focused = has_focus(h) && !c->dropped;
    if (focused) fill(dc, t, sys_colour(COLOR_HIGHLIGHT));
    SetTextColor(dc, focused ? sys_colour(COLOR_HIGHLIGHTTEXT) : sys_colour(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    RECT tt = t;
    tt.left += 2;
    // A text too long for the field ends at the field's edge: it never
    // runs under the button or over the border.
    HRGN clip = CreateRectRgn(t.left, t.top, t.right, t.bottom);
    SelectClipRgn(dc, clip);
    if (c->list.cur >= 0) draw_text(dc, tt, c->list.items[static_cast<std::size_t>(c->list.cur)].text, kVCenter);
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    if (focused) draw_focus_rect(dc, t);
  }
  fill(dc, b, sys_colour(COLOR_BTNFACE));
  // While pressed, the arrow moves one pixel right and down, matching the sunken edge.
  const int pushed = c->button.shown() ? 1 : 0;
  draw_button_edge(dc, b, pushed != 0);
  int cx = (b.left + b.right) / 2 - 1 + pushed, cy = (b.top + b.bottom) / 2 - 1 + pushed;
  // Four rows, each losing a pixel at both ends and moving one row lower, form a triangle pointing
  // down.
  for (int i = 0; i < 4; ++i)
    hline(dc, cx - 3 + i, cx + 4 - i, cy - 1 + i, sys_colour(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The dropped list: window background, a one-pixel frame, and a scroll bar only when the entries
  // outnumber the page. Only the hot entry is highlighted.
  if (c->dropped) {
    RECT l = list_rect(h, c);
    fill(dc, l, sys_colour(COLOR_WINDOW));
    COLORREF k = sys_colour(COLOR_WINDOWFRAME);
    hline(dc, l.left, l.right, l.top, k);
    hline(dc, l.left, l.right, l.bottom - 1, k);
    vline(dc, l.left, l.top, l.bottom, k);
    vline(dc, l.right - 1, l.top, l.bottom, k);
    RECT area{l.left + 1, l.top + 1, l.right - 1, l.bottom - 1};
    if (c->vs.needed()) area.right -= kScrollWidth;
    std::vector<bool> hi(c->list.items.size());
    if (c->hot >= 0 && c->hot < static_cast<int>(hi.size())) hi[static_cast<std::size_t>(c->hot)] = true;
    SetTextColor(dc, sys_colour(COLOR_WINDOWTEXT));
    draw_list(dc, area, c->list.items, c->vs.first, line_height(dc), hi, -1, false, true);
    if (c->vs.needed()) draw_vscroll(dc, RECT{area.right, area.top, area.right + kScrollWidth, area.bottom}, c->vs);
  }
}

// Passes whether CBS_SORT is set; a negative index from insert_entry becomes CB_ERR.
int add_entry(HWND h, Combo* c, const char* s, int at) {
  at = insert_entry(c->list, s, at, (style_of(h) & CBS_SORT) != 0);
  if (at < 0) return CB_ERR;
  redraw(h);
  return at;
}

// The row is counted from just below the list's one-pixel frame. Example: first 2, rows 16 high, a
// point 35 pixels below the list top gives 2 + 34/16 = 4. The result is -1 outside the list or
// past the last entry.
int entry_at(HWND h, Combo* c, POINT pt) {
  RECT l = list_rect(h, c);
  if (!PtInRect(&l, pt)) return -1;
  int i = c->vs.first + static_cast<int>((pt.y - l.top - 1) / row_height(h, c));
  return c->list.has(i) ? i : -1;
}

// The scroll bar of the dropped list.
RECT list_bar_rect(HWND h, Combo* c) {
  // The same strip paint gives the scroll bar: kScrollWidth wide, inside the frame at the right.
  RECT l = list_rect(h, c);
  return RECT{l.right - 1 - kScrollWidth, l.top + 1, l.right - 1, l.bottom - 1};
}

// ---- Creation, the text, mouse and keyboard ---------------------------------

LRESULT create(HWND h, Combo* c, LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
  // The template's height is kept as the dropped height; 100 is used when no creation data is
  // given.
  c->full_height = cs ? cs->cy : 100;
  c->field_height = row_height(h, c) + 8;
  if (editable(h)) {
    RECT w;
    GetClientRect(h, &w);
    // The field is inset 3 pixels, leaves room for the button, and starts with the window's
    // creation text.
    c->edit = CreateWindowExA(0, "EDIT", cs && cs->lpszName ? cs->lpszName : "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                              3, 3, w.right - 6 - kButtonWidth - 1, c->field_height - 6, h,
                              reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kEditId)), nullptr, nullptr);
  }
  // Right after creation the window keeps only the field's height; full_height is used again on
  // every drop.
  size_window(h, c, c->field_height);
  return 0;
}

// The text of a drop-down list: its selected entry's (an editable combo box
// hands the text messages to its field).
std::string list_text(const Combo* c) { return c->list.cur >= 0 ? c->list.text(c->list.cur) : ""; }

// Copies at most size-1 characters and always terminates. Example: size 4 and the entry "Apple"
// give "App" and return 3. A null buffer or a size of 0 returns 0.
LRESULT get_text(const Combo* c, WPARAM size, LPARAM lp) {
  if (!lp || size == 0) return 0;
  const std::string t = list_text(c);
  std::size_t k = std::min(t.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(reinterpret_cast<char*>(lp), t.data(), k);
  reinterpret_cast<char*>(lp)[k] = 0;
  return static_cast<LRESULT>(k);
}

// What presses the drop button: the button, and in a drop-down list the
// field as well. kNoPart elsewhere.
int drop_part_at(HWND h, Combo* c, POINT pt) {
  RECT b = button_rect(h, c), f = field_rect(h, c);
  // Returns part 0 or kNoPart, the same scheme press_mouse uses for the button control.
  return PtInRect(&b, pt) || (!editable(h) && PtInRect(&f, pt)) ? 0 : kNoPart;
}

// A mouse message for the dropped list's bar.
ScrollResult bar_mouse(HWND h, Combo* c, UINT msg, LPARAM lp) {
  // Ignored when the list has no bar, unless a press on the bar is still held.
  if (!c->vs.needed() && !c->vs.press.held()) return ScrollResult{};
  const ScrollResult r = vscroll_mouse(h, list_bar_rect(h, c), c->vs, msg, lp);
  if (r.moved || r.look) redraw(h);
  return r;
}

// A mouse message for the drop button's press.
void button_press(HWND h, Combo* c, UINT msg, LPARAM lp) {
  const PressResult r = press_mouse(h, c->button, msg, lp, drop_part_at(h, c, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}));
  if (r.changed) redraw(h);
}

// While dropped, a click first goes to the bar. Any other click closes the list, and a click on an
// entry selects it, with CBN_DBLCLK as well for a double click. The entry is found before closing,
// because closing leaves the list with no height.
LRESULT button_down(HWND h, Combo* c, UINT msg, LPARAM lp) {
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  if (c->dropped) {
    if (bar_mouse(h, c, msg, lp).handled) return 0;
    int i = entry_at(h, c, pt);
    drop(h, c, false);
    if (i >= 0) {
      select_entry(h, c, i, true);
      if (msg == WM_LBUTTONDBLCLK) ctl::notify_parent(h, CBN_DBLCLK);
    }
    return 0;
  }
  // Takes the focus unless its own edit field already has it.
  if (!has_focus(h) && !(c->edit && GetFocus() == c->edit)) SetFocus(h);
  if (drop_part_at(h, c, pt) == kNoPart) return 0;
  // Dropped first: the list holds the capture, the press only borrows it.
  drop(h, c, true);
  button_press(h, c, msg, lp);
  return 0;
}

LRESULT mouse_move(HWND h, Combo* c, LPARAM lp) {
  // Hot follows the pointer only over entries; over the field or outside, the last hot entry stays
  // highlighted.
  button_press(h, c, WM_MOUSEMOVE, lp);
  if (!c->dropped) return 0;
  if (bar_mouse(h, c, WM_MOUSEMOVE, lp).handled) return 0;
  int i = entry_at(h, c, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
  if (i >= 0 && i != c->hot) {
    c->hot = i;
    redraw(h);
  }
  return 0;
}

// Releasing the button never closes the list; only a later click, a key or a lost capture does.
LRESULT button_up(HWND h, Combo* c, LPARAM lp) {
  bar_mouse(h, c, WM_LBUTTONUP, lp);
  button_press(h, c, WM_LBUTTONUP, lp);
  return 0;
}

// The capture went to another window: the presses end, and a dropped list
// closes, as it would on a click elsewhere.
LRESULT capture_lost(HWND h, Combo* c, LPARAM lp) {
  bar_mouse(h, c, WM_CAPTURECHANGED, lp);
  button_press(h, c, WM_CAPTURECHANGED, lp);
  // lp is the window that now holds the capture; if the combo box itself took it again, the list
  // stays open.
  if (c->dropped && reinterpret_cast<HWND>(lp) != h) drop(h, c, false);
  return 0;
}

// VK_F(4), or Alt with Up or Down, toggles the list and commits the hot entry when closing. Other
// keys move the hot entry while dropped and the selection otherwise. Example: cur 2 of 5 and Page
// Down gives 10, clamped to 4.
LRESULT key_message(HWND h, Combo* c, UINT msg, WPARAM wp, LPARAM lp) {
  const int n = c->list.count();
  bool alt = msg == WM_SYSKEYDOWN;
  if (wp == VK_F(4) || (alt && (wp == VK_DOWN || wp == VK_UP))) {
    if (c->dropped && c->hot >= 0) select_entry(h, c, c->hot, true);
    drop(h, c, !c->dropped);
    return 0;
  }
  // Other Alt keys get default handling.
  if (alt) return DefWindowProcA(h, msg, wp, lp);
  if (c->dropped && (wp == VK_RETURN || wp == VK_ESCAPE)) {
    if (wp == VK_RETURN && c->hot >= 0) select_entry(h, c, c->hot, true);
    drop(h, c, false);
    return 0;
  }
  int from = c->dropped ? c->hot : c->list.cur;
  int to = -2;
  if (wp == VK_UP) to = from - 1;
  else if (wp == VK_DOWN) to = from + 1;
  else if (wp == VK_HOME) to = 0;
  else if (wp == VK_END) to = n - 1;
  else if (wp == VK_PRIOR) to = from - 8;
  else if (wp == VK_NEXT) to = from + 8;
  // -2 means the key is not a navigation key; an empty list has nothing to move to.
  if (to == -2 || n == 0) return DefWindowProcA(h, msg, wp, lp);
  to = std::clamp(to, 0, n - 1);
  if (c->dropped) {
    c->hot = to;
    // Keeps the new hot entry inside the visible page.
    if (to < c->vs.first) c->vs.first = to;
    if (to >= c->vs.first + c->vs.page) c->vs.first = to - c->vs.page + 1;
    c->vs.clamp();
    redraw(h);
  } else {
    select_entry(h, c, to, true);
  }
  return 0;
}

LRESULT char_message(HWND h, Combo* c, WPARAM wp) {
  // Only a drop-down list searches on typed characters, and control characters below 32 are
  // ignored. The search starts from the hot entry while dropped, otherwise from the selection.
  if (editable(h) || static_cast<unsigned char>(wp) < 32) return 0;
  int i = find_entry(c->list.items, c->dropped ? c->hot : c->list.cur, std::string(1, static_cast<char>(wp)), false);
  if (i < 0) return 0;
  if (c->dropped) {
    c->hot = i;
    redraw(h);
  } else {
    select_entry(h, c, i, true);
  }
  return 0;
}

// ---- The entries, the selection and the field ------------------------------

LRESULT delete_string(HWND h, Combo* c, WPARAM wp) {
  // Returns the number of entries left, or CB_ERR when delete_entry refuses the index.
  if (!delete_entry(c->list, entry_index(wp))) return CB_ERR;
  redraw(h);
  return c->list.count();
}

LRESULT reset_content(HWND h, Combo* c) {
  c->list.items.clear();
  // Also returns to no selection and scrolls back to the top, so the next drop starts there.
  c->list.cur = -1;
  c->vs.first = 0;
  if (c->edit) SetWindowTextA(c->edit, "");
  redraw(h);
  return CB_OKAY;
}

// An index that is not an entry, -1 included, clears the selection and the field and returns
// CB_ERR. No CBN_SELCHANGE is sent either way.
LRESULT set_cur_sel(HWND h, Combo* c, WPARAM wp) {
  const int idx = entry_index(wp);
  if (!c->list.has(idx)) {
    c->list.cur = -1;
    if (c->edit) SetWindowTextA(c->edit, "");
    redraw(h);
    return CB_ERR;
  }
  c->list.cur = idx;
  show_text(h, c);
  return idx;
}

LRESULT select_string(HWND h, const Combo* c, WPARAM wp, LPARAM lp) {
  const LRESULT i = find_string(c->list, wp, lp, false);
  // Goes through CB_SETCURSEL, so a found string is selected by exactly the same path.
  if (i >= 0) SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  return i;
}

// What the edit field tells its combo box, passed on as the combo box's own.
LRESULT edit_notification(HWND h, Combo* c, WPARAM wp, LPARAM lp) {
  // Only notifications from its own edit field are passed on, matched by handle; any other
  // WM_COMMAND is ignored.
  if (!c->edit || reinterpret_cast<HWND>(lp) != c->edit) return 0;
  WORD code = HIWORD(wp);
  if (code == EN_CHANGE) ctl::notify_parent(h, CBN_EDITCHANGE);
  if (code == EN_SETFOCUS) ctl::notify_parent(h, CBN_SETFOCUS);
  if (code == EN_KILLFOCUS) ctl::notify_parent(h, CBN_KILLFOCUS);
  return 0;
}

LRESULT combo_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) attach_state<Combo>(h);
  Combo* c = state_of<Combo>(h);
  if (!c) return DefWindowProcA(h, msg, wp, lp);
  switch (msg) {
    case WM_NCDESTROY:
      free_state<Combo>(h);
      return DefWindowProcA(h, msg, wp, lp);
    case WM_CREATE: return create(h, c, lp);
    case WM_SETFONT:
      c->font = reinterpret_cast<HFONT>(wp);
      if (c->edit) SendMessageA(c->edit, WM_SETFONT, wp, lp);
      if (lp) redraw(h);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(c->font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(h, c); return 0;
    // While dropped, all keys are wanted so Enter and Escape reach key_message instead of the
    // dialog.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (c->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
      // Focus is handed to the edit field, whose EN_SETFOCUS then becomes the combo box's
      // CBN_SETFOCUS.
      if (c->edit) {
        SetFocus(c->edit);
        return 0;
      }
      redraw(h);
      ctl::notify_parent(h, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Focus moving to its own edit field leaves the list open; any other focus loss closes it.
      if (reinterpret_cast<HWND>(wp) != c->edit) drop(h, c, false);
      redraw(h);
      if (!c->edit) ctl::notify_parent(h, CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (c->edit) EnableWindow(c->edit, wp != 0);
      redraw(h);
      return 0;
    case WM_COMMAND: return edit_notification(h, c, wp, lp);
    // A drop-down list's text is its selected entry and cannot be set: CB_ERR.
    case WM_SETTEXT: return c->edit ? SendMessageA(c->edit, msg, wp, lp) : CB_ERR;
    case WM_GETTEXT: return c->edit ? SendMessageA(c->edit, msg, wp, lp) : get_text(c, wp, lp);
    case WM_GETTEXTLENGTH: return c->edit ? SendMessageA(c->edit, msg, wp, lp) : static_cast<LRESULT>(list_text(c).size());
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return button_down(h, c, msg, lp);
    case WM_MOUSEMOVE: return mouse_move(h, c, lp);
    case WM_LBUTTONUP: return button_up(h, c, lp);
    case WM_CAPTURECHANGED: return capture_lost(h, c, lp);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return key_message(h, c, msg, wp, lp);
    case WM_CHAR: return char_message(h, c, wp);
    case CB_ADDSTRING: return add_entry(h, c, reinterpret_cast<const char*>(lp), -1);
    case CB_INSERTSTRING: {
      const int n = c->list.count(), idx = entry_index(wp);
      // A negative index appends, and an index past the end is limited to the count, which also
      // appends.
      return add_entry(h, c, reinterpret_cast<const char*>(lp), idx < 0 ? n : std::min(idx, n));
    }
    case CB_DELETESTRING: return delete_string(h, c, wp);
    case CB_RESETCONTENT: return reset_content(h, c);
    case CB_GETCOUNT: return c->list.count();
    case CB_GETCURSEL: return c->list.cur;
    case CB_SETCURSEL: return set_cur_sel(h, c, wp);
    case CB_GETLBTEXTLEN: return entry_text_length(c->list, wp);
    case CB_GETLBTEXT: return entry_text(c->list, wp, lp);
    case CB_GETITEMDATA: return entry_data(c->list, wp);
    case CB_SETITEMDATA: return set_entry_data(c->list, wp, lp);
    case CB_FINDSTRING: return find_string(c->list, wp, lp, false);
    case CB_FINDSTRINGEXACT: return find_string(c->list, wp, lp, true);
    case CB_SELECTSTRING: return select_string(h, c, wp, lp);
    case CB_LIMITTEXT:
      if (c->edit) SendMessageA(c->edit, EM_LIMITTEXT, wp, 0);
      return TRUE;
    case CB_GETEDITSEL: return c->edit ? SendMessageA(c->edit, EM_GETSEL, wp, lp) : CB_ERR;
    case CB_SETEDITSEL:
      if (!c->edit) return CB_ERR;
      // The end is read as a signed short, so 0xFFFF becomes -1.
      SendMessageA(c->edit, EM_SETSEL, LOWORD(lp), static_cast<short>(HIWORD(lp)));
      return TRUE;
    case CB_SHOWDROPDOWN: drop(h, c, wp != 0); return TRUE;
    case CB_GETDROPPEDSTATE: return c->dropped ? TRUE : FALSE;
    default: return DefWindowProcA(h, msg, wp, lp);
  }
}

}  // namespace

// CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which button_down handles.
void register_combobox_class() { register_control_class("COMBOBOX", combo_proc, CS_DBLCLKS); }

}  // namespace plat
