// Surfaces: their copies, and what changed on them since their pixels were
// last shown.
#include "platform/gdi/surface.h"

#include <algorithm>

#include "platform/gdi/surface_keep.h"

namespace plat {

namespace {

long long area(const RECT& r) {
  return static_cast<long long>(r.right - r.left) * static_cast<long long>(r.bottom - r.top);
}

RECT joined(const RECT& a, const RECT& b) {
  return RECT{.left = std::min(a.left, b.left),
              .top = std::min(a.top, b.top),
              .right = std::max(a.right, b.right),
              .bottom = std::max(a.bottom, b.bottom)};
}

// Two changed parts this close are sent as one: a rectangle costs a
// request of its own on the host.
constexpr long long kJoinSlack = 64 * 64;

}  // namespace

Surface::Surface(const Surface& other) : width(other.width), height(other.height), pixels(other.pixels) {}

Surface::Surface(Surface&& other) noexcept {
  other.let_go_of_keeps();
  width = other.width;
  height = other.height;
  pixels = std::move(other.pixels);
  other.width = other.height = 0;
  other.all_changed_ = true;
}

Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  let_go_of_keeps();
  width = other.width;
  height = other.height;
  pixels = other.pixels;
  touch_all();
  return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  let_go_of_keeps();
  other.let_go_of_keeps();
  width = other.width;
  height = other.height;
  pixels = std::move(other.pixels);
  other.width = other.height = 0;
  other.pixels.clear();
  other.all_changed_ = true;
  touch_all();
  return *this;
}

Surface::~Surface() { let_go_of_keeps(); }

void Surface::resize(int w, int h, std::uint32_t fill) {
  let_go_of_keeps();
  width = w < 0 ? 0 : w;
  height = h < 0 ? 0 : h;
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  touch_all();
}

void Surface::keep_before_drawing(int x0, int y0, int x1, int y1) {
  for (KeptPicture* k : keeps_) k->copy_tiles(x0, y0, x1, y1);  // (copying tiles lets go of no surface)
}

void Surface::let_go_of_keeps() {
  while (!keeps_.empty()) keeps_.back()->copy_all();
}

void Surface::end_call() {
  if (call_.left >= call_.right) return;
  RECT r = call_;
  call_ = kNoCall;
  if (all_changed_) return;
  r = RECT{.left = std::max<LONG>(r.left, 0),
           .top = std::max<LONG>(r.top, 0),
           .right = std::min<LONG>(r.right, width),
           .bottom = std::min<LONG>(r.bottom, height)};
  if (r.left < r.right && r.top < r.bottom) add_change(r);
}

void Surface::show_again(int x0, int y0, int x1, int y1) {
  end_call();
  const RECT r{.left = std::max(x0, 0), .top = std::max(y0, 0), .right = std::min(x1, width), .bottom = std::min(y1, height)};
  if (!all_changed_ && r.left < r.right && r.top < r.bottom) add_change(r);
}

void Surface::add_change(RECT r) {
  // Inside a part already there (the usual case while a picture is drawn
  // over a part that already grew to hold it): nothing to add.
  for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
    if (r.left >= it->left && r.top >= it->top && r.right <= it->right && r.bottom <= it->bottom) return;
  // Joined with a part it overlaps or nearly touches, again while it grows.
  for (bool joined_one = true; joined_one;) {
    joined_one = false;
    for (auto it = changes_.begin(); it != changes_.end(); ++it) {
      const RECT j = joined(*it, r);
      if (area(j) > area(*it) + area(r) + kJoinSlack) continue;
      r = j;
      changes_.erase(it);
      joined_one = true;
      break;
    }
  }
  changes_.push_back(r);
  // Too many: the two whose joining adds least become one.
  while (changes_.size() > kMaxChanges) {
    std::size_t best_a = 0, best_b = 1;
    long long best = -1;
    for (std::size_t a = 0; a < changes_.size(); ++a)
      for (std::size_t b = a + 1; b < changes_.size(); ++b) {
        const long long added = area(joined(changes_[a], changes_[b])) - area(changes_[a]) - area(changes_[b]);
        if (best < 0 || added < best) {
          best = added;
          best_a = a;
          best_b = b;
        }
      }
    changes_[best_a] = joined(changes_[best_a], changes_[best_b]);
    changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
}

std::vector<RECT> Surface::take_changes() {
  end_call();
  std::vector<RECT> out;
  if (all_changed_) {
    if (width > 0 && height > 0) out.push_back(RECT{.left = 0, .top = 0, .right = width, .bottom = height});
  } else {
    out = std::move(changes_);
  }
  changes_.clear();
  all_changed_ = false;
  return out;
}

}  // namespace plat
