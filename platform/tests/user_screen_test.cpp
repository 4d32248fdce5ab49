// The screen and its work area (the part the desktop's panels leave to
// windows) on the headless display: maximising fills the work area, a
// window's place is kept inside it, a screen that changes size or work
// area while windows are up is followed, and the host's window manager
// maximising or restoring a window is taken as the window's own state.
#include "platform/tests/user_test_support.h"

namespace plat::testing {
namespace {

bool same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

RECT place_of(HWND w) {
  RECT r;
  GetWindowRect(w, &r);
  return r;
}

class ScreenTest : public UserTest {
 protected:
  void TearDown() override {
    UserTest::TearDown();
    unsetenv("TSD_WORKAREA");
    unsetenv("TSD_SCREEN");
  }
  // Start again with a headless screen of that size and work area
  // ("WxH+X+Y"; empty: the whole screen), playing `script`.
  void use_screen(const char* screen, const char* work, const std::string& script = "") {
    setenv("TSD_SCREEN", screen, 1);
    if (*work) setenv("TSD_WORKAREA", work, 1);
    else unsetenv("TSD_WORKAREA");
    use_script(script);
  }
  // Messages taken and handled until the scripted user, done, asks the
  // active window to close (the close request itself is left alone).
  void play_script() {
    MSG m;
    for (int i = 0; i < 1000 && GetMessageA(&m, nullptr, 0, 0); ++i) {
      if (m.message == WM_CLOSE) return;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    ADD_FAILURE() << "the script did not come to its end";
  }
};

TEST_F(ScreenTest, APlaceIsKeptInsideTheWorkAreaLeftAndUpFirstThenSmaller) {
  use_screen("800x600", "780x560+20+10");
  struct Case {
    const char* what;
    RECT given;
    bool shrink;
    RECT want;
  };
  const Case cases[] = {
      {"inside: stays", {100, 100, 400, 300}, true, {100, 100, 400, 300}},
      {"past the right edge: moved left", {600, 50, 848, 250}, true, {552, 50, 800, 250}},
      {"past the bottom: moved up", {100, 500, 300, 650}, true, {100, 420, 300, 570}},
      {"left of and above the area: moved right and down", {0, 0, 200, 100}, true, {20, 10, 220, 110}},
      {"larger than the area: moved, then made smaller", {160, 103, 1192, 968}, true, {20, 10, 800, 570}},
      {"larger, not to be made smaller: its top left inside", {160, 103, 1192, 968}, false, {20, 10, 1052, 875}},
  };
  for (const Case& c : cases) {
    RECT r = c.given;
    FitToWorkArea(&r, c.shrink);
    EXPECT_TRUE(same(r, c.want)) << c.what << ": expected " << text(c.want) << ", got " << text(r);
  }
}

TEST_F(ScreenTest, MaximisingFillsTheWorkAreaWhichTheSystemValuesTell) {
  use_screen("1280x1024", "1280x998+0+0");
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_TRUE(same(work, RECT{0, 0, 1280, 998})) << text(work);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024) << "the screen is still the whole screen";
  EXPECT_EQ(GetSystemMetrics(SM_CYMAXIMIZED), 998);
  HWND w = top("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(w, SW_MAXIMIZE);
  EXPECT_TRUE(same(place_of(w), work)) << "maximised: " << text(place_of(w));
}

TEST_F(ScreenTest, AWorkAreaThatCannotHoldAWindowIsTakenForTheWholeScreen) {
  use_screen("1024x768", "10x10+0+0");
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_TRUE(same(work, RECT{0, 0, 1024, 768})) << text(work);
}

// The screen shrinks from 1280x1024 to 800x600 with a panel along its
// bottom while a maximised window, a window past the new edge and a
// dialog are up.
TEST_F(ScreenTest, AScreenThatChangesIsFollowedByEveryWindow) {
  use_screen("1280x1024", "", "screen 800 600\nworkarea 0 0 800 570\n");
  HWND big = top("Big", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 160, 103, 1032, 865);
  HWND side = top("Side", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 700, 300, 200);
  HWND box = top("Box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 1000, 800, 200, 100);
  ShowWindow(big, SW_MAXIMIZE);
  ASSERT_TRUE(same(place_of(big), RECT{0, 0, 1280, 1024}));
  play_script();
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_TRUE(IsZoomed(big));
  EXPECT_TRUE(same(place_of(big), RECT{0, 0, 800, 570})) << "the maximised window fills the new work area: "
                                                          << text(place_of(big));
  EXPECT_TRUE(same(place_of(side), RECT{500, 370, 800, 570})) << "moved inside: " << text(place_of(side));
  EXPECT_TRUE(same(place_of(box), RECT{600, 470, 800, 570})) << "the box moved inside: " << text(place_of(box));
  ShowWindow(big, SW_RESTORE);
  EXPECT_TRUE(same(place_of(big), RECT{0, 0, 800, 570})) << "restored inside the work area, made smaller: "
                                                          << text(place_of(big));
  ShowWindow(big, SW_MAXIMIZE);
  EXPECT_TRUE(same(place_of(big), RECT{0, 0, 800, 570})) << "maximised again: " << text(place_of(big));
}

TEST_F(ScreenTest, TheHostsMaximiseAndRestoreBecomeTheWindowsOwnState) {
  use_screen("1024x768", "1024x740+0+28");
  HWND w = top("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 400, 300);
  drain();
  seen().clear();
  InputEvent e;
  e.window = w;
  e.kind = InputKind::host_maximise;
  host(e);
  drain();
  EXPECT_TRUE(IsZoomed(w));
  EXPECT_TRUE(same(place_of(w), RECT{0, 28, 1024, 768})) << text(place_of(w));
  bool told = false;
  for (const Seen& s : seen()) told = told || (s.hwnd == w && s.message == WM_SIZE && s.wparam == SIZE_MAXIMIZED);
  EXPECT_TRUE(told) << "the window is told it is maximised";
  e.kind = InputKind::host_unmaximise;
  host(e);
  drain();
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_TRUE(same(place_of(w), RECT{100, 80, 500, 380})) << "back where it was: " << text(place_of(w));
}

}  // namespace
}  // namespace plat::testing
