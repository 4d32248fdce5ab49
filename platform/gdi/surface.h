// Pixel surfaces and the device contexts that draw on them.
//
// Every top-level window (its frame and all its children) owns one Surface;
// a window's device context draws into a rectangle of it, with its own
// origin and clip. Memory device contexts draw into a bitmap's Surface.
// This is the seam between the window manager (platform/user) and the
// rasteriser (platform/gdi).
//
// A surface knows what was drawn on it since its pixels were last shown
// (its changes: a few rectangles), so that showing them costs what
// changed, not the surface's size; and it tells the kept pictures taken of
// it (surface_keep.h) before anything draws over what they keep.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace plat {

struct KeptPicture;  // surface_keep.h

// 32-bit pixels, 0x00RRGGBB, rows top to bottom.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Surface() = default;
  // A copy has every pixel changed (nobody has shown it yet) and keeps
  // no pictures; what was kept of the surface it replaces is copied out first.
  Surface(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(const Surface& other);
  Surface& operator=(Surface&& other) noexcept;
  ~Surface();

  void resize(int w, int h, std::uint32_t fill = 0);
  std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
  const std::uint32_t* row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }

  // ---- What changed
  // The pixels [x0, x1) x [y0, y1) are about to be drawn (every drawing
  // routine says so before it writes): they count as changed, and a kept
  // picture that still reads them from here copies them first.
  void touch(int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1) return;
    if (x0 < call_.left) call_.left = x0;
    if (y0 < call_.top) call_.top = y0;
    if (x1 > call_.right) call_.right = x1;
    if (y1 > call_.bottom) call_.bottom = y1;
    if (!keeps_.empty()) keep_before_drawing(x0, y0, x1, y1);
  }
  // Every pixel counts as changed (drawn behind the rasteriser's back).
  void touch_all() { all_changed_ = true; }
  // The pixels [x0, x1) x [y0, y1) are to be shown again as they are (the
  // host lost them): they count as changed.
  void show_again(int x0, int y0, int x1, int y1);
  // One drawing call ends: what it drew becomes one of the changed parts.
  void end_call();
  // Whether anything changed since the changes were last taken.
  bool changed() const { return all_changed_ || !changes_.empty() || call_.left < call_.right; }
  // The changed parts (inside the surface, possibly overlapping; the whole
  // surface as one rectangle when everything changed), and nothing changed
  // from now on.
  std::vector<RECT> take_changes();

  // The most rectangles the changes are kept in; more are merged.
  static constexpr std::size_t kMaxChanges = 16;

 private:
  friend struct KeptPicture;
  void keep_before_drawing(int x0, int y0, int x1, int y1);
  void let_go_of_keeps();  // every kept picture copies out what it still reads from here
  void add_change(RECT r);

  static constexpr RECT kNoCall{.left = 1 << 30, .top = 1 << 30, .right = -(1 << 30), .bottom = -(1 << 30)};
  RECT call_ = kNoCall;  // bounding box of the drawing call under way
  std::vector<RECT> changes_;
  bool all_changed_ = true;
  std::vector<KeptPicture*> keeps_;
};

// Device context on a rectangle of a surface: logical (0,0) maps to
// `origin` on the surface, and nothing outside `bounds` (surface
// coordinates, exclusive right/bottom) is ever touched. The window manager
// calls this for GetDC/BeginPaint and moves or shrinks the rectangle when
// the window moves, resizes or is partly covered by a sibling.
HDC CreateSurfaceDC(Surface* surface, POINT origin, RECT bounds);
void SetSurfaceDCPlacement(HDC dc, Surface* surface, POINT origin, RECT bounds);
// Rectangles inside the bounds (surface coordinates) that belong to windows
// in front of the context's window: nothing is drawn there. Replaces the
// previous set; an empty set removes them.
void SetSurfaceDCHoles(HDC dc, std::vector<RECT> holes);
void DeleteSurfaceDC(HDC dc);

// The surface a device context draws on (the window's, or the selected
// bitmap's for a memory context), or nullptr.
Surface* SurfaceOfDC(HDC dc);

}  // namespace plat
