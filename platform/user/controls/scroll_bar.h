// The scroll bars the controls draw inside themselves (lists, multi-line
// fields, dropped combo lists): the position they show, their parts, and
// what a press or a thumb drag on them does.
#pragma once

#include "platform/user/controls/control_common.h"

namespace plat::ctl {

// The parts of a bar, as its press names them.
inline constexpr int kScrollLineUp = 0;    // the arrow at the top (left)
inline constexpr int kScrollLineDown = 1;  // the arrow at the bottom (right)
inline constexpr int kScrollPageUp = 2;    // the track before the thumb
inline constexpr int kScrollPageDown = 3;  // the track after the thumb
inline constexpr int kScrollThumb = 4;

// Lines first..first+page-1 of count are shown; the bar takes the right
// edge of the control.
struct VScroll {
  int count = 0;
  int page = 1;
  int first = 0;
  Press press;          // the part the left button holds down
  int drag_offset = 0;  // from the thumb's top to the pointer, while dragged
  int max_first() const { return count > page ? count - page : 0; }
  bool needed() const { return count > page; }
  bool dragging() const { return press.part == kScrollThumb; }
  void clamp();
};
inline constexpr int kScrollWidth = 16;
RECT scroll_rect(const RECT& client);
void draw_vscroll(HDC dc, const RECT& bar, const VScroll& s);
// The same along a horizontal bar: `first` counts columns from the left.
void draw_hscroll(HDC dc, const RECT& bar, const VScroll& s);

// What a mouse message did to a bar.
struct ScrollResult {
  bool handled = false;  // the message was the bar's
  bool moved = false;    // `first` changed
  bool look = false;     // the bar looks otherwise (an arrow pressed or let go)
};
// A mouse message of the control that shows the bar, through the bar's
// press: the left button down on an arrow moves a line, on the track a
// page towards the pointer, on the thumb starts a drag that the pointer's
// moves carry on until the button comes up; an arrow held down looks
// pressed. A button going down outside the bar is not the bar's.
ScrollResult vscroll_mouse(HWND hwnd, const RECT& bar, VScroll& s, UINT msg, LPARAM lparam);
ScrollResult hscroll_mouse(HWND hwnd, const RECT& bar, VScroll& s, UINT msg, LPARAM lparam);

}  // namespace plat::ctl
