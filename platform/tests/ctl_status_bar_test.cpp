// The status bar: it sits along the bottom of its parent and follows the
// parent's size, holds parts with texts, and looks like one (screenshot).
#include <cstdlib>

#include "platform/comctl/comctl.h"
#include "platform/gdi/surface_png.h"
#include "platform/tests/dlg_test_support.h"
#include "tools/testkit/picture_output.h"
#include "tools/testkit/surface_pixels.h"

namespace plat::testing {
namespace {

// The bar that frame_proc forwards WM_SIZE to. While it is null, frame_proc forwards nothing, so
// the frame can be sized before the bar exists and after it is gone.
HWND g_bar = nullptr;

LRESULT frame_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Passing each of the frame's WM_SIZE messages on lets the bar take its place and width from the
  // parent's new client size. Without it, the bar would keep its old width after the scripted
  // resize.
  if (m == WM_SIZE && g_bar) SendMessageA(g_bar, WM_SIZE, w, l);
  return DefWindowProcA(h, m, w, l);
}

class StatusBarTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Registers the common control classes (msctls_statusbar32, msctls_progress32) before a test
    // creates one.
    InitCommonControls();
  }
};

TEST_F(StatusBarTest, PartsTextsAndPlacement) {
  std::string shot = tsd::testkit::shotoutput("control_shots", "ctl_status_bar.png");
  // Removing the screenshot first means ReadSurfacePng can only succeed on a file written by this
  // run.
  std::remove(shot.c_str());
  // The script takes the screenshot before it resizes "Status" to 500 x 300. So the picture shows
  // the bar at its first place, and the resize is what the message loop below waits for.
  use_script("screenshot \"" + shot + "\"\nresize 500 300 in \"Status\"\n");
  WNDCLASSA wc;
  wc.lpfnWndProc = frame_proc;
  wc.hbrBackground = SysColorAsBrush(COLOR_WINDOW);
  wc.lpszClassName = "StatusFrame";
  RegisterClassA(&wc);
  HWND frame = CreateWindowExA(0, "StatusFrame", "Status", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 250, nullptr,
                               nullptr, nullptr, nullptr);
  // The bar is created with zero size; the checks below expect it to place itself along the
  // parent's client. Its window text becomes the text of part 0.
  g_bar = CreateWindowExA(0, "msctls_statusbar32", "Ready", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame,
                          reinterpret_cast<HMENU>(999), nullptr, nullptr);
  ASSERT_NE(g_bar, nullptr);
  // Right edges of the parts in client coordinates: 0 to 120, 120 to 260, and -1 runs the last
  // part to the bar's end.
  int edges[3] = {120, 260, -1};
  EXPECT_TRUE(SendMessageA(g_bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges)));
  SendMessageA(g_bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("T = 300.5 K"));
  SendMessageA(g_bar, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>("I = 1.25 pA"));
  char buf[64] = {};
  LRESULT r = SendMessageA(g_bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(buf));
  EXPECT_STREQ(buf, "Ready") << "the window text is part 0";
  // The low word of the SB_GETTEXT result is the text length: "Ready" gives 5.
  EXPECT_EQ(LOWORD(r), 5);
  EXPECT_EQ(SendMessageA(g_bar, SB_GETPARTS, 0, 0), 3);
  int too_many[1] = {0};
  // A part count one above kMaxStatusParts must be refused with FALSE, leaving the three parts set
  // above.
  EXPECT_FALSE(SendMessageA(g_bar, SB_SETPARTS, kMaxStatusParts + 1, reinterpret_cast<LPARAM>(too_many)));

  RECT fc, bc;
  GetClientRect(frame, &fc);
  GetWindowRect(g_bar, &bc);
  POINT o{0, 0};
  ClientToScreen(frame, &o);
  // o is the frame's client origin on screen, and fc.top is 0, so the bar's bottom less o.y must
  // equal the client height.
  EXPECT_EQ(bc.bottom - o.y, fc.bottom) << "along the bottom";
  EXPECT_EQ(bc.right - bc.left, fc.right) << "as wide as the client";
  // Kept before the loop because the screenshot was taken before the resize moves the bar.
  const RECT shown = bc;  // where the screenshot has it

  MSG m;
  // At most 60 messages are dispatched; the loop stops once the client width differs, which means
  // the scripted resize has been handled.
  for (int i = 0; i < 60 && GetMessageA(&m, nullptr, 0, 0); ++i) {
    DispatchMessageA(&m);
    RECT now;
    GetClientRect(frame, &now);
    if (now.right != fc.right) break;
  }
  GetClientRect(frame, &fc);
  GetWindowRect(g_bar, &bc);
  EXPECT_EQ(bc.right - bc.left, fc.right) << "follows the parent's new size";
  // Each part shows its text inside its own edges (parts end at 120, 260
  // and the bar's end); the size grip's ridges fill the bar's corner.
  Surface s;
  ASSERT_TRUE(ReadSurfacePng(shot, &s)) << shot;
  const std::uint32_t face = tsd::testkit::syscolour(COLOR_BTNFACE);
  // Screen x of each part's right edge; the last stops 16 pixels short to leave out the grip. For
  // example, a bar with left 48 gives 168 and 308.
  const int ends[] = {shown.left + 120, shown.left + 260, shown.right - 16};
  int from = shown.left;
  for (int part = 0; part < 3; ++part) {
    SCOPED_TRACE("part " + std::to_string(part));
    // Inset 3 from the sides, 4 from the top and 3 from the bottom, so the part borders are not
    // counted and only text pixels remain.
    const RECT inner{from + 3, shown.top + 4, ends[part] - 3, shown.bottom - 3};
    EXPECT_GT(tsd::testkit::countother(s, face, inner), 20) << tsd::testkit::describe(inner);
    from = ends[part];
  }
  // From 60 to 117 pixels into part 0, only the face colour may show, so "Ready" must end before x
  // 60.
  EXPECT_EQ(tsd::testkit::countother(s, face, RECT{shown.left + 60, shown.top + 4, shown.left + 117, shown.bottom - 3}), 0)
      << "\"Ready\" ends well before its part's edge";
  // The bottom-right 13 x 13 square must hold more than 10 pixels that are not the face colour.
  EXPECT_GT(tsd::testkit::countother(s, face, RECT{shown.right - 13, shown.bottom - 13, shown.right, shown.bottom}), 10)
      << "the size grip";
  DestroyWindow(frame);
  // Reset so a later frame of this class forwards nothing to the destroyed bar.
  g_bar = nullptr;
}

TEST_F(StatusBarTest, ProgressBarRangePositionAndStep) {
  use_script("");
  HWND frame = top("Progress", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND pb = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 18, frame, nullptr, nullptr,
                            nullptr);
  ASSERT_NE(pb, nullptr);
  // The range becomes 0 to 50.
  SendMessageA(pb, PBM_SETRANGE32, 0, 50);
  // The previous position is 0, and 60 is held at the top of the range.
  EXPECT_EQ(SendMessageA(pb, PBM_SETPOS, 60, 0), 0) << "the previous position";
  EXPECT_EQ(SendMessageA(pb, PBM_GETPOS, 0, 0), 50) << "cut to the range";
  SendMessageA(pb, PBM_SETPOS, 40, 0);
  SendMessageA(pb, PBM_SETSTEP, 15, 0);
  // 40 + 15 = 55 passes the top, 50; the expected 5 is 55 less 50.
  SendMessageA(pb, PBM_STEPIT, 0, 0);
  EXPECT_EQ(SendMessageA(pb, PBM_GETPOS, 0, 0), 5) << "past the end it wraps to the start";
  // With wParam 0, PBM_GETRANGE returns the high limit.
  EXPECT_EQ(SendMessageA(pb, PBM_GETRANGE, 0, 0), 50);
  // Handles pending messages before the frame is destroyed.
  drain();
  DestroyWindow(frame);
}

}  // namespace
}  // namespace plat::testing
