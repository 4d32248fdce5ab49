// Presses in the standard controls: a part looks pressed only while the
// left button holds it with the pointer over it, a press that loses the
// mouse capture to another window ends there (no drag goes on without the
// button), and a press never gives back a capture it did not take (a
// dropped combo list keeps its own).
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/tests/user_test_support.h"
#include "platform/user/controls/controls.h"

namespace plat::testing {
namespace {

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }

// Entries "wpis 0", "wpis 1", ... added with LB_ADDSTRING or CB_ADDSTRING.
void add_entries(HWND h, UINT add, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string s = "wpis " + std::to_string(i);
    SendMessageA(h, add, 0, reinterpret_cast<LPARAM>(s.c_str()));
  }
}

// The top-left pixel of a raised edge is the highlight colour; of a
// pressed one, the shadow colour.
std::string edge_at(HWND h, int x, int y) {
  drain();
  HDC dc = GetDC(h);
  const COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(h, dc);
  if (c == GetSysColor(COLOR_BTNHIGHLIGHT)) return "raised";
  if (c == GetSysColor(COLOR_BTNSHADOW)) return "pressed";
  return "colour " + std::to_string(c);
}

class ControlPress : public UserTest {
 protected:
  HWND main_ = nullptr;
  void SetUp() override {
    UserTest::SetUp();
    main_ = top("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300);
  }
  HWND make(const char* cls, DWORD style, int x, int y, int w, int h, const char* text = "") {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, main_,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(9)), nullptr, nullptr);
  }
};

TEST_F(ControlPress, ComboDropButtonLooksPressedOnlyWhileTheButtonHoldsIt) {
  HWND combo = make("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10, 150, 140);
  add_entries(combo, CB_ADDSTRING, 20);
  RECT closed;
  GetClientRect(combo, &closed);
  const int field = closed.bottom;
  const int bx = closed.right - 18, by = 2;  // the drop button's top-left corner
  EXPECT_EQ(edge_at(combo, bx, by), "raised");

  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_EQ(edge_at(combo, bx, by), "raised") << "dropped by the keyboard's way, nothing holds the button";
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);

  SendMessageA(combo, WM_LBUTTONDOWN, MK_LBUTTON, at(bx + 8, field / 2));
  ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(edge_at(combo, bx, by), "pressed") << "held down";
  SendMessageA(combo, WM_MOUSEMOVE, MK_LBUTTON, at(20, field / 2 + 200));
  EXPECT_EQ(edge_at(combo, bx, by), "raised") << "the pointer left it";
  SendMessageA(combo, WM_MOUSEMOVE, MK_LBUTTON, at(bx + 8, field / 2));
  EXPECT_EQ(edge_at(combo, bx, by), "pressed") << "back over it";
  SendMessageA(combo, WM_LBUTTONUP, 0, at(bx + 8, field / 2));
  EXPECT_EQ(edge_at(combo, bx, by), "raised") << "let go";
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the list stays open";
  EXPECT_EQ(GetCapture(), combo) << "the open list keeps the capture";

  // A press on the list's bar borrows the list's capture and leaves it.
  RECT open;
  GetClientRect(combo, &open);
  const int ax = open.right - 1 - 16, ay = open.bottom - 1 - 16;  // the bar's lower arrow
  SendMessageA(combo, WM_LBUTTONDOWN, MK_LBUTTON, at(ax + 8, ay + 8));
  EXPECT_EQ(edge_at(combo, ax, ay), "pressed") << "the bar's arrow held down";
  SendMessageA(combo, WM_LBUTTONUP, 0, at(ax + 8, ay + 8));
  EXPECT_EQ(edge_at(combo, ax, ay), "raised");
  EXPECT_EQ(GetCapture(), combo);
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));

  // The capture taken by another window closes the list, as a click
  // elsewhere would.
  SetCapture(main_);
  EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
  ReleaseCapture();
}

TEST_F(ControlPress, ListBarArrowAndThumbPressesEndWithTheCapture) {
  HWND list = make("LISTBOX", WS_VSCROLL | WS_BORDER, 10, 10, 150, 120);
  add_entries(list, LB_ADDSTRING, 60);
  RECT c;
  GetClientRect(list, &c);
  const int bar = c.right - 16;
  auto top_index = [&] { return SendMessageA(list, LB_GETTOPINDEX, 0, 0); };

  // The upper arrow, one line down from the top: a line up, and pressed
  // while held.
  SendMessageA(list, LB_SETTOPINDEX, 1, 0);
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at(bar + 8, 8));
  EXPECT_EQ(top_index(), 0);
  EXPECT_EQ(edge_at(list, bar, 0), "pressed");
  EXPECT_EQ(GetCapture(), list);
  SendMessageA(list, WM_LBUTTONUP, 0, at(bar + 8, 8));
  EXPECT_EQ(edge_at(list, bar, 0), "raised");
  EXPECT_EQ(GetCapture(), nullptr) << "the press gave back the capture it took";

  // The thumb (just below the upper arrow) follows the pointer while held...
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at(bar + 8, 16 + 3));
  SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, at(bar + 8, 16 + 30));
  EXPECT_GT(top_index(), 0) << "dragged";
  const LRESULT dragged = top_index();
  // ... and not once another window took the capture.
  SetCapture(main_);
  SendMessageA(list, WM_MOUSEMOVE, 0, at(bar + 8, c.bottom - 20));
  EXPECT_EQ(top_index(), dragged) << "the drag ended with the capture";
  ReleaseCapture();
}

TEST_F(ControlPress, EditSelectionDragEndsWithTheCapture) {
  HWND edit = make("EDIT", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 22, "abcdefghijklmnop");
  auto selection = [&] {
    DWORD lo = 0, hi = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    return std::to_string(lo) + ".." + std::to_string(hi);
  };
  SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, at(2, 10));
  EXPECT_EQ(GetCapture(), edit);
  SendMessageA(edit, WM_MOUSEMOVE, MK_LBUTTON, at(40, 10));
  const std::string dragged = selection();
  EXPECT_NE(dragged, "0..0") << "a drag selects";
  SetCapture(main_);
  SendMessageA(edit, WM_MOUSEMOVE, 0, at(150, 10));
  EXPECT_EQ(selection(), dragged) << "no selecting once the capture went elsewhere";
  ReleaseCapture();
}

}  // namespace
}  // namespace plat::testing
