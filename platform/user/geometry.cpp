// Window geometry: frame sizing (AdjustWindowRect), outer and client
// rectangles, coordinate mapping, moving and sizing, z-order, and showing,
// hiding, minimising, maximising and restoring.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/gdi/dc.h"
#include "platform/user/desktop.h"
#include "platform/user/menu/menu.h"

namespace plat {

// Grows a client rectangle to the outer one: the border on every side, plus the caption and one
// menu-bar row on top; a child never counts a menu. E.g. border 4, caption 20, no menu:
// {0,0,100,50} becomes {-4,-24,104,54}.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exstyle) {
  if (!rect) return FALSE;
  FrameMetrics m = frame_metrics(style, exstyle, menu && !(style & WS_CHILD));
  rect->left -= m.border;
  rect->right += m.border;
  rect->top -= m.border + m.caption + m.menu;
  rect->bottom += m.border;
  return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

// The client rectangle in window coordinates, from the outer rect and the style; a top-level
// window with a menu counts every wrapped menu row. A minimised window gets an empty client.
void recompute_client(HWND hwnd) {
  LONG w = rect_width(hwnd->rect), h = rect_height(hwnd->rect);
  if (hwnd->style & WS_MINIMIZE) {
    hwnd->client = RECT{};
    return;
  }
  FrameMetrics m = frame_metrics(hwnd->style, hwnd->exstyle, hwnd->menu != nullptr && !hwnd->parent);
  // A menu bar too wide for the window wraps into more rows.
  if (m.menu) m.menu *= menu_bar_rows(hwnd, w - 2 * m.border);
  RECT c = make_rect(m.border, m.border + m.caption + m.menu, w - m.border, h - m.border);
  // A window smaller than its frame gets an empty client at the frame's inner corner, never a
  // negative size.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  hwnd->client = c;
}

// rect is kept relative to the parent's client area; adding the parent's client origin on the
// screen, found the same way, gives screen coordinates.
RECT window_rect_on_screen(HWND hwnd) {
  RECT r = hwnd->rect;
  if (hwnd->parent) {
    POINT o = client_origin_on_screen(hwnd->parent);
    r = rect_offset(r, o.x, o.y);
  }
  return r;
}

POINT client_origin_on_screen(HWND hwnd) {
  RECT r = window_rect_on_screen(hwnd);
  return POINT{r.left + hwnd->client.left, r.top + hwnd->client.top};
}

// Coordinates from the top-level window's outer corner: fit_surface sizes the surface to that
// outer rect, and children draw into their top-level window's surface.
RECT window_rect_on_surface(HWND hwnd) {
  HWND top = top_level_of(hwnd);
  RECT s = window_rect_on_screen(hwnd);
  return rect_offset(s, -top->rect.left, -top->rect.top);
}

// The client area clipped by the client area of every ancestor, in surface coordinates; the result
// may be empty.
RECT visible_client_on_surface(HWND hwnd) {
  RECT w = window_rect_on_surface(hwnd);
  RECT r = rect_offset(hwnd->client, w.left, w.top);
  for (HWND p = hwnd->parent; p; p = p->parent) {
    RECT pw = window_rect_on_surface(p);
    r = rect_intersect(r, rect_offset(p->client, pw.left, pw.top));
  }
  return r;
}

// The origin is always 0,0; only the size comes from hwnd->client.
BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (!IsWindow(hwnd) || !rect) return FALSE;
  *rect = make_rect(0, 0, rect_width(hwnd->client), rect_height(hwnd->client));
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!IsWindow(hwnd) || !rect) return FALSE;
  *rect = window_rect_on_screen(hwnd);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
  if (!IsWindow(hwnd) || !pt) return FALSE;
  POINT o = client_origin_on_screen(hwnd);
  pt->x += o.x;
  pt->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
  if (!IsWindow(hwnd) || !pt) return FALSE;
  POINT o = client_origin_on_screen(hwnd);
  pt->x -= o.x;
  pt->y -= o.y;
  return TRUE;
}

// A null or dead window counts as the screen, with origin 0,0. The return value packs dx into the
// low word and dy into the high word; e.g. from at (100,50) to at (30,20) adds (70,30) to each
// point.
int MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
  POINT a = from && IsWindow(from) ? client_origin_on_screen(from) : POINT{};
  POINT b = to && IsWindow(to) ? client_origin_on_screen(to) : POINT{};
  LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    pts[i].x += dx;
    pts[i].y += dy;
  }
  return static_cast<int>(MAKELPARAM(dx, dy));
}

namespace {

// Children are searched front to back, so the first visible child under the point wins. A point on
// a child's frame, or inside a disabled child, stops at that child; a point inside an enabled
// child's client goes one level deeper. With no child hit, the parent itself.
HWND deepest_child_at(HWND parent, POINT screen_pt) {
  for (HWND c : parent->children) {
    if (!(c->style & WS_VISIBLE)) continue;
    if (!point_in(window_rect_on_screen(c), screen_pt)) continue;
    // A window that calls itself transparent there (a group box, a label)
    // lets the point through to the windows behind it.
    if (SendMessageA(c, WM_NCHITTEST, 0, MAKELPARAM(screen_pt.x, screen_pt.y)) == HTTRANSPARENT) continue;
    POINT o = client_origin_on_screen(c);
    RECT cl = rect_offset(make_rect(0, 0, rect_width(c->client), rect_height(c->client)), o.x, o.y);
    if (point_in(cl, screen_pt) && !(c->style & WS_DISABLED)) return deepest_child_at(c, screen_pt);
    return c;
  }
  return parent;
}

}  // namespace

// Top-level windows are searched front to back, hidden and minimised ones skipped; a point on a
// frame gives that window itself. Null when no window is there.
HWND WindowFromPoint(POINT pt) {
  for (HWND w : desktop().top_level) {
    if (!(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) continue;
    if (!point_in(w->rect, pt)) continue;
    POINT o = client_origin_on_screen(w);
    RECT cl = rect_offset(make_rect(0, 0, rect_width(w->client), rect_height(w->client)), o.x, o.y);
    if (!point_in(cl, pt)) return w;
    return deepest_child_at(w, pt);
  }
  return nullptr;
}

// Only direct children are checked, by their rect in parent-client coordinates, taking the first
// match in list order and not checking visibility; null for a point outside the client, the parent
// when no child is hit.
HWND ChildWindowFromPoint(HWND parent, POINT client_pt) {
  if (!IsWindow(parent)) return nullptr;
  if (!point_in(make_rect(0, 0, rect_width(parent->client), rect_height(parent->client)), client_pt)) return nullptr;
  for (HWND c : parent->children)
    if (point_in(c->rect, client_pt)) return c;
  return parent;
}

// Resizes the surface to the outer rect, keeping the overlapping top-left pixels and filling new
// area with the fresh surface's fill. E.g. 200x100 to 150x120 copies 150 columns of 100 rows.
void fit_surface(HWND hwnd) {
  Surface* s = hwnd->surface.get();
  if (!s) return;
  int w = rect_width(hwnd->rect), h = rect_height(hwnd->rect);
  if (s->width == w && s->height == h) return;
  Surface fresh;
  fresh.resize(w, h, 0x00ffffff);
  int cw = std::min(w, s->width), ch = std::min(h, s->height);
  for (int y = 0; y < ch; ++y) std::copy(s->row(y), s->row(y) + cw, fresh.row(y));
  *s = std::move(fresh);
}

void tell_host_geometry(HWND hwnd) {
  // There is nothing to tell for a window the host does not show, or for one the host placed
  // itself.
  if (!hwnd->shown_on_host || hwnd->placed_by_host) return;
  // A maximised window, and one that just came back from maximised, is
  // placed through its state: a window manager keeps a maximised window
  // where it maximises windows, and restores it to where it was.
  const bool maximised = (hwnd->style & WS_MAXIMIZE) != 0;
  // host_maximised is what the host was last told. Leaving maximised tells the host to restore;
  // the rectangle is sent too only when follow_screen_change moved the restore place in the
  // meantime.
  if (maximised || hwnd->host_maximised) {
    hwnd->host_maximised = maximised;
    display_window_maximised(hwnd, maximised, hwnd->rect);
    if (maximised || !hwnd->restore_place_changed) return;
    hwnd->restore_place_changed = false;
  }
  display_window_geometry(hwnd, hwnd->rect);
}

// The host gets the shown top-level windows in desktop order, front first.
void tell_host_z_order() {
  std::vector<HWND> shown;
  for (HWND w : desktop().top_level)
    if (w->shown_on_host) shown.push_back(w);
  display_z_order(shown.data(), static_cast<int>(shown.size()));
}

// True when owner is somewhere up w's owner chain, each owner taken as its top-level window; a
// chain that comes back to w gives false.
bool owned_by(HWND w, HWND owner) {
  for (HWND o = w ? w->owner : nullptr; o && IsWindow(o); o = o->owner) {
    o = top_level_of(o);
    if (o == owner) return true;
    if (o == w) return false;
  }
  return false;
}

// The frontmost visible, enabled, non-minimised window owned by owner directly or through other
// owners; null when there is none.
HWND enabled_owned_popup(HWND owner) {
  for (HWND w : desktop().top_level)
    if (w != owner && (w->style & WS_VISIBLE) && !(w->style & (WS_DISABLED | WS_MINIMIZE)) && owned_by(w, owner))
      return w;
  return nullptr;
}

namespace {

// Windows owned by `owner` that lie behind it go in front of it, in their
// order: an owned window (a dialog, a box) stays above its owner whatever
// raises the owner.
void keep_owned_above(HWND owner) {
  // E.g. [A, O, B, C, D], with B and D owned by O, becomes [A, B, D, O, C]; owned windows already
  // in front of O stay where they are.
  std::vector<HWND>& v = desktop().top_level;
  auto at = std::find(v.begin(), v.end(), owner);
  if (at == v.end()) return;
  std::vector<HWND> behind;
  for (auto it = at + 1; it != v.end(); ++it)
    if (owned_by(*it, owner)) behind.push_back(*it);
  if (behind.empty()) return;
  v.erase(std::remove_if(at + 1, v.end(), [&](HWND w) { return owned_by(w, owner); }), v.end());
  v.insert(std::find(v.begin(), v.end(), owner), behind.begin(), behind.end());
}

void sync_host_visibility(HWND hwnd) {
  // Children have no host window. A top-level window has three host states, shown, iconic (visible
  // and minimised) and hidden; each branch acts only on a change of state and then sends the
  // z-order again.
  if (!is_top_level(hwnd)) return;
  bool want = (hwnd->style & WS_VISIBLE) && !(hwnd->style & WS_MINIMIZE);
  bool icon = (hwnd->style & WS_VISIBLE) && (hwnd->style & WS_MINIMIZE);
  if (icon && !hwnd->iconic_on_host) {
    hwnd->iconic_on_host = true;
    hwnd->shown_on_host = false;
    display_window_minimised(hwnd);
    tell_host_z_order();
    return;
  }
  if (!icon) hwnd->iconic_on_host = false;
  if (want && !hwnd->shown_on_host) {
    HostWindowInfo info;
    info.window = hwnd;
    info.title = hwnd->title;
    info.rect = hwnd->rect;
    info.topmost = (hwnd->exstyle & WS_EX_TOPMOST) != 0;
    info.popup = info.topmost && (hwnd->style & WS_POPUP) && (hwnd->style & WS_CAPTION) != WS_CAPTION;
    info.active = desktop().active == hwnd;
    info.sizable = (hwnd->style & WS_THICKFRAME) != 0;
    info.min_width = GetSystemMetrics(SM_CXMIN);
    info.min_height = GetSystemMetrics(SM_CYMIN);
    // Only the owner's top-level window counts, and modal is read from its enabled state at the
    // moment of showing.
    if (hwnd->owner && IsWindow(hwnd->owner)) {
      info.owner = top_level_of(hwnd->owner);
      // A modal dialog or box disables its owner before it shows.
      info.modal = !IsWindowEnabled(info.owner);
    }
    hwnd->shown_on_host = true;
    hwnd->dirty = true;  // the host window shows nothing of it yet
    display_window_shown(info);
    script_log("window shown: \"" + hwnd->title + "\"");
    tell_host_z_order();
  } else if (!want && !icon && (hwnd->shown_on_host || hwnd->iconic_on_host)) {
    // A hidden window leaves both the shown and the iconic state on the host.
    hwnd->shown_on_host = false;
    hwnd->iconic_on_host = false;
    display_window_hidden(hwnd);
    tell_host_z_order();
  }
}

// A shown child that changed its place among its siblings: where it now
// lies in front of a sibling it passed, it is painted again (raised), or
// the siblings it went behind are (lowered).
void repaint_restacked(HWND hwnd, std::ptrdiff_t from, std::ptrdiff_t to) {
  // sib is a copy of the list after the move, so from and to bound the siblings hwnd passed; only
  // visible ones it overlaps repaint.
  const std::vector<HWND> sib = hwnd->parent->children;
  const RECT mine = window_rect_on_surface(hwnd);
  const std::ptrdiff_t lo = std::min(from, to), hi = std::max(from, to);
  for (std::ptrdiff_t i = lo; i <= hi; ++i) {
    HWND s = sib[static_cast<std::size_t>(i)];
    if (s == hwnd || !(s->style & WS_VISIBLE)) continue;
    const RECT overlap = rect_intersect(mine, window_rect_on_surface(s));
    if (rect_empty(overlap)) continue;
    // When raised (to < from) hwnd now covers the overlap; when lowered, the sibling does.
    invalidate_on_surface(to < from ? hwnd : s, overlap);
  }
}

void restack(HWND hwnd, HWND after, bool redraw = true) {
  // The list is front first; from is hwnd's old index, equal to the list size when hwnd was not in
  // it.
  std::vector<HWND>& sib = hwnd->parent ? hwnd->parent->children : desktop().top_level;
  const std::ptrdiff_t from = std::find(sib.begin(), sib.end(), hwnd) - sib.begin();
  const bool known = from < static_cast<std::ptrdiff_t>(sib.size());
  sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
  // Topmost flags change only for top-level windows.
  bool top = !hwnd->parent;
  if (top && after == HWND_TOPMOST) hwnd->exstyle |= WS_EX_TOPMOST;
  if (top && after == HWND_NOTOPMOST) hwnd->exstyle &= ~WS_EX_TOPMOST;
  auto pos = sib.begin();
  if (after == HWND_BOTTOM) {
    pos = sib.end();
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    // A non-topmost top-level window raised to the top goes behind every topmost one; a child or a
    // topmost window goes to the very front.
    if (top && !(hwnd->exstyle & WS_EX_TOPMOST))
      while (pos != sib.end() && ((*pos)->exstyle & WS_EX_TOPMOST)) ++pos;
  } else {
    // After a named window means just behind it; a window not in the list sends hwnd to the front.
    auto it = std::find(sib.begin(), sib.end(), after);
    pos = it == sib.end() ? sib.begin() : it + 1;
  }
  const std::ptrdiff_t to = sib.insert(pos, hwnd) - sib.begin();
  // The host stacks top-level windows, so nothing repaints here; owned windows are first put back
  // in front of their owner.
  if (top) {
    keep_owned_above(hwnd);
    tell_host_z_order();
    return;
  }
  // A child that was not listed before, or that kept its place, needs no repaint.
  if (!known || from == to) return;
  refresh_dc_placement(hwnd);
  if (redraw && really_visible(hwnd)) repaint_restacked(hwnd, from, to);
}

// The next visible, enabled top-level window to take activation when
// hwnd goes away: its owner first, then the frontmost other one.
HWND successor_of(HWND hwnd) {
  // The owner takes it only when it is visible, enabled and not minimised; otherwise the frontmost
  // such window, or null.
  HWND o = hwnd->owner;
  if (o && IsWindow(o) && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) && !(o->style & WS_MINIMIZE)) return o;
  for (HWND w : desktop().top_level)
    if (w != hwnd && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !(w->style & WS_MINIMIZE)) return w;
  return nullptr;
}

// Apply a new outer rectangle; send WM_SIZE/WM_MOVE for what changed.
void apply_rect(HWND hwnd, RECT r, bool repaint, bool frame_changed) {
  // The old rects are read before the change, so what changed can be compared and the old place
  // repainted.
  RECT old = hwnd->rect;
  RECT old_client = hwnd->client;
  RECT old_on_surface = window_rect_on_surface(hwnd);
  hwnd->rect = r;
  recompute_client(hwnd);
  bool moved = old.left != r.left || old.top != r.top;
  bool sized = rect_width(old) != rect_width(r) || rect_height(old) != rect_height(r);
  bool client_sized = rect_width(old_client) != rect_width(hwnd->client) ||
                      rect_height(old_client) != rect_height(hwnd->client);
  bool client_moved = moved || old_client.left != hwnd->client.left || old_client.top != hwnd->client.top;
  if (hwnd->surface) fit_surface(hwnd);
  refresh_dc_placement(hwnd);
  // The host is also told when the maximised style no longer matches what it was last told, even
  // with the same rect.
  const bool state_changed = ((hwnd->style & WS_MAXIMIZE) != 0) != hwnd->host_maximised;
  if (is_top_level(hwnd) && (moved || sized || state_changed)) tell_host_geometry(hwnd);
  if (repaint && really_visible(hwnd)) {
    // A top-level window that only moved keeps its surface as it is, so only a size or frame
    // change repaints it.
    if (is_top_level(hwnd)) {
      if (sized || frame_changed) invalidate_frame(hwnd), invalidate_client(hwnd, nullptr, true, true);
    } else if (moved || sized || frame_changed) {
      // The pixels of a child live in its top-level window's surface: the
      // parent repaints where the child was, the child repaints itself.
      HWND p = hwnd->parent;
      RECT pw = window_rect_on_surface(p);
      RECT in_parent = rect_offset(old_on_surface, -(pw.left + p->client.left), -(pw.top + p->client.top));
      invalidate_client(p, &in_parent, true, false);
      invalidate_behind(hwnd, old_on_surface);
      invalidate_frame(hwnd);
      invalidate_client(hwnd, nullptr, true, true);
    }
  }
  // WM_SIZE carries the new client size and SIZE_MINIMIZED, SIZE_MAXIMIZED or SIZE_RESTORED, taken
  // from the style.
  if (client_sized || sized) {
    WPARAM kind = (hwnd->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (hwnd->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(rect_width(hwnd->client), rect_height(hwnd->client)));
  }
  // The WM_SIZE handler may have destroyed the window. WM_MOVE carries the client origin in
  // parent-client coordinates, or in screen coordinates for a top-level window.
  if (IsWindow(hwnd) && client_moved)
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(hwnd->rect.left + hwnd->client.left, hwnd->rect.top + hwnd->client.top));
}

// Back from minimised (or maximised) to `r`. A window minimised at the same
// size shows the pixels it had at once, its frame drawn again; nothing
// could draw into it while it was an icon, and the program redraws when
// it can (it is told of the new size). Any other change repaints.
void restore_rect(HWND hwnd, RECT r) {
  // The surface kept at minimise is taken out of the window, so it is used at most once.
  std::unique_ptr<Surface> kept = std::move(hwnd->kept_while_iconic);
  const bool same_size = kept && kept->width == rect_width(r) && kept->height == rect_height(r);
  // With no kept copy, a changed size or no surface, everything repaints.
  if (!same_size || !hwnd->surface) {
    apply_rect(hwnd, r, true, true);
    return;
  }
  apply_rect(hwnd, r, false, true);
  if (!IsWindow(hwnd) || !hwnd->surface) return;
  // apply_rect may have resized the surface; the copy goes back only while the sizes still match.
  if (hwnd->surface->width == kept->width && hwnd->surface->height == kept->height) *hwnd->surface = *kept;
  hwnd->dirty = true;
  if (really_visible(hwnd)) invalidate_frame(hwnd);
}

// Showing invalidates only when the window and its ancestors are visible. Hiding tells
// focus_lost_with first, then has the parent repaint the old place and what lies behind it.
void set_visible(HWND hwnd, bool show) {
  if (show) {
    hwnd->style |= WS_VISIBLE;
    if (really_visible(hwnd)) {
      invalidate_frame(hwnd);
      invalidate_client(hwnd, nullptr, true, true);
    }
  } else {
    hwnd->style &= ~WS_VISIBLE;
    focus_lost_with(hwnd);
    if (hwnd->parent && really_visible(hwnd->parent)) {
      HWND p = hwnd->parent;
      RECT in_parent = hwnd->rect;  // parent-client coordinates already
      invalidate_client(p, &in_parent, true, false);
      invalidate_behind(hwnd, window_rect_on_surface(hwnd));
    }
  }
  // Device contexts taken while hidden draw once it shows, and not after it hides.
  refresh_dc_placement(hwnd);
  sync_host_visibility(hwnd);
}

// A child maximises to its parent's whole client area, a top-level window to the work area.
RECT maximised_rect(HWND hwnd) {
  if (hwnd->parent) {
    RECT r;
    GetClientRect(hwnd->parent, &r);
    return r;
  }
  return work_area();
}

// Space between two minimised windows arranged in a row.
constexpr LONG kIconGap = 2;

// 160 pixels wide at the normal rect's top-left corner and tall enough for the borders and a
// caption; a window without a caption uses the SM_CYCAPTION height.
RECT iconic_rect(HWND hwnd) {
  FrameMetrics m = frame_metrics(hwnd->style, hwnd->exstyle, false);
  LONG h = 2 * m.border + (m.caption ? m.caption : GetSystemMetrics(SM_CYCAPTION));
  return make_rect(hwnd->normal_rect.left, hwnd->normal_rect.top, hwnd->normal_rect.left + 160,
                   hwnd->normal_rect.top + h);
}

}  // namespace

// The steps run in order: restack, hide, move and size, show, activate. Steps that send messages
// may destroy the window, hence the IsWindow checks between them. Hiding the active window passes
// activation to successor_of, or to no window.
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  if (!IsWindow(hwnd)) return FALSE;
  if (!(flags & SWP_NOZORDER)) restack(hwnd, after, !(flags & SWP_NOREDRAW));
  if (flags & SWP_HIDEWINDOW) {
    if (hwnd->style & WS_VISIBLE) {
      bool was_active = desktop().active == hwnd;
      set_visible(hwnd, false);
      if (was_active && IsWindow(hwnd)) {
        HWND next = successor_of(hwnd);
        if (next) activate_window(next, WA_ACTIVE);
        else activate_window(nullptr, WA_INACTIVE);
      }
    }
  }
  if (!IsWindow(hwnd)) return FALSE;
  RECT r = hwnd->rect;
  if (!(flags & SWP_NOMOVE)) r = make_rect(x, y, x + rect_width(r), y + rect_height(r));
  // Negative sizes are clamped to 0.
  if (!(flags & SWP_NOSIZE)) r.right = r.left + std::max(0, cx), r.bottom = r.top + std::max(0, cy);
  bool frame = (flags & SWP_FRAMECHANGED) != 0;
  // normal_rect follows only in the normal state, so minimise and maximise go back to the last
  // normal place.
  if (!(hwnd->style & (WS_MINIMIZE | WS_MAXIMIZE))) hwnd->normal_rect = r;
  apply_rect(hwnd, r, !(flags & SWP_NOREDRAW), frame);
  if (!IsWindow(hwnd)) return FALSE;
  if ((flags & SWP_SHOWWINDOW) && !(hwnd->style & WS_VISIBLE)) set_visible(hwnd, true);
  // Only a shown, non-minimised top-level window that is not already active is activated.
  if (!(flags & SWP_NOACTIVATE) && is_top_level(hwnd) && (hwnd->style & WS_VISIBLE) &&
      !(hwnd->style & WS_MINIMIZE) && desktop().active != hwnd)
    activate_window(hwnd, WA_ACTIVE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // repaint FALSE becomes SWP_NOREDRAW; the z-order and activation are left alone.
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}

// Raises the window, then activates a shown top-level window that is not active; a raised child
// repaints its whole client instead.
BOOL BringWindowToTop(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  restack(hwnd, HWND_TOP);
  if (is_top_level(hwnd) && (hwnd->style & WS_VISIBLE) && desktop().active != hwnd)
    activate_window(hwnd, WA_ACTIVE);
  else if (hwnd->parent && really_visible(hwnd))
    invalidate_client(hwnd, nullptr, true, true);
  return TRUE;
}

// Returns the height of the last row, or 0 when there are no icons.
UINT ArrangeIconicWindows(HWND parent) {
  if (!IsWindow(parent)) return 0;
  RECT c;
  GetClientRect(parent, &c);
  // Minimised children in a row along the bottom edge, from the left, in
  // window order; a full row starts a new one above it.
  std::vector<HWND> icons;
  for (HWND w : parent->children)
    if ((w->style & WS_MINIMIZE) && (w->style & WS_VISIBLE)) icons.push_back(w);
  std::reverse(icons.begin(), icons.end());  // children are kept front to back
  LONG x = c.left;
  LONG bottom = c.bottom;
  LONG rowheight = 0;
  for (HWND w : icons) {
    RECT r = iconic_rect(w);
    LONG iw = rect_width(r), ih = rect_height(r);
    // A row is full when the next icon would pass the right edge, unless it is the row's first.
    // E.g. in a 300-wide client with 160-wide icons, the first goes at x 0 and the second starts a
    // row above, at bottom minus its height plus 2.
    if (x > c.left && x + iw > c.right) {
      x = c.left;
      bottom -= rowheight + kIconGap;
      rowheight = 0;
    }
    // The icon is placed through apply_rect, so normal_rect keeps its restore place; the parent
    // may be destroyed by a WM_SIZE or WM_MOVE handler.
    apply_rect(w, make_rect(x, bottom - ih, x + iw, bottom), true, false);
    if (!IsWindow(parent)) return 0;
    x += iw + kIconGap;
    rowheight = std::max(rowheight, ih);
  }
  return static_cast<UINT>(rowheight);
}

BOOL IsIconic(HWND hwnd) { return IsWindow(hwnd) && (hwnd->style & WS_MINIMIZE) ? TRUE : FALSE; }
BOOL IsZoomed(HWND hwnd) { return IsWindow(hwnd) && (hwnd->style & WS_MAXIMIZE) ? TRUE : FALSE; }

// Returns whether the window was visible before the call.
BOOL ShowWindow(HWND hwnd, int cmd) {
  if (!IsWindow(hwnd)) return FALSE;
  BOOL was_visible = (hwnd->style & WS_VISIBLE) ? TRUE : FALSE;
  Desktop& d = desktop();
  bool top = is_top_level(hwnd);

  if (cmd == SW_HIDE) {
    if (!was_visible) return FALSE;
    // The window is told before it hides and may destroy itself meanwhile.
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (IsWindow(hwnd))
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return was_visible;
  }

  // Commands not listed, such as SW_SHOWNA or SW_SHOWNOACTIVATE, never activate.
  bool activate = top && (cmd == SW_SHOWNORMAL || cmd == SW_SHOW || cmd == SW_SHOWMAXIMIZED ||
                          cmd == SW_RESTORE || cmd == SW_SHOWDEFAULT || cmd == SW_SHOWMINIMIZED);
  if (!was_visible) {
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!IsWindow(hwnd)) return FALSE;
  }

  switch (cmd) {
    case SW_SHOWMAXIMIZED:
      if (!(hwnd->style & WS_MAXIMIZE)) {
        // A minimised window's normal_rect already holds its normal place, so it is kept.
        if (!(hwnd->style & WS_MINIMIZE)) hwnd->normal_rect = hwnd->rect;
        hwnd->style = (hwnd->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        hwnd->style |= WS_VISIBLE;
        // The host is told the window shows before it learns the maximised rectangle.
        sync_host_visibility(hwnd);
        apply_rect(hwnd, maximised_rect(hwnd), true, true);
      }
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (!(hwnd->style & WS_MINIMIZE)) {
        // restore_maximized lets SW_RESTORE go back to maximised.
        hwnd->restore_maximized = (hwnd->style & WS_MAXIMIZE) != 0;
        if (!(hwnd->style & WS_MAXIMIZE)) hwnd->normal_rect = hwnd->rect;
        hwnd->style = (hwnd->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        hwnd->style |= WS_VISIBLE;
        focus_lost_with(hwnd);
        sync_host_visibility(hwnd);
        // The pixels are copied for restore_rect to put back when the window returns at the same
        // size.
        if (hwnd->surface) hwnd->kept_while_iconic = std::make_unique<Surface>(*hwnd->surface);
        apply_rect(hwnd, iconic_rect(hwnd), true, true);
        if (IsWindow(hwnd) && top && d.active == hwnd) {
          HWND next = successor_of(hwnd);
          activate_window(next, WA_ACTIVE);
        }
        // Minimising never raises or activates the window itself.
        activate = false;
      }
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      if (hwnd->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // Only SW_RESTORE from minimised goes back to maximised; SW_SHOWNORMAL, SW_SHOWDEFAULT and
        // restoring from maximised go to normal_rect.
        bool to_max = (hwnd->style & WS_MINIMIZE) && hwnd->restore_maximized && cmd == SW_RESTORE;
        hwnd->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        hwnd->style |= WS_VISIBLE;
        if (to_max) hwnd->style |= WS_MAXIMIZE;
        hwnd->restore_maximized = false;
        sync_host_visibility(hwnd);
        restore_rect(hwnd, to_max ? maximised_rect(hwnd) : hwnd->normal_rect);
      }
      break;
    default:
      break;
  }
  if (!IsWindow(hwnd)) return was_visible;
  // Commands that changed no state, such as SW_SHOW, only make the window visible here.
  if (!(hwnd->style & WS_VISIBLE)) set_visible(hwnd, true);
  // Raising comes after the state change, so a restored or shown window ends in front.
  if (activate && IsWindow(hwnd) && !(hwnd->style & WS_MINIMIZE)) {
    restack(hwnd, HWND_TOP);
    if (d.active != hwnd) activate_window(hwnd, WA_ACTIVE);
  }
  return was_visible;
}

void follow_screen_change() {
  int w = 0, h = 0, bits = 0;
  display_screen_info(&w, &h, &bits);
  // The new screen size is set first, before the windows are fitted.
  SetDisplaySize(w, h);
  // A copy: the windows' handlers may open or close windows.
  const std::vector<HWND> tops = desktop().top_level;
  for (HWND t : tops) {
    // Only windows with a full caption are fitted.
    if (!IsWindow(t) || (t->style & WS_CAPTION) != WS_CAPTION) continue;
    // A window the user may size is made smaller where it must; any other
    // only moves, its caption kept on the screen.
    const bool sizable = (t->style & WS_THICKFRAME) != 0;
    // Minimised and maximised windows fit their restore place; the flag makes tell_host_geometry
    // send that place when they are restored.
    if (t->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
      const RECT was = t->normal_rect;
      FitToWorkArea(&t->normal_rect, sizable);
      if (was.left != t->normal_rect.left || was.top != t->normal_rect.top || was.right != t->normal_rect.right ||
          was.bottom != t->normal_rect.bottom)
        t->restore_place_changed = true;
    }
    if (t->style & WS_MINIMIZE) continue;
    // A maximised window takes the new maximised rect directly; a minimised one keeps its icon
    // rect.
    if (t->style & WS_MAXIMIZE) {
      apply_rect(t, maximised_rect(t), true, false);
      continue;
    }
    RECT r = t->rect;
    FitToWorkArea(&r, sizable);
    // SetWindowPos runs only on a change, so WM_SIZE and WM_MOVE go out only when something
    // changed.
    if (r.left != t->rect.left || r.top != t->rect.top || r.right != t->rect.right || r.bottom != t->rect.bottom)
      SetWindowPos(t, nullptr, r.left, r.top, rect_width(r), rect_height(r), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace plat
