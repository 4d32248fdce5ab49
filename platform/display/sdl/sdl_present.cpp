// A window's pixels on its host window: on X straight into the X window,
// elsewhere through SDL's window surface; each of our pixels a square of
// host pixels at the display's scale factor.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/display/sdl/sdl_state.h"

namespace plat::sdl {

namespace {

HostWindow* find(void* p, HWND w) {
  auto* s = state_of(p);
  auto it = s->windows.find(w);
  return it == s->windows.end() ? nullptr : &it->second;
}

// The pixels of `r` (a rectangle of `s`) as host pixels, written from `out`
// on, `stride` host pixels from one row to the next: each pixel a square
// of factor x factor, as nearest-neighbour scaling makes it.
void scale_up(const Surface& s, const RECT& r, int factor, std::uint32_t* out, std::size_t stride) {
  const int w = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* src = s.row(y) + r.left;
    std::uint32_t* first = out + static_cast<std::size_t>(y - r.top) * factor * stride;
    if (factor == 1) {
      std::memcpy(first, src, static_cast<std::size_t>(w) * 4);
      continue;
    }
    std::uint32_t* d = first;
    for (int x = 0; x < w; ++x, d += factor) std::fill_n(d, factor, src[x]);
    for (int i = 1; i < factor; ++i) std::memcpy(first + i * stride, first, static_cast<std::size_t>(w) * factor * 4);
  }
}

// Sends the rectangle `r` of `s` to the X window, scaled.
void put_rect(State* st, HostWindow* h, const Surface& s, const RECT& r) {
  const int f = st->scale.factor;
  const int w = r.right - r.left, rows = r.bottom - r.top;
  if (w <= 0 || rows <= 0) return;
  if (f == 1) {
    // Our own pixels as they are: no copy on our side.
    x11_put(st->x11, h->sdl, HostPixels{.data = s.row(r.top) + r.left, .stride = s.width, .width = w, .height = rows},
            r.left, r.top);
    return;
  }
  const std::size_t stride = static_cast<std::size_t>(w) * f;
  st->scaled.resize(stride * static_cast<std::size_t>(rows) * f);
  scale_up(s, r, f, st->scaled.data(), stride);
  x11_put(st->x11, h->sdl,
          HostPixels{.data = st->scaled.data(), .stride = static_cast<int>(stride), .width = w * f, .height = rows * f},
          r.left * f, r.top * f);
}

// The rows [top, bottom) of `s` whose pixels differ from the host's copy,
// as rectangles of one band of rows each, spanning the columns that differ
// (program pixels; the host's copy is compared at the top-left host pixel
// of each square).
std::vector<RECT> changed_rects(const Surface& s, const SDL_Surface* host, int f) {
  std::vector<RECT> out;
  const int w = std::min(s.width, host->w / f), h = std::min(s.height, host->h / f);
  const auto* base = static_cast<const std::uint8_t*>(host->pixels);
  RECT band;
  bool open = false;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* mine = s.row(y);
    const auto* theirs = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::size_t>(y) * f * host->pitch);
    auto differs = [&](int x) { return ((mine[x] ^ theirs[x * f]) & 0x00ffffffu) != 0; };
    int x0 = 0;
    while (x0 < w && !differs(x0)) ++x0;
    if (x0 == w) {
      if (open) out.push_back(band);
      open = false;
      continue;
    }
    int x1 = w - 1;
    while (!differs(x1)) --x1;
    if (!open) {
      band = RECT{.left = x0, .top = y, .right = x1 + 1, .bottom = y + 1};
      open = true;
      continue;
    }
    band.left = std::min<LONG>(band.left, x0);
    band.right = std::max<LONG>(band.right, x1 + 1);
    band.bottom = y + 1;
  }
  if (open) out.push_back(band);
  return out;
}

// A fingerprint of one row's colours (the unused top byte left out), two
// pixels at a time.
std::uint64_t row_print(const std::uint32_t* row, int width) {
  std::uint64_t h = 0x9e3779b97f4a7c15u ^ static_cast<std::uint64_t>(width);
  int x = 0;
  for (; x + 1 < width; x += 2) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, row + x, sizeof pair);
    h = (h ^ (pair & 0x00ffffff00ffffffu)) * 0xff51afd7ed558ccdu;
    h ^= h >> 29;
  }
  if (x < width) h = ((h ^ (row[x] & 0x00ffffffu)) * 0xff51afd7ed558ccdu) ^ (h >> 29);
  return h;
}

// Straight into the X window: the bands of rows whose fingerprints differ
// from what was presented last (every row when the host has nothing).
void put_changed_rows(State* st, HostWindow* h, const Surface& s) {
  const bool whole = h->present_whole || h->row_prints.size() != static_cast<std::size_t>(s.height);
  h->row_prints.resize(static_cast<std::size_t>(s.height));
  int band = -1;  // the first row of the open band
  bool sent = false;
  for (int y = 0; y <= s.height; ++y) {
    bool changed = false;
    if (y < s.height) {
      const std::uint64_t print = row_print(s.row(y), s.width);
      changed = whole || print != h->row_prints[static_cast<std::size_t>(y)];
      h->row_prints[static_cast<std::size_t>(y)] = print;
    }
    if (changed && band < 0) band = y;
    if (!changed && band >= 0) {
      put_rect(st, h, s, RECT{.left = 0, .top = band, .right = s.width, .bottom = y});
      band = -1;
      sent = true;
    }
  }
  if (sent) x11_flush(st->x11, h->sdl);
  h->present_whole = false;
}

// Through SDL's window surface, the host's copy of the window: where it
// holds our pixel format only the rectangles that differ from it are
// copied and sent.
void present_through_sdl(State* st, HostWindow* h, const Surface& s) {
  SDL_Surface* target = SDL_GetWindowSurface(h->sdl);
  if (!target) return;
  const int f = st->scale.factor;
  if (target != h->presented_on) h->present_whole = true;  // resized: a new surface
  const bool ours = target->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(target) &&
                    target->w == s.width * f && target->h == s.height * f;
  if (!ours) {
    // Another format (or a host window of another size): SDL converts,
    // cutting off what does not fit.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(s.pixels.data()), s.width,
                                                          s.height, 32, s.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!src) return;
    SDL_Rect all{.x = 0, .y = 0, .w = s.width * f, .h = s.height * f};
    if (f == 1) SDL_BlitSurface(src, nullptr, target, &all);
    else SDL_BlitScaled(src, nullptr, target, &all);
    SDL_FreeSurface(src);
    SDL_UpdateWindowSurface(h->sdl);
  } else {
    std::vector<RECT> rects;
    if (h->present_whole) rects.push_back(RECT{.left = 0, .top = 0, .right = s.width, .bottom = s.height});
    else rects = changed_rects(s, target, f);
    if (rects.empty()) return;
    std::vector<SDL_Rect> sent;
    const std::size_t stride = static_cast<std::size_t>(target->pitch) / 4;
    for (const RECT& r : rects) {
      auto* at = static_cast<std::uint32_t*>(target->pixels) + static_cast<std::size_t>(r.top) * f * stride +
                 static_cast<std::size_t>(r.left) * f;
      scale_up(s, r, f, at, stride);
      sent.push_back(SDL_Rect{.x = r.left * f, .y = r.top * f, .w = (r.right - r.left) * f, .h = (r.bottom - r.top) * f});
    }
    SDL_UpdateWindowSurfaceRects(h->sdl, sent.data(), static_cast<int>(sent.size()));
  }
  h->present_whole = false;
  h->presented_on = target;
}

}  // namespace

void present(void* p, HWND w, const Surface& s) {
  HostWindow* h = find(p, w);
  if (!h || s.width <= 0 || s.height <= 0) return;
  auto* st = state_of(p);
  // On X our pixels are put into the window as they are: SDL would keep a
  // second copy of every window's pixels (its window surface) to send from.
  if (h->put_straight < 0) h->put_straight = x11_can_put(st->x11, h->sdl) ? 1 : 0;
  if (h->put_straight) put_changed_rows(st, h, s);
  else present_through_sdl(st, h, s);
}

}  // namespace plat::sdl
