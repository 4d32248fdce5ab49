// The SDL display's scale factor: which factor the desktop's settings ask
// for, and the conversions between program and host pixels.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/sdl/sdl_scale.h"

namespace plat::sdl {
namespace {

TEST(SdlScale, TheFactorFollowsTheOverrideThenGdkScaleThenXftDpi) {
  struct Case {
    const char* what;
    const char* tsd;
    const char* gdk;
    const char* resources;
    int w, h;
    int factor;
    bool warned;
  };
  const char* const dpi96 = "Xft.antialias:\t1\nXft.dpi:\t96\nXft.hinting:\t1\n";
  // The order of sources is TSD_SCALE, then GDK_SCALE, then Xft.dpi. Per the table, 143 dpi gives
  // 1, 144 and 240 give 2, and 288 gives 3. An invalid TSD_SCALE warns and falls through, while an
  // empty one counts as unset. A chosen factor is lowered until the screen stays at least 640 x
  // 480: 1920 x 1080 at 3 would be 640 x 360, so it gives 2. A TSD_SCALE of 3 on 1280 x 1024 is
  // kept as it is.
  const Case cases[] = {
      {"nothing asked", nullptr, nullptr, "", 3840, 2160, 1, false},
      {"96 dpi", nullptr, nullptr, dpi96, 3840, 2160, 1, false},
      {"143 dpi", nullptr, nullptr, "Xft.dpi:\t143\n", 3840, 2160, 1, false},
      {"144 dpi", nullptr, nullptr, "Xft.dpi:\t144\n", 3840, 2160, 2, false},
      {"192 dpi, among others, no line end", nullptr, nullptr, "Xft.rgba:\trgb\nXft.dpi:\t192", 3840, 2160, 2, false},
      {"240 dpi rounds down", nullptr, nullptr, "Xft.dpi:\t240\n", 3840, 2160, 2, false},
      {"288 dpi", nullptr, nullptr, "Xft.dpi: 288.0\n", 3840, 2160, 3, false},
      {"indented", nullptr, nullptr, "  Xft.dpi:\t192\n", 3840, 2160, 2, false},
      {"another resource's dpi", nullptr, nullptr, "XXft.dpi:\t192\n*dpi:\t192\n", 3840, 2160, 1, false},
      {"a dpi that is no number", nullptr, nullptr, "Xft.dpi:\tlarge\n", 3840, 2160, 1, false},
      {"GDK_SCALE without dpi", nullptr, "2", dpi96, 3840, 2160, 2, false},
      {"GDK_SCALE before the dpi", nullptr, "3", "Xft.dpi:\t192\n", 3840, 2160, 3, false},
      {"GDK_SCALE that is no number", nullptr, "two", "Xft.dpi:\t192\n", 3840, 2160, 2, false},
      {"TSD_SCALE before everything", "1", "2", "Xft.dpi:\t192\n", 3840, 2160, 1, false},
      {"TSD_SCALE taken as it is", "3", nullptr, "", 1280, 1024, 3, false},
      {"TSD_SCALE 0", "0", nullptr, "Xft.dpi:\t192\n", 3840, 2160, 2, true},
      {"TSD_SCALE too large", "9", nullptr, "", 3840, 2160, 1, true},
      {"TSD_SCALE not whole", "1.5", "2", "", 3840, 2160, 2, true},
      {"TSD_SCALE with more after it", "2x", nullptr, "", 3840, 2160, 1, true},
      {"an empty TSD_SCALE is not set", "", nullptr, "Xft.dpi:\t192\n", 3840, 2160, 2, false},
      {"lowered to keep 640 x 480", nullptr, nullptr, "Xft.dpi:\t288\n", 1920, 1080, 2, false},
      {"lowered to 1", nullptr, "2", "", 1024, 768, 1, false},
      {"kept at 640 x 480 exactly", nullptr, "2", "", 1280, 960, 2, false},
  };
  for (const Case& c : cases) {
    std::string warning;
    EXPECT_EQ(choose_scale(c.tsd, c.gdk, c.resources, c.w, c.h, &warning), c.factor) << c.what;
    // Only a rejected TSD_SCALE warns, and the warning quotes TSD_SCALE=value.
    EXPECT_EQ(!warning.empty(), c.warned) << c.what << ": " << warning;
    if (c.warned) {
      EXPECT_NE(warning.find(std::string("TSD_SCALE=") + c.tsd), std::string::npos) << warning;
    }
  }
}

TEST(SdlScale, HostPixelsGoToTheProgramPixelThatHoldsThem) {
  const Scale two{.factor = 2}, three{.factor = 3};
  struct Case {
    Scale s;
    int host, program;
  };
  // Division rounds toward minus infinity: -1 at 2 gives -1, -3 at 2 gives -2, and 8 at 3 gives 2.
  const Case cases[] = {{two, 0, 0},   {two, 1, 0},   {two, 2, 1},    {two, -1, -1},  {two, -2, -1},
                        {two, -3, -2}, {three, 8, 2}, {three, 9, 3},  {three, -1, -1}, {three, -4, -2}};
  for (const Case& c : cases) EXPECT_EQ(to_program(c.s, c.host), c.program) << c.host << " at " << c.s.factor;

  // A rectangle covers every program pixel it touches; one of whole
  // squares goes there and back unchanged.
  const RECT odd = to_program(two, RECT{.left = -3, .top = 1, .right = 5, .bottom = 4});
  EXPECT_EQ(odd.left, -2);
  EXPECT_EQ(odd.top, 0);
  EXPECT_EQ(odd.right, 3);
  EXPECT_EQ(odd.bottom, 2);
  const RECT r{.left = -7, .top = 3, .right = 640, .bottom = 481};
  for (const Scale& s : {Scale{.factor = 1}, two, three}) {
    // to_host multiplies by the factor, so a rectangle of whole squares comes back exactly.
    const RECT back = to_program(s, to_host(s, r));
    EXPECT_TRUE(back.left == r.left && back.top == r.top && back.right == r.right && back.bottom == r.bottom)
        << "at " << s.factor;
    const POINT p = to_program(s, to_host(s, POINT{.x = -5, .y = 17}));
    EXPECT_TRUE(p.x == -5 && p.y == 17) << "at " << s.factor;
  }
  // -2 at factor 3 is -6.
  EXPECT_EQ(to_host(three, POINT{.x = 4, .y = -2}).y, -6);
}

}  // namespace
}  // namespace plat::sdl
