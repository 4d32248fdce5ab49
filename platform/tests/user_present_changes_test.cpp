// What the window manager hands the display when it shows a window again:
// only the parts that changed (a small drawing, the menu bar's highlight,
// what the host lost), all of it only for a new window or when the host
// lost all of it, and nothing when nothing changed. A display of the
// test's own records every present.
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/user/menu/menu.h"
#include "platform/tests/user_test_support.h"
#include "tools/testkit/recording_display.h"

namespace plat::testing {
namespace {

using tsd::testkit::hostkey;
using tsd::testkit::openrecordingdisplay;
using tsd::testkit::Present;
using tsd::testkit::presents;

long long area(const RECT& r) { return tsd::testkit::rectarea(r); }

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

std::string text(const std::vector<Present>& v) { return tsd::testkit::presentstext(v); }

class PresentChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    openrecordingdisplay();
    WNDCLASSA wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = SysColorAsBrush(COLOR_WINDOW);
    wc.lpszClassName = "Plain";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HMENU bar = CreateMenu();
    int id = 40001;
    for (const char* item : {"&Dane", "&Parametry", "&Wykresy", "&Tabele", "&Zapis", "&Koniec"})
      AppendMenuA(bar, MF_STRING, id++, item);
    w_ = CreateWindowExA(0, "Plain", "Okno", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 10, 900, 700, nullptr, bar,
                         nullptr, nullptr);
    ASSERT_NE(w_, nullptr);
    drain();
  }
  void TearDown() override {
    desktop_reset();
    display_close();
  }

 public:
  // A rectangle of the client area as a rectangle of the window's surface.
  RECT on_surface(RECT client) const {
    return RECT{.left = client.left + w_->client.left, .top = client.top + w_->client.top,
                .right = client.right + w_->client.left, .bottom = client.bottom + w_->client.top};
  }
  void fill(RECT client) {
    HDC dc = GetDC(w_);
    HBRUSH b = CreateSolidBrush(RGB(200, 0, 0));
    FillRect(dc, &client, b);
    DeleteObject(b);
    ReleaseDC(w_, dc);
  }
  HWND w_ = nullptr;
};

TEST_F(PresentChanges, ANewWindowIsPresentedWholeThenNothingWhileNothingChanges) {
  // (The fixture's window, presented as it first showed.)
  desktop_reset();
  openrecordingdisplay();
  WNDCLASSA wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Plain2";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND w = CreateWindowExA(0, "Plain2", "Nowe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
  drain();
  ASSERT_FALSE(presents().empty());
  long long shown = 0;
  for (const Present& p : presents())
    for (const RECT& r : p.changed) shown += area(r);
  EXPECT_GE(shown, 400LL * 300) << text(presents());
  presents().clear();
  drain();
  UpdateWindow(w);
  EXPECT_TRUE(presents().empty()) << "nothing changed:" << text(presents());
}

// After each step, every part presented lies in what the step changed, and
// the parts of each present together are no larger than a bound far below
// the window's 900 x 700.
TEST_F(PresentChanges, OnlyWhatAStepChangedIsPresented) {
  struct Case {
    const char* what;
    std::function<void(PresentChanges&)> step;
    std::function<RECT(PresentChanges&)> changed;  // on the surface
    long long most;                                  // pixels a present sends at most
  };
  const Case cases[] = {
      {"a small fill in the client", [](PresentChanges& t) { t.fill(RECT{.left = 10, .top = 10, .right = 30, .bottom = 20}); },
       [](PresentChanges& t) { return t.on_surface(RECT{.left = 10, .top = 10, .right = 30, .bottom = 20}); }, 200},
      {"two small fills in opposite corners",
       [](PresentChanges& t) {
         t.fill(RECT{.left = 0, .top = 0, .right = 10, .bottom = 10});
         t.fill(RECT{.left = 800, .top = 600, .right = 810, .bottom = 610});
       },
       [](PresentChanges& t) { return t.on_surface(RECT{.left = 0, .top = 0, .right = 810, .bottom = 610}); }, 200},
      {"the program's own invalidation of a part",
       [](PresentChanges& t) {
         RECT r{.left = 100, .top = 50, .right = 140, .bottom = 80};
         InvalidateRect(t.w_, &r, TRUE);
       },
       [](PresentChanges& t) { return t.on_surface(RECT{.left = 100, .top = 50, .right = 140, .bottom = 80}); }, 1200},
      {"the menu bar's highlight, from the keyboard",
       [](PresentChanges& t) {
         // F10 takes the bar (its first item highlighted); the display gives
         // Escape once the bar waits. Only the item is drawn again, not the
         // bar as wide as the window.
         tsd::testkit::keywhenwaiting(VK_ESCAPE);
         desktop().input.push_back(hostkey(InputKind::key_down, VK_F(10)));
         desktop().input.push_back(hostkey(InputKind::key_up, VK_F(10)));
       },
       [](PresentChanges& t) { return menu_bar_rect(t.w_); }, 1500},
      {"a part the host lost",
       [](PresentChanges& t) {
         InputEvent e;
         e.kind = InputKind::host_expose;
         e.window = t.w_;
         e.rect = RECT{.left = 300, .top = 200, .right = 500, .bottom = 350};
         desktop().input.push_back(e);
       },
       [](PresentChanges&) { return RECT{.left = 300, .top = 200, .right = 500, .bottom = 350}; }, 200 * 150},
  };
  for (const Case& c : cases) {
    presents().clear();
    c.step(*this);
    drain();
    ASSERT_FALSE(presents().empty()) << c.what;
    const RECT changed = c.changed(*this);
    for (const Present& p : presents()) {
      EXPECT_EQ(p.window, w_) << c.what;
      long long shown = 0;
      for (const RECT& r : p.changed) {
        EXPECT_TRUE(inside(r, changed)) << c.what << ":" << text(presents());
        shown += area(r);
      }
      EXPECT_LE(shown, c.most) << c.what << ":" << text(presents());
    }
  }
}

TEST_F(PresentChanges, AllOfAWindowWhoseHostLostAllOfIt) {
  presents().clear();
  InputEvent e;
  e.kind = InputKind::host_expose;
  e.window = w_;
  desktop().input.push_back(e);
  drain();
  ASSERT_EQ(presents().size(), 1u) << text(presents());
  ASSERT_EQ(presents()[0].changed.size(), 1u);
  EXPECT_EQ(area(presents()[0].changed[0]), 900LL * 700);
}

}  // namespace
}  // namespace plat::testing
