// The standard controls: BUTTON, STATIC, EDIT, LISTBOX and COMBOBOX, drawn
// by us. Their class names, styles, messages and notifications follow the
// Windows interface; the classes exist from the first window lookup on.
#pragma once

#include <string>

#include "platform/user/user.h"

namespace plat {

// ---- Messages shared by controls and dialogs ----------------------------
inline constexpr UINT WM_SETFONT = 0x0030;
// The counterpart of WM_SETFONT in the Windows interface; a control with no font set draws with
// default_dialog_font, through font_or_default.
inline constexpr UINT WM_GETFONT = 0x0031;
// In the Windows interface, a dialog moves the focus to another control when it gets this message.
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
// A control answers with DLGC_ bits saying which keys and characters it wants from the dialog.
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_HSCROLL = 0x0114;
// One colour request per kind of control, sent to the parent. control_colours gives the edit and
// list-box requests the window colour and every other one the button face.
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
// Clipboard and undo commands; edit fields go through clipboard_set_text and clipboard_text.
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;

// WM_GETDLGCODE answers.
inline constexpr LRESULT DLGC_WANTARROWS = 0x0001;
inline constexpr LRESULT DLGC_WANTTAB = 0x0002;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// Shares bit 0x0004 with DLGC_WANTALLKEYS, so testing either name matches both.
inline constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
inline constexpr LRESULT DLGC_HASSETSEL = 0x0008;
// DLGC_DEFPUSHBUTTON and DLGC_UNDEFPUSHBUTTON tell a dialog whether a push button is currently the
// default.
inline constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
inline constexpr LRESULT DLGC_WANTCHARS = 0x0080;
inline constexpr LRESULT DLGC_STATIC = 0x0100;
// DLGC_BUTTON is a separate bit, so it can be combined with the push-button and radio-button
// answers above.
inline constexpr LRESULT DLGC_BUTTON = 0x2000;

// Scroll codes (WM_VSCROLL, WM_HSCROLL).
inline constexpr int SB_LINEUP = 0;
// Codes come in the low word of wParam; on a horizontal bar the same values mean left and right.
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
// SB_THUMBPOSITION and SB_THUMBTRACK carry the thumb position in the high word of wParam.
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;
// Styles of a scroll-bar control.
inline constexpr DWORD SBS_HORZ = 0x0;
// SBS_HORZ is zero, so a horizontal bar is one without this bit.
inline constexpr DWORD SBS_VERT = 0x1;

// ---- BUTTON ------------------------------------------------------------
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
// Button types are values in the low four bits, not flags: compare (style & BS_TYPEMASK) with
// them.
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
// For example, BS_AUTOCHECKBOX (0x3) contains the bits of BS_DEFPUSHBUTTON (0x1) and BS_CHECKBOX
// (0x2), so a plain bit test would wrongly match both.
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_USERBUTTON = 0x8;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
inline constexpr DWORD BS_TYPEMASK = 0xF;
// Zero: a button shows text when neither BS_ICON nor BS_BITMAP is set.
inline constexpr DWORD BS_TEXT = 0x0;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
// The same bit under a second name; both put the box on the right of the text.
inline constexpr DWORD BS_RIGHTBUTTON = BS_LEFTTEXT;
inline constexpr DWORD BS_ICON = 0x40;
inline constexpr DWORD BS_BITMAP = 0x80;
inline constexpr DWORD BS_LEFT = 0x100;
inline constexpr DWORD BS_RIGHT = 0x200;
// BS_CENTER is BS_LEFT | BS_RIGHT, so horizontal alignment is read as (style & BS_CENTER),
// compared with BS_LEFT, BS_RIGHT or BS_CENTER.
inline constexpr DWORD BS_CENTER = 0x300;
inline constexpr DWORD BS_TOP = 0x400;
inline constexpr DWORD BS_BOTTOM = 0x800;
// BS_VCENTER is BS_TOP | BS_BOTTOM and is read the same way within (style & BS_VCENTER).
inline constexpr DWORD BS_VCENTER = 0xC00;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BM_GETIMAGE = 0x00F6;
inline constexpr UINT BM_SETIMAGE = 0x00F7;
// BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE are check values; BST_PUSHED and BST_FOCUS are
// extra bits that BM_GETSTATE adds to them.
inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;
inline constexpr WPARAM BST_INDETERMINATE = 2;
inline constexpr WPARAM BST_PUSHED = 4;
inline constexpr WPARAM BST_FOCUS = 8;
// Notification codes travel in the high word of WM_COMMAND's wParam, as notify_parent builds it.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_DOUBLECLICKED = 5;
inline constexpr WORD BN_SETFOCUS = 6;
inline constexpr WORD BN_KILLFOCUS = 7;
// The wParam of BM_SETIMAGE and BM_GETIMAGE, and of STM_SETIMAGE and STM_GETIMAGE, naming the kind
// of image handle.
inline constexpr WPARAM IMAGE_BITMAP = 0;
inline constexpr WPARAM IMAGE_ICON = 1;

// ---- STATIC ------------------------------------------------------------
inline constexpr DWORD SS_LEFT = 0x0;
// Static types are values up to SS_TYPEMASK (0x1F), compared by equality. SS_LEFT, SS_CENTER and
// SS_RIGHT are 0, 1 and 2, the same numbers as kLeft, kCenter and kRight of draw_text.
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKRECT = 0x4;
inline constexpr DWORD SS_GRAYRECT = 0x5;
inline constexpr DWORD SS_WHITERECT = 0x6;
inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_GRAYFRAME = 0x8;
inline constexpr DWORD SS_WHITEFRAME = 0x9;
inline constexpr DWORD SS_SIMPLE = 0xB;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
inline constexpr DWORD SS_OWNERDRAW = 0xD;
inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_ETCHEDHORZ = 0x10;
inline constexpr DWORD SS_ETCHEDVERT = 0x11;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12;
// Covers every type up to SS_ETCHEDFRAME (0x12); the flags below lie outside it and combine with
// any type.
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;
inline constexpr DWORD SS_NOTIFY = 0x100;
inline constexpr DWORD SS_CENTERIMAGE = 0x200;
inline constexpr DWORD SS_SUNKEN = 0x1000;
// A path too wide for the control shows its end after "...", from a "/"
// where one fits: the last folders, the one that matters, stay readable.
inline constexpr DWORD SS_PATHELLIPSIS = 0x8000;
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;
inline constexpr UINT STM_SETIMAGE = 0x0172;
inline constexpr UINT STM_GETIMAGE = 0x0173;

// ---- EDIT --------------------------------------------------------------
inline constexpr DWORD ES_LEFT = 0x0;
// Alignment uses the low two bits with the same values as kLeft, kCenter and kRight; the flags
// from ES_MULTILINE (0x4) up are separate bits.
inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2;
inline constexpr DWORD ES_MULTILINE = 0x4;
inline constexpr DWORD ES_UPPERCASE = 0x8;
inline constexpr DWORD ES_LOWERCASE = 0x10;
inline constexpr DWORD ES_PASSWORD = 0x20;
inline constexpr DWORD ES_AUTOVSCROLL = 0x40;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_NOHIDESEL = 0x100;
inline constexpr DWORD ES_OEMCONVERT = 0x400;
inline constexpr DWORD ES_READONLY = 0x800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLL = 0x00B5;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_LINELENGTH = 0x00C1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_GETLINE = 0x00C4;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
// The same message number under the name the Windows interface added later.
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_LINEFROMCHAR = 0x00C9;
inline constexpr UINT EM_SETTABSTOPS = 0x00CB;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// Edit notifications travel in the high word of WM_COMMAND's wParam, like the button codes.
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WORD EN_VSCROLL = 0x0602;

// Longest text a control holds (edit fields with no limit set; list entries).
inline constexpr int kMaxControlText = 65535;

// ---- LISTBOX -----------------------------------------------------------
inline constexpr DWORD LBS_NOTIFY = 0x1;
// List-box styles are separate bits and may be combined.
inline constexpr DWORD LBS_SORT = 0x2;
inline constexpr DWORD LBS_NOREDRAW = 0x4;
inline constexpr DWORD LBS_MULTIPLESEL = 0x8;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x10;
inline constexpr DWORD LBS_HASSTRINGS = 0x40;
inline constexpr DWORD LBS_USETABSTOPS = 0x80;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
// LBS_NOTIFY | LBS_SORT plus 0x00A00000, which are WS_VSCROLL and WS_BORDER among the Windows
// window styles.
inline constexpr DWORD LBS_STANDARD = 0x00A00003;

inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;
inline constexpr UINT LB_SETTABSTOPS = 0x0192;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
// LB_SELITEMRANGE (0x019B) comes after the item-data messages in number although it is listed
// before them.
inline constexpr UINT LB_SELITEMRANGE = 0x019B;  // wParam select, lParam MAKELPARAM(first, last)
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;
inline constexpr UINT LB_GETCARETINDEX = 0x019F;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
// LB_OKAY, LB_ERR and LB_ERRSPACE are the list-box return values for success, failure and no more
// room.
inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;
// List notifications travel in the high word of WM_COMMAND's wParam; their numbering is separate
// from the combo-box one.
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;
// Entries a list or combo box holds at most.
inline constexpr int kMaxListEntries = 32767;

// ---- COMBOBOX ----------------------------------------------------------
inline constexpr DWORD CBS_SIMPLE = 0x1;
// The combo types 1 to 3 fill the two bits of CBS_TYPEMASK; a value of 0 is none of them.
inline constexpr DWORD CBS_DROPDOWN = 0x2;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
inline constexpr DWORD CBS_TYPEMASK = 0x3;
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_OEMCONVERT = 0x80;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x400;
inline constexpr DWORD CBS_DISABLENOSCROLL = 0x800;
inline constexpr DWORD CBS_UPPERCASE = 0x2000;
inline constexpr DWORD CBS_LOWERCASE = 0x4000;

inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_SETEDITSEL = 0x0142;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr LRESULT CB_OKAY = 0;
// The same value as LB_ERR.
inline constexpr LRESULT CB_ERR = -1;
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;

// ---- Images of buttons and statics ---------------------------------------
inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
// Either this flag or LR_LOADMAP3DCOLORS turns a bitmap's top-left colour into the button face, as
// described at LoadImageA.
inline constexpr UINT LR_LOADTRANSPARENT = 0x0020;
inline constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;
// A bitmap (RT_BITMAP) or icon (RT_ICON) resource by id or name; null when
// it is missing or its file is not one we read (uncompressed 1, 4, 8, 24 and
// 32-bit images). LR_LOADTRANSPARENT or LR_LOADMAP3DCOLORS gives every
// pixel of a bitmap's top-left colour the button-face colour. Sizes are
// those of the image.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
// Resource icons: a colour image drawn through its mask.
bool IsResourceIcon(HICON icon);
BOOL GetIconSize(HICON icon, int* width, int* height);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
BOOL DestroyIcon(HICON icon);

// Register the standard control classes (once; later calls do nothing).
void ensure_standard_controls();

// The font controls and dialogs use unless told otherwise (8-point sans).
HFONT default_dialog_font();

// The clipboard edit fields cut, copy and paste through: the host's (other
// programs paste what was copied here, and the other way round), or the
// headless display's own. Text is code page 1250.
void clipboard_set_text(const std::string& text);
// Reads text from the same clipboard that clipboard_set_text writes to.
std::string clipboard_text();

}  // namespace plat
