// Kept pictures, copied tile by tile as what they keep is drawn over.
#include "platform/gdi/surface_keep.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi_private.h"
#include "platform/gdi/raster.h"

namespace plat {

namespace {

// Integer division truncates toward zero, so these act as floor and ceiling only for non-negative
// values; every caller passes picture coordinates already clipped to `held`, which lie inside [0,
// width) x [0, height). With kTile 64: tile_floor(130) is 2, tile_ceil(130) is 3 and
// tile_ceil(128) is 2.
int tile_floor(int v) { return v / KeptPicture::kTile; }
int tile_ceil(int v) { return (v + KeptPicture::kTile - 1) / KeptPicture::kTile; }

}  // namespace

// Moves the surface rectangle into picture coordinates by subtracting `at` and clips it to `held`,
// then walks every tile it overlaps. Each tile is copied at most once, because its flag is set
// before the copy. Only the tile's part inside `held` is read, since the rest never lay on the
// surface.
void KeptPicture::copy_tiles(int x0, int y0, int x1, int y1) {
  // With no source, every tile that will ever be copied already has been, or the picture was
  // detached.
  if (!source) return;
  // The part of the picture those source pixels are.
  const RECT r = IntersectRects(RECT{.left = x0 - at.x, .top = y0 - at.y, .right = x1 - at.x, .bottom = y1 - at.y}, held);
  if (RectEmpty(r)) return;
  for (int tv = tile_floor(r.top); tv < tile_ceil(r.bottom); ++tv)
    for (int tu = tile_floor(r.left); tu < tile_ceil(r.right); ++tu) {
      std::uint8_t& done = copied[tile_index(tu, tv)];
      if (done) continue;
      done = 1;
      // The store is allocated on the first tile copy, so a picture that nothing draws over never
      // holds a pixel buffer.
      if (!store) store.reset(new std::uint32_t[static_cast<std::size_t>(width) * static_cast<std::size_t>(height)]);
      const RECT t = IntersectRects(
          RECT{.left = tu * kTile, .top = tv * kTile, .right = (tu + 1) * kTile, .bottom = (tv + 1) * kTile}, held);
      // Four bytes per pixel. Store row v begins at v * width, and its source is surface row at.y
      // + v from column at.x.
      for (int v = t.top; v < t.bottom; ++v)
        std::memcpy(store.get() + static_cast<std::size_t>(v) * static_cast<std::size_t>(width) + t.left,
                    source->row(at.y + v) + at.x + t.left, static_cast<std::size_t>(t.right - t.left) * 4);
    }
}

// Surface::let_go_of_keeps calls this until its list is empty; the detach step removes this
// picture from that list, which is what lets that loop end.
void KeptPicture::copy_all() {
  if (!source) return;
  // `held` is turned back into surface coordinates so copy_tiles reaches every uncopied tile.
  copy_tiles(at.x + held.left, at.y + held.top, at.x + held.right, at.y + held.bottom);
  detach();
}

void KeptPicture::attach(Surface* s) {
  // Detaching first keeps a picture on at most one surface's list.
  detach();
  source = s;
  s->keeps_.push_back(this);
}

void KeptPicture::detach() {
  if (!source) return;
  auto& keeps = source->keeps_;
  // Removes every entry for this picture. Afterwards copy_tiles does nothing, and DrawKeptPicture
  // reads only from the store.
  keeps.erase(std::remove(keeps.begin(), keeps.end(), this), keeps.end());
  source = nullptr;
}

HKEPT KeepPicture(HDC hdc, int x, int y, int w, int h) {
  DeviceContext* dc = AsDC(hdc);
  if (dc == nullptr || dc->surface == nullptr || w <= 0 || h <= 0) return nullptr;
  Surface& s = *dc->surface;
  // Logical coordinates plus the origin give surface coordinates. Example: at (-10, 5) with width
  // 100 on an 800-wide surface gives `on` from x 0, so held.left is 10.
  const POINT at{.x = x + dc->origin.x, .y = y + dc->origin.y};
  const RECT on = IntersectRects(IntersectRects(dc->bounds, RECT{.left = 0, .top = 0, .right = s.width, .bottom = s.height}),
                                 RECT{.left = at.x, .top = at.y, .right = at.x + w, .bottom = at.y + h});
  if (RectEmpty(on)) return nullptr;
  auto* k = new KeptPicture;
  k->at = at;
  k->width = w;
  k->height = h;
  k->held = RECT{.left = on.left - at.x, .top = on.top - at.y, .right = on.right - at.x, .bottom = on.bottom - at.y};
  // Tiles are counted over the full width and height, not `held`, so tile_index takes picture
  // coordinates directly.
  k->tiles_across = tile_ceil(w);
  k->tiles_down = tile_ceil(h);
  k->copied.assign(static_cast<std::size_t>(k->tiles_across) * static_cast<std::size_t>(k->tiles_down), 0);
  k->attach(&s);
  return k;
}

BOOL DrawKeptPicture(HDC hdc, int x, int y, int w, int h, HKEPT k, int xs, int ys) {
  DeviceContext* dc = AsDC(hdc);
  if (dc == nullptr || k == nullptr) return FALSE;
  const Target t = TargetOf(dc);
  if (t.empty()) return TRUE;
  Surface& dst = *t.surface;
  // Surface pixel (sx, sy) takes the picture's pixel (sx + du, sy + dv).
  const int du = xs - (x + t.ox), dv = ys - (y + t.oy);
  RECT r = IntersectRects(RECT{.left = x + t.ox, .top = y + t.oy, .right = x + t.ox + w, .bottom = y + t.oy + h}, t.clip);
  r = IntersectRects(r, RECT{.left = k->held.left - du, .top = k->held.top - dv, .right = k->held.right - du,
                             .bottom = k->held.bottom - dv});
  if (RectEmpty(r)) return TRUE;
  // Where the picture was taken, a tile not copied is still there.
  const bool same_place = k->at.x == -du && k->at.y == -dv;
  const int width = k->width;
  for (int tv = tile_floor(r.top + dv); tv < tile_ceil(r.bottom + dv); ++tv)
    for (int tu = tile_floor(r.left + du); tu < tile_ceil(r.right + du); ++tu) {
      const std::size_t i = k->tile_index(tu, tv);
      // A tile not yet copied, drawn back onto its source at its original place, still holds the
      // right pixels and is skipped.
      if (!k->copied[i] && k->source == &dst && same_place) continue;
      const RECT d = IntersectRects(RECT{.left = tu * KeptPicture::kTile - du,
                                         .top = tv * KeptPicture::kTile - dv,
                                         .right = (tu + 1) * KeptPicture::kTile - du,
                                         .bottom = (tv + 1) * KeptPicture::kTile - dv},
                                    r);
      if (RectEmpty(d)) continue;
      // Said first: a tile it reads from the same surface is copied before
      // anything is written over it.
      dst.touch(d.left, d.top, d.right, d.bottom);
      // This is read after the touch, so a tile the touch has just copied is read from the store.
      const bool from_store = k->copied[i] != 0;
      for (int sy = d.top; sy < d.bottom; ++sy) {
        const int v = sy + dv;
        const std::uint32_t* src = from_store ? k->store.get() + static_cast<std::size_t>(v) * static_cast<std::size_t>(width)
                                              : k->source->row(k->at.y + v) + k->at.x;
        std::uint32_t* row = dst.row(sy);
        t.runs(sy, d.left, d.right, [&](int a, int e) {
          // memmove, because source and destination can be rows of the same surface and may
          // overlap.
          std::memmove(row + a, src + a + du, static_cast<std::size_t>(e - a) * 4);
        });
      }
    }
  return TRUE;
}

void DeleteKeptPicture(HKEPT k) {
  if (k == nullptr) return;
  // The picture is detached before deletion so the surface's list never keeps a pointer to freed
  // memory; deleting copies nothing.
  k->detach();
  delete k;
}

}  // namespace plat
