// A program on a screen whose desktop asks for twice the pixels (Xft.dpi
// 192 in the X resources, as a desktop on a large screen sets it): its
// windows are twice as large, each pixel a square of four, so what the
// screen shows is the picture of the same program on a screen of normal
// pixels, doubled; and the pointer lands on the same things: the menu
// bar's item, the dialog's close box, the main window's close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/surface_png.h"
#include "tests/desktop/program_on_x.h"
#include "tests/desktop/x_screen.h"
// Last: Xlib's macros (None, Bool, Status) would clash with the test headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tsd::desktop {
namespace {

// What one run showed: the main window and the file dialog, with their
// places.
struct Seen {
  Box main, dialog;
  plat::Surface mainpic, dialogpic;
};

// The first item of the menu bar ("&Dane", which opens the file dialog),
// from the frame's top-left corner, in the program's own pixels.
constexpr int kFirstItemX = 18, kFirstItemY = 32;

// The desktop's X resources say `dpi`.
bool setdpi(const std::string& display, int dpi) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  const std::string resources = "Xft.antialias:\t1\nXft.dpi:\t" + std::to_string(dpi) + "\n";
  XChangeProperty(d, DefaultRootWindow(d), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
  XSync(d, False);
  XCloseDisplay(d);
  return true;
}

// `s` with each pixel a square of f x f.
plat::Surface doubled(const plat::Surface& s, int f) {
  plat::Surface out;
  out.resize(s.width * f, s.height * f);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.row(y)[x] = s.row(y / f)[x / f];
  return out;
}

Box scaled(const Box& b, int f) { return Box{b.x * f, b.y * f, b.w * f, b.h * f}; }

// The window at `b` once it is drawn whole: its frame's bottom edge shown
// (the rows come top to bottom; the unpainted window is black) and the
// same picture twice running.
bool settled(OnX& on, const Box& b, plat::Surface* pic) {
  plat::Surface last;
  return on.reach(
      [&] {
        *pic = on.x.grab(b);
        bool bottom = false;
        for (int y = std::max(0, b.h - 8); y < pic->height; ++y) bottom = bottom || pic->row(y)[b.w / 2] != 0;
        const bool same = bottom && differing(*pic, last) == 0;
        last = *pic;
        return same;
      },
      "the whole window drawn");
}

// varnel1 on a screen of `screen`, its desktop at `dpi`; the program's
// pixels are `f` host pixels wide. Every click is made on the host pixel
// at the bottom right of a program pixel's square, the farthest from the
// square's origin.
void run(const std::string& screen, int dpi, int f, const std::string& folder, Seen* seen) {
  OnX on;
  std::string why;
  if (!on.server.start(&why, screen) || !on.x.open(on.server.display())) GTEST_SKIP() << "no X server: " << why;
  if (testkit::findonpath("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";
  ASSERT_TRUE(setdpi(on.server.display(), dpi));
  const Program& p = programs().front();
  ASSERT_TRUE(on.start(p, folder, {{"TSD_SCALE", ""}, {"GDK_SCALE", ""}}));  // the desktop's dpi decides
  ASSERT_TRUE(on.focuson(p.title));
  ASSERT_TRUE(on.window(p.title, &seen->main));
  ASSERT_TRUE(settled(on, seen->main, &seen->mainpic));
  plat::WriteSurfacePng(seen->mainpic, on.shot("main_x" + std::to_string(f)));

  auto at = [&](const Box& b, int x, int y) { return on.x.click(b.x + x * f + f - 1, b.y + y * f + f - 1); };
  ASSERT_TRUE(at(seen->main, kFirstItemX, kFirstItemY));
  ASSERT_TRUE(on.focuson("Czytanie danych")) << "the click on the menu bar's first item opens the file dialog";
  ASSERT_TRUE(on.window("Czytanie danych", &seen->dialog));
  ASSERT_TRUE(settled(on, seen->dialog, &seen->dialogpic));
  plat::WriteSurfacePng(seen->dialogpic, on.shot("dialog_x" + std::to_string(f)));

  const int dw = seen->dialog.w / f;
  ASSERT_TRUE(at(seen->dialog, dw - kCloseFromRight, kCloseFromTop));
  ASSERT_TRUE(on.gone("Czytanie danych")) << "the click on the dialog's close box closes it";
  ASSERT_TRUE(on.focuson(p.title));
  const int mw = seen->main.w / f;
  ASSERT_TRUE(at(seen->main, mw - kCloseFromRight, kCloseFromTop));
  const testkit::ProgramRun end = on.end(static_cast<int>(kPatience));
  EXPECT_FALSE(end.timedout) << "the click on the close box did not end the program";
  EXPECT_EQ(end.exitcode, 0) << end.output;
}

TEST(DesktopScale, AtTwiceThePixelsThePictureIsDoubledAndClicksLandOnTheSameThings) {
  const std::string folder = workfolder(programs().front(), "scale");
  Seen one, two;
  run("1024x768x24", 96, 1, folder, &one);
  if (HasFatalFailure() || IsSkipped()) return;
  run("2048x1536x24", 192, 2, folder, &two);
  if (HasFatalFailure() || IsSkipped()) return;

  EXPECT_EQ(two.main, scaled(one.main, 2)) << "the main window at twice the place and size";
  EXPECT_EQ(two.dialog, scaled(one.dialog, 2)) << "the dialog at twice the place and size";
  EXPECT_EQ(differing(two.mainpic, doubled(one.mainpic, 2)), 0) << "main window pixels that are not doubled";
  EXPECT_EQ(differing(two.dialogpic, doubled(one.dialogpic, 2)), 0) << "file dialog pixels that are not doubled";
}

}  // namespace
}  // namespace tsd::desktop
