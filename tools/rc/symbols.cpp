// Names a script may use without defining them: window, dialog and control
// styles, dialog result ids and virtual-key codes. Their values are the
// platform's own (one definition: a style the platform reads from a
// compiled dialog is the style the script named).
#include "compile.h"

#include <map>

#include "platform/comctl/comctl.h"
#include "platform/user/dialog/dialog.h"

namespace rc {

namespace {

// Builds the name-to-value map once, on the first call; a function-local static is initialised
// exactly once, even when several threads make that first call together. Every later call returns
// a reference to that same map. Keys are matched exactly, so case counts: "ws_popup" is not found.
// Each value is read from the plat constant of the same name, so the compiler and the platform
// cannot disagree on a style's bits.
const std::map<std::string, std::int64_t>& table() {
  // The values are held as std::int64_t. This covers the full unsigned 32-bit range of style masks
  // as well as any negative constant, such as an id, without changing its sign.
  static const std::map<std::string, std::int64_t> t = {
      // Window styles.
      {"WS_OVERLAPPED", plat::WS_OVERLAPPED}, {"WS_TILED", plat::WS_TILED}, {"WS_POPUP", plat::WS_POPUP},
      {"WS_CHILD", plat::WS_CHILD}, {"WS_MINIMIZE", plat::WS_MINIMIZE}, {"WS_ICONIC", plat::WS_ICONIC},
      {"WS_VISIBLE", plat::WS_VISIBLE}, {"WS_DISABLED", plat::WS_DISABLED},
      {"WS_CLIPSIBLINGS", plat::WS_CLIPSIBLINGS},
      {"WS_CLIPCHILDREN", plat::WS_CLIPCHILDREN}, {"WS_MAXIMIZE", plat::WS_MAXIMIZE},
      {"WS_CAPTION", plat::WS_CAPTION},
      {"WS_BORDER", plat::WS_BORDER}, {"WS_DLGFRAME", plat::WS_DLGFRAME}, {"WS_VSCROLL", plat::WS_VSCROLL},
      {"WS_HSCROLL", plat::WS_HSCROLL}, {"WS_SYSMENU", plat::WS_SYSMENU}, {"WS_THICKFRAME", plat::WS_THICKFRAME},
      {"WS_SIZEBOX", plat::WS_SIZEBOX}, {"WS_GROUP", plat::WS_GROUP}, {"WS_TABSTOP", plat::WS_TABSTOP},
      {"WS_MINIMIZEBOX", plat::WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", plat::WS_MAXIMIZEBOX},
      {"WS_OVERLAPPEDWINDOW", plat::WS_OVERLAPPEDWINDOW}, {"WS_TILEDWINDOW", plat::WS_TILEDWINDOW},
      {"WS_POPUPWINDOW", plat::WS_POPUPWINDOW}, {"WS_CHILDWINDOW", plat::WS_CHILDWINDOW},
      // Extended window styles.
      {"WS_EX_DLGMODALFRAME", plat::WS_EX_DLGMODALFRAME}, {"WS_EX_NOPARENTNOTIFY", plat::WS_EX_NOPARENTNOTIFY},
      {"WS_EX_TOPMOST", plat::WS_EX_TOPMOST}, {"WS_EX_ACCEPTFILES", plat::WS_EX_ACCEPTFILES},
      {"WS_EX_TRANSPARENT", plat::WS_EX_TRANSPARENT}, {"WS_EX_MDICHILD", plat::WS_EX_MDICHILD},
      {"WS_EX_TOOLWINDOW", plat::WS_EX_TOOLWINDOW}, {"WS_EX_WINDOWEDGE", plat::WS_EX_WINDOWEDGE},
      {"WS_EX_CLIENTEDGE", plat::WS_EX_CLIENTEDGE}, {"WS_EX_CONTEXTHELP", plat::WS_EX_CONTEXTHELP},
      {"WS_EX_RIGHT", plat::WS_EX_RIGHT}, {"WS_EX_LEFT", plat::WS_EX_LEFT},
      {"WS_EX_CONTROLPARENT", plat::WS_EX_CONTROLPARENT},
      {"WS_EX_STATICEDGE", plat::WS_EX_STATICEDGE}, {"WS_EX_APPWINDOW", plat::WS_EX_APPWINDOW},
      // Dialog styles.
      {"DS_ABSALIGN", plat::DS_ABSALIGN}, {"DS_SYSMODAL", plat::DS_SYSMODAL}, {"DS_3DLOOK", plat::DS_3DLOOK},
      {"DS_FIXEDSYS", plat::DS_FIXEDSYS}, {"DS_NOFAILCREATE", plat::DS_NOFAILCREATE},
      {"DS_LOCALEDIT", plat::DS_LOCALEDIT},
      {"DS_SETFONT", plat::DS_SETFONT}, {"DS_MODALFRAME", plat::DS_MODALFRAME}, {"DS_NOIDLEMSG", plat::DS_NOIDLEMSG},
      {"DS_SETFOREGROUND", plat::DS_SETFOREGROUND}, {"DS_CONTROL", plat::DS_CONTROL}, {"DS_CENTER", plat::DS_CENTER},
      {"DS_CENTERMOUSE", plat::DS_CENTERMOUSE}, {"DS_CONTEXTHELP", plat::DS_CONTEXTHELP},
      {"DS_SHELLFONT", plat::DS_SHELLFONT},
      // Button styles.
      {"BS_PUSHBUTTON", plat::BS_PUSHBUTTON}, {"BS_DEFPUSHBUTTON", plat::BS_DEFPUSHBUTTON},
      {"BS_CHECKBOX", plat::BS_CHECKBOX},
      {"BS_AUTOCHECKBOX", plat::BS_AUTOCHECKBOX}, {"BS_RADIOBUTTON", plat::BS_RADIOBUTTON},
      {"BS_3STATE", plat::BS_3STATE},
      {"BS_AUTO3STATE", plat::BS_AUTO3STATE}, {"BS_GROUPBOX", plat::BS_GROUPBOX},
      {"BS_USERBUTTON", plat::BS_USERBUTTON},
      {"BS_AUTORADIOBUTTON", plat::BS_AUTORADIOBUTTON}, {"BS_OWNERDRAW", plat::BS_OWNERDRAW},
      {"BS_LEFTTEXT", plat::BS_LEFTTEXT},
      {"BS_RIGHTBUTTON", plat::BS_RIGHTBUTTON}, {"BS_TEXT", plat::BS_TEXT}, {"BS_ICON", plat::BS_ICON},
      {"BS_BITMAP", plat::BS_BITMAP},
      {"BS_LEFT", plat::BS_LEFT}, {"BS_RIGHT", plat::BS_RIGHT}, {"BS_CENTER", plat::BS_CENTER},
      {"BS_TOP", plat::BS_TOP},
      {"BS_BOTTOM", plat::BS_BOTTOM}, {"BS_VCENTER", plat::BS_VCENTER}, {"BS_PUSHLIKE", plat::BS_PUSHLIKE},
      {"BS_MULTILINE", plat::BS_MULTILINE}, {"BS_NOTIFY", plat::BS_NOTIFY}, {"BS_FLAT", plat::BS_FLAT},
      // Edit styles.
      {"ES_LEFT", plat::ES_LEFT}, {"ES_CENTER", plat::ES_CENTER}, {"ES_RIGHT", plat::ES_RIGHT},
      {"ES_MULTILINE", plat::ES_MULTILINE},
      {"ES_UPPERCASE", plat::ES_UPPERCASE}, {"ES_LOWERCASE", plat::ES_LOWERCASE}, {"ES_PASSWORD", plat::ES_PASSWORD},
      {"ES_AUTOVSCROLL", plat::ES_AUTOVSCROLL}, {"ES_AUTOHSCROLL", plat::ES_AUTOHSCROLL},
      {"ES_NOHIDESEL", plat::ES_NOHIDESEL},
      {"ES_OEMCONVERT", plat::ES_OEMCONVERT}, {"ES_READONLY", plat::ES_READONLY},
      {"ES_WANTRETURN", plat::ES_WANTRETURN},
      {"ES_NUMBER", plat::ES_NUMBER},
      // Static styles.
      {"SS_LEFT", plat::SS_LEFT}, {"SS_CENTER", plat::SS_CENTER}, {"SS_RIGHT", plat::SS_RIGHT},
      {"SS_ICON", plat::SS_ICON},
      {"SS_BLACKRECT", plat::SS_BLACKRECT}, {"SS_GRAYRECT", plat::SS_GRAYRECT}, {"SS_WHITERECT", plat::SS_WHITERECT},
      {"SS_BLACKFRAME", plat::SS_BLACKFRAME}, {"SS_GRAYFRAME", plat::SS_GRAYFRAME},
      {"SS_WHITEFRAME", plat::SS_WHITEFRAME},
      {"SS_SIMPLE", plat::SS_SIMPLE}, {"SS_LEFTNOWORDWRAP", plat::SS_LEFTNOWORDWRAP},
      {"SS_OWNERDRAW", plat::SS_OWNERDRAW},
      {"SS_BITMAP", plat::SS_BITMAP}, {"SS_ETCHEDHORZ", plat::SS_ETCHEDHORZ}, {"SS_ETCHEDVERT", plat::SS_ETCHEDVERT},
      {"SS_ETCHEDFRAME", plat::SS_ETCHEDFRAME}, {"SS_NOPREFIX", plat::SS_NOPREFIX}, {"SS_NOTIFY", plat::SS_NOTIFY},
      {"SS_CENTERIMAGE", plat::SS_CENTERIMAGE}, {"SS_SUNKEN", plat::SS_SUNKEN},
      // List box, combo box and scroll bar styles.
      {"LBS_NOTIFY", plat::LBS_NOTIFY}, {"LBS_SORT", plat::LBS_SORT}, {"LBS_NOREDRAW", plat::LBS_NOREDRAW},
      {"LBS_MULTIPLESEL", plat::LBS_MULTIPLESEL}, {"LBS_OWNERDRAWFIXED", plat::LBS_OWNERDRAWFIXED},
      {"LBS_HASSTRINGS", plat::LBS_HASSTRINGS},
      {"LBS_USETABSTOPS", plat::LBS_USETABSTOPS}, {"LBS_NOINTEGRALHEIGHT", plat::LBS_NOINTEGRALHEIGHT},
      {"LBS_MULTICOLUMN", plat::LBS_MULTICOLUMN},
      {"LBS_WANTKEYBOARDINPUT", plat::LBS_WANTKEYBOARDINPUT}, {"LBS_EXTENDEDSEL", plat::LBS_EXTENDEDSEL},
      {"LBS_DISABLENOSCROLL", plat::LBS_DISABLENOSCROLL}, {"LBS_STANDARD", plat::LBS_STANDARD},
      {"CBS_SIMPLE", plat::CBS_SIMPLE}, {"CBS_DROPDOWN", plat::CBS_DROPDOWN},
      {"CBS_DROPDOWNLIST", plat::CBS_DROPDOWNLIST},
      {"CBS_OWNERDRAWFIXED", plat::CBS_OWNERDRAWFIXED}, {"CBS_AUTOHSCROLL", plat::CBS_AUTOHSCROLL},
      {"CBS_OEMCONVERT", plat::CBS_OEMCONVERT},
      {"CBS_SORT", plat::CBS_SORT}, {"CBS_HASSTRINGS", plat::CBS_HASSTRINGS},
      {"CBS_NOINTEGRALHEIGHT", plat::CBS_NOINTEGRALHEIGHT},
      {"CBS_DISABLENOSCROLL", plat::CBS_DISABLENOSCROLL}, {"CBS_UPPERCASE", plat::CBS_UPPERCASE},
      {"CBS_LOWERCASE", plat::CBS_LOWERCASE},
      {"SBS_HORZ", plat::SBS_HORZ}, {"SBS_VERT", plat::SBS_VERT},
      // Common controls.
      {"TBS_AUTOTICKS", plat::TBS_AUTOTICKS}, {"TBS_VERT", plat::TBS_VERT}, {"TBS_HORZ", plat::TBS_HORZ},
      {"TBS_TOP", plat::TBS_TOP},
      {"TBS_BOTTOM", plat::TBS_BOTTOM}, {"TBS_LEFT", plat::TBS_LEFT}, {"TBS_RIGHT", plat::TBS_RIGHT},
      {"TBS_BOTH", plat::TBS_BOTH},
      {"TBS_NOTICKS", plat::TBS_NOTICKS}, {"TBS_ENABLESELRANGE", plat::TBS_ENABLESELRANGE},
      {"UDS_WRAP", plat::UDS_WRAP}, {"UDS_SETBUDDYINT", plat::UDS_SETBUDDYINT},
      {"UDS_ALIGNRIGHT", plat::UDS_ALIGNRIGHT},
      {"UDS_ALIGNLEFT", plat::UDS_ALIGNLEFT}, {"UDS_AUTOBUDDY", plat::UDS_AUTOBUDDY},
      {"UDS_ARROWKEYS", plat::UDS_ARROWKEYS},
      {"UDS_HORZ", plat::UDS_HORZ}, {"UDS_NOTHOUSANDS", plat::UDS_NOTHOUSANDS},
      {"PBS_SMOOTH", plat::PBS_SMOOTH}, {"PBS_VERTICAL", plat::PBS_VERTICAL},
      // Dialog results and the id of controls nobody asks for.
      {"IDOK", plat::IDOK}, {"IDCANCEL", plat::IDCANCEL}, {"IDABORT", plat::IDABORT}, {"IDRETRY", plat::IDRETRY},
      {"IDIGNORE", plat::IDIGNORE},
      {"IDYES", plat::IDYES}, {"IDNO", plat::IDNO}, {"IDCLOSE", plat::IDCLOSE}, {"IDHELP", plat::IDHELP},
      {"IDC_STATIC", plat::IDC_STATIC},
      // Virtual keys.
      {"VK_BACK", plat::VK_BACK}, {"VK_TAB", plat::VK_TAB}, {"VK_CLEAR", plat::VK_CLEAR},
      {"VK_RETURN", plat::VK_RETURN},
      {"VK_SHIFT", plat::VK_SHIFT}, {"VK_CONTROL", plat::VK_CONTROL}, {"VK_MENU", plat::VK_MENU},
      {"VK_PAUSE", plat::VK_PAUSE},
      {"VK_CAPITAL", plat::VK_CAPITAL}, {"VK_ESCAPE", plat::VK_ESCAPE}, {"VK_SPACE", plat::VK_SPACE},
      {"VK_PRIOR", plat::VK_PRIOR},
      {"VK_NEXT", plat::VK_NEXT}, {"VK_END", plat::VK_END}, {"VK_HOME", plat::VK_HOME}, {"VK_LEFT", plat::VK_LEFT},
      {"VK_UP", plat::VK_UP},
      {"VK_RIGHT", plat::VK_RIGHT}, {"VK_DOWN", plat::VK_DOWN}, {"VK_SELECT", plat::VK_SELECT},
      {"VK_PRINT", plat::VK_PRINT},
      {"VK_SNAPSHOT", plat::VK_SNAPSHOT}, {"VK_INSERT", plat::VK_INSERT}, {"VK_DELETE", plat::VK_DELETE},
      {"VK_HELP", plat::VK_HELP},
      {"VK_MULTIPLY", plat::VK_MULTIPLY}, {"VK_ADD", plat::VK_ADD}, {"VK_SEPARATOR", plat::VK_SEPARATOR},
      {"VK_SUBTRACT", plat::VK_SUBTRACT},
      {"VK_DECIMAL", plat::VK_DECIMAL}, {"VK_DIVIDE", plat::VK_DIVIDE}, {"VK_NUMLOCK", plat::VK_NUMLOCK},
      {"VK_SCROLL", plat::VK_SCROLL},
  };
  // The caller gets a reference to the static object, not a copy. That is what lets builtin_symbol
  // compare an iterator against a second table().end() call.
  return t;
}

}  // namespace

// Resolves a name a script uses without defining it. The fixed table is tried first, then two
// naming rules for function keys and number-pad digits. Any other name gives std::nullopt, and the
// caller decides whether that is an error. A name in the table never reaches the rules.
std::optional<std::int64_t> builtin_symbol(const std::string& name) {
  // Both table() calls return the same map, so comparing this iterator with table().end() on the
  // next line is valid.
  auto it = table().find(name);
  if (it != table().end()) return it->second;
  // Function keys and the number pad follow a rule.
  if (name.rfind("VK_F", 0) == 0 && name.size() > 4) {
    // Function keys use the rule "VK_F" followed by decimal digits. The size check above rejects
    // the bare "VK_F", which then falls through to the number-pad test and ends as nullopt.
    int n = 0;
    for (std::size_t i = 4; i < name.size(); ++i) {
      // Any character after "VK_F" that is not a digit ends the lookup at once. For example,
      // "VK_FOO" returns nullopt here and never reaches the number-pad test.
      if (name[i] < '0' || name[i] > '9') return std::nullopt;
      // Accumulates the digits as a decimal number. For "VK_F12": 1, then 1*10+2 = 12. Leading
      // zeros are kept by the arithmetic, so "VK_F05" also yields 5.
      n = n * 10 + (name[i] - '0');
    }
    // Only function keys 1 to 24 are accepted, and their code comes from plat::VK_F. "VK_F0" and
    // "VK_F25" fail this test, fall through, and end as nullopt.
    if (n >= 1 && n <= 24) return plat::VK_F(n);
  }
  // "VK_NUMPAD" is nine characters, so a size of exactly 10 allows one digit at index 9.
  // "VK_NUMPAD7" is accepted, while "VK_NUMPAD10" and "VK_NUMPAD" are not. The code returned is
  // VK_NUMPAD0 plus the digit, so "VK_NUMPAD7" gives VK_NUMPAD0 + 7.
  if (name.rfind("VK_NUMPAD", 0) == 0 && name.size() == 10 && name[9] >= '0' && name[9] <= '9')
    return plat::VK_NUMPAD0 + static_cast<unsigned>(name[9] - '0');
  // Reached by any name matched neither by the table nor by either rule. The VK_F branch also ends
  // here when its number is outside 1 to 24.
  return std::nullopt;
}

}  // namespace rc
