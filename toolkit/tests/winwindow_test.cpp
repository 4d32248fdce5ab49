// Root window and window management on the headless display: default sizes
// and centring, the style flags, window selection and closing, the unit
// conversions of the current window, the bell, child windows, the program
// entry and the fatal paths.
#include <stdexcept>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "toolkit/tests/winheadless.h"
#include "toolkit/window/winmain.h"
#include "toolkit/window/wmiscel.h"
#include "toolkit/window/wprocs.h"
#include "toolkit/window/wwintext.h"

namespace tsd::testing {
namespace {

// Adds nothing to WinHeadless; it groups the root-window cases.
class WinWindow : public WinHeadless {};

// Outer rectangle of a window in screen coordinates.
plat::RECT windowrect(plat::HWND h) {
  plat::RECT r;
  plat::GetWindowRect(h, &r);
  return r;
}

TEST_F(WinWindow, DefaultSizeIsEightyPercentCentred) {
  WindowStyle s = defaultstyle();
  // A width and height of 0 ask for the default size. On the 1024x768 screen that is a client of
  // 819 by 614 pixels, 80 per cent of each side, with the fraction cut.
  s.width = 0;
  s.height = 0;
  start("", s);
  plat::RECT c;
  plat::GetClientRect(client(), &c);
  EXPECT_EQ(c.right, 819);
  EXPECT_EQ(c.bottom, 614);
  EXPECT_EQ(quorba01.clientwidth, 819);
  EXPECT_EQ(quorba01.clientheight, 614);
  plat::RECT f = windowrect(frame());
  // Centring puts the corner at half the screen less half the client: 512 - 409 = 103 and 384 -
  // 307 = 77.
  EXPECT_EQ(f.left, 103) << "the frame's corner is where the client was centred";
  EXPECT_EQ(f.top, 77);
  EXPECT_GT(f.right - f.left, 819) << "the frame is enlarged around the client";
  EXPECT_EQ(quorba01.winflags[0], s.flags);
  EXPECT_EQ(quorba02.kind[0], 'R');
  EXPECT_EQ(quorba03.backcolour, 15);
  EXPECT_GT(quorba03.cellheightpix, 0) << "the window text font's cell";
  // The cell height in units is derived from the 614-pixel client height and the font's cell
  // height in pixels.
  EXPECT_EQ(quorba03.cellheightunits, unitsfrompixels(614, quorba03.cellheightpix));
  EXPECT_EQ(Window, client());
  EXPECT_EQ(hdc, wsys.wDC);
  EXPECT_EQ(WinWidth, 819);
  EXPECT_EQ(gPlotmode, 13);
  EXPECT_NE(gBitmap, nullptr);
  EXPECT_EQ(tkdevices.screenon, 1) << "the graphics layer was started";
}

TEST_F(WinWindow, GivenPositionAndTitleWithoutTrailingBlanks) {
  WindowStyle s = defaultstyle();
  s.x = 10;
  s.y = 20;
  // The title is given with two trailing blanks, and the frame shows it without them.
  setwindowtitle(s, "Varnel  ");
  start("", s);
  plat::RECT f = windowrect(frame());
  EXPECT_EQ(f.left, 10);
  EXPECT_EQ(f.top, 20);
  char title[100] = {};
  plat::GetWindowTextA(frame(), title, sizeof title);
  EXPECT_STREQ(title, "Varnel");
}

// The programs' own place (x 160, the default size) on screens too small
// for it, with and without a panel: the whole window stays inside the work
// area, moved left and up, made smaller only where moving is not enough;
// where it fits it stays as given.
TEST_F(WinWindow, TheFirstPlaceKeepsTheWholeWindowInsideTheWorkArea) {
  struct Case {
    const char* screen;
    const char* work;  // empty: the whole screen
    int y;
    plat::RECT want;  // 0 width: only "inside" is checked
  };
  // With x 160 on 1024x768 the frame stays at 160. On 800x600 it ends at 800 and starts at 152, so
  // it moved left by 8. On 640x480 it spans 120 to 640, 520 wide, so it was also made smaller.
  const Case cases[] = {
      {"1024x768", "", -1, {160, 77, 0, 0}},
      {"800x600", "", -1, {152, 60, 800, 0}},
      {"640x480", "", 40, {120, 40, 640, 0}},
      {"800x600", "800x572+0+0", 40, {152, 40, 800, 0}},
      {"800x600", "700x400+100+30", -1, {152, 30, 800, 430}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " work area " + c.work);
    // The screen and work-area variables are set only around start and cleared right after.
    // windowclose and desktop_reset end each round, so the next round starts fresh.
    setenv("TSD_SCREEN", c.screen, 1);
    if (*c.work) setenv("TSD_WORKAREA", c.work, 1);
    else unsetenv("TSD_WORKAREA");
    WindowStyle s = defaultstyle();
    s.x = 160;
    s.y = c.y;
    s.width = -1;
    s.height = -1;
    start("", s);
    unsetenv("TSD_SCREEN");
    unsetenv("TSD_WORKAREA");
    ASSERT_FALSE(HasFatalFailure());
    plat::RECT work;
    plat::SystemParametersInfoA(plat::SPI_GETWORKAREA, 0, &work, 0);
    const plat::RECT f = windowrect(frame());
    EXPECT_GE(f.left, work.left);
    EXPECT_GE(f.top, work.top);
    EXPECT_LE(f.right, work.right) << "the close box is on the screen";
    EXPECT_LE(f.bottom, work.bottom);
    EXPECT_EQ(f.left, c.want.left);
    EXPECT_EQ(f.top, c.want.top);
    if (c.want.right) {
      EXPECT_EQ(f.right, c.want.right);
    }
    if (c.want.bottom) {
      EXPECT_EQ(f.bottom, c.want.bottom) << "made smaller";
    }
    plat::RECT client;
    plat::GetClientRect(this->client(), &client);
    EXPECT_EQ(quorba01.clientwidth, client.right);
    EXPECT_EQ(quorba01.clientheight, client.bottom);
    windowclose();
    plat::desktop_reset();
  }
}

TEST_F(WinWindow, StyleFlags) {
  WindowStyle s = defaultstyle();
  // Flags ask for system menu, fixed size and topmost. The frame gets WS_SYSMENU and
  // WS_EX_TOPMOST, but no minimise or maximise box and no sizing border.
  s.flags = kStyleSysMenu | kStyleFixedSize | kStyleTopmost;
  start("", s);
  plat::LONG style = plat::GetWindowLongA(frame(), plat::GWL_STYLE);
  plat::LONG ex = plat::GetWindowLongA(frame(), plat::GWL_EXSTYLE);
  EXPECT_TRUE(style & static_cast<plat::LONG>(plat::WS_SYSMENU));
  EXPECT_FALSE(style & static_cast<plat::LONG>(plat::WS_MINIMIZEBOX));
  EXPECT_FALSE(style & static_cast<plat::LONG>(plat::WS_MAXIMIZEBOX));
  EXPECT_FALSE(style & static_cast<plat::LONG>(plat::WS_THICKFRAME)) << "fixed size: no sizing border";
  EXPECT_TRUE(ex & static_cast<plat::LONG>(plat::WS_EX_TOPMOST));
  EXPECT_TRUE(plat::IsWindowVisible(frame()));
}

TEST_F(WinWindow, HiddenAndMaximisedRoots) {
  WindowStyle s = defaultstyle();
  // A hidden root is not visible and sets wHideRoot. The root is then reopened with the maximised
  // and maximise-box flags and must be zoomed.
  s.flags = kStyleHidden;
  start("", s);
  EXPECT_FALSE(plat::IsWindowVisible(frame()));
  EXPECT_EQ(wsys.wHideRoot, 1);
  windowclose();
  s.flags = kStyleMaximised | kStyleMaxBox;
  windowopen(s);
  EXPECT_TRUE(plat::IsZoomed(frame()));
}

TEST_F(WinWindow, SecondOpenDoesNothingAndCloseAllowsAnother) {
  start("");
  plat::HWND first = frame();
  WindowStyle s = defaultstyle();
  // While a root is open, a second windowopen keeps the same frame. windowclose sets open to 0 and
  // the flag word to -1, destroys the frame, and lets the next windowopen succeed.
  windowopen(s);
  EXPECT_EQ(frame(), first);
  windowclose();
  EXPECT_EQ(quorba01.open, 0);
  EXPECT_EQ(quorba01.winflags[0], -1);
  EXPECT_FALSE(plat::IsWindow(first));
  windowopen(s);
  EXPECT_EQ(quorba01.open, 1);
  EXPECT_TRUE(plat::IsWindow(frame()));
}

TEST_F(WinWindow, ConversionsOnTheCurrentClient) {
  WindowStyle s = defaultstyle();
  // Client 500 by 200. Units run 0..9999 on each axis: x 9999 is 500 pixels, x 5000 is 250, y 5000
  // is 100. The last pixels, 499 and 199, convert back to 9999.
  s.width = 500;
  s.height = 200;
  start("", s);
  int px = 0, py = 0;
  windowunitstopixels(9999, 5000, px, py);
  EXPECT_EQ(px, 500);
  EXPECT_EQ(py, 100);
  windowunitstopixels(5000, 0, px, py);
  EXPECT_EQ(px, 250);
  int ux = 0, uy = 0;
  windowunitsfrompixels(499, 199, ux, uy);
  EXPECT_EQ(ux, 9999);
  EXPECT_EQ(uy, 9999);
}

TEST_F(WinWindow, BadWindowNumbersRecord1003AndChangeNothing) {
  start("");
  // Window numbers 21, -1 and the closed 3 leave error 1003 and keep window 0 current. Closing
  // child 0, the root, or child 4, not open, also records 1003.
  infoerror(1);
  windowselect(21);
  EXPECT_EQ(infoerror(1), 1003);
  windowselect(-1);
  EXPECT_EQ(infoerror(1), 1003);
  windowselect(3);
  EXPECT_EQ(infoerror(1), 1003) << "a closed window";
  EXPECT_EQ(quorba01.current, 0);
  windowclosechild(0);
  EXPECT_EQ(infoerror(1), 1003) << "the root is no child";
  windowclosechild(4);
  EXPECT_EQ(infoerror(1), 1003);
  windowselect(0);
  EXPECT_EQ(infoerror(1), 0);
}

TEST_F(WinWindow, ChildWindowsSelectAndClose) {
  start("");
  int iwin = 0;
  // Numbers are handed out in order, 1 then 2. Selecting 1 makes its 200-pixel width the client
  // width and its client the Window.
  yyopenchild(20, 20, 200, 100, 0, 1, 1, 1, 1, iwin, 0, 0, 0, 0, "Dziecko");
  ASSERT_EQ(iwin, 1);
  int second = 0;
  yyopenchild(40, 40, 120, 80, 0, 0, 0, 1, 0, second, 0, 1, 1, 0, "Drugie");
  ASSERT_EQ(second, 2);
  windowselect(1);
  EXPECT_EQ(infoerror(1), 0);
  EXPECT_EQ(quorba01.current, 1);
  EXPECT_EQ(quorba01.clientwidth, 200);
  EXPECT_EQ(Window, wsys.slots[1].hClient);
  // yygetwindowindex maps a frame back to its number and gives -1 for a null handle.
  EXPECT_EQ(yygetwindowindex(wsys.slots[2].wWindow), 2);
  EXPECT_EQ(yygetwindowindex(nullptr), -1);
  // Closing the current child selects the root again, whose client width is 400. The freed number
  // 1 is then given to the next child.
  windowclosechild(1);
  EXPECT_EQ(infoerror(1), 0);
  EXPECT_EQ(quorba01.current, 0) << "closing the current window selects the root";
  EXPECT_EQ(quorba01.winflags[1], -1);
  EXPECT_EQ(Window, client());
  EXPECT_EQ(quorba01.clientwidth, 400);
  int third = 0;
  yyopenchild(0, 0, 50, 50, 0, 0, 0, 0, 1, third, 0, 0, 0, 0, "");
  EXPECT_EQ(third, 1) << "the first free number is used again";
  // windowclose also clears both child slots.
  windowclose();
  EXPECT_EQ(wsys.slots[1].wWindow, nullptr);
  EXPECT_EQ(wsys.slots[2].wWindow, nullptr);
}

TEST_F(WinWindow, HeldMessagesOfSeveralWindowsComeInWindowOrder) {
  start("close\n");
  int a = 0, b = 0;
  yyopenchild(10, 10, 100, 80, 0, 0, 0, 1, 1, a, 0, 0, 0, 0, "A");
  yyopenchild(30, 30, 100, 80, 0, 0, 0, 1, 1, b, 0, 0, 0, 0, "B");
  ASSERT_EQ(b, 2);
  // Held messages are cleared so that only the two repaints below are fetched.
  yyclearheld();
  // Program code repaints child 2, then the root, while not waiting.
  plat::InvalidateRect(wsys.slots[2].hClient, nullptr, plat::TRUE);
  plat::UpdateWindow(wsys.slots[2].hClient);
  plat::InvalidateRect(client(), nullptr, plat::TRUE);
  plat::UpdateWindow(client());
  // wmessage hands back the root's expose first, though child 2 was repainted first. Converting
  // child 2's values selects it and then the root again.
  Got first, second;
  wmessage(first.type, first.m);
  wmessage(second.type, second.m);
  EXPECT_EQ(first.type, kExpose);
  EXPECT_EQ(first.m.win, 0) << "window order, not arrival order";
  EXPECT_EQ(second.type, kExpose);
  EXPECT_EQ(second.m.win, 2);
  EXPECT_EQ(second.m.value1, 9999);
  EXPECT_EQ(quorba01.current, 0) << "the conversion selected window 2 and then the root again";
}

TEST_F(WinWindow, AResizeHeldForAChildClosedMeanwhileIsNotDelivered) {
  // The script idles and then closes.
  start("idle\nclose\n");
  int iwin = 0;
  yyopenchild(20, 20, 120, 80, 0, 1, 1, 1, 1, iwin, 0, 0, 0, 0, "Dziecko");
  ASSERT_EQ(iwin, 1);
  yyclearheld();
  // Program code sizes the child while not waiting: the Resize is held.
  plat::SetWindowPos(wsys.slots[iwin].wWindow, nullptr, 0, 0, 160, 140,
                     plat::SWP_NOMOVE | plat::SWP_NOZORDER | plat::SWP_NOACTIVATE);
  // Resizing the child while the program is not waiting holds a kResize in the child's slot of
  // wmsg.KRBMessages. The child is closed before the loop runs.
  ASSERT_EQ(wmsg.KRBMessages[iwin].type, kResize);
  windowclosechild(iwin);
  std::vector<Got> got = loop();
  for (const Got& g : got) EXPECT_NE(g.m.win, iwin) << "a message of the closed window, type " << g.type;
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().type, kCloseRequest);
  int px = 0, py = 0;
  // After the loop, 9999 units convert to 400 by 300, the root's pixels.
  windowunitstopixels(9999, 9999, px, py);
  EXPECT_EQ(px, 400) << "the root's own size, not the child's";
  EXPECT_EQ(py, 300);
}

TEST_F(WinWindow, AfterWindowCloseEveryWindowsFlagWordIsThatOfAClosedWindow) {
  start("");
  int a = 0, b = 0;
  yyopenchild(10, 10, 100, 80, 0, 0, 0, 1, 1, a, 0, 0, 0, 0, "A");
  yyopenchild(30, 30, 100, 80, 0, 0, 0, 1, 0, b, 0, 0, 0, 0, "B");
  ASSERT_EQ(b, 2);
  // The arguments given open child 1 with flag word 0. After windowclose every slot, root
  // included, reads -1.
  ASSERT_EQ(quorba01.winflags[1], 0) << "an open child's word";
  windowclose();
  for (int i = 0; i < kWindowSlots; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quorba01.winflags[i], -1);
  }
}

TEST_F(WinWindow, AQuitMessageGivesNoCloseRequestWhileType9IsDisabled) {
  start("");
  using Fetch = void (*)(int&, WindowMessage&, bool&);
  const struct {
    const char* name;
    Fetch fetch;
    int after;  // what the fetch gives once the quit is passed over
  } fetches[] = {{"blocking", yydispatchnextmessage, kTimerExpired}, {"peek", yydispatchpeekmessage, -1}};
  // The close-request type is disabled for the whole loop and enabled again at the end. Each fetch
  // is tried at most 100 times.
  yyenablemessage(kCloseRequest, 0);
  for (const auto& f : fetches) {
    SCOPED_TRACE(f.name);
    yyclearheld();
    plat::PostQuitMessage(0);
    // Timer 7 after 10 ms gives the blocking fetch something to return once it has passed the quit
    // over.
    yysettimer(10, 7);  // something for the blocking fetch to return
    int type = 0;
    WindowMessage m;
    bool valid = false;
    std::vector<int> types;
    for (int i = 0; i < 100 && type != f.after; ++i) {
      f.fetch(type, m, valid);
      types.push_back(type);
    }
    EXPECT_EQ(type, f.after);
    for (int t : types) EXPECT_NE(t, kCloseRequest) << "a disabled type is never produced";
    // Let the timer of the peek case fire before the next case.
    if (type == -1) {
      for (int i = 0; i < 100 && type != kTimerExpired; ++i) yydispatchnextmessage(type, m, valid);
    }
  }
  yyenablemessage(kCloseRequest, 1);
}

TEST_F(WinWindow, BellSwitchAndBeep) {
  start("");
  // The second argument counts the characters of the first. "off" switches the bell off, so the
  // first "X" does not beep. "On" switches it on, so the last "X" gives the only beep.
  windowbell("off", 3);
  EXPECT_EQ(wsys.wBell, 0);
  windowbell("X  ", 3);
  windowbell("On", 2);
  EXPECT_EQ(wsys.wBell, 1);
  windowbell("X", 1);
  // Closing the display flushes the log, and the log must contain "beep" exactly once.
  plat::display_close();  // flushes the log
  std::string log = readfile(logpath_);
  std::size_t first = log.find("beep");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("beep", first + 1), std::string::npos) << "one beep: the bell was off for the first";
}

TEST_F(WinWindow, TextServicesOfTheCurrentWindow) {
  start("");
  int w = 0;
  // yystringlen gives the width of "Tekst", and yystringout advances x by exactly that width.
  yystringlen(w, "Tekst", 5);
  EXPECT_GT(w, 0);
  int x = 10, y = 40;
  yystringout(x, y, "Tekst", 5);
  EXPECT_EQ(x, 10 + w) << "the position after the text";
  int cw = 0, ch = 16;
  yycreatefont(4, 1, 0, cw, ch);
  EXPECT_GT(ch, 0);
  EXPECT_EQ(quorba03.fontstyle, 4);
  // Colour 16 as background is stored as 17. yyfntcol(40, 2) keeps text colour 3, since 40 is out
  // of range, and still sets the background to 2.
  yyfntcol(3, 16);
  EXPECT_EQ(quorba03.textcolour, 3);
  EXPECT_EQ(quorba03.backcolour, 17) << "16 as background is the system window colour";
  yyfntcol(40, 2);
  EXPECT_EQ(quorba03.textcolour, 3) << "out of range: kept";
  EXPECT_EQ(quorba03.backcolour, 2);
  yywindowtitle("Nowy tytuł");
  char title[40] = {};
  plat::GetWindowTextA(frame(), title, sizeof title);
  EXPECT_STREQ(title, "Nowy tytuł");
  int state = -1;
  // The min/max state reads 1, and position query 1 gives a position right of pixel 400 and child
  // 0.
  yygetminmaxstate(state);
  EXPECT_EQ(state, 1);
  int px = 0, py = 0, child = -1;
  yygetwindowpos(1, px, py, child);
  EXPECT_GT(px, 400);
  EXPECT_EQ(child, 0);
  yysetstatustext(1, "nic");  // no status bar: nothing happens
}

TEST_F(WinWindow, TimerGivesType13Once) {
  start("wait 200\nclose\n");
  // The script waits 200 ms and then closes. The 50 ms timer must give exactly one kTimerExpired
  // whose value1 is its id, 7.
  yysettimer(50, 7);
  std::vector<Got> timers = oftype(loop(), kTimerExpired);
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0].m.value1, 7);
}

TEST_F(WinWindow, PeekReturnsAtOnceWhenNothingWaits) {
  start("");
  int type = 0;
  WindowMessage m;
  bool valid = false;
  // Peeks until -1 comes back, draining whatever the start left queued.
  while (true) {
    yydispatchpeekmessage(type, m, valid);
    if (type == -1) break;
  }
  EXPECT_EQ(type, -1);
}

TEST_F(WinWindow, AQuitMessageIsACloseRequestForBothFetches) {
  start("");
  using Fetch = void (*)(int&, WindowMessage&, bool&);
  const struct {
    const char* name;
    Fetch fetch;
  } fetches[] = {{"blocking", yydispatchnextmessage}, {"peek", yydispatchpeekmessage}};
  for (const auto& f : fetches) {
    SCOPED_TRACE(f.name);
    yyclearheld();
    plat::PostQuitMessage(0);
    int type = 0;
    WindowMessage m;
    bool valid = false;
    // Messages queued before the quit come first.
    for (int i = 0; i < 100 && type != kCloseRequest && type != -1; ++i) f.fetch(type, m, valid);
    EXPECT_EQ(type, kCloseRequest);
    EXPECT_EQ(m.win, 0) << "the root is asked to close";
    EXPECT_TRUE(valid);
  }
}

TEST_F(WinWindow, EditTestAnswersByTheCurrentWindowsRecordKind) {
  start("");
  int iwin = 0;
  yyopenchild(20, 20, 120, 80, 0, 1, 1, 1, 1, iwin, 0, 0, 0, 0, "Tekst");
  ASSERT_EQ(iwin, 1);
  // The slot's kind is set by hand. yyedittest then gives 1 only while window 1 is current.
  wsys.slots[iwin].kind = kEditWindow;
  const struct {
    int window;
    int flag;
  } cases[] = {{0, 0}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    windowselect(c.window);
    int flag = -1;
    yyedittest(flag);
    EXPECT_EQ(flag, c.flag);
  }
  windowclosechild(iwin);
  // A child reopened under the same number is a drawing client, so yyedittest gives 0.
  yyopenchild(20, 20, 120, 80, 0, 1, 1, 1, 1, iwin, 0, 0, 0, 0, "Grafika");
  windowselect(iwin);
  int flag = -1;
  yyedittest(flag);
  EXPECT_EQ(flag, 0) << "a new window in the same number is a drawing client";
}

// Two program bodies for winmain: one returns at once, the other throws a std::runtime_error out
// of it.
void quietmain() {}
void throwingmain() { throw std::runtime_error("boom"); }

TEST(WinProgramEntry, ExitCodes) {
  setenv("TSD_DISPLAY", "headless", 1);
  char name[] = "test";
  char* argv[] = {name, nullptr};
  // Normal return gives exit code 0, and the escaping exception gives kUnhandledExitCode.
  EXPECT_EQ(winmain(1, argv, quietmain), 0);
  EXPECT_EQ(winmain(1, argv, throwingmain), kUnhandledExitCode);
}

TEST(WinFatalPath, EndsWithANonZeroCodeAfterTheBox) {
  const std::string log = wintemp("fatal.log");
  std::remove(log.c_str());
  setenv("TSD_LOG", log.c_str(), 1);
  setenv("TSD_DISPLAY", "headless", 1);
  // EXPECT_EXIT runs yyfatal in a child process. The child must end with kFatalExitCode and print
  // the message to standard error. The box's caption and text go to the TSD_LOG file, which the
  // parent reads afterwards.
  EXPECT_EXIT(yyfatal("Failed to create window - aborting."), ::testing::ExitedWithCode(kFatalExitCode),
              "Failed to create window - aborting.");
  std::string text = readfile(log);
  EXPECT_NE(text.find("Quorbatelix Window"), std::string::npos) << text;
  EXPECT_NE(text.find("Failed to create window - aborting."), std::string::npos) << text;
  unsetenv("TSD_LOG");
}

}  // namespace
}  // namespace tsd::testing

namespace tsd::testing {
namespace {

class WinPaletteDisplay : public WinHeadless {
 protected:
  // Asks for an 8-bit 1024x768 screen through TSD_SCREEN. Clearing the guard lets winitialise read
  // the display again. TearDown clears it again so later cases do the same.
  void SetUp() override {
    WinHeadless::SetUp();
    setenv("TSD_SCREEN", "1024x768x8", 1);
    quorba01.guard = 0;  // learn this display again
  }
  void TearDown() override {
    WinHeadless::TearDown();
    unsetenv("TSD_SCREEN");
    quorba01.guard = 0;
  }
};

TEST_F(WinPaletteDisplay, GraphicsColoursOnA256ColourDisplay) {
  // The display is reopened after TSD_SCREEN is set. It then has 256 colours, and 16 device
  // colours are requested.
  plat::display_close();
  ASSERT_TRUE(plat::display_open("headless", nullptr));
  plat::install_desktop_hooks();
  winitialise(" ");
  EXPECT_EQ(quorba01.colours, 256);
  EXPECT_EQ(grdevice.requested, 16) << "device colours of a 256-colour display";
  WindowStyle s = defaultstyle();
  // An ask of 48 colours gives 16, and an ask of 64 gives 64. A logical palette must exist each
  // time.
  const int asked[] = {48, 64};
  const int expected[] = {16, 64};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(asked[i]);
    windowopen(s, &asked[i]);
    EXPECT_EQ(ngColours, expected[i]);
    EXPECT_EQ(grdevice.requested, expected[i]);
    EXPECT_NE(gPal256, nullptr) << "the logical palette exists";
    windowclose();
  }
}

TEST_F(WinPaletteDisplay, TextColourGivenAsRgbIsThePaletteEntryItDrawsWith) {
  plat::display_close();
  ASSERT_TRUE(plat::display_open("headless", nullptr));
  plat::install_desktop_hooks();
  winitialise(" ");
  WindowStyle s = defaultstyle();
  windowopen(s);
  ASSERT_NE(gPal256, nullptr);
  const plat::COLORREF wanted = plat::RGB(10, 120, 230);
  // Text colour 3 as an RGB value lands in palette entry ngColours + 3.
  yysetfontcolourrgb(3, 10, 120, 230);
  plat::PALETTEENTRY e{};
  ASSERT_EQ(plat::GetPaletteEntries(gPal256, static_cast<plat::UINT>(ngColours + 3), 1, &e), 1u);
  EXPECT_EQ(plat::RGB(e.peRed, e.peGreen, e.peBlue), wanted) << "the text colour's palette entry";
  // Text in that colour shows it.
  yyfntcol(3, 15);
  int x = 10, y = 40;
  yystringout(x, y, "MMMM", 4);
  int found = 0;
  for (int py = 20; py < 45; ++py)
    for (int px = 10; px < x; ++px)
      if (plat::GetPixel(hdc, px, py) == wanted) ++found;
  EXPECT_GT(found, 0) << "no pixel of the text has the colour given";
}

}  // namespace
}  // namespace tsd::testing

namespace tsd::testing {
namespace {

// Adds nothing to WinHeadless; it groups the cursor case.
class WinCursor : public WinHeadless {};

TEST_F(WinCursor, ShapesAreSystemCursorsKeptForTheClients) {
  start("");
  // Shapes 1 and 3 map to system cursor ids 32514 and 32515. 777 has no cursor resource, so the
  // handle stays as it was.
  yychangecursor(1);
  EXPECT_EQ(plat::SystemCursorId(wsys.wCursor), 32514) << "hourglass";
  yychangecursor(3);
  EXPECT_EQ(plat::SystemCursorId(wsys.wCursor), 32515) << "cross";
  plat::HCURSOR kept = wsys.wCursor;
  yychangecursor(777);  // no such cursor resource: the shape stays
  EXPECT_EQ(wsys.wCursor, kept);
}

}  // namespace
}  // namespace tsd::testing

namespace tsd::testing {
namespace {

// Adds nothing to WinHeadless; it groups the status-bar case.
class WinStatusBar : public WinHeadless {};

TEST_F(WinStatusBar, FrameGrowsByTheBarAndTheClientKeepsItsSize) {
  WindowStyle plain = defaultstyle();
  start("", plain);
  // The frame of a plain root is measured first, for comparison.
  const plat::RECT without = windowrect(frame());
  windowclose();
  WindowStyle s = defaultstyle();
  s.flags |= kStyleStatusBar;
  windowopen(s);
  plat::HWND bar = wsys.slots[0].wMessLine;
  ASSERT_NE(bar, nullptr) << "status bar created";
  const plat::RECT with = windowrect(frame());
  const plat::RECT b = windowrect(bar);
  // The frame grows by exactly the bar's height, while the client stays 400 by 300.
  EXPECT_EQ((with.bottom - with.top) - (without.bottom - without.top), b.bottom - b.top);
  plat::RECT c;
  plat::GetClientRect(client(), &c);
  EXPECT_EQ(c.right, 400);
  EXPECT_EQ(c.bottom, 300);
  yysetstatustext(1, "Gotowe");
  char text[32] = {};
  // The message sent to the bar copies its text into the buffer, which must read "Gotowe".
  plat::SendMessageA(bar, plat::WM_USER + 2, 0, reinterpret_cast<plat::LPARAM>(text));
  EXPECT_STREQ(text, "Gotowe");
}

}  // namespace
}  // namespace tsd::testing
