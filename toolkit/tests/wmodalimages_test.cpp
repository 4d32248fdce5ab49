// While a message box or a modal dialog runs over the program's window its
// picture is kept, at the cost of what changes meanwhile: closing the box
// shows again only what changed on the window (its caption, active again),
// never the client, which nothing drew over.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/user/desktop.h"
#include "platform/user/user.h"
#include "toolkit/window/records.h"
#include "toolkit/window/wcomdlg.h"
#include "toolkit/window/wdialog.h"
#include "toolkit/window/winit.h"
#include "toolkit/window/wstate.h"
#include "toolkit/window/wwindow.h"
#include "tools/testkit/recording_display.h"

namespace tsd::testing {
namespace {

using testkit::presents;

class ModalImages : public ::testing::Test {
 protected:
  void SetUp() override {
    testkit::openrecordingdisplay();
    winitialise("        ");
    quorba01.screenwidth = plat::GetSystemMetrics(plat::SM_CXSCREEN);
    quorba01.screenheight = plat::GetSystemMetrics(plat::SM_CYSCREEN);
    WindowStyle style;
    style.flags = kStyleSysMenu | kStyleMinBox | kStyleMaxBox;
    style.width = 700;
    style.height = 500;
    setwindowtitle(style, "Okno testowe");
    windowopen(style);
    ASSERT_EQ(quorba01.open, 1);
    // A picture in the client, shown.
    plat::RECT r{.left = 0, .top = 0, .right = 700, .bottom = 500};
    plat::HBRUSH b = plat::CreateSolidBrush(plat::RGB(0, 90, 160));
    plat::FillRect(wsys.wDC, &r, b);
    plat::DeleteObject(b);
    drain();
  }
  void TearDown() override {
    windowclose();
    plat::desktop_reset();
    plat::display_close();
  }
  static void drain() {
    plat::MSG m;
    while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) {
      plat::TranslateMessage(&m);
      plat::DispatchMessageA(&m);
    }
  }
  // The client area on the frame's surface.
  static plat::RECT client_on_frame() {
    plat::RECT c, f;
    plat::GetWindowRect(wsys.slots[0].hClient, &c);
    plat::GetWindowRect(wsys.slots[0].wWindow, &f);
    return plat::RECT{.left = c.left - f.left, .top = c.top - f.top, .right = c.right - f.left, .bottom = c.bottom - f.top};
  }
};

TEST_F(ModalImages, ClosingABoxShowsAgainOnlyWhatChangedOnTheWindowNotItsClient) {
  presents().clear();
  testkit::keywhenwaiting(plat::VK_RETURN);
  wmessagebox(kBoxOk, kIconInformation, 1, "Parametry zapisane", "Informacja");
  drain();
  EXPECT_EQ(winfodialog(4), 1) << "the box was answered";
  const plat::HWND frame = wsys.slots[0].wWindow;
  const plat::RECT client = client_on_frame();
  bool box_shown = false;
  long long client_shown = 0;
  for (const testkit::Present& p : presents()) {
    if (p.window != frame) {
      box_shown = true;
      continue;
    }
    for (const plat::RECT& r : p.changed) {
      plat::RECT in;
      if (plat::IntersectRect(&in, &r, &client)) client_shown += testkit::rectarea(in);
    }
  }
  EXPECT_TRUE(box_shown);
  EXPECT_EQ(client_shown, 0) << "client pixels presented again:" << testkit::presentstext(presents());
  EXPECT_EQ(plat::GetPixel(wsys.wDC, 350, 250), plat::RGB(0, 90, 160)) << "the picture is as it was";
  EXPECT_EQ(wsys.slots[0].wImage, nullptr) << "the kept picture is gone";
}

}  // namespace
}  // namespace tsd::testing
