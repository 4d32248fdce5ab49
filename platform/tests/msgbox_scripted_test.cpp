// Message boxes: the button sets, their results and default buttons, the
// modal loop blocking the owner, and what the log records.
#include "platform/gdi/surface_png.h"
#include "platform/tests/dlg_test_support.h"
#include "platform/user/dialog/dialog_private.h"
#include "tools/testkit/surface_pixels.h"

namespace plat::testing {
namespace {

// Fixture whose tests each run one scripted message box over a main window, calling restart()
// between cases so every box gets a fresh script, log and owner.
class MessageBoxScripted : public DialogTest {
 protected:
  // Order matters: the owner is created before seen() is cleared, so only messages sent while the
  // box is up are recorded; MessageBoxA runs its modal loop until the script presses a button and
  // returns that button's id.
  int show(const std::string& script, UINT type, const char* text = "Line one\r\nLine two\rLine three") {
    use_script(script);
    owner_ = main_window("Main");
    seen().clear();
    int r = MessageBoxA(owner_, text, "Question", type);
    // The box disables its owner while it runs; this checks the owner is enabled again once
    // MessageBoxA returns.
    EXPECT_TRUE(IsWindowEnabled(owner_)) << "the owner is enabled again";
    return r;
  }
  HWND owner_ = nullptr;
};

// Buttons are pressed by their Polish captions; a bare number such as "5" presses by id, and
// IDIGNORE is 5.
TEST_F(MessageBoxScripted, PressedButtonIsTheResult) {
  struct Case {
    UINT type;
    const char* press;
    int want;
  } cases[] = {
      {MB_OK, "\"OK\"", IDOK},
      {MB_OKCANCEL, "\"Anuluj\"", IDCANCEL},
      {MB_RETRYCANCEL, "\"Ponów próbę\"", IDRETRY},
      {MB_YESNO, "\"Nie\"", IDNO},
      {MB_YESNOCANCEL, "\"Nie\"", IDNO},
      {MB_YESNOCANCEL, "\"Anuluj\"", IDCANCEL},
      {MB_ABORTRETRYIGNORE, "\"Przerwij\"", IDABORT},
      {MB_ABORTRETRYIGNORE, "5", IDIGNORE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " press " + c.press);
    // MB_ICONQUESTION is added to every case so the icon never changes which button the script
    // finds.
    EXPECT_EQ(show(std::string("msgbox ") + c.press + "\n", c.type | MB_ICONQUESTION), c.want);
    restart();
  }
}

TEST_F(MessageBoxScripted, EnterPressesTheDefaultButton) {
  struct Case {
    UINT type;
    int want;
  } cases[] = {
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_OK | MB_DEFBUTTON2, IDOK},  // one button: always the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Without an MB_DEFBUTTONn flag the first button is the default; with one, Enter picks the nth
    // button, as long as that button exists.
    EXPECT_EQ(show("key Enter\n", c.type), c.want);
    restart();
  }
}

TEST_F(MessageBoxScripted, EscapeIsCancelOnlyWhereThereIsOne) {
  EXPECT_EQ(show("key Escape\n", MB_OKCANCEL), IDCANCEL);
  restart();
  // A box with only OK takes Escape as OK.
  EXPECT_EQ(show("key Escape\n", MB_OK), IDOK);
  restart();
  // Yes/No has no Cancel: Escape does nothing, the box waits for an answer.
  EXPECT_EQ(show("key Escape\nmsgbox \"Tak\"\n", MB_YESNO), IDYES);
}

TEST_F(MessageBoxScripted, BlocksTheOwnerAndLogsWhatItShows) {
  // The script clicks the owner first; the loop below checks in seen() that this click never
  // reached the owner.
  int r = show("click 50 50 in \"Main\"\nmsgbox \"Nie\"\n", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
  EXPECT_EQ(r, IDNO);
  for (const Seen& s : seen())
    EXPECT_FALSE(s.hwnd == owner_ && s.message == WM_LBUTTONDOWN) << "the owner got a click while the box was up";
  std::string l = log();
  // The log turns CR LF into two blanks and a lone CR into one, and with no default flag it names
  // the first button, Tak, as the default.
  EXPECT_NE(l.find("message box shown: \"Question\" text \"Line one  Line two Line three\" icon exclamation "
                   "buttons Tak, Nie, Anuluj default Tak"),
            std::string::npos)
      << l;
  EXPECT_NE(l.find("message box answered: Nie"), std::string::npos) << l;
}

TEST_F(MessageBoxScripted, LinesBreakAtCrLfAndALoneCr) {
  // Three lines make the box taller than one line does: by two lines.
  const std::string one = unique_temp("one.png"), three = unique_temp("three.png");
  use_script("screenshot \"" + one + "\"\nkey Enter\n");
  EXPECT_EQ(MessageBoxA(nullptr, "One line", "T", MB_OK), IDOK);
  restart();
  use_script("screenshot \"" + three + "\"\nkey Enter\n");
  EXPECT_EQ(MessageBoxA(nullptr, "a\r\nb\rc", "T", MB_OK), IDOK);
  Surface a, b;
  ASSERT_TRUE(ReadSurfacePng(one, &a)) << one;
  ASSERT_TRUE(ReadSurfacePng(three, &b)) << three;
  const std::uint32_t face = tsd::testkit::syscolour(COLOR_BTNFACE);
  const RECT box1 = tsd::testkit::boundsof(a, face, tsd::testkit::wholeof(a));
  const RECT box3 = tsd::testkit::boundsof(b, face, tsd::testkit::wholeof(b));
  // Two extra lines must add at least 20 pixels to the height of the button-face area.
  EXPECT_GE((box3.bottom - box3.top) - (box1.bottom - box1.top), 20)
      << tsd::testkit::describe(box1) << " then " << tsd::testkit::describe(box3);
}

// A long path in a box: the text wraps at blanks within the box's measure,
// the path is broken where a line is full, and the box grows in height and
// stays inside the 1024x768 screen. A path too long for the screen gives
// up its start, never its end, the file name.
TEST_F(MessageBoxScripted, ALongPathWrapsInsideTheScreenKeepingItsEnd) {
  auto path_of = [](std::size_t length) {
    std::string p;
    // Directories are added until the path is within 20 characters of the length asked for, and
    // then the file name goes on the end; path_of(300) therefore returns slightly more than 300
    // characters.
    for (int d = 0; p.size() + 20 < length; ++d) p += "/katalog_pomiarow_" + std::to_string(d);
    return p + "/pomiar_temperatury.dat";
  };
  const std::string face_text = "Nie mo\xBFna otworzy\xE6 pliku ";  // code page 1250
  HFONT font = default_dialog_font();
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const std::string fits = face_text + path_of(300), toolong = face_text + path_of(4000);
  EXPECT_EQ(dlg::msgbox_text(dc, fits, 400, 20), fits);
  const std::string shortened = dlg::msgbox_text(dc, toolong, 400, 20);
  // The too-long path keeps the leading sentence, replaces the start of the path with ".../" and
  // keeps the end of the path.
  EXPECT_EQ(shortened.rfind(face_text + ".../", 0), 0u) << shortened;
  EXPECT_TRUE(shortened.ends_with("/pomiar_temperatury.dat")) << shortened;
  EXPECT_LE(ctl::draw_text(dc, RECT{0, 0, 400, 0x7fff}, shortened, ctl::kWrap | ctl::kMeasure).cy,
            20 * ctl::line_height(dc));
  // Many short lines: the end stays.
  std::string lines;
  for (int i = 1; i <= 100; ++i) lines += "wiersz " + std::to_string(i) + "\r\n";
  const std::string last = dlg::msgbox_text(dc, lines + "koniec", 400, 20);
  // For many short lines, the first lines are dropped and replaced by "...".
  EXPECT_TRUE(last.starts_with("...")) << last;
  EXPECT_TRUE(last.ends_with("wiersz 100\r\nkoniec")) << last;
  SelectObject(dc, old);
  DeleteDC(dc);

  const std::uint32_t face = tsd::testkit::syscolour(COLOR_BTNFACE);
  RECT oneline{};
  // The order matters: "Plik" comes first, and its box becomes the one-line height that the two
  // longer texts are compared with.
  for (const std::string& text : {std::string("Plik"), fits, toolong}) {
    SCOPED_TRACE(text.size());
    const std::string shot = unique_temp("long.png");
    use_script("screenshot \"" + shot + "\"\nkey Enter\n");
    EXPECT_EQ(MessageBoxA(nullptr, text.c_str(), "B\xB3\xB9" "d", MB_OK | MB_ICONEXCLAMATION), IDOK);
    restart();
    Surface screen;
    ASSERT_TRUE(ReadSurfacePng(shot, &screen)) << shot;
    ASSERT_EQ(screen.width, 1024);
    ASSERT_EQ(screen.height, 768);
    const RECT box = tsd::testkit::boundsof(screen, face, tsd::testkit::wholeof(screen));
    EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < screen.width && box.bottom < screen.height)
        << "inside the screen: " << tsd::testkit::describe(box);
    EXPECT_LE(box.right - box.left, 500) << tsd::testkit::describe(box);
    // Only "Plik" is four characters long.
    if (text.size() == 4) {
      oneline = box;
    } else {
      // The box must be at least three lines of 13 pixels taller than the one-line box, which is
      // 39 pixels.
      EXPECT_GE(box.bottom - box.top, oneline.bottom - oneline.top + 3 * 13) << "grows in height, by lines";
    }
  }
}

}  // namespace
}  // namespace plat::testing
