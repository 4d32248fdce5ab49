// LISTBOX: single, multiple and extended selection (a click picks one,
// ctrl+click toggles, shift+click and shift+arrows extend), scrolling with the bar, the
// wheel and the keyboard, selection-change and double-click notifications.
#include <algorithm>
#include <cstring>

#include "platform/user/controls/list_common.h"

namespace plat {
namespace {

using namespace ctl;

// Per-window state, created at WM_NCCREATE and freed at WM_NCDESTROY by listbox_proc.
struct ListBox {
  HFONT font = nullptr;
  Entries list;    // single selection: list.cur is the selected entry
  int caret = 0;   // entry with the focus rectangle
  int anchor = 0;  // extended selection: where a Shift range starts
  Press selecting;  // extended selection: the button went down in the list, a drag extends the run
  // Scroll position of the rows: vs.first is the top visible entry, and count and page are
  // refreshed by update_scroll.
  VScroll vs;
};

// Multiple and extended lists keep their selection in each entry's `selected` flag. Only
// single-selection lists use list.cur.
bool multi(HWND h) { return style_of(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
bool extended(HWND h) { return (style_of(h) & LBS_EXTENDEDSEL) != 0; }
void redraw(HWND h) { InvalidateRect(h, nullptr, TRUE); }

int row_height(HWND h, ListBox* l) { return ctl::row_height(h, l->font); }

// Refreshes count and page before vs is used, since entries or the window size may have changed
// since the last call. With a 100-pixel client and 16-pixel rows, page is 6. Page is at least 1
// even when not one row fits.
void update_scroll(HWND h, ListBox* l) {
  RECT c;
  GetClientRect(h, &c);
  l->vs.count = static_cast<int>(l->list.items.size());
  l->vs.page = std::max(1, static_cast<int>((c.bottom - c.top) / row_height(h, l)));
  l->vs.clamp();
}

bool bar_shown(HWND h, ListBox* l) {
  // The bar needs WS_VSCROLL and either more entries than fit or LBS_DISABLENOSCROLL. In the
  // second case it is drawn with its arrows greyed.
  return (style_of(h) & WS_VSCROLL) && (l->vs.needed() || (style_of(h) & LBS_DISABLENOSCROLL));
}

// Scrolls by the least amount that brings entry i into view. With page 5 and first 0, i=7 gives
// first 3, and i=2 then leaves first at 3 unchanged only if 2 were visible, so here first becomes
// 2.
void show_entry(HWND h, ListBox* l, int i) {
  update_scroll(h, l);
  if (i < l->vs.first) l->vs.first = i;
  if (i >= l->vs.first + l->vs.page) l->vs.first = i - l->vs.page + 1;
  l->vs.clamp();
}

void notify(HWND h, WORD code) {
  if (style_of(h) & LBS_NOTIFY) notify_parent(h, code);
}

void paint(HWND h, ListBox* l) {
  PaintScope p(h, l->font);
  HDC dc = p.dc();
  if (!dc) return;
  RECT c = p.client();
  HBRUSH bg = control_colours(h, dc, WM_CTLCOLORLISTBOX);
  FillRect(dc, &c, bg);
  update_scroll(h, l);
  RECT area = c;
  // Rows are narrowed so that they stop at the bar instead of running under it.
  if (bar_shown(h, l)) area.right -= kScrollWidth;
  // Builds the highlight flags from whichever selection model the style uses.
  std::vector<bool> hi(l->list.items.size());
  for (std::size_t i = 0; i < l->list.items.size(); ++i)
    hi[i] = multi(h) ? l->list.items[i].selected : static_cast<int>(i) == l->list.cur;
  draw_list(dc, area, l->list.items, l->vs.first, line_height(dc), hi, l->caret, has_focus(h), IsWindowEnabled(h));
  if (bar_shown(h, l)) draw_vscroll(dc, scroll_rect(c), l->vs);
}

int add_entry(HWND h, ListBox* l, const char* s, int at) {
  at = insert_entry(l->list, s, at, (style_of(h) & LBS_SORT) != 0);
  // Only a full list makes insert_entry fail.
  if (at < 0) return LB_ERRSPACE;
  redraw(h);
  return at;
}

// A choice by the user: select entry i (extend: Shift range in extended lists).
void choose(HWND h, ListBox* l, int i, bool toggle) {
  int n = static_cast<int>(l->list.items.size());
  if (n == 0) return;
  // Out-of-range indexes are pulled to the first or last entry, so a caller can pass from+1 past
  // the end.
  i = std::clamp(i, 0, n - 1);
  l->caret = i;
  if (multi(h)) {
    // `toggle` matters only in multi lists. A single list just makes i the current entry.
    if (toggle) l->list.items[static_cast<std::size_t>(i)].selected = !l->list.items[static_cast<std::size_t>(i)].selected;
  } else {
    l->list.cur = i;
  }
  show_entry(h, l, i);
  redraw(h);
  // Sent even when i was already the current entry. The callers that do not toggle check for a
  // change first.
  notify(h, LBN_SELCHANGE);
}

// A choice in an extended-selection list: the entry alone (plain), the
// entry toggled (ctrl), or the run from the anchor to it (shift; with ctrl
// added to what is selected). The anchor moves unless shift is held.
void choose_extended(HWND h, ListBox* l, int i, bool shift, bool ctrl) {
  int n = static_cast<int>(l->list.items.size());
  if (n == 0) return;
  i = std::clamp(i, 0, n - 1);
  // A snapshot taken before the change, so LBN_SELCHANGE goes out only when some flag actually
  // changed.
  const std::vector<ListEntry> before = l->list.items;
  if (shift) {
    // The anchor is clamped because entries may have been deleted since it was set. With anchor 2
    // and i 5, entries 2..5 become selected, and the rest are cleared unless ctrl is held.
    const int a = std::clamp(l->anchor, 0, n - 1);
    const int lo = std::min(a, i), hi = std::max(a, i);
    for (int k = 0; k < n; ++k) {
      bool& sel = l->list.items[static_cast<std::size_t>(k)].selected;
      if (k >= lo && k <= hi) sel = true;
      else if (!ctrl) sel = false;
    }
  } else if (ctrl) {
    l->list.items[static_cast<std::size_t>(i)].selected = !l->list.items[static_cast<std::size_t>(i)].selected;
    l->anchor = i;
  } else {
    for (int k = 0; k < n; ++k) l->list.items[static_cast<std::size_t>(k)].selected = k == i;
    l->anchor = i;
  }
  l->caret = i;
  show_entry(h, l, i);
  redraw(h);
  bool changed = false;
  // Stops at the first entry whose flag differs.
  for (int k = 0; k < n && !changed; ++k)
    changed = before[static_cast<std::size_t>(k)].selected != l->list.items[static_cast<std::size_t>(k)].selected;
  if (changed) notify(h, LBN_SELCHANGE);
}

// GetKeyState has its high bit set while the key is down, which makes the short negative.
bool key_down(int vk) { return GetKeyState(vk) < 0; }

int entry_at(HWND h, ListBox* l, POINT pt) {
  // Row under the point, counted from the top visible entry. A point below the last entry gives
  // -1.
  int i = l->vs.first + static_cast<int>(pt.y / row_height(h, l));
  return i < static_cast<int>(l->list.items.size()) ? i : -1;
}

// ---- Mouse and keyboard ----------------------------------------------------

// A mouse message for the bar, when the list shows one.
ScrollResult bar_mouse(HWND h, ListBox* l, UINT msg, LPARAM lp) {
  // Messages keep going to the bar while a press on it is held, even if the bar has since been
  // hidden, so that the press can end.
  if (!bar_shown(h, l) && !l->vs.press.held()) return ScrollResult{};
  RECT c;
  GetClientRect(h, &c);
  update_scroll(h, l);
  const ScrollResult r = vscroll_mouse(h, scroll_rect(c), l->vs, msg, lp);
  if (r.moved || r.look) redraw(h);
  return r;
}

LRESULT button_down(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  SetFocus(h);
  if (bar_mouse(h, l, WM_LBUTTONDOWN, lp).handled) return 0;
  int i = entry_at(h, l, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
  if (i < 0) return 0;
  if (extended(h)) {
    choose_extended(h, l, i, (wp & MK_SHIFT) != 0, (wp & MK_CONTROL) != 0);
    // Part 0 starts the drag-select press that mouse_move and drag_ends test.
    press_mouse(h, l->selecting, WM_LBUTTONDOWN, lp, 0);
  } else {
    // In a multiple-selection list, a click toggles the entry. In a single list it selects it.
    choose(h, l, i, true);
  }
  return 0;
}

LRESULT double_click(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  RECT c;
  GetClientRect(h, &c);
  // A second quick click on the bar arrives as a double-click because of CS_DBLCLKS. It is
  // replayed as a button-down so it scrolls like the first click.
  if (bar_shown(h, l) && pt.x >= c.right - kScrollWidth) return SendMessageA(h, WM_LBUTTONDOWN, wp, lp);
  int i = entry_at(h, l, pt);
  if (i >= 0) {
    // A double-click in a single list selects the entry first, if it was not already selected,
    // then notifies.
    if (!multi(h) && i != l->list.cur) choose(h, l, i, false);
    notify(h, LBN_DBLCLK);
  }
  return 0;
}

LRESULT mouse_move(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  const int n = l->list.count();
  // If the button is no longer down, the release was missed, so the drag is dropped.
  if (l->selecting.held() && !(wp & MK_LBUTTON)) press_cancel(h, l->selecting);
  if (l->selecting.held()) {
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // Above the list, the target is the entry before the top one, so the drag scrolls up through
    // show_entry. Below the last entry it is the last one. With first 4 and the pointer above the
    // list, i is 3 and the view moves to put 3 at the top.
    int i = pt.y < 0 ? l->vs.first - 1 : entry_at(h, l, pt);
    if (i < 0 && pt.y >= 0) i = n - 1;
    // Extends only when the clamped target differs from the caret, so each row crossed is handled
    // once.
    if (n > 0 && std::clamp(i, 0, n - 1) != l->caret) choose_extended(h, l, i, true, (wp & MK_CONTROL) != 0);
    return 0;
  }
  bar_mouse(h, l, WM_MOUSEMOVE, lp);
  return 0;
}

// The button came up, or the capture went elsewhere: a drag ends.
LRESULT drag_ends(HWND h, ListBox* l, UINT msg, LPARAM lp) {
  // Both the bar press and the drag-select press get the release or capture loss, whichever of
  // them is held.
  bar_mouse(h, l, msg, lp);
  press_mouse(h, l->selecting, msg, lp, kNoPart);
  return 0;
}

LRESULT wheel(HWND h, ListBox* l, WPARAM wp) {
  update_scroll(h, l);
  // The wheel delta is a signed short in the high word, at 120 per notch, giving three rows per
  // notch. A delta of 120 scrolls up 3, and -240 scrolls down 6.
  l->vs.first -= 3 * static_cast<short>(HIWORD(wp)) / 120;
  l->vs.clamp();
  redraw(h);
  return 0;
}

LRESULT key_message(HWND h, ListBox* l, UINT msg, WPARAM wp, LPARAM lp) {
  const int n = l->list.count();
  update_scroll(h, l);
  // Keys move from the caret in multi lists, and from the current entry in single lists (entry 0
  // when none is selected).
  int from = multi(h) ? l->caret : std::max(l->list.cur, 0);
  int to = -2;
  switch (wp) {
    case VK_UP: to = from - 1; break;
    // In a single list with nothing selected, Down selects entry 0 rather than entry 1.
    case VK_DOWN: to = l->list.cur < 0 && !multi(h) ? 0 : from + 1; break;
    // Page keys move one entry less than a page. With page 6, the caret moves 5 entries.
    case VK_PRIOR: to = from - (l->vs.page - 1); break;
    case VK_NEXT: to = from + (l->vs.page - 1); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = n - 1; break;
    case VK_SPACE:
      if (extended(h) && n) choose_extended(h, l, l->caret, key_down(VK_SHIFT), key_down(VK_CONTROL));
      else if (multi(h) && n) choose(h, l, l->caret, true);
      return 0;
    // Keys not listed go to DefWindowProcA, so the -2 left in `to` never reaches the code below.
    default: return DefWindowProcA(h, msg, wp, lp);
  }
  if (n == 0) return 0;
  to = std::clamp(to, 0, n - 1);
  // Ctrl without shift falls through to the multi branch, where only the caret moves.
  if (extended(h) && !(key_down(VK_CONTROL) && !key_down(VK_SHIFT))) {
    // Arrows select as they move; with shift they extend from the
    // anchor; with ctrl alone only the caret moves.
    choose_extended(h, l, to, key_down(VK_SHIFT), key_down(VK_CONTROL));
  } else if (multi(h)) {
    l->caret = to;
    show_entry(h, l, to);
    redraw(h);
  } else if (to != l->list.cur) {
    choose(h, l, to, false);
  }
  return 0;
}

// A typed character jumps to the next entry starting with it.
LRESULT char_message(HWND h, ListBox* l, WPARAM wp) {
  char c = static_cast<char>(wp);
  // Control characters such as backspace and tab do not search.
  if (static_cast<unsigned char>(c) < 32) return 0;
  // The search starts after the caret or the current entry, so typing the same letter again moves
  // to the next match and wraps. In {"Apple","Avocado","Banana"} with entry 0 current, 'a' goes to
  // 1, and then back to 0.
  int i = find_entry(l->list.items, multi(h) ? l->caret : l->list.cur, std::string(1, c), false);
  if (i < 0) return 0;
  if (multi(h)) {
    l->caret = i;
    show_entry(h, l, i);
    redraw(h);
  } else {
    choose(h, l, i, false);
  }
  return 0;
}

// ---- The entries, the selection and the view ------------------------------

LRESULT delete_string(HWND h, ListBox* l, WPARAM wp) {
  // On success the answer is the number of entries left.
  if (!delete_entry(l->list, entry_index(wp))) return LB_ERR;
  redraw(h);
  return l->list.count();
}

LRESULT reset_content(HWND h, ListBox* l) {
  l->list.items.clear();
  l->list.cur = -1;
  // Resets caret and anchor along with the selection, so no index points past the empty list.
  l->caret = l->anchor = 0;
  l->vs.first = 0;
  redraw(h);
  return 0;
}

LRESULT select_string(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  const LRESULT i = find_string(l->list, wp, lp, false);
  // Only single lists select the match, and they do it through LB_SETCURSEL, so the caret and the
  // scrolling follow. The answer is the find result in either case.
  if (i >= 0 && !multi(h)) SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
  return i;
}

LRESULT set_cur_sel(HWND h, ListBox* l, WPARAM wp) {
  const int idx = entry_index(wp);
  // Multi lists have no single current entry to set.
  if (multi(h)) return LB_ERR;
  if (!l->list.has(idx)) {
    l->list.cur = -1;
    redraw(h);
    // Any out-of-range index clears the selection. Only -1 counts as success.
    return idx == -1 ? 0 : LB_ERR;
  }
  l->list.cur = l->caret = idx;
  show_entry(h, l, idx);
  redraw(h);
  return idx;
}

LRESULT set_sel(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  if (!multi(h)) return LB_ERR;
  const int i = static_cast<int>(lp);
  // An index of -1 applies wParam to every entry. A single entry index also becomes the caret and
  // the anchor.
  if (i == -1) {
    for (ListEntry& e : l->list.items) e.selected = wp != 0;
  } else if (l->list.has(i)) {
    l->list.items[static_cast<std::size_t>(i)].selected = wp != 0;
    l->caret = l->anchor = i;
  } else {
    return LB_ERR;
  }
  redraw(h);
  return 0;
}

LRESULT sel_item_range(HWND h, ListBox* l, WPARAM wp, LPARAM lp) {
  if (!multi(h)) return LB_ERR;
  // The range is packed in lParam's low and high words, read unsigned. Reversed ends are swapped,
  // and the loop stops at the last entry.
  int first = LOWORD(static_cast<std::uintptr_t>(lp)), last = HIWORD(static_cast<std::uintptr_t>(lp));
  if (first > last) std::swap(first, last);
  for (int i = first; i <= last && i < l->list.count(); ++i) l->list.items[static_cast<std::size_t>(i)].selected = wp != 0;
  redraw(h);
  return 0;
}

LRESULT get_sel(HWND h, const ListBox* l, WPARAM wp) {
  const int idx = entry_index(wp);
  if (!l->list.has(idx)) return LB_ERR;
  return multi(h) ? (l->list.items[static_cast<std::size_t>(idx)].selected ? 1 : 0) : (idx == l->list.cur ? 1 : 0);
}

LRESULT get_sel_count(HWND h, const ListBox* l) {
  if (!multi(h)) return LB_ERR;
  int k = 0;
  for (const ListEntry& e : l->list.items) k += e.selected ? 1 : 0;
  return k;
}

// wParam is how many indexes the array at lParam can hold. Selected indexes are written in
// ascending order and their count is returned.
LRESULT get_sel_items(HWND h, const ListBox* l, WPARAM wp, LPARAM lp) {
  if (!multi(h)) return LB_ERR;
  int* out = reinterpret_cast<int*>(lp);
  int k = 0;
  for (int i = 0; i < l->list.count() && k < entry_index(wp); ++i)
    if (l->list.items[static_cast<std::size_t>(i)].selected) out[k++] = i;
  return k;
}

LRESULT set_top_index(HWND h, ListBox* l, WPARAM wp) {
  update_scroll(h, l);
  // clamp keeps the requested top inside what VScroll allows for the current count and page.
  l->vs.first = entry_index(wp);
  l->vs.clamp();
  redraw(h);
  return 0;
}

LRESULT set_caret_index(HWND h, ListBox* l, WPARAM wp) {
  // Moves only the caret. The selection is unchanged.
  if (!l->list.has(entry_index(wp))) return LB_ERR;
  l->caret = entry_index(wp);
  redraw(h);
  return 0;
}

LRESULT listbox_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // State exists from WM_NCCREATE on. Messages before that, or after the state is freed, go to
  // DefWindowProcA.
  if (msg == WM_NCCREATE) attach_state<ListBox>(h);
  ListBox* l = state_of<ListBox>(h);
  if (!l) return DefWindowProcA(h, msg, wp, lp);
  switch (msg) {
    case WM_NCDESTROY:
      free_state<ListBox>(h);
      return DefWindowProcA(h, msg, wp, lp);
    case WM_SETFONT:
      // The font is only remembered here and is never deleted. A nonzero lParam asks for a
      // repaint.
      l->font = reinterpret_cast<HFONT>(wp);
      if (lp) redraw(h);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(l->font);
    // paint fills the whole client area itself, so erasing here would only paint it twice.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(h, l); return 0;
    // Asks a dialog to pass arrow keys and typed characters to the list.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      redraw(h);
      notify(h, msg == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE: redraw(h); return 0;
    case WM_LBUTTONDOWN: return button_down(h, l, wp, lp);
    case WM_LBUTTONDBLCLK: return double_click(h, l, wp, lp);
    case WM_MOUSEMOVE: return mouse_move(h, l, wp, lp);
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: return drag_ends(h, l, msg, lp);
    case WM_MOUSEWHEEL: return wheel(h, l, wp);
    case WM_KEYDOWN: return key_message(h, l, msg, wp, lp);
    case WM_CHAR: return char_message(h, l, wp);
    case LB_ADDSTRING: return add_entry(h, l, reinterpret_cast<const char*>(lp), -1);
    case LB_INSERTSTRING: {
      const int n = l->list.count(), idx = entry_index(wp);
      // A negative index or one past the end appends, and for LBS_SORT lists that means the entry
      // goes into its sorted place.
      return add_entry(h, l, reinterpret_cast<const char*>(lp), idx < 0 ? n : std::min(idx, n));
    }
    case LB_DELETESTRING: return delete_string(h, l, wp);
    case LB_RESETCONTENT: return reset_content(h, l);
    case LB_GETCOUNT: return l->list.count();
    case LB_GETTEXTLEN: return entry_text_length(l->list, wp);
    case LB_GETTEXT: return entry_text(l->list, wp, lp);
    case LB_GETITEMDATA: return entry_data(l->list, wp);
    case LB_SETITEMDATA: return set_entry_data(l->list, wp, lp);
    case LB_FINDSTRING: return find_string(l->list, wp, lp, false);
    case LB_FINDSTRINGEXACT: return find_string(l->list, wp, lp, true);
    case LB_SELECTSTRING: return select_string(h, l, wp, lp);
    // Multi lists answer with the caret, since they keep no current entry.
    case LB_GETCURSEL: return multi(h) ? l->caret : l->list.cur;
    case LB_SETCURSEL: return set_cur_sel(h, l, wp);
    case LB_SETSEL: return set_sel(h, l, wp, lp);
    case LB_SELITEMRANGE: return sel_item_range(h, l, wp, lp);
    case LB_GETSEL: return get_sel(h, l, wp);
    case LB_GETSELCOUNT: return get_sel_count(h, l);
    case LB_GETSELITEMS: return get_sel_items(h, l, wp, lp);
    case LB_GETTOPINDEX: return l->vs.first;
    case LB_SETTOPINDEX: return set_top_index(h, l, wp);
    case LB_SETCARETINDEX: return set_caret_index(h, l, wp);
    case LB_GETCARETINDEX: return l->caret;
    // Tab stops are accepted, but draw_list shows tabs as blanks.
    case LB_SETTABSTOPS: return TRUE;
    default: return DefWindowProcA(h, msg, wp, lp);
  }
}

}  // namespace

// CS_DBLCLKS makes the window receive the WM_LBUTTONDBLCLK that double_click handles.
void register_listbox_class() { register_control_class("LISTBOX", listbox_proc, CS_DBLCLKS); }

}  // namespace plat
