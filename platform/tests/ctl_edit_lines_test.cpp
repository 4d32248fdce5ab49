// The lines of an edit field read back one at a time (EM_GETLINE) and a
// multi-line field's view moved by lines and pages (EM_SCROLL), as a
// program written against the usual interface expects them.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/tests/user_test_support.h"
#include "platform/user/controls/controls.h"

namespace plat::testing {
namespace {

const char kText[] = "Pierwsza\r\ndruga\r\n\r\nostatnia";

HWND field(HWND parent, DWORD style, const char* text, int height = 80) {
  return CreateWindowExA(0, "EDIT", text, WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, 200, height, parent,
                         reinterpret_cast<HMENU>(static_cast<std::intptr_t>(5)), nullptr, nullptr);
}

// EM_GETLINE into a buffer of `size` characters that holds 'x' beyond
// them: what came back, the count, and whether the byte after the copied
// characters stayed untouched (no terminator).
struct Got {
  std::string text;
  LRESULT count;
  bool untouched_after;
};
Got get_line(HWND edit, int line, WORD size) {
  char buf[64];
  std::memset(buf, 'x', sizeof buf);
  std::memcpy(buf, &size, sizeof size);
  const LRESULT n = SendMessageA(edit, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buf));
  const std::size_t k = n > 0 ? static_cast<std::size_t>(n) : 0;
  // An empty copy leaves the size word where it was.
  return Got{std::string(buf, k), n, k > 0 ? buf[k] == 'x' : true};
}

class EditLines : public UserTest {};

TEST_F(EditLines, GetLineCopiesOneLineWithoutATerminatorUpToTheBufferSize) {
  HWND main = top("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND multi = field(main, ES_MULTILINE | WS_VSCROLL, kText);
  HWND single = field(main, ES_AUTOHSCROLL, "Jedna linia", 20);
  struct Case {
    const char* what;
    HWND edit;
    int line;
    WORD size;
    const char* text;
  } cases[] = {
      {"the first line", multi, 0, 40, "Pierwsza"},
      {"a middle line", multi, 1, 40, "druga"},
      {"an empty line", multi, 2, 40, ""},
      {"the last line, no line break after it", multi, 3, 40, "ostatnia"},
      {"a line past the last", multi, 4, 40, ""},
      {"a buffer shorter than the line", multi, 3, 3, "ost"},
      {"a buffer of no characters", multi, 0, 0, ""},
      {"a single-line field: its line", single, 0, 40, "Jedna linia"},
      {"a single-line field: any line is its line", single, 3, 40, "Jedna linia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Got g = get_line(c.edit, c.line, c.size);
    EXPECT_EQ(g.text, c.text);
    EXPECT_EQ(g.count, static_cast<LRESULT>(std::strlen(c.text)));
    EXPECT_TRUE(g.untouched_after) << "no terminator is written";
  }
  // The line starts and lengths agree with what EM_GETLINE gives.
  EXPECT_EQ(SendMessageA(multi, EM_LINEINDEX, 3, 0), 19);
  EXPECT_EQ(SendMessageA(multi, EM_LINELENGTH, 19, 0), 8);
}

TEST_F(EditLines, ScrollMovesTheViewByLinesAndPagesAndSaysHowFar) {
  HWND main = top("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "Linia " + std::to_string(i) + "\r\n";
  text += "koniec";
  HWND edit = field(main, ES_MULTILINE | WS_VSCROLL, text.c_str());
  auto first = [&] { return static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0)); };
  auto scroll = [&](int code) { return SendMessageA(edit, EM_SCROLL, static_cast<WPARAM>(code), 0); };
  auto moved = [](int lines) { return MAKELPARAM(lines, TRUE); };

  EXPECT_EQ(scroll(SB_LINEUP), moved(0)) << "at the top: nothing to move, yet done";
  EXPECT_EQ(scroll(SB_LINEDOWN), moved(1));
  EXPECT_EQ(first(), 1);
  const LRESULT page = scroll(SB_PAGEDOWN);
  const int lines = static_cast<std::int16_t>(LOWORD(page));
  EXPECT_EQ(HIWORD(page), TRUE);
  EXPECT_GT(lines, 1) << "a page is the lines the field shows";
  EXPECT_LT(lines, 30);
  EXPECT_EQ(first(), 1 + lines);
  EXPECT_EQ(scroll(SB_PAGEUP), moved(-lines)) << "upwards is negative";
  EXPECT_EQ(scroll(SB_PAGEUP), moved(-1)) << "only the line that was left";
  EXPECT_EQ(first(), 0);
  // Down to the end: the last page stops with the last line at the bottom.
  int total = 0;
  for (int i = 0; i < 10; ++i) total += static_cast<std::int16_t>(LOWORD(scroll(SB_PAGEDOWN)));
  EXPECT_EQ(total, 31 - lines) << "31 lines, " << lines << " shown";
  EXPECT_EQ(scroll(SB_LINEDOWN), moved(0));

  EXPECT_EQ(scroll(SB_TOP), FALSE) << "only lines and pages";
  EXPECT_EQ(first(), 31 - lines);
  HWND single = field(main, ES_AUTOHSCROLL, "Jedna linia", 20);
  EXPECT_EQ(SendMessageA(single, EM_SCROLL, SB_LINEDOWN, 0), FALSE) << "a single-line field does not scroll";
}

}  // namespace
}  // namespace plat::testing
