// System values: screen metrics, frame metrics, system colours and their
// brushes, the bell, the cursor; and opening the display on first use.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/user/controls/controls.h"
#include "platform/user/desktop.h"

namespace plat {

// Once the display is open this returns at once; hooks are installed only after the display opens.
// work_area, GetSystemMetrics and MessageBeep call it, so any of them may open the display.
void ensure_display() {
  if (display_is_open()) return;
  display_open_or_exit();
  install_desktop_hooks();
}

namespace {
// A work area smaller than this on either side is taken for a host's
// mistake: the whole screen stands in for it.
constexpr LONG kLeastWorkArea = 64;
}  // namespace

RECT work_area() {
  ensure_display();
  int w = 0, h = 0, bits = 0;
  display_screen_info(&w, &h, &bits);
  const RECT screen = make_rect(0, 0, w, h);
  const RECT area = rect_intersect(display_work_area(), screen);
  // With a 1024x768 screen and a host area of (0,0,1024,40), the height of 40 is under 64, so the
  // whole screen is returned.
  if (rect_width(area) < kLeastWorkArea || rect_height(area) < kLeastWorkArea) return screen;
  return area;
}

void FitToWorkArea(RECT* rect, bool shrink) {
  if (!rect) return;
  const RECT a = work_area();
  // Negative sizes count as 0. With shrink set, the size is first cut down to the area.
  LONG w = std::max<LONG>(0, rect_width(*rect)), h = std::max<LONG>(0, rect_height(*rect));
  if (shrink) {
    w = std::min(w, rect_width(a));
    h = std::min(h, rect_height(a));
  }
  // The rectangle is pulled left and up so its far edges fit, then pushed right and down so its
  // near edges fit; when it is larger than the area, the near edges win. For area (0,0,800,600)
  // and rect (700,500,900,700): left = 600, top = 400, giving (600,400,800,600).
  LONG left = std::min(rect->left, a.right - w), top = std::min(rect->top, a.bottom - h);
  left = std::max(left, a.left);
  top = std::max(top, a.top);
  *rect = make_rect(left, top, left + w, top + h);
}

BOOL SystemParametersInfoA(UINT action, UINT, void* pv, UINT) {
  // Only SPI_GETWORKAREA is answered, and pv must point to a RECT. Other actions, or a null pv,
  // return FALSE.
  if (action != SPI_GETWORKAREA || !pv) return FALSE;
  *static_cast<RECT*>(pv) = work_area();
  return TRUE;
}

int GetSystemMetrics(int index) {
  ensure_display();
  int w = 0, h = 0, bits = 0;
  display_screen_info(&w, &h, &bits);
  // Screen sizes come from the host; every other metric is fixed. SM_CYFULLSCREEN is the work-area
  // height less the 19-pixel caption. Unknown indices give 0.
  switch (index) {
    case SM_CXSCREEN: return w;
    case SM_CYSCREEN: return h;
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED: return rect_width(work_area());
    case SM_CYMAXIMIZED: return rect_height(work_area());
    case SM_CYFULLSCREEN: return rect_height(work_area()) - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CMOUSEBUTTONS: return 3;
    default: return 0;
  }
}

DWORD GetSysColor(int index) {
  // The classic grey scheme.
  static const COLORREF colours[COLOR_COUNT] = {
      RGB(192, 192, 192),  // COLOR_SCROLLBAR
      RGB(0, 128, 128),    // COLOR_BACKGROUND
      RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
      RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
      RGB(192, 192, 192),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
      RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
      RGB(128, 128, 128),  // COLOR_APPWORKSPACE
      RGB(0, 0, 128),      // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(192, 192, 192),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
      RGB(0, 0, 0),        // COLOR_3DDKSHADOW
      RGB(223, 223, 223),  // COLOR_3DLIGHT
      RGB(0, 0, 0),        // COLOR_INFOTEXT
      RGB(255, 255, 225),  // COLOR_INFOBK
  };
  // The table follows the order of the COLOR_ constants. An index out of range gives 0, which is
  // black.
  if (index < 0 || index >= COLOR_COUNT) return 0;
  return colours[index];
}

BOOL MessageBeep(UINT type) {
  ensure_display();
  display_beep(type);
  return TRUE;
}

namespace {
// System cursor handles are their IDC_xxx numbers, well below any address.
constexpr int kSystemCursors[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                  32644, 32645, 32646, 32648, 32650, 32651};
}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  // Only system cursors are loaded, and only with no instance. A name at or above 0x10000 is a
  // string, not an id, and gives null.
  if (instance || id >= 0x10000) return nullptr;
  for (int c : kSystemCursors)
    if (static_cast<std::uintptr_t>(c) == id) return reinterpret_cast<HCURSOR>(id);
  return nullptr;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  if (instance) return static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, 0, 0, 0));
  // With no instance, only ids 32512 through 32517 are accepted, and the id itself is the handle.
  if (id < 32512 || id > 32517) return nullptr;  // IDI_APPLICATION .. IDI_WINLOGO
  return reinterpret_cast<HICON>(id);
}

// Maps a handle back to its id. Anything that is not a system cursor gives 0.
int SystemCursorId(HCURSOR cursor) {
  auto id = reinterpret_cast<std::uintptr_t>(cursor);
  for (int c : kSystemCursors)
    if (static_cast<std::uintptr_t>(c) == id) return c;
  return 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = desktop().cursor;
  desktop().cursor = cursor;
  // The display is told only when the cursor changes. A cursor that is not a system one is passed
  // as 0.
  if (cursor != old) display_set_cursor(SystemCursorId(cursor));
  return old;
}

HCURSOR GetCursor() { return desktop().cursor; }

}  // namespace plat
