// What a surface knows of what was drawn on it since its changes were last
// taken, and kept pictures: a rectangle of a surface kept at the cost of
// what is drawn over it, drawn back as it was.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tests/gdi_fixture.h"

namespace gditest {
namespace {

RECT box(int l, int t, int r, int b) { return RECT{.left = l, .top = t, .right = r, .bottom = b}; }

long long area(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

bool covers(const std::vector<RECT>& rects, int x, int y) {
  return std::any_of(rects.begin(), rects.end(),
                     [&](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

std::string text(const std::vector<RECT>& rects) {
  std::string s;
  for (const RECT& r : rects)
    s += " (" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
  return s.empty() ? " none" : s;
}

void fill(HDC dc, RECT r, COLORREF c = kBlack) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

TEST(SurfaceChanges, ANewSurfaceIsAllChangedThenNothingUntilDrawnOn) {
  Canvas cv(400, 300);
  std::vector<RECT> first = cv.surface.take_changes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(area(first[0]), 400 * 300);
  EXPECT_FALSE(cv.surface.changed());
  EXPECT_TRUE(cv.surface.take_changes().empty());
  // A copy is all changed too: nobody has shown it.
  Surface copy = cv.surface;
  EXPECT_EQ(copy.take_changes().size(), 1u);
}

// Each drawing call leaves the smallest rectangle that holds what it drew,
// cut to the surface; what it did not reach is not changed.
TEST(SurfaceChanges, EachDrawingCallLeavesTheRectangleItDrew) {
  struct Case {
    const char* what;
    std::function<void(HDC)> draw;
    RECT drawn;  // its corners must be covered (none when empty)
    RECT within; // what the changes must keep to
  };
  const Case cases[] = {
      {"FillRect", [](HDC dc) { fill(dc, box(10, 20, 60, 30)); }, box(10, 20, 60, 30),
       box(10, 20, 60, 30)},
      {"SetPixel", [](HDC dc) { SetPixel(dc, 399, 299, kRed); }, box(399, 299, 400, 300), box(399, 299, 400, 300)},
      {"a line", [](HDC dc) {
         MoveToEx(dc, 100, 200, nullptr);
         LineTo(dc, 180, 150);
       },
       box(101, 151, 180, 200), box(100, 150, 181, 201)},
      {"text", [](HDC dc) {
         SetBkMode(dc, TRANSPARENT);
         TextOutA(dc, 200, 100, "Tm", 2);
       },
       RECT{}, box(190, 90, 240, 130)},
      {"a blit within the surface", [](HDC dc) { BitBlt(dc, 300, 10, 40, 30, dc, 0, 0, SRCCOPY); },
       box(300, 10, 340, 40), box(300, 10, 340, 40)},
      {"a fill half off the surface", [](HDC dc) { fill(dc, box(380, -20, 450, 15)); },
       box(380, 0, 400, 15), box(380, 0, 400, 15)},
      {"an ellipse", [](HDC dc) { Ellipse(dc, 50, 50, 90, 80); }, box(52, 52, 88, 78), box(50, 50, 90, 80)},
  };
  for (const Case& c : cases) {
    Canvas cv(400, 300);
    cv.surface.take_changes();
    c.draw(cv.dc);
    const std::vector<RECT> got = cv.surface.take_changes();
    ASSERT_FALSE(got.empty()) << c.what;
    for (const RECT& r : got) EXPECT_TRUE(inside(r, c.within)) << c.what << ":" << text(got);
    if (c.drawn.right > c.drawn.left) {
      EXPECT_TRUE(covers(got, c.drawn.left, c.drawn.top) && covers(got, c.drawn.right - 1, c.drawn.bottom - 1))
          << c.what << ":" << text(got);
    }
  }
}

TEST(SurfaceChanges, FarPartsStayApartNearOnesJoinAndTheirNumberIsBounded) {
  Canvas cv(1000, 800);
  cv.surface.take_changes();
  fill(cv.dc, box(0, 0, 20, 10));
  fill(cv.dc, box(900, 700, 1000, 800));
  std::vector<RECT> got = cv.surface.take_changes();
  EXPECT_EQ(got.size(), 2u) << "a corner each, not the whole surface:" << text(got);

  fill(cv.dc, box(100, 100, 200, 110));
  fill(cv.dc, box(100, 110, 200, 120));  // right below it
  got = cv.surface.take_changes();
  ASSERT_EQ(got.size(), 1u) << text(got);
  EXPECT_EQ(area(got[0]), 100 * 20);

  // Dots in a grid, far more than the rectangles kept: every dot is still
  // covered.
  for (int i = 0; i < 60; ++i) SetPixel(cv.dc, (i % 10) * 97, (i / 10) * 131, kBlack);
  got = cv.surface.take_changes();
  EXPECT_LE(got.size(), Surface::kMaxChanges);
  for (int i = 0; i < 60; ++i) EXPECT_TRUE(covers(got, (i % 10) * 97, (i / 10) * 131)) << "dot " << i;
}

TEST(SurfaceChanges, PixelsShownAgainCountAsChangedAndEverythingAfterAResize) {
  Canvas cv(300, 200);
  cv.surface.take_changes();
  cv.surface.show_again(250, 150, 400, 400);
  std::vector<RECT> got = cv.surface.take_changes();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].left == 250 && got[0].top == 150 && got[0].right == 300 && got[0].bottom == 200) << text(got);
  cv.surface.resize(320, 200, kWhite);
  got = cv.surface.take_changes();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(area(got[0]), 320 * 200);
}

// A picture of a surface with a pattern of its own in every pixel.
void pattern(Surface& s) {
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) s.row(y)[x] = static_cast<std::uint32_t>(x * 7 + y * 1031) & 0xffffffu;
}

long long wrong_pixels(const Surface& s, const RECT& r, int dx, int dy, const Surface& original) {
  long long n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (s.row(y)[x] != original.row(y - dy)[x - dx]) ++n;
  return n;
}

int tiles_copied(const KeptPicture* k) { return static_cast<int>(std::count(k->copied.begin(), k->copied.end(), 1)); }

TEST(KeptPictures, OnlyWhatIsDrawnOverIsCopiedAndDrawingBackRestoresIt) {
  Canvas cv(700, 500);
  pattern(cv.surface);
  const Surface original = cv.surface;
  // The picture of a client area at (20, 30) of the window, through its own
  // context, as the window layer keeps it.
  HDC client = CreateSurfaceDC(&cv.surface, {20, 30}, box(20, 30, 660, 470));
  KeptPicture* k = KeepPicture(client, 0, 0, 640, 440);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(tiles_copied(k), 0) << "nothing is copied when the picture is taken";
  EXPECT_EQ(k->store, nullptr);

  fill(client, box(100, 100, 110, 110), kRed);  // inside one tile
  EXPECT_EQ(tiles_copied(k), 1);
  fill(cv.dc, box(0, 0, 700, 25), kBlue);  // the caption, above the picture
  EXPECT_EQ(tiles_copied(k), 1) << "what lies outside the picture copies nothing";
  fill(client, box(10, 0, 20, 440), kGreen);  // a column through every tile row
  EXPECT_EQ(tiles_copied(k), 1 + k->tiles_down);

  cv.surface.take_changes();
  EXPECT_TRUE(DrawKeptPicture(client, 0, 0, 640, 440, k, 0, 0));
  EXPECT_EQ(wrong_pixels(cv.surface, box(20, 30, 660, 470), 0, 0, original), 0);
  long long drawn = 0;
  for (const RECT& r : cv.surface.take_changes()) drawn += area(r);
  // Drawn back where it was taken, only the copied tiles are drawn (their
  // neighbours may join them in the changes): far less than the picture.
  EXPECT_LE(drawn, 640LL * 440 / 4);
  EXPECT_GE(drawn, static_cast<long long>(tiles_copied(k) - 1) * KeptPicture::kTile * KeptPicture::kTile);
  DeleteKeptPicture(k);
  DeleteSurfaceDC(client);
}

TEST(KeptPictures, DrawnBackElsewhereOrAfterItsSurfaceChangedOrWentTheyAreWhole) {
  const auto keep = [](Surface& s) {
    HDC dc = CreateSurfaceDC(&s, {0, 0}, box(0, 0, s.width, s.height));
    KeptPicture* k = KeepPicture(dc, 10, 10, 200, 150);
    DeleteSurfaceDC(dc);
    return k;
  };
  // Moved 5 right and 7 down on its own surface (overlapping where it was),
  // after a part of it was drawn over.
  {
    Canvas cv(300, 250);
    pattern(cv.surface);
    const Surface original = cv.surface;
    KeptPicture* k = keep(cv.surface);
    fill(cv.dc, box(50, 50, 60, 60), kRed);
    EXPECT_TRUE(DrawKeptPicture(cv.dc, 15, 17, 200, 150, k, 0, 0));
    EXPECT_EQ(wrong_pixels(cv.surface, box(15, 17, 215, 167), 5, 7, original), 0) << "moved";
    DeleteKeptPicture(k);
  }
  // Its surface resized (the pixels replaced), then drawn back.
  {
    auto s = std::make_unique<Surface>();
    s->resize(300, 250);
    pattern(*s);
    const Surface original = *s;
    KeptPicture* k = keep(*s);
    s->resize(100, 80, kWhite);
    EXPECT_EQ(k->source, nullptr) << "all of it was copied first";
    Canvas other(300, 250, kWhite);
    EXPECT_TRUE(DrawKeptPicture(other.dc, 10, 10, 200, 150, k, 0, 0));
    EXPECT_EQ(wrong_pixels(other.surface, box(10, 10, 210, 160), 0, 0, original), 0) << "after a resize";
    // Its surface gone.
    Surface again;
    again.resize(300, 250);
    pattern(again);
    KeptPicture* k2 = keep(again);
    *s = std::move(again);  // the kept surface's pixels move away
    EXPECT_EQ(k2->source, nullptr);
    s.reset();
    Canvas third(300, 250, kWhite);
    EXPECT_TRUE(DrawKeptPicture(third.dc, 10, 10, 200, 150, k2, 0, 0));
    EXPECT_EQ(wrong_pixels(third.surface, box(10, 10, 210, 160), 0, 0, original), 0) << "after its surface went";
    DeleteKeptPicture(k);
    DeleteKeptPicture(k2);
  }
}

TEST(KeptPictures, DrawingBackKeepsToTheContextsClipAndHoles) {
  Canvas cv(200, 150);
  pattern(cv.surface);
  const Surface original = cv.surface;
  KeptPicture* k = KeepPicture(cv.dc, 0, 0, 200, 150);
  fill(cv.dc, box(0, 0, 200, 150), kRed);  // every tile copied
  // A window in front at (50, 40)-(90, 80): drawing back leaves it.
  SetSurfaceDCHoles(cv.dc, {box(50, 40, 90, 80)});
  HRGN clip = CreateRectRgn(0, 0, 150, 150);
  SelectClipRgn(cv.dc, clip);
  DeleteObject(clip);
  EXPECT_TRUE(DrawKeptPicture(cv.dc, 0, 0, 200, 150, k, 0, 0));
  const std::uint32_t red = 0xff0000u;
  EXPECT_EQ(cv.surface.row(60)[70], red) << "the hole is left alone";
  EXPECT_EQ(cv.surface.row(10)[170], red) << "outside the clip is left alone";
  EXPECT_EQ(cv.surface.row(10)[10], original.row(10)[10]);
  EXPECT_EQ(cv.surface.row(100)[120], original.row(100)[120]);
  DeleteKeptPicture(k);
}

}  // namespace
}  // namespace gditest
