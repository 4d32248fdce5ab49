// Kept pictures: what a device context shows in a rectangle at one moment,
// kept to be drawn back later (the window layer keeps its windows' pictures
// so while a modal dialog runs). Keeping costs what is drawn over the
// rectangle meanwhile, not its size: nothing is copied when the picture is
// taken; a tile of it is copied just before something first draws there,
// and drawing the picture back where it was taken copies only those tiles
// (the others are still there).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/types.h"

namespace plat {

struct KeptPicture {
  static constexpr int kTile = 64;  // tiles of kTile x kTile pixels

  Surface* source = nullptr;  // where the tiles not yet copied are read; null once all are copied
  POINT at;                   // where the picture's top-left corner was on the source surface
  int width = 0, height = 0;
  RECT held;                  // the part of the picture that lay on the surface (its own coordinates)
  int tiles_across = 0, tiles_down = 0;
  std::vector<std::uint8_t> copied;        // per tile, row by row
  std::unique_ptr<std::uint32_t[]> store;  // the picture's pixels, row by row (valid in copied tiles only)

  // Copies the tiles that hold any of the source pixels [x0, x1) x [y0, y1)
  // and are not copied yet.
  void copy_tiles(int x0, int y0, int x1, int y1);
  // Copies every tile not yet copied and stops reading from the source.
  void copy_all();
  // Starts reading from `s`; stops reading from the source.
  void attach(Surface* s);
  void detach();
  std::size_t tile_index(int tu, int tv) const {
    return static_cast<std::size_t>(tv) * static_cast<std::size_t>(tiles_across) + static_cast<std::size_t>(tu);
  }
};

using HKEPT = KeptPicture*;

// What `dc` shows in the logical rectangle (x, y, w, h) now, as far as it
// lies on its surface; null when nothing of it does.
HKEPT KeepPicture(HDC dc, int x, int y, int w, int h);
// Draws the part (xs, ys, w, h) of the picture (its own coordinates, 0, 0
// at its top-left corner) at logical (x, y) of `dc`, as BitBlt with SRCCOPY
// would from a bitmap holding it; parts the picture does not hold are left
// alone.
BOOL DrawKeptPicture(HDC dc, int x, int y, int w, int h, HKEPT kept, int xs, int ys);
void DeleteKeptPicture(HKEPT kept);

}  // namespace plat
