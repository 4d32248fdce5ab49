// Shared control machinery: state records, pressing, colours, frames, text.
#include "platform/user/controls/control_common.h"

#include <algorithm>
#include <vector>

#include "text/letters.h"

namespace plat::ctl {

// Registers a window class whose extra bytes hold exactly the one state pointer that state_of,
// attach_state and free_state read and write at offset 0. RegisterClassA's result is not checked,
// so registering a name that already exists fails without any sign here.
void register_control_class(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
  WNDCLASSA wc;
  // CS_GLOBALCLASS makes the class usable from any module of the process. CS_PARENTDC lets the
  // control paint through its parent's device context.
  wc.style = style | CS_GLOBALCLASS | CS_PARENTDC;
  wc.lpfnWndProc = proc;
  wc.hCursor = LoadCursorA(nullptr, cursor);
  // Sets aside room for one pointer (kStateBytes) at offset 0 of each window of the class.
  wc.cbWndExtra = kStateBytes;
  // With no class brush, default erasing leaves the background alone; each control paints its own,
  // usually with the brush from control_colours.
  wc.hbrBackground = nullptr;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// The style is read as a LONG_PTR and cut to 32 bits, which holds every style bit.
DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)); }
int id_of(HWND hwnd) { return GetDlgCtrlID(hwnd); }
bool has_focus(HWND hwnd) { return GetFocus() == hwnd; }

HFONT font_or_default(HFONT f) { return f ? f : default_dialog_font(); }

// Does nothing for a window without a parent.
void notify_parent(HWND hwnd, WORD code) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  // WM_COMMAND carries the id in the low word and the code in the high word of wParam, and the
  // control's handle in lParam. SendMessageA returns only after the parent has handled the
  // message, so the control's state should be final before the call.
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id_of(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
}

namespace {

// Ends the mouse press, giving back a capture it took.
void press_end(HWND hwnd, Press& p) {
  // Read before took_capture is cleared just below, and only while this window still holds the
  // capture.
  const bool release = p.took_capture && GetCapture() == hwnd;
  p.part = kNoPart;
  p.inside = false;
  p.took_capture = false;
  // Released last: the window hears WM_CAPTURECHANGED with the press over.
  if (release) ReleaseCapture();
}

}  // namespace

// Remembers the press's part and its pressed look before the message, updates p, then reports
// which part was involved and whether the look changed.
PressResult press_mouse(HWND hwnd, Press& p, UINT msg, LPARAM lparam, int over) {
  PressResult r;
  const int part = p.part;
  const bool before = p.held() && p.inside;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A button-down over nothing pressable leaves the press as it was and is not handled.
      if (over == kNoPart) break;
      r.handled = r.began = true;
      p.part = over;
      p.inside = true;
      // Only a capture this window did not already hold is taken, so press_end later releases only
      // that one.
      p.took_capture = GetCapture() != hwnd;
      if (p.took_capture) SetCapture(hwnd);
      break;
    case WM_MOUSEMOVE:
      if (!p.held()) break;
      r.handled = true;
      // Moving onto a different part does not move the press; the pressed part just stops looking
      // pressed.
      p.inside = over == p.part;
      break;
    case WM_LBUTTONUP:
      if (!p.held()) break;
      r.handled = r.ended = true;
      // A click only when the button comes up over the part the press began on.
      r.clicked = p.inside;
      press_end(hwnd, p);
      break;
    case WM_CAPTURECHANGED:
      // lParam names the window that gets the capture. If that is this window, the press goes on.
      // press_end's own ReleaseCapture arrives after the press is over and stops at !p.held().
      if (!p.held() || reinterpret_cast<HWND>(lparam) == hwnd) break;
      r.handled = r.ended = true;
      // Without this, press_end would release a capture that now belongs to another window.
      p.took_capture = false;  // it is gone already
      press_end(hwnd, p);
      break;
    default: break;
  }
  // The part from before the message is reported unless a press began, so an ended press still
  // names its part even though p.part is now kNoPart.
  r.part = r.began ? p.part : part;
  // For example, a down on part 2 goes from false to true (changed), and a move off it goes from
  // true to false (changed again).
  r.changed = before != (p.held() && p.inside);
  return r;
}

// Presses only part 0, so r.part is always 0. This function keeps p.key; press_mouse keeps the
// mouse fields.
PressResult press_space(Press& p, UINT msg, WPARAM wparam) {
  PressResult r;
  r.part = 0;
  switch (msg) {
    case WM_KEYDOWN:
      // Held down, Space repeats: the press began with the first.
      if (wparam != VK_SPACE || p.held()) break;
      r.handled = true;
      // An auto-repeated Space is still handled, but with p.key already true it neither begins a
      // press nor changes the look.
      r.began = r.changed = !p.key;
      p.key = true;
      break;
    case WM_KEYUP:
      if (wparam != VK_SPACE || !p.key) break;
      // Space coming up is always a click, wherever the pointer is.
      r.handled = r.ended = r.clicked = r.changed = true;
      p.key = false;
      break;
    case WM_KILLFOCUS:
      // Not marked handled, so the caller still does its own WM_KILLFOCUS work. Space is let go
      // with no end and no click.
      r.changed = p.key;
      p.key = false;
      break;
    default: break;
  }
  return r;
}

// Gives back a capture the press took but reports nothing. A held Space (p.key) is left as it is.
void press_cancel(HWND hwnd, Press& p) {
  if (p.held()) press_end(hwnd, p);
}

COLORREF sys_colour(int index) { return static_cast<COLORREF>(GetSysColor(index)); }

// The default colours are set before asking the parent, so a parent that returns a brush keeps any
// of them it does not override.
HBRUSH control_colours(HWND hwnd, HDC dc, UINT msg) {
  // Edit and list-box requests get the window colour; every other WM_CTLCOLOR message gets the
  // button face.
  bool well = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  SetTextColor(dc, sys_colour(COLOR_WINDOWTEXT));
  SetBkColor(dc, sys_colour(well ? COLOR_WINDOW : COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  HWND parent = GetParent(hwnd);
  if (parent) {
    LRESULT r = SendMessageA(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    if (r) {
      // Set again because the parent may have made the background opaque.
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<HBRUSH>(r);
    }
  }
  // Brushes from GetSysColorBrush belong to the system and must not be deleted by the caller.
  return GetSysColorBrush(well ? COLOR_WINDOW : COLOR_BTNFACE);
}

void fill(HDC dc, const RECT& r, COLORREF c) {
  // An empty or inverted rectangle draws nothing.
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}
// Covers x0 to x1-1 on row y, so x0 == x1 draws nothing.
void hline(HDC dc, int x0, int x1, int y, COLORREF c) { fill(dc, RECT{x0, y, x1, y + 1}, c); }
void vline(HDC dc, int x, int y0, int y1, COLORREF c) { fill(dc, RECT{x, y0, x + 1, y1}, c); }

namespace {
// Top-left lines in one colour, bottom-right lines in another.
void edge(HDC dc, const RECT& r, COLORREF tl, COLORREF br) {
  // The top and left lines stop one pixel short, so br owns three corners. For a 4×4 rectangle at
  // 0,0, the top line is x 0–2, the left line is y 0–2, the bottom line is x 0–3 at y 3, and the
  // right line is y 0–2 at x 3.
  hline(dc, r.left, r.right - 1, r.top, tl);
  vline(dc, r.left, r.top, r.bottom - 1, tl);
  hline(dc, r.left, r.right, r.bottom - 1, br);
  vline(dc, r.right - 1, r.top, r.bottom - 1, br);
}
}  // namespace

// Pressed draws a single-pixel shadow frame. Raised draws an outer highlight/dark-shadow ring,
// then an inner light/shadow ring one pixel in.
void draw_button_edge(HDC dc, RECT r, bool pressed) {
  if (pressed) {
    edge(dc, r, sys_colour(COLOR_BTNSHADOW), sys_colour(COLOR_BTNSHADOW));
    return;
  }
  edge(dc, r, sys_colour(COLOR_BTNHIGHLIGHT), sys_colour(COLOR_3DDKSHADOW));
  InflateRect(&r, -1, -1);
  edge(dc, r, sys_colour(COLOR_3DLIGHT), sys_colour(COLOR_BTNSHADOW));
}

// The colours are the reverse of the raised edge, so the field looks pressed in.
void draw_sunken_edge(HDC dc, RECT r) {
  edge(dc, r, sys_colour(COLOR_BTNSHADOW), sys_colour(COLOR_BTNHIGHLIGHT));
  InflateRect(&r, -1, -1);
  edge(dc, r, sys_colour(COLOR_3DDKSHADOW), sys_colour(COLOR_3DLIGHT));
}

void draw_etched_frame(HDC dc, RECT r) {
  RECT outer{r.left, r.top, r.right - 1, r.bottom - 1};
  RECT inner{r.left + 1, r.top + 1, r.right, r.bottom};
  COLORREF sh = sys_colour(COLOR_BTNSHADOW), hi = sys_colour(COLOR_BTNHIGHLIGHT);
  // The highlight frame is shifted one pixel down and right, and the shadow frame is drawn over
  // it. Each side then shows a shadow line with a highlight line next to it, and the shadow wins
  // where the two frames overlap.
  edge(dc, inner, hi, hi);
  edge(dc, outer, sh, sh);
}

void draw_focus_rect(HDC dc, RECT r) {
  COLORREF c = sys_colour(COLOR_WINDOWTEXT);
  // Every second pixel from the rectangle's own corner; for a width of 5, x = 0, 2 and 4.
  for (int x = r.left; x < r.right; x += 2) {
    SetPixel(dc, x, r.top, c);
    SetPixel(dc, x, r.bottom - 1, c);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    SetPixel(dc, r.left, y, c);
    SetPixel(dc, r.right - 1, y, c);
  }
}

// For example, "Save &As" gives 'a', "A&&B" gives 0, and a lone "&" at the end is never read
// because the loop stops one character early.
char mnemonic_of(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      // "&&" is a literal ampersand; both characters are skipped so the second is not taken as a
      // prefix.
      ++i;
      continue;
    }
    return text::asciilower(text[i + 1]);
  }
  return 0;
}

std::string strip_prefix(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For example, "&&Go&" becomes "&Go": the first "&" gives way to the second, and the trailing
    // lone "&" is dropped.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    out += text[i];
  }
  return out;
}

std::string window_text(HWND hwnd) {
  int n = GetWindowTextLengthA(hwnd);
  // One extra byte for the terminator GetWindowTextA writes.
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  int got = GetWindowTextA(hwnd, s.data(), n + 1);
  // Trimmed to the count actually copied; a failed call (0) gives an empty string.
  s.resize(static_cast<std::size_t>(std::max(0, got)));
  return s;
}

int line_height(HDC dc) {
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  // A non-positive height falls back to 13 pixels.
  return tm.tmHeight > 0 ? static_cast<int>(tm.tmHeight) : 13;
}

namespace {

struct Line {
  std::string text;        // without prefixes
  // Counted in the prefix-free text; -1 means no underline.
  int underline = -1;      // index of the mnemonic character in text
};

int width_of(HDC dc, const std::string& s) {
  SIZE sz;
  // The width is in the font selected into dc; the call's result is not checked.
  GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &sz);
  return static_cast<int>(sz.cx);
}

// Split into display lines: hard breaks, then word wrapping.
std::vector<Line> layout(HDC dc, const std::string& text, unsigned flags, int width) {
  // The first pass splits at hard breaks and removes prefixes. The second pass wraps each line on
  // its own, carrying its underline over to the piece that holds it.
  std::vector<Line> lines;
  Line cur;
  bool prefix = flags & kPrefix;
  auto flush_hard = [&]() {
    lines.push_back(cur);
    cur = Line{};
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      // CR LF counts as a single break.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      flush_hard();
      continue;
    }
    if (c == '\n') {
      flush_hard();
      continue;
    }
    if (prefix && c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        cur.text += '&';
        ++i;
      } else if (i + 1 < text.size()) {
        // Marks the index the next character will get. A later "&x" on the same line overrides it,
        // and an "&" just before a break points past the line's end, which draw_line does not
        // underline.
        cur.underline = static_cast<int>(cur.text.size());
      }
      continue;
    }
    cur.text += c;
  }
  // The last line is always kept, so empty text is one empty line, one line high.
  lines.push_back(cur);
  // Unwrapped lines are returned when wrapping is off or the width is not positive.
  if (!(flags & kWrap) || width <= 0) return lines;
  std::vector<Line> wrapped;
  for (const Line& l : lines) {
    std::size_t start = 0;
    const std::string& s = l.text;
    // An empty hard line stays as a blank line; the loop below would add nothing for it.
    if (s.empty()) wrapped.push_back(l);
    while (start < s.size()) {
      std::size_t end = s.size();
      if (width_of(dc, s.substr(start)) > width) {
        // The longest run of whole words that fits; a word longer than the
        // width is cut where it stops fitting.
        std::size_t best = std::string::npos;
        // Candidate ends are the spaces and the end of the text. Since widths only grow, the first
        // one that does not fit ends the search. For example, when "ab cd" is too wide but "ab"
        // fits, the end is 2.
        for (std::size_t k = start + 1; k <= s.size(); ++k) {
          if (k < s.size() && s[k] != ' ') continue;
          if (width_of(dc, s.substr(start, k - start)) > width) break;
          best = k;
        }
        if (best == std::string::npos) {
          // Takes at least one character, so start always advances even when a single character is
          // wider than the area.
          best = start + 1;
          while (best < s.size() && width_of(dc, s.substr(start, best + 1 - start)) <= width) ++best;
        }
        end = best;
      }
      Line piece;
      piece.text = s.substr(start, end - start);
      // An underline on a space dropped at a break is lost.
      if (l.underline >= static_cast<int>(start) && l.underline < static_cast<int>(end))
        piece.underline = l.underline - static_cast<int>(start);
      wrapped.push_back(piece);
      // The blanks at the break are dropped, so the next piece starts with a word.
      start = end;
      while (start < s.size() && s[start] == ' ') ++start;
    }
  }
  return wrapped;
}

void draw_line(HDC dc, int x, int y, const Line& l, int lh, COLORREF colour) {
  SetTextColor(dc, colour);
  TextOutA(dc, x, y, l.text.data(), static_cast<int>(l.text.size()));
  if (l.underline >= 0 && l.underline < static_cast<int>(l.text.size())) {
    int ux = x + width_of(dc, l.text.substr(0, static_cast<std::size_t>(l.underline)));
    int uw = width_of(dc, l.text.substr(static_cast<std::size_t>(l.underline), 1));
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    // Drawn one pixel below the baseline, but no lower than the last row of the line's height.
    int uy = y + std::min(static_cast<int>(tm.tmAscent) + 1, lh - 1);
    hline(dc, ux, ux + uw, uy, colour);
  }
}

}  // namespace

SIZE draw_text(HDC dc, const RECT& r, const std::string& text, unsigned flags) {
  int lh = line_height(dc);
  // The rectangle's width is used for wrapping even when only measuring.
  std::vector<Line> lines = layout(dc, text, flags, r.right - r.left);
  int total_h = lh * static_cast<int>(lines.size());
  int max_w = 0;
  for (const Line& l : lines) max_w = std::max(max_w, width_of(dc, l.text));
  SIZE size{max_w, total_h};
  // Measuring returns before any colour or mode of the context is touched.
  if (flags & kMeasure) return size;
  int y = r.top;
  // Text taller than the rectangle starts above r.top.
  if (flags & kVCenter) y = r.top + ((r.bottom - r.top) - total_h) / 2;
  COLORREF colour = GetTextColor(dc);
  int old_mode = SetBkMode(dc, TRANSPARENT);
  for (const Line& l : lines) {
    int w = width_of(dc, l.text);
    int x = r.left;
    // The low two bits pick the alignment; the value 3 matches neither test and stays on the left.
    if ((flags & 3) == kCenter) x = r.left + ((r.right - r.left) - w) / 2;
    if ((flags & 3) == kRight) x = r.right - w;
    // A highlight copy is drawn one pixel down and right first, then the shadow copy on top, which
    // gives the embossed look.
    if (flags & kDisabled) {
      draw_line(dc, x + 1, y + 1, l, lh, sys_colour(COLOR_BTNHIGHLIGHT));
      draw_line(dc, x, y, l, lh, sys_colour(COLOR_BTNSHADOW));
    } else {
      draw_line(dc, x, y, l, lh, colour);
    }
    y += lh;
  }
  // draw_line changed the text colour; it and the background mode go back to what the caller had.
  SetTextColor(dc, colour);
  SetBkMode(dc, old_mode);
  return size;
}

PaintScope::PaintScope(HWND hwnd, HFONT font) : hwnd_(hwnd) {
  BeginPaint(hwnd, &ps_);
  // client_ is the whole client area, not just the part that needs painting.
  GetClientRect(hwnd, &client_);
  // A font is selected only when BeginPaint gave a context, and its predecessor is kept for the
  // destructor.
  if (ps_.hdc) old_font_ = SelectObject(ps_.hdc, font_or_default(font));
}

PaintScope::~PaintScope() {
  // The old font goes back before EndPaint releases the context.
  if (ps_.hdc && old_font_) SelectObject(ps_.hdc, old_font_);
  EndPaint(hwnd_, &ps_);
}

}  // namespace plat::ctl
