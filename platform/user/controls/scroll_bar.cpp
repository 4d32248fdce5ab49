// The scroll bars drawn inside controls: arrows, track and thumb, and the
// position a press or a drag gives.
#include "platform/user/controls/scroll_bar.h"

#include <algorithm>

namespace plat::ctl {

// The lower bound is applied last, so first ends at 0 whenever max_first() is below 0.
void VScroll::clamp() {
  if (first > max_first()) first = max_first();
  if (first < 0) first = 0;
}

// A strip kScrollWidth wide along the right edge of the client area.
RECT scroll_rect(const RECT& c) { return RECT{c.right - kScrollWidth, c.top, c.right, c.bottom}; }

namespace {
struct ScrollParts {
  RECT up, down, track, thumb;
};

// Arrows are kScrollWidth tall, or half the bar when it is shorter. The thumb is proportional to
// page/count and at least 8 pixels tall. With a 100-pixel track, page 10 and count 40, th is 25
// and range is 75. first 15 of max_first 30 then puts the thumb 37 pixels down the track.
ScrollParts parts_of(const RECT& bar, const VScroll& s) {
  ScrollParts p;
  int h = bar.bottom - bar.top;
  int arrow = std::min(kScrollWidth, h / 2);
  p.up = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
  p.down = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
  p.track = RECT{bar.left, p.up.bottom, bar.right, p.down.top};
  int track_h = p.track.bottom - p.track.top;
  p.thumb = RECT{};
  // When everything fits or the track is 8 pixels or shorter, the thumb stays an empty rectangle
  // and is not drawn.
  if (s.needed() && track_h > 8) {
    int th = std::max(8, track_h * s.page / std::max(1, s.count));
    th = std::min(th, track_h);
    int range = track_h - th;
    // The product is widened to long long before dividing, and a max_first of 0 pins the thumb at
    // the top.
    int ty = p.track.top + (s.max_first() ? static_cast<int>(static_cast<long long>(range) * s.first / s.max_first()) : 0);
    p.thumb = RECT{bar.left, ty, bar.right, ty + th};
  }
  return p;
}

// A horizontal bar is handled as the vertical one with x and y exchanged.
RECT transposed(const RECT& r) { return RECT{r.top, r.left, r.bottom, r.right}; }
POINT transposed(POINT p) { return POINT{p.y, p.x}; }

// A triangle of four lines that are 1, 3, 5 and 7 pixels wide. When pressed it shifts one pixel
// down and right.
void draw_arrow(HDC dc, const RECT& r, bool up, bool enabled, bool pressed) {
  fill(dc, r, sys_colour(COLOR_BTNFACE));
  draw_button_edge(dc, r, pressed);
  const int shift = pressed ? 1 : 0;
  int cx = (r.left + r.right) / 2 - 1 + shift, cy = (r.top + r.bottom) / 2 + shift;
  COLORREF c = sys_colour(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  for (int i = 0; i < 4; ++i) {
    int y = up ? cy - 2 + i : cy + 1 - i;
    hline(dc, cx - i, cx + i + 1, y, c);
  }
}

// The same triangle as draw_arrow, built from vertical lines so that it points left or right.
void draw_side_arrow(HDC dc, const RECT& r, bool left, bool enabled, bool pressed) {
  fill(dc, r, sys_colour(COLOR_BTNFACE));
  draw_button_edge(dc, r, pressed);
  const int shift = pressed ? 1 : 0;
  int cx = (r.left + r.right) / 2 + shift, cy = (r.top + r.bottom) / 2 - 1 + shift;
  COLORREF c = sys_colour(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  for (int i = 0; i < 4; ++i) {
    int x = left ? cx - 2 + i : cx + 1 - i;
    vline(dc, x, cy - i, cy + i + 1, c);
  }
}

// The part of a (vertical) bar under a point; kNoPart off the bar.
int part_at(const RECT& bar, const VScroll& s, POINT pt) {
  if (!PtInRect(&bar, pt)) return kNoPart;
  const ScrollParts p = parts_of(bar, s);
  if (PtInRect(&p.up, pt)) return kScrollLineUp;
  if (PtInRect(&p.down, pt)) return kScrollLineDown;
  if (PtInRect(&p.thumb, pt)) return kScrollThumb;
  // Whatever is left of the bar lies in the track, above or below the thumb.
  return pt.y < p.thumb.top ? kScrollPageUp : kScrollPageDown;
}

// The thumb follows the pointer.
void drag_thumb(const RECT& bar, VScroll& s, POINT pt) {
  // The inverse of the mapping in parts_of, rounded to the nearest entry. drag_offset keeps the
  // grab point under the pointer. With range 75, max_first 30 and top 37, the result is
  // (1110+37)/75 = 15.
  const ScrollParts p = parts_of(bar, s);
  const int track_h = p.track.bottom - p.track.top;
  const int range = track_h - (p.thumb.bottom - p.thumb.top);
  if (range > 0) {
    const int top = pt.y - s.drag_offset - p.track.top;
    s.first = static_cast<int>((static_cast<long long>(top) * s.max_first() + range / 2) / range);
  }
}

// A mouse message on a vertical bar, its point `pt` in the bar's space.
ScrollResult scroll_mouse(HWND hwnd, const RECT& bar, VScroll& s, UINT msg, LPARAM lparam, POINT pt) {
  // Arrows and the track step once, when the press begins. The thumb moves on every WM_MOUSEMOVE
  // while it is dragged. Either way, clamp keeps first in range afterwards.
  const int before = s.first;
  const PressResult r = press_mouse(hwnd, s.press, msg, lparam, part_at(bar, s, pt));
  if (r.began) {
    switch (r.part) {
      case kScrollLineUp: s.first -= 1; break;
      case kScrollLineDown: s.first += 1; break;
      case kScrollPageUp: s.first -= s.page; break;
      case kScrollPageDown: s.first += s.page; break;
      case kScrollThumb: s.drag_offset = pt.y - parts_of(bar, s).thumb.top; break;
      default: break;
    }
  } else if (msg == WM_MOUSEMOVE && s.dragging()) {
    drag_thumb(bar, s, pt);
  }
  s.clamp();
  ScrollResult out;
  out.handled = r.handled;
  out.moved = s.first != before;
  // The arrows show their press; the track and the thumb look the same.
  out.look = r.changed && (r.part == kScrollLineUp || r.part == kScrollLineDown);
  return out;
}

}  // namespace

void draw_vscroll(HDC dc, const RECT& bar, const VScroll& s) {
  ScrollParts p = parts_of(bar, s);
  // The track in the classic checked pattern of light and face colours.
  fill(dc, p.track, sys_colour(COLOR_3DLIGHT));
  // The arrows are drawn greyed when all entries fit.
  draw_arrow(dc, p.up, true, s.needed(), s.press.shown(kScrollLineUp));
  draw_arrow(dc, p.down, false, s.needed(), s.press.shown(kScrollLineDown));
  if (!IsRectEmpty(&p.thumb)) {
    fill(dc, p.thumb, sys_colour(COLOR_BTNFACE));
    draw_button_edge(dc, p.thumb, false);
  }
}

void draw_hscroll(HDC dc, const RECT& bar, const VScroll& s) {
  // Lays the bar out as if it were vertical, then transposes each part back for drawing.
  ScrollParts p = parts_of(transposed(bar), s);
  fill(dc, transposed(p.track), sys_colour(COLOR_3DLIGHT));
  draw_side_arrow(dc, transposed(p.up), true, s.needed(), s.press.shown(kScrollLineUp));
  draw_side_arrow(dc, transposed(p.down), false, s.needed(), s.press.shown(kScrollLineDown));
  if (!IsRectEmpty(&p.thumb)) {
    const RECT thumb = transposed(p.thumb);
    fill(dc, thumb, sys_colour(COLOR_BTNFACE));
    draw_button_edge(dc, thumb, false);
  }
}

ScrollResult vscroll_mouse(HWND hwnd, const RECT& bar, VScroll& s, UINT msg, LPARAM lparam) {
  return scroll_mouse(hwnd, bar, s, msg, lparam, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
}

ScrollResult hscroll_mouse(HWND hwnd, const RECT& bar, VScroll& s, UINT msg, LPARAM lparam) {
  const POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // The point is transposed along with the bar, so part_at and drag_thumb can treat x as if it
  // were y.
  return scroll_mouse(hwnd, transposed(bar), s, msg, lparam, transposed(pt));
}

}  // namespace plat::ctl
