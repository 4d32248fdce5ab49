// A window's pixels on its host window: on X straight into the X window,
// elsewhere through SDL's window surface; only the parts that changed (all
// of them when the host has nothing of the window), each of our pixels a
// square of host pixels at the display's scale factor.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/display/sdl/sdl_state.h"

namespace plat::sdl {

namespace {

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
  // Scaled a band of rows at a time, so what is kept for it stays small
  // whatever the window's size.
  constexpr int kBandRows = 32;
  const std::size_t stride = static_cast<std::size_t>(w) * f;
  for (int top = r.top; top < r.bottom; top += kBandRows) {
    const RECT band{.left = r.left, .top = top, .right = r.right, .bottom = std::min<LONG>(r.bottom, top + kBandRows)};
    const int band_rows = band.bottom - band.top;
    st->scaled.resize(stride * static_cast<std::size_t>(band_rows) * f);
    scale_up(s, band, f, st->scaled.data(), stride);
    x11_put(st->x11, h->sdl,
            HostPixels{.data = st->scaled.data(), .stride = static_cast<int>(stride), .width = w * f, .height = band_rows * f},
            band.left * f, band.top * f);
  }
}

// The parts to send: those that changed, or every pixel when the host has
// none of them (a new, resized or shown window).
std::vector<RECT> to_send(HostWindow* h, const Surface& s, const RECT* changed, int count) {
  if (h->present_whole) return {RECT{.left = 0, .top = 0, .right = s.width, .bottom = s.height}};
  std::vector<RECT> out;
  for (int i = 0; i < count; ++i) {
    const RECT& c = changed[i];
    const RECT r{.left = std::max<LONG>(c.left, 0), .top = std::max<LONG>(c.top, 0),
                 .right = std::min<LONG>(c.right, s.width), .bottom = std::min<LONG>(c.bottom, s.height)};
    if (r.left < r.right && r.top < r.bottom) out.push_back(r);
  }
  return out;
}

// Straight into the X window.
void put_changed(State* st, HostWindow* h, const Surface& s, const RECT* changed, int count) {
  const std::vector<RECT> rects = to_send(h, s, changed, count);
  for (const RECT& r : rects) put_rect(st, h, s, r);
  if (!rects.empty()) x11_flush(st->x11, h->sdl);
  h->present_whole = false;
}

// Through SDL's window surface, the host's copy of the window: where it
// holds our pixel format only the parts that changed are copied and sent.
void present_through_sdl(State* st, HostWindow* h, const Surface& s, const RECT* changed, int count) {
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
    const std::vector<RECT> rects = to_send(h, s, changed, count);
    std::vector<SDL_Rect> sent;
    const std::size_t stride = static_cast<std::size_t>(target->pitch) / 4;
    for (const RECT& r : rects) {
      auto* at = static_cast<std::uint32_t*>(target->pixels) + static_cast<std::size_t>(r.top) * f * stride +
                 static_cast<std::size_t>(r.left) * f;
      scale_up(s, r, f, at, stride);
      sent.push_back(SDL_Rect{.x = r.left * f, .y = r.top * f, .w = (r.right - r.left) * f, .h = (r.bottom - r.top) * f});
    }
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(h->sdl, sent.data(), static_cast<int>(sent.size()));
  }
  h->present_whole = false;
  h->presented_on = target;
}

}  // namespace

void present(void* p, HWND w, const Surface& s, const RECT* changed, int count) {
  HostWindow* h = find_host(p, w);
  if (!h || s.width <= 0 || s.height <= 0) return;
  auto* st = state_of(p);
  // On X our pixels are put into the window as they are: SDL would keep a
  // second copy of every window's pixels (its window surface) to send from.
  if (h->put_straight < 0) h->put_straight = x11_can_put(st->x11, h->sdl) ? 1 : 0;
  if (h->put_straight) put_changed(st, h, s, changed, count);
  else present_through_sdl(st, h, s, changed, count);
}

}  // namespace plat::sdl
