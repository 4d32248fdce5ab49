// Making dialogs from templates: the dialog class, fonts and dialog units,
// the controls in template order, WM_INITDIALOG; the default dialog
// procedure; the modal loop and EndDialog.
#include <strings.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog/dialog_private.h"

namespace plat {
namespace dlg {

inline constexpr char kDialogClass[] = "#32770";

// Reads the DialogState pointer kept in the window's extra bytes at kStateOffset; it is null for
// any window not of the dialog class, and after WM_NCDESTROY has zeroed the slot.
DialogState* state_of(HWND dlg) {
  if (!IsWindow(dlg) || !is_dialog(dlg)) return nullptr;
  return reinterpret_cast<DialogState*>(GetWindowLongPtrA(dlg, kStateOffset));
}

// The buffer holds at most 63 characters and the terminator, so a longer class name comes back cut
// short.
std::string class_of(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

bool is_dialog(HWND hwnd) { return IsWindow(hwnd) && class_of(hwnd) == kDialogClass; }

// Climbs the parent chain and returns the dialog's direct child that contains hwnd. For example, a
// field inside a combo box inside the dialog yields the combo box. It returns null as soon as the
// chain reaches a window without WS_CHILD before reaching dlg.
HWND dialog_child_of(HWND dlg, HWND hwnd) {
  while (hwnd && IsWindow(hwnd)) {
    HWND p = GetParent(hwnd);
    if (p == dlg && (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD)) return hwnd;
    if (!(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    hwnd = p;
  }
  return nullptr;
}

namespace {

// Handed to CreateWindowExA as lpCreateParams so that WM_NCCREATE can store the state and
// procedure. It lives on the creator's stack, so it is valid only during that call.
struct CreateRecord {
  DLGPROC proc;
  DialogState* state;
};

// A dialog with no procedure answers 0, which dialog_window_proc takes as "not handled".
INT_PTR call_proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dlg, DWLP_DLGPROC));
  return proc ? proc(dlg, msg, wp, lp) : 0;
}

// Messages whose answer is the dialog procedure's own return value, not
// DWLP_MSGRESULT.
bool returns_directly(UINT msg) {
  // The control-colour range returns a brush, and WM_INITDIALOG returns its focus choice directly.
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_INITDIALOG;
}

LRESULT dialog_window_proc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
    const auto* rec = static_cast<const CreateRecord*>(cs->lpCreateParams);
    SetWindowLongPtrA(dlg, kStateOffset, reinterpret_cast<LONG_PTR>(rec->state));
    SetWindowLongPtrA(dlg, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(rec->proc));
  }
  DialogState* s = state_of(dlg);
  // The dialog procedure sees WM_NCDESTROY while its state still exists. Then the template font is
  // deleted, but only if this code made it. The slot is zeroed so that later state_of calls give
  // null.
  if (msg == WM_NCDESTROY) {
    call_proc(dlg, msg, wp, lp);
    if (s) {
      if (s->own_font) DeleteObject(s->font);
      delete s;
      SetWindowLongPtrA(dlg, kStateOffset, 0);
    }
    return DefWindowProcA(dlg, msg, wp, lp);
  }
  // Cleared before every call, so a value left by an earlier message is never returned as this
  // one's answer.
  SetWindowLongPtrA(dlg, DWLP_MSGRESULT, 0);
  // WM_NCCREATE skips the dialog procedure and falls through to DefDlgProcA, and so to
  // DefWindowProcA, which takes the title.
  INT_PTR r = msg == WM_NCCREATE ? 0 : call_proc(dlg, msg, wp, lp);
  // The procedure may have destroyed the dialog. Its state is then gone, so its own value is
  // returned without touching the window.
  if (!IsWindow(dlg)) return r;
  if (r) return returns_directly(msg) ? r : GetWindowLongPtrA(dlg, DWLP_MSGRESULT);
  return DefDlgProcA(dlg, msg, wp, lp);
}

// Registers the class once per process; a class already known under the name is left as it is.
void ensure_dialog_class() {
  WNDCLASSA probe;
  if (GetClassInfoA(nullptr, kDialogClass, &probe)) return;
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
  wc.lpfnWndProc = dialog_window_proc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = SysColorAsBrush(COLOR_BTNFACE);
  wc.lpszClassName = kDialogClass;
  RegisterClassA(&wc);
}

// Base units of a font: the average width of the letters, rounded as
// usual, and the character height.
void base_units(HFONT font, int* bx, int* by) {
  // Example: if the 52 letters measure 364 pixels, 364/26 is 14 (twice the average) and (14+1)/2
  // gives 7. The average is thus rounded half up. Both units are kept at least 1.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE sz;
  GetTextExtentPoint32A(dc, letters, 52, &sz);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  *bx = std::max(1, static_cast<int>((sz.cx / 26 + 1) / 2));
  *by = std::max(1, static_cast<int>(tm.tmHeight));
  SelectObject(dc, old);
  DeleteDC(dc);
}

// A horizontal dialog unit is a quarter of base_x and a vertical one an eighth of base_y,
// truncated. With base_x 7, 100 units give 700/4 = 175 pixels; with base_y 16, 50 units give 100.
int dlu_x(const DialogState* s, int v) { return v * s->base_x / 4; }
int dlu_y(const DialogState* s, int v) { return v * s->base_y / 8; }

bool is_class(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Walks the children in template order and takes the first with WS_TABSTOP and WS_VISIBLE set and
// WS_DISABLED clear. It reads only the style bits.
HWND first_tab_stop(HWND dlg) {
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    LONG_PTR st = GetWindowLongPtrA(c, GWL_STYLE);
    if ((st & WS_TABSTOP) && (st & WS_VISIBLE) && !(st & WS_DISABLED)) return c;
  }
  return nullptr;
}

}  // namespace

// Sets `logged` so that WM_SHOWWINDOW writes the line only once. The line holds the title, then
// each control's class, id and any text.
void log_dialog(HWND dlg) {
  DialogState* s = state_of(dlg);
  if (s) s->logged = true;
  std::string line = "dialog shown: \"" + ctl::window_text(dlg) + "\"";
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    std::string t = ctl::window_text(c);
    line += " | " + class_of(c) + " " + std::to_string(GetDlgCtrlID(c));
    if (!t.empty()) line += " \"" + t + "\"";
  }
  script_log(line);
}

}  // namespace dlg

using namespace dlg;

namespace {
// A template of the module's resources, decoded; nothing when it is missing or damaged.
std::optional<DialogTemplate> load_template(HINSTANCE instance, LPCSTR name) {
  // A missing resource, or one that cannot be locked, gives nothing before decoding is tried.
  HRSRC r = FindResourceA(reinterpret_cast<HMODULE>(instance), name, RT_DIALOG);
  if (!r) return std::nullopt;
  const void* data = LockResource(LoadResource(reinterpret_cast<HMODULE>(instance), r));
  DWORD size = SizeofResource(reinterpret_cast<HMODULE>(instance), r);
  if (!data) return std::nullopt;
  return decode_dialog(std::span<const BYTE>(static_cast<const BYTE*>(data), size));
}
}  // namespace

HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc,
                                LPARAM param) {
  if (!t) return nullptr;
  ensure_standard_controls();
  ensure_dialog_class();
  auto* s = new DialogState();
  s->proc = proc;
  if (t->font_size && !t->font_face.empty()) {
    // Points become pixels at 96 per inch, rounded to nearest: 8 points give (768+36)/72 = 11, so
    // a height of -11. The negative height asks GDI for that character height.
    int px = -(t->font_size * 96 + 36) / 72;
    s->font = CreateFontA(px, 0, 0, 0, t->font_weight ? t->font_weight : FW_NORMAL, t->font_italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS,
                          t->font_face.c_str());
    // Only a font made here is owned; the default dialog font is never deleted.
    s->own_font = s->font != nullptr;
  }
  if (!s->font) s->font = default_dialog_font();
  base_units(s->font, &s->base_x, &s->base_y);

  // The dialog stays hidden while controls are made and WM_INITDIALOG runs; it is shown at the end
  // only if the template asked.
  DWORD style = t->style & ~WS_VISIBLE;
  DWORD exstyle = t->exstyle | WS_EX_CONTROLPARENT;
  if (t->style & DS_MODALFRAME) exstyle |= WS_EX_DLGMODALFRAME;
  if (style & WS_CHILD) exstyle &= ~WS_EX_DLGMODALFRAME;
  // The template size is the client area; AdjustWindowRectEx grows it to the outer size the frame
  // needs.
  RECT r{0, 0, dlu_x(s, t->cx), dlu_y(s, t->cy)};
  AdjustWindowRectEx(&r, style, FALSE, exstyle);
  int w = r.right - r.left, h = r.bottom - r.top;
  int x = dlu_x(s, t->x), y = dlu_y(s, t->y);
  // DS_CENTER ignores the template's x and y. For example, a 300-pixel-wide dialog on a 1024-pixel
  // screen gets x = 362.
  if (t->style & DS_CENTER) {
    x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  } else if (owner && !(style & WS_CHILD)) {
    POINT o{0, 0};
    ClientToScreen(owner, &o);
    x += o.x;
    y += o.y;
  }
  HWND parent = owner;
  // A top-level dialog is parented to the owner's root window, so its owner is never a child
  // control.
  if (!(style & WS_CHILD) && owner) parent = GetAncestor(owner, GA_ROOT) ? GetAncestor(owner, GA_ROOT) : owner;
  CreateRecord rec{proc, s};
  HWND dlg = CreateWindowExA(exstyle, kDialogClass, t->caption.c_str(), style, x, y, w, h, parent, nullptr, instance, &rec);
  if (!dlg) {
    if (s->own_font) DeleteObject(s->font);
    delete s;
    return nullptr;
  }
  SendMessageA(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(s->font), 0);
  for (const DialogControlTemplate& it : t->controls) {
    // Every item is forced to be a child of the dialog, whatever its template style says.
    DWORD cs = (it.style | WS_CHILD) & ~WS_POPUP;
    DWORD cex = it.exstyle;
    // Bordered fields get the sunken 3-D edge of a dialog.
    if (is_class(it.window_class, "EDIT") || is_class(it.window_class, "LISTBOX")) {
      if (cs & WS_BORDER) {
        cs &= ~WS_BORDER;
        cex |= WS_EX_CLIENTEDGE;
      }
    }
    // A combo box draws no window border of its own in a dialog.
    if (is_class(it.window_class, "COMBOBOX")) cs &= ~WS_BORDER;
    HWND c = CreateWindowExA(cex, it.window_class.c_str(), it.text.c_str(), cs, dlu_x(s, it.x), dlu_y(s, it.y),
                             dlu_x(s, it.cx), dlu_y(s, it.cy), dlg,
                             reinterpret_cast<HMENU>(static_cast<std::intptr_t>(it.id)), instance, nullptr);
    // One failed control fails the whole dialog; its WM_NCDESTROY frees the state and font.
    if (!c) {
      DestroyWindow(dlg);
      return nullptr;
    }
    // New children go in front; template order is kept by sending each to the back.
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s->font), 0);
  }
  HWND first = first_tab_stop(dlg);
  s->saved_focus = first;
  // The first tab stop goes to the procedure as wParam. A nonzero answer leaves it as the control
  // WM_ACTIVATE will focus.
  LRESULT want_focus = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  // The procedure may destroy the dialog during WM_INITDIALOG.
  if (!IsWindow(dlg)) return nullptr;
  if (!want_focus) s->saved_focus = nullptr;  // the procedure set the focus itself
  if (t->style & WS_VISIBLE) {
    ShowWindow(dlg, SW_SHOW);
    UpdateWindow(dlg);
  }
  return dlg;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
  std::optional<DialogTemplate> t = load_template(instance, name);
  return t ? CreateDialogIndirectParamA(instance, &*t, owner, proc, param) : nullptr;
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc,
                                LPARAM param) {
  if (!t) return -1;
  // A copy is forced to a hidden popup, so the box is shown only after its owner is disabled.
  DialogTemplate modal = *t;
  modal.style &= ~WS_VISIBLE;
  modal.style &= ~WS_CHILD;
  modal.style |= WS_POPUP;
  HWND dlg = CreateDialogIndirectParamA(instance, &modal, owner, proc, param);
  if (!dlg) return -1;
  DialogState* s = state_of(dlg);
  s->modal = true;
  // The owner's root is disabled, and it is enabled again afterwards only if it was enabled
  // before.
  HWND top_owner = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  if (!top_owner) top_owner = owner;
  bool owner_was_enabled = top_owner && IsWindowEnabled(top_owner);
  // If EndDialog already ran inside WM_INITDIALOG, the box is never shown and the owner is never
  // disabled.
  if (!s->ended) {
    if (owner_was_enabled) EnableWindow(top_owner, FALSE);
    ShowWindow(dlg, SW_SHOW);
    SetActiveWindow(dlg);
    UpdateWindow(dlg);
  }
  bool quit = false;
  int quit_code = 0;
  MSG m;
  while (IsWindow(dlg) && !state_of(dlg)->ended) {
    // GetMessageA returns 0 for WM_QUIT. Its exit code is kept and the quit is posted again after
    // the box is gone, so the outer loop ends too.
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      quit = true;
      quit_code = static_cast<int>(m.wParam);
      break;
    }
    if (!IsDialogMessageA(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  // EndDialog's value is used while the window lives. A quit gives 0, and a dialog destroyed some
  // other way gives -1.
  INT_PTR result = IsWindow(dlg) ? state_of(dlg)->result : (quit ? 0 : -1);
  // The owner is enabled before the dialog is destroyed, so activation can move to it.
  if (owner_was_enabled && IsWindow(top_owner)) EnableWindow(top_owner, TRUE);
  if (IsWindow(dlg)) {
    if (top_owner && IsWindow(top_owner) && GetActiveWindow() == dlg) SetActiveWindow(top_owner);
    DestroyWindow(dlg);
  }
  if (quit) PostQuitMessage(quit_code);
  return result;
}

INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param) {
  std::optional<DialogTemplate> t = load_template(instance, name);
  return t ? DialogBoxIndirectParamA(instance, &*t, owner, proc, param) : -1;
}

// Only marks the dialog as ended. The modal loop sees the mark and destroys the box; a modeless
// dialog stays open. Any window not of the dialog class gives FALSE.
BOOL EndDialog(HWND dlg, INT_PTR result) {
  DialogState* s = state_of(dlg);
  if (!s) return FALSE;
  s->ended = true;
  s->result = result;
  if (s->modal) {
    // The owner is enabled again before the dialog disappears, so it can be activated.
    HWND owner = GetWindow(dlg, GW_OWNER);
    if (owner) EnableWindow(owner, TRUE);
    ShowWindow(dlg, SW_HIDE);
  }
  return TRUE;
}

LRESULT DefDlgProcA(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  DialogState* s = state_of(dlg);
  // Windows with no dialog state get plain default handling.
  if (!s) return DefWindowProcA(dlg, msg, wp, lp);
  switch (msg) {
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wp);
      RECT c;
      GetClientRect(dlg, &c);
      // WM_CTLCOLORDLG is asked of the dialog procedure alone. A nonzero brush paints the client,
      // and otherwise the button-face colour does.
      INT_PTR b = call_proc(dlg, WM_CTLCOLORDLG, wp, reinterpret_cast<LPARAM>(dlg));
      FillRect(dc, &c, b ? reinterpret_cast<HBRUSH>(b) : GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    // Only the handle is stored; nothing is redrawn here.
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wp); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_CLOSE: {
      // The close box is Cancel, whether or not a Cancel button exists.
      HWND cancel = GetDlgItem(dlg, IDCANCEL);
      // A disabled Cancel button blocks closing with a beep. Otherwise IDCANCEL is posted, with a
      // null lParam when no such button exists.
      if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
      }
      PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_ACTIVATE:
      // Deactivation remembers the focused window if it lies inside the dialog. Activation focuses
      // it again, or else the first tab item, or else the dialog itself.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = GetFocus();
        if (f && dialog_child_of(dlg, f)) s->saved_focus = f;
      } else {
        HWND f = s->saved_focus;
        if (!f || !IsWindow(f) || !IsChild(dlg, f)) f = GetNextDlgTabItem(dlg, nullptr, FALSE);
        if (f) focus_control(dlg, f);
        else SetFocus(dlg);
      }
      return 0;
    case WM_SETFOCUS: {
      HWND f = s->saved_focus;
      // Unlike activation, no control found leaves the focus where it is.
      if (!f || !IsWindow(f) || !IsChild(dlg, f)) f = GetNextDlgTabItem(dlg, nullptr, FALSE);
      if (f) focus_control(dlg, f);
      return 0;
    }
    case WM_SHOWWINDOW:
      if (wp && !s->logged) log_dialog(dlg);
      return DefWindowProcA(dlg, msg, wp, lp);
    case WM_NEXTDLGCTL: {
      // A nonzero lParam makes wParam the control to focus. Otherwise a nonzero wParam steps back
      // from the focus and zero steps forward.
      HWND target = lp ? reinterpret_cast<HWND>(wp) : GetNextDlgTabItem(dlg, GetFocus(), wp != 0);
      if (target) focus_control(dlg, target);
      return 0;
    }
    case DM_GETDEFID: {
      // An id set with DM_SETDEFID wins. Otherwise the first child in template order that calls
      // itself a default push button is used, and 0 means none.
      if (s->def_id) return MAKELPARAM(s->def_id, DC_HASDEFID);
      for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) return MAKELPARAM(GetDlgCtrlID(c), DC_HASDEFID);
      return 0;
    }
    // Only the id is stored; no button's look changes here.
    case DM_SETDEFID: s->def_id = static_cast<int>(wp); return TRUE;
    // Reached when the procedure returned 0, and it keeps the first tab stop as the focus.
    case WM_INITDIALOG: return TRUE;
    default: break;
  }
  // Unanswered control-colour messages return no brush rather than going to DefWindowProcA.
  if (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) return 0;
  return DefWindowProcA(dlg, msg, wp, lp);
}

}  // namespace plat
