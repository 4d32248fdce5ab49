// The root window and window management: opening the root window with its
// client window and status bar, selecting the drawing target, closing
// windows, converting window units, and the bell.
#include "toolkit/window/wwindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/comctl/comctl.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "toolkit/graphics/graphics.h"
#include "toolkit/graphics/grcolours.h"
#include "toolkit/graphics/grmapping.h"
#include "toolkit/graphics/grrecords.h"
#include "toolkit/graphics/mwing.h"
#include "toolkit/window/errstore.h"
#include "toolkit/window/records.h"
#include "toolkit/window/winunits.h"
#include "toolkit/window/wmessage.h"
#include "toolkit/window/wprocs.h"
#include "toolkit/window/wresource.h"
#include "toolkit/window/wstate.h"
#include "toolkit/window/wtoolbar.h"
#include "toolkit/window/wwintext.h"
#include "text/letters.h"

namespace tsd {

// The one definition of the record that wstate.h declares extern; every function below reads and
// writes it directly instead of passing it around.
WindowSystem wsys;

namespace {

// Error code given to xxerror by windowselect and windowclosechild when the window number is out
// of range, its slot has no client, or no window is open.
constexpr int kErrBadWindow = 1003;
// Child id of the status bar. The height below is only what creation asks for; the real height is
// read back after WM_SIZE.
constexpr int kStatusBarId = 999;
constexpr int kStatusBarHeight = 10;
// Side of the square stipple bitmap kept in gBitmap for the graphics layer.
constexpr int kStippleSize = 8;
constexpr const char* kFatalCaption = "Quorbatelix Window";

// Only 16, 32, 64 or 128 are taken as asked; a null pointer or any other count gives 16, so 48
// becomes 16.
int graphicscolours(const int* ncolours) {
  if (ncolours && (*ncolours == 16 || *ncolours == 32 || *ncolours == 64 || *ncolours == 128)) return *ncolours;
  return 16;
}

// Number of graphics colours asked of windowopen, for the palette.
int wGraphicsColours = 16;

// Fills wColour 0 to 15 from the fixed table, then 16 and 17 from the system colours as they are
// at the time of the call, when the root window is created.
void textcolours() {
  using plat::RGB;
  const plat::COLORREF fixed[16] = {
      RGB(0, 0, 0),       RGB(180, 0, 0),     RGB(180, 200, 0),   RGB(0, 180, 0),
      RGB(0, 191, 191),   RGB(0, 0, 191),     RGB(191, 0, 191),   RGB(191, 191, 191),
      RGB(64, 64, 64),    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(0, 255, 0),
      RGB(0, 255, 255),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(255, 255, 255)};
  for (int i = 0; i < 16; ++i) wsys.wColour[i] = fixed[i];
  wsys.wColour[16] = plat::GetSysColor(plat::COLOR_WINDOWTEXT);
  wsys.wColour[17] = plat::GetSysColor(plat::COLOR_WINDOW);
}

// The frame class is unregistered first so that registering succeeds again after an earlier root
// window. The client class is registered only when it is not yet known. False on any failure,
// which the caller turns into a fatal box.
bool registerclasses() {
  using namespace plat;
  UnregisterClassA(kFrameClass, wsys.wInstance);
  WNDCLASSA frame;
  frame.style = 0;
  frame.lpfnWndProc = yyframeproc;
  frame.hInstance = wsys.wInstance;
  frame.hIcon = nullptr;  // no program has the icon "icon1": the default icon
  frame.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frame.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  frame.lpszClassName = kFrameClass;
  if (!RegisterClassA(&frame)) return false;
  WNDCLASSA known;
  if (!GetClassInfoA(wsys.wInstance, kClientClass, &known)) {
    WNDCLASSA client;
    client.style = CS_HREDRAW | CS_VREDRAW;
    client.lpfnWndProc = yyclientproc;
    client.hInstance = wsys.wInstance;
    client.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    client.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    client.lpszClassName = kClientClass;
    if (!RegisterClassA(&client)) return false;
  }
  return true;
}

// The client rectangle starts at 0,0, so the differences are the width and height in pixels.
void clientsizeof(plat::HWND client, int& w, int& h) {
  plat::RECT r;
  plat::GetClientRect(client, &r);
  w = r.right - r.left;
  h = r.bottom - r.top;
}

}  // namespace

// std::_Exit skips atexit handlers and static destructors, so the fflush of every output stream
// before it is what gets buffered output written.
void yyfatal(const char* text) {
  // The box has no owner and an error icon; the run then ends at once.
  yyfatalbox(text, kFatalCaption);
  std::fflush(nullptr);
  std::_Exit(kFatalExitCode);
}

// The title is blank-padded, not NUL-ended: "Plot" becomes "Plot" and blanks. Text longer than
// kTitleLength is cut, and a null text gives all blanks.
void setwindowtitle(WindowStyle& style, const char* text) {
  std::size_t n = text ? std::strlen(text) : 0;
  if (n > static_cast<std::size_t>(kTitleLength)) n = kTitleLength;
  std::memset(style.title, ' ', sizeof style.title);
  if (n) std::memcpy(style.title, text, n);
}

// width and height come in as the client size asked for and go out as the client size obtained.
// Steps: classes, frame, status bar, client, kept device context, then the graphics layer's shared
// state. Any failure to register or create ends the run through yyfatal.
void yycreaterootwindow(int x, int y, int& width, int& height, int menu, const char* caption,
                        const int flagtable[kFlagSlots]) {
  using namespace plat;
  wsys.wInstance = yymoduleinstance();
  if (!registerclasses()) yyfatal("Failed to register class - aborting.");
  // The common controls (the status bar, the trackbars and spinners of
  // dialogs) come with the root window.
  InitCommonControls();
  // A fixed size means no thick frame and no size grip, and FitToWorkArea may then move the window
  // but not shrink it.
  const bool fixed = flagtable[kFlagFixedSize] != 0;
  DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
  if (flagtable[kFlagSysMenu]) style |= WS_SYSMENU;
  if (flagtable[kFlagMinBox]) style |= WS_MINIMIZEBOX;
  if (flagtable[kFlagMaxBox]) style |= WS_MAXIMIZEBOX;
  if (!fixed) style |= WS_THICKFRAME;
  DWORD exstyle = flagtable[kFlagTopmost] ? WS_EX_TOPMOST : 0;
  // Menu number 0 means no menu bar; the accelerators and the menu companion are looked up by the
  // same number further down.
  HMENU bar = menu != 0 ? yyloadmenubar(menu) : nullptr;
  // The size asked for is the client's: enlarge for the frame, then the menu bar.
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, style, FALSE, exstyle);
  // AdjustWindowRectEx is told there is no menu, so the menu bar height is added here only when a
  // bar was loaded.
  if (bar) r.bottom += GetSystemMetrics(SM_CYMENU);
  // The whole window on the desktop: on a screen too small for it, moved
  // left and up and then, if it must, made smaller (the client size read
  // back below is then the real one).
  RECT place{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
  FitToWorkArea(&place, !fixed);
  HWND frame = CreateWindowExA(exstyle, kFrameClass, caption, style, place.left, place.top, place.right - place.left,
                               place.bottom - place.top, nullptr, bar, wsys.wInstance, nullptr);
  WindowSlot& root = wsys.slots[0];
  // The slot is reset first so that no handle of an earlier root window survives in it.
  root = WindowSlot{};
  root.wWindow = frame;
  // Stays 0 without a status bar, so the client then fills the frame's whole client area.
  int statusheight = 0;
  if (frame && flagtable[kFlagStatusBar]) {
    DWORD sstyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!fixed) sstyle |= kStatusSizeGrip;
    RECT fc;
    GetClientRect(frame, &fc);
    root.wMessLine = CreateWindowExA(0, kStatusClass, "", sstyle, 0, 0, fc.right, kStatusBarHeight, frame,
                                     reinterpret_cast<HMENU>(static_cast<std::intptr_t>(kStatusBarId)),
                                     wsys.wInstance, nullptr);
    if (root.wMessLine) {
      // WM_SIZE makes the status bar lay itself out along the frame; only after that is its real
      // height read.
      SendMessageA(root.wMessLine, WM_SIZE, 0, 0);
      RECT sr;
      GetWindowRect(root.wMessLine, &sr);
      statusheight = sr.bottom - sr.top;
      RECT fr;
      GetWindowRect(frame, &fr);
      // The frame grows by the status bar's height so that the client above it keeps the size
      // asked for.
      SetWindowPos(frame, nullptr, 0, 0, fr.right - fr.left, fr.bottom - fr.top + statusheight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (frame) {
    RECT fc;
    GetClientRect(frame, &fc);
    // The client sits above the status bar: frame client height minus the status bar height.
    root.hClient = CreateWindowExA(0, kClientClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                   0, 0, fc.right, fc.bottom - statusheight, frame,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(-1)), wsys.wInstance,
                                   nullptr);
  }
  // Nothing below runs without both windows, since yyfatal never returns.
  if (!frame || !root.hClient) yyfatal("Failed to create window - aborting.");
  wsys.wWindowOpen = 1;
  wsys.wIndex = 0;
  // A hidden root is neither shown nor given the focus at the end.
  if (flagtable[kFlagHidden]) {
    wsys.wHideRoot = 1;
  } else {
    wsys.wHideRoot = 0;
    ShowWindow(frame, flagtable[kFlagMaximised] ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  }
  // Nothing is to be painted before the program draws.
  ValidateRect(root.hClient, nullptr);
  // This device context is kept for the window's life and given back only by yyselectfocus,
  // yyclosechild or yyshutdown; transparent mode makes text leave its background unfilled.
  wsys.wDC = GetDC(root.hClient);
  SetBkMode(wsys.wDC, TRANSPARENT);
  // Writes the real client size back, which can be smaller than asked when the window had to fit
  // the work area.
  clientsizeof(root.hClient, width, height);
  wsys.wRootMenu = GetMenu(frame);
  wsys.wAccel = menu != 0 ? yyloadaccelerators(menu) : nullptr;
  yymenucompanion(menu, wsys.hKRB, wsys.hKRBSize);
  // Window text colours.
  quorba03.textcolour = 0;
  quorba03.backcolour = 15;
  yysetfontunderline(0);
  textcolours();
  // Shared drawing state.
  Window = root.hClient;
  hdc = wsys.wDC;
  wsys.wTimer = 0;
  gRegion = nullptr;
  gFont = nullptr;
  yysharedcolours();
  // Created only when none exists; yysetupdrawingtarget replaces it later for each new target.
  if (!gBitmap) gBitmap = CreateCompatibleBitmap(hdc, kStippleSize, kStippleSize);
  gStippleExists = 1;
  gStippleChanged = 1;
  gLinetype = 0;
  // R2_COPYPEN makes the pen draw in its own colour, ignoring what is underneath.
  gPlotmode = R2_COPYPEN;
  WinWidth = width;
  WinHeight = height;
  wsys.wWinWidth = width;
  wsys.wWinHeight = height;
  wsys.wMemBmp = -1;
  wsys.hGraphicsField = nullptr;
  yyclearheld();
  // Later dialogs and message boxes are owned by the root client until another owner is set.
  wsys.wOwner = root.hClient;
  if (!wsys.wHideRoot) SetFocus(root.hClient);
}

// Returns at once when a root window is already open. Sizes below 1 give 80% of the screen and
// negative positions centre it: on a 1920x1080 screen, width 0 gives 1536 and x -1 gives
// 960-768=192.
void windowopen(WindowStyle& style, const int* ncolours) {
  if (quorba01.open == 1) return;
  // Learns the screen size again when winitialise has not filled it in or the display reported
  // zero.
  if (quorba01.screenwidth <= 0 || quorba01.screenheight <= 0) {
    quorba01.screenwidth = plat::GetSystemMetrics(plat::SM_CXSCREEN);
    quorba01.screenheight = plat::GetSystemMetrics(plat::SM_CYSCREEN);
  }
  int width = style.width < 1 ? quorba01.screenwidth * 80 / 100 : style.width;
  int height = style.height < 1 ? quorba01.screenheight * 80 / 100 : style.height;
  int x = style.x < 0 ? quorba01.screenwidth / 2 - width / 2 : style.x;
  int y = style.y < 0 ? quorba01.screenheight / 2 - height / 2 : style.y;
  int flagtable[kFlagSlots];
  // Bit i of style.flags becomes flagtable[i] as 0 or 1.
  for (int i = 0; i < kFlagSlots; ++i) flagtable[i] = (style.flags >> i) & 1;
  // Must come before yycreaterootwindow, whose call to yysharedcolours reads the count stored
  // here.
  yyaskgraphicscolours(ncolours);
  // Trailing blanks and NULs are dropped, then the text is cut at the first NUL left: "Plot", NUL,
  // "xx" and blanks give "Plot".
  int n = kTitleLength;
  while (n > 0 && (style.title[n - 1] == ' ' || style.title[n - 1] == '\0')) --n;
  std::string caption(style.title, static_cast<std::size_t>(n));
  if (caption.find('\0') != std::string::npos) caption.resize(caption.find('\0'));
  yycreaterootwindow(x, y, width, height, style.menu, caption.c_str(), flagtable);
  // Unit conversions use this client size, so it is set before yytextcellunits below.
  quorba01.clientwidth = width;
  quorba01.clientheight = height;
  quorba01.current = 0;
  quorba01.winflags[0] = style.flags;
  quorba01.open = 1;
  quorba02.kind[0] = 'R';
  quorba02.kind[1] = ' ';
  // Resetting quorba03 clears the colours yycreaterootwindow set, so the white background index 15
  // is stored again.
  quorba03 = Quorba03{};
  quorba03.backcolour = 15;
  int cw = 0, ch = 0;
  // The cell size in pixels comes from the font just made; yytextcellunits then turns it into
  // window units on the client size above.
  yycreatefont(0, 0, 0, cw, ch);
  yytextcellunits();
  igrinit(" ");
  xxpali();
}

// Only on a 256-colour (palette) display does the device colour request follow the graphics
// colours; elsewhere it stays as winitialise set it from the display.
void yyaskgraphicscolours(const int* ncolours) {
  wGraphicsColours = graphicscolours(ncolours);
  if (quorba01.colours == 256) grdevice.requested = wGraphicsColours;
}

void yysharedcolours() {
  // The graphics layer tells the kind of display by ngColours: on a palette
  // display the graphics colours asked for, on any other the display's own
  // colours (2 on a black-and-white display, 256 and more in true colour).
  if (quorba01.colours == 256) {
    ngColours = wGraphicsColours;
    xxmwindefinepalette(1);
  } else {
    ngColours = quorba01.colours;
  }
}

// Run after hdc changes: the stipple bitmap is remade compatible with the new context, and the
// raster mode, background mode, pen and palette are applied to it again.
void yysetupdrawingtarget() {
  using namespace plat;
  if (gBitmap) DeleteObject(gBitmap);
  gBitmap = CreateCompatibleBitmap(hdc, kStippleSize, kStippleSize);
  gStippleExists = 1;
  gStippleChanged = 1;
  SetROP2(hdc, gPlotmode);
  SetBkMode(hdc, TRANSPARENT);
  // The pen the context had before is kept in penOLD.
  if (gPen) penOLD = reinterpret_cast<HPEN>(SelectObject(hdc, gPen));
  if (gPal256) xxmwindefinepalette(0);
}

// iwin is not checked here; callers check it. The memory context is deleted and the old client's
// context released before the new one is got. The drawing target is then a user bitmap, else a
// dialog graphics field, else the client.
void yyselectfocus(int iwin) {
  using namespace plat;
  if (wsys.wMemDC) {
    DeleteDC(wsys.wMemDC);
    wsys.wMemDC = nullptr;
  }
  HWND oldclient = wsys.slots[wsys.wIndex].hClient;
  // Released against the old index's client, because that is the window wDC was got from.
  if (wsys.wDC) ReleaseDC(oldclient, wsys.wDC);
  wsys.wIndex = iwin;
  HWND client = wsys.slots[iwin].hClient;
  wsys.wDC = GetDC(client);
  // A user bitmap is used only when the slot number is in range and the slot holds a bitmap;
  // otherwise drawing falls back to the field or the window.
  if (wsys.wMemBmp >= 0 && wsys.wMemBmp < kUserBitmaps && wsys.wUserBitmap[wsys.wMemBmp]) {
    wsys.wMemDC = CreateCompatibleDC(wsys.wDC);
    SelectObject(wsys.wMemDC, wsys.wUserBitmap[wsys.wMemBmp]);
    hdc = wsys.wMemDC;
  } else if (wsys.hGraphicsField) {
    // One context of the field at a time: the one of the previous
    // selection goes back first.
    if (wsys.wFieldDC) ReleaseDC(wsys.hGraphicsField, wsys.wFieldDC);
    wsys.wFieldDC = GetDC(wsys.hGraphicsField);
    hdc = wsys.wFieldDC;
  } else {
    hdc = wsys.wDC;
  }
  // Window and every size below are the client's, even when drawing goes into a bitmap or a field.
  Window = client;
  yysetupdrawingtarget();
  int w = 0, h = 0;
  clientsizeof(client, w, h);
  wsys.wWinWidth = w;
  wsys.wWinHeight = h;
  WinWidth = w;
  WinHeight = h;
  quorba01.clientwidth = w;
  quorba01.clientheight = h;
}

// A bad number, an empty slot or no open window gives error 1003 and leaves the current selection
// as it was. A good selection moves the text position to 0,0 and recomputes the text cell in units
// for the new client size.
void windowselect(int iwin) {
  if (iwin < 0 || iwin >= kWindowSlots || !wsys.slots[iwin].hClient || wsys.wWindowOpen == 0) {
    xxerror(kErrBadWindow);
    return;
  }
  yyselectfocus(iwin);
  quorba01.current = iwin;
  quorba03.textx = 0;
  quorba03.texty = 0;
  xxresn();
  yytextcellunits();
}

void yyclosemcidevice(int iwin) {
  // No media device is ever opened on this system; the id is only forgotten.
  if (iwin >= 0 && iwin < kWindowSlots) wsys.slots[iwin].wDevice = 0;
}

// iwin must be in range; callers check. The client is destroyed before its frame. When the closed
// window was current, wIndex falls back to 0 with no device context, and the caller must select a
// window again.
void yyclosechild(int iwin) {
  using namespace plat;
  WindowSlot& s = wsys.slots[iwin];
  yyclosemcidevice(iwin);
  const bool current = wsys.wIndex == iwin;
  // Only the current window's context is given back: another window's
  // drawing target must stay valid.
  if (current && wsys.wDC) {
    if (wsys.wMemDC) {
      DeleteDC(wsys.wMemDC);
      wsys.wMemDC = nullptr;
    }
    ReleaseDC(s.hClient, wsys.wDC);
    wsys.wDC = nullptr;
  }
  HWND client = s.hClient;
  HWND frame = s.wWindow;
  if (client) DestroyWindow(client);
  if (frame) DestroyWindow(frame);
  // Compared against the handles saved before the slot is reset; an owner that has gone falls back
  // to the root client.
  if (wsys.wOwner == client || wsys.wOwner == frame) wsys.wOwner = wsys.slots[0].hClient;
  s = WindowSlot{};
  // A message held for the window goes with it.
  wmsg.KRBMessages[iwin] = HeldMessage{};
  if (current) wsys.wIndex = 0;
}

// Only child windows 1 and up; the root closes with windowclose. current is found before closing,
// because yyclosechild resets wIndex to 0.
void windowclosechild(int iwin) {
  if (iwin < 1 || iwin >= kWindowSlots || !wsys.slots[iwin].hClient) {
    xxerror(kErrBadWindow);
    return;
  }
  const bool current = quorba01.current == iwin || wsys.wIndex == iwin;
  yyclosechild(iwin);
  quorba01.winflags[iwin] = -1;
  if (current) {
    quorba01.current = 0;
    // windowselect gets a fresh device context for the root, since the current one was given back
    // with the child.
    windowselect(0);
  }
}

// Order: graphics resources, user bitmaps, dialogs and media ids first, then the kept context is
// released while its window still exists, then children from 20 down to 1, the root last, then
// menu, font and stipple bitmap.
void yyshutdown() {
  using namespace plat;
  xxmwinremoveg();
  for (HBITMAP& b : wsys.wUserBitmap) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
  yyclosedialogs();
  for (int i = 0; i < kWindowSlots; ++i) yyclosemcidevice(i);
  if (wsys.wMemDC) {
    DeleteDC(wsys.wMemDC);
    wsys.wMemDC = nullptr;
  }
  if (wsys.wDC) ReleaseDC(wsys.slots[wsys.wIndex].hClient, wsys.wDC);
  wsys.wDC = nullptr;
  hdc = nullptr;
  for (int i = kWindowSlots - 1; i >= 1; --i) {
    if (wsys.slots[i].wWindow) DestroyWindow(wsys.slots[i].wWindow);
    wsys.slots[i] = WindowSlot{};
  }
  wsys.wIndex = 0;
  yytoolbarreset();
  yyresetmessageflags();
  // Cleared before the root is destroyed; from here on windowselect refuses every window.
  wsys.wWindowOpen = 0;
  if (wsys.slots[0].wWindow) DestroyWindow(wsys.slots[0].wWindow);
  wsys.slots[0] = WindowSlot{};
  yyfreemenubar();
  yydeletefont();
  if (gBitmap) DeleteObject(gBitmap);
  gBitmap = nullptr;
  gStippleExists = 0;
  Window = nullptr;
  wsys.wMemBmp = -1;
  wsys.wOwner = nullptr;
}

// Does nothing when neither record shows an open window, so a second call is harmless.
void windowclose() {
  if (quorba01.open != 1 && wsys.wWindowOpen == 0) return;
  yyshutdown();
  quorba01.open = 0;
  // Every window is closed now, the children as well as the root.
  for (int& w : quorba01.winflags) w = -1;
  // Also clears quorba04, which holds the current dialog, so no dialog stays current after the
  // close.
  quorba04 = Quorba04{};
}

// Conversion uses the current client size in quorba01, so results change after windowselect or a
// resize.
void windowunitstopixels(int ix, int iy, int& ixpix, int& iypix) {
  ixpix = unitstopixels(quorba01.clientwidth, ix);
  iypix = unitstopixels(quorba01.clientheight, iy);
}

// The inverse conversion on the same client size; yytextcellunits passes quorba03 fields as the
// outputs.
void windowunitsfrompixels(int ixpix, int iypix, int& ix, int& iy) {
  int x = unitsfrompixels(quorba01.clientwidth, ixpix);
  int y = unitsfrompixels(quorba01.clientheight, iypix);
  ix = x;
  iy = y;
}

// Must run again whenever the client size or the font cell changes, as windowopen and windowselect
// do.
void yytextcellunits() {
  windowunitsfrompixels(quorba03.cellwidthpix, quorba03.cellheightpix, quorba03.cellwidthunits,
                        quorba03.cellheightunits);
}

// Only the first three characters count, upper-cased, with NUL or missing ones taken as blanks.
// "on" of length 2 becomes "ON " and turns the bell on, "OFFICE" turns it off, and anything else
// rings it.
void windowbell(const char* text, int length) {
  char word[3] = {' ', ' ', ' '};
  for (int i = 0; i < 3 && i < length && text; ++i) {
    char c = text[i] == '\0' ? ' ' : text[i];
    word[i] = text::asciiupper(c);
  }
  if (std::memcmp(word, "ON ", 3) == 0) {
    yysetbell(1);
  } else if (std::memcmp(word, "OFF", 3) == 0) {
    yysetbell(0);
  } else {
    yyringbell();
  }
}

}  // namespace tsd
