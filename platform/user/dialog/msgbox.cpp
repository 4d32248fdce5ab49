// MessageBoxA: a modal dialog built at run time, with the text, the icon
// and the button set of the type; the log says what it showed and what was
// pressed. The text is wrapped at blanks within a bounded width (a word
// longer than a line, a path, is broken), the box grows in height and stays
// inside the screen; a text too long for the screen loses the start of its
// longest word, so that a path keeps its end, the file name, in view.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/user/dialog/dialog_private.h"
#include "text/cp1250.h"

namespace plat {
namespace {

// Layout sizes in dialog client pixels: the margin around and between the text, the icon and the
// button row, the square icon, each push button and the gap between buttons.
inline constexpr int kMargin = 12;
inline constexpr int kIcon = 32;
inline constexpr int kButtonW = 75;
inline constexpr int kButtonH = 23;
inline constexpr int kButtonGap = 6;
// The control id the static text gets; it is not among the button ids, so a WM_COMMAND carrying it
// is left unhandled by box_proc.
inline constexpr int kTextId = 0xFFFF;
inline constexpr int kTextWidth = 400;  // the widest a line of text grows
inline constexpr int kMinClientWidth = 120;
// Taken off each side, across and down, when box_proc works out how much room the screen leaves
// for the text.
inline constexpr int kScreenMargin = 40;  // kept free around the largest box, for a desktop's panels
inline constexpr const char* kElided = "...";

struct BoxButton {
  int id;
  std::string text;
};

// MessageBoxA hands this to box_proc through lParam, and box_proc keeps it in DWLP_USER; it lives
// on MessageBoxA's stack for the whole modal call. MessageBoxA keeps default_index below the
// number of buttons.
struct Box {
  std::string text;
  UINT type = 0;
  std::vector<BoxButton> buttons;
  int default_index = 0;
};

// Button ids in left-to-right order for the MB_TYPEMASK bits; MB_OK and any value not listed get a
// lone OK.
std::vector<int> button_ids_of(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

std::vector<BoxButton> buttons_of(UINT type) {
  std::vector<BoxButton> v;
  for (int id : button_ids_of(type)) v.push_back(BoxButton{.id = id, .text = system_button_text(id)});
  return v;
}

// The name the log uses for the MB_ICONMASK bits; null means no icon is drawn, no room is kept for
// one and the log names none.
const char* icon_name(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "stop";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "exclamation";
    case MB_ICONASTERISK: return "information";
    default: return nullptr;
  }
}

bool has_button(const Box* b, int id) {
  for (const BoxButton& x : b->buttons)
    if (x.id == id) return true;
  return false;
}

// Draws the first character of ch centred in the kIcon square at (x, y), in a 26-pixel bold font
// made for this call; the old font is selected back before the new one is deleted.
void draw_symbol(HDC dc, int x, int y, const char* ch, COLORREF colour) {
  HFONT f = CreateFontA(-26, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
  HGDIOBJ old = SelectObject(dc, f);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  SIZE sz;
  GetTextExtentPoint32A(dc, ch, 1, &sz);
  TextOutA(dc, x + (kIcon - sz.cx) / 2, y + (kIcon - sz.cy) / 2, ch, 1);
  SelectObject(dc, old);
  DeleteObject(f);
}

// Paints the icon with GDI shapes: a yellow triangle with "!" for exclamation, a red disc with a
// white cross for hand, and a white disc with a blue "?" or "i" for the rest. Each pen and brush
// made here is selected out before it is deleted.
void draw_icon(HDC dc, int x, int y, UINT type) {
  UINT icon = type & MB_ICONMASK;
  HPEN outline = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old_pen = SelectObject(dc, outline);
  if (icon == MB_ICONEXCLAMATION) {
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    HGDIOBJ ob = SelectObject(dc, yellow);
    POINT tri[3] = {{x + kIcon / 2, y + 1}, {x + kIcon - 1, y + kIcon - 2}, {x, y + kIcon - 2}};
    Polygon(dc, tri, 3);
    SelectObject(dc, ob);
    DeleteObject(yellow);
    // Three pixels lower, so the mark sits in the wider lower part of the triangle.
    draw_symbol(dc, x, y + 3, "!", RGB(0, 0, 0));
  } else {
    COLORREF fillc = icon == MB_ICONHAND ? RGB(255, 0, 0) : RGB(255, 255, 255);
    HBRUSH b = CreateSolidBrush(fillc);
    HGDIOBJ ob = SelectObject(dc, b);
    Ellipse(dc, x, y, x + kIcon, y + kIcon);
    SelectObject(dc, ob);
    DeleteObject(b);
    if (icon == MB_ICONHAND) {
      // A white cross, three pixels thick.
      HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
      SelectObject(dc, white);
      for (int d = -1; d <= 1; ++d) {
        MoveToEx(dc, x + 9 + d, y + 9, nullptr);
        LineTo(dc, x + 23 + d, y + 23);
        MoveToEx(dc, x + 22 + d, y + 9, nullptr);
        LineTo(dc, x + 8 + d, y + 23);
      }
      // The outline pen goes back in so the white pen is no longer selected when it is deleted.
      SelectObject(dc, outline);
      DeleteObject(white);
    } else {
      draw_symbol(dc, x, y, icon == MB_ICONQUESTION ? "?" : "i", RGB(0, 0, 255));
    }
  }
  SelectObject(dc, old_pen);
  DeleteObject(outline);
}

// Lines the text takes wrapped within `width`.
int wrapped_lines(HDC dc, const std::string& text, int width) {
  // Measured height divided by line height, with max guarding against a zero line height; e.g. 52
  // pixels at 13 per line gives 4.
  const SIZE size = ctl::draw_text(dc, RECT{0, 0, width, 0x7fff}, text, ctl::kWrap | ctl::kMeasure);
  return static_cast<int>(size.cy) / std::max(1, ctl::line_height(dc));
}

// A word in msgbox_text ends at a blank or a line end; a tab counts as part of a word.
bool is_break(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The least n in [lo, hi] for which fits(n) holds, fits growing with n; hi
// when none does.
template <typename Fits>
std::size_t least(std::size_t lo, std::size_t hi, Fits fits) {
  // Binary search; fits must turn from false to true as n grows. E.g. lo 1, hi 8, fits true from
  // 5: mid 4 fails (lo 5), mid 6 fits (hi 6), mid 5 fits (hi 5), and 5 is returned.
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// Line breaks become blanks so the log gets the text on one line; a CR LF pair becomes two blanks.
std::string one_line(const std::string& s) {
  std::string out;
  for (char c : s) out += (c == '\r' || c == '\n') ? ' ' : c;
  return out;
}

INT_PTR box_proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  Box* box = reinterpret_cast<Box*>(GetWindowLongPtrA(dlg, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      // The Box arrives in lParam only with this message; storing it in DWLP_USER lets later
      // messages read it at the top of this function.
      box = reinterpret_cast<Box*>(lp);
      SetWindowLongPtrA(dlg, DWLP_USER, lp);
      HFONT font = default_dialog_font();
      bool icon = icon_name(box->type) != nullptr;
      // The text starts after the icon and a margin when there is an icon: at 12 without one, at
      // 12 + 32 + 12 = 56 with one.
      int text_x = kMargin + (icon ? kIcon + kMargin : 0);
      int nb = static_cast<int>(box->buttons.size());
      // Width of the button row; e.g. three buttons take 3 * 75 + 2 * 6 = 237.
      int buttons_w = nb * kButtonW + (nb - 1) * kButtonGap;
      // The room the screen leaves for the text, inside the frame and the
      // margins, the buttons below it.
      RECT frame{0, 0, 0, 0};
      AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(dlg, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrA(dlg, GWL_EXSTYLE)));
      const int screen_w = GetSystemMetrics(SM_CXSCREEN), screen_h = GetSystemMetrics(SM_CYSCREEN);
      const int frame_w = frame.right - frame.left, frame_h = frame.bottom - frame.top;
      // The text width is at most kTextWidth and at least 1. E.g. a 1024-pixel screen, a 6-pixel
      // frame and an icon leave 1024 - 80 - 6 - 56 - 12 = 870, so 400 is used.
      const int text_room =
          std::max(1, std::min(kTextWidth, screen_w - 2 * kScreenMargin - frame_w - text_x - kMargin));
      // The height left after the frame, the screen margins and the button row with its three
      // margins; divided by the line height, it sets how many lines msgbox_text may use, at least
      // one.
      const int height_room = screen_h - 2 * kScreenMargin - frame_h - (3 * kMargin + kButtonH);
      // A memory DC with the dialog font selected measures the text as the static control will
      // draw it.
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ old = SelectObject(dc, font);
      int lh = ctl::line_height(dc);
      const std::string shown = dlg::msgbox_text(dc, box->text, text_room, std::max(1, height_room / lh));
      SIZE ts = ctl::draw_text(dc, RECT{0, 0, text_room, 0x7fff}, shown, ctl::kWrap | ctl::kMeasure);
      SelectObject(dc, old);
      DeleteDC(dc);
      // The body is the taller of the text and the icon; a short text is centred vertically beside
      // the icon.
      int body_h = std::max<int>(ts.cy, icon ? kIcon : 0);
      int text_y = kMargin + (body_h - ts.cy) / 2;
      // The client fits the text row or the button row, whichever is wider, and is never narrower
      // than kMinClientWidth.
      int client_w = std::max<int>(text_x + ts.cx + kMargin, buttons_w + 2 * kMargin);
      client_w = std::max(client_w, kMinClientWidth);
      int client_h = kMargin + body_h + kMargin + kButtonH + kMargin;
      // The static is 2 pixels wider than the measured text and at least one line high, so an
      // empty text still gets a one-line control.
      HWND text = CreateWindowExA(0, "STATIC", shown.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                  text_x, text_y, ts.cx + 2, std::max<int>(ts.cy, lh), dlg,
                                  reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kTextId)), nullptr, nullptr);
      SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
      // The button row is centred across the client, with its top kMargin plus a button height
      // above the client bottom.
      int bx = (client_w - buttons_w) / 2, by = client_h - kMargin - kButtonH;
      HWND def = nullptr;
      for (int i = 0; i < nb; ++i) {
        const BoxButton& b = box->buttons[static_cast<std::size_t>(i)];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == box->default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (i == 0) style |= WS_GROUP;
        HWND h = CreateWindowExA(0, "BUTTON", b.text.c_str(), style, bx + i * (kButtonW + kButtonGap), by, kButtonW, kButtonH, dlg,
                                 reinterpret_cast<HMENU>(static_cast<std::intptr_t>(b.id)), nullptr, nullptr);
        // Each new button is moved to the end of the dialog's child list, so the buttons follow
        // one another there in the order they are made.
        SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        if (i == box->default_index) def = h;
      }
      // default_index is always within buttons, so the loop has set def by this point.
      SendMessageA(dlg, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(def)), 0);
      RECT r{0, 0, client_w, client_h};
      AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(dlg, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrA(dlg, GWL_EXSTYLE)));
      int w = r.right - r.left, h = r.bottom - r.top;
      // The box is centred on the screen and clamped at 0, so a box larger than the screen keeps
      // its top-left corner on it.
      SetWindowPos(dlg, nullptr, std::max(0, (screen_w - w) / 2), std::max(0, (screen_h - h) / 2), w, h,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      // The log line names the caption, the text on one line, the icon, the buttons and the
      // default, with button captions as ctl::strip_prefix gives them.
      std::string line = "message box shown: \"" + ctl::window_text(dlg) + "\" text \"" + one_line(box->text) + "\"";
      if (icon) line += std::string(" icon ") + icon_name(box->type);
      line += " buttons";
      for (int i = 0; i < nb; ++i) line += std::string(i ? ", " : " ") + ctl::strip_prefix(box->buttons[static_cast<std::size_t>(i)].text);
      line += " default " + ctl::strip_prefix(box->buttons[static_cast<std::size_t>(box->default_index)].text);
      script_log(line);
      // logged records that the shown line was written here; saved_focus makes the default button
      // the control focused when the dialog is activated, and FALSE is returned so focus is not
      // set here.
      dlg::state_of(dlg)->logged = true;
      dlg::state_of(dlg)->saved_focus = def;
      return FALSE;
    }
    case WM_PAINT: {
      // Only a box with an icon paints here; for the rest FALSE leaves painting to the default
      // handling.
      if (!box || !icon_name(box->type)) return FALSE;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(dlg, &ps);
      RECT c;
      GetClientRect(dlg, &c);
      int body_h = std::max<int>(kIcon, 0);
      (void)body_h;
      draw_icon(dc, kMargin, kMargin, box->type);
      EndPaint(dlg, &ps);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wp);
      if (!box) return FALSE;
      // For a box without Cancel, such as MB_YESNO or MB_ABORTRETRYIGNORE, Escape or the close box
      // is consumed (TRUE) and the box stays open.
      if (id == IDCANCEL && !has_button(box, IDCANCEL)) {
        // Escape or the close box: only a box with just OK takes it, as OK.
        if (box->buttons.size() == 1) id = IDOK;
        else return TRUE;
      }
      // Ids that match no button, such as the text control's, are not handled.
      if (!has_button(box, id)) return FALSE;
      for (const BoxButton& b : box->buttons)
        if (b.id == id) script_log("message box answered: " + ctl::strip_prefix(b.text));
      // The pressed id becomes DialogBoxIndirectParamA's result and so MessageBoxA's return value.
      EndDialog(dlg, id);
      return TRUE;
    }
    default: return FALSE;
  }
  (void)lp;
}

}  // namespace

std::string system_button_text(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return tsd::cp("Anuluj");
    case IDABORT: return tsd::cp("&Przerwij");
    case IDRETRY: return tsd::cp("&Ponów próbę");
    case IDIGNORE: return tsd::cp("&Ignoruj");
    case IDYES: return tsd::cp("&Tak");
    case IDNO: return tsd::cp("&Nie");
    default: return "";
  }
}

namespace dlg {

// Each fits call wraps and measures a whole candidate text, so every step of the binary searches
// below costs one measurement.
std::string msgbox_text(HDC dc, const std::string& text, int width, int lines) {
  auto fits = [&](const std::string& t) { return wrapped_lines(dc, t, width) <= lines; };
  if (fits(text)) return text;
  std::size_t word = 0, word_len = 0;
  // Finds the first longest run between breaks; i jumps past the break that ended each run. E.g.
  // "open /a/bc.txt now" gives word 5 and word_len 9.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && !is_break(text[end])) ++end;
    if (end - i > word_len) {
      word = i;
      word_len = end - i;
    }
    i = end + 1;
  }
  // without(n) puts "..." in place of the word's first n characters; in the example, n 3 gives
  // "open ...bc.txt now".
  auto without = [&](std::size_t n) { return text.substr(0, word) + kElided + text.substr(word + n); };
  // If dropping the whole word does not fit, no cut inside it can; a one-character word is never
  // cut.
  if (word_len > 1 && fits(without(word_len))) {
    // The fewest characters to drop, between 1 and word_len.
    std::size_t n = least(1, word_len, [&](std::size_t k) { return fits(without(k)); });
    // A path shown from one of its separators on.
    const std::size_t slash = text.find('/', word + n);
    // Cutting on to the next '/' inside the word is taken when it still fits: in the example, n 1
    // moves to the '/' at offset 2, giving "open .../bc.txt now".
    if (slash < word + word_len && fits(without(slash - word))) n = slash - word;
    return without(n);
  }
  // Last resort: "..." followed by the text's tail, cut at the fewest leading characters that fit;
  // when none fits, least returns text.size() and only "..." remains.
  auto end_of = [&](std::size_t from) { return kElided + text.substr(from); };
  return end_of(least(1, text.size(), [&](std::size_t from) { return fits(end_of(from)); }));
}

}  // namespace dlg

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR title, UINT type) {
  Box box;
  box.text = text ? text : "";
  box.type = type;
  box.buttons = buttons_of(type);
  int n = static_cast<int>(box.buttons.size());
  // The MB_DEFMASK bits count buttons from 0; a default past the last button, such as the third of
  // MB_OKCANCEL, falls back to the first.
  int def = static_cast<int>((type & MB_DEFMASK) >> 8);
  box.default_index = def < n ? def : 0;
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  // A null text gives an empty message and a null title gives "Error".
  t.caption = title ? title : "Error";
  if (type & MB_ICONMASK) MessageBeep(type & MB_ICONMASK);
  INT_PTR r = DialogBoxIndirectParamA(nullptr, &t, owner, box_proc, reinterpret_cast<LPARAM>(&box));
  // A negative result from DialogBoxIndirectParamA becomes 0.
  return r < 0 ? 0 : static_cast<int>(r);
}

}  // namespace plat
