/*
 * Keeps the entries that list boxes and combo boxes share, and answers the messages that read or
 * change them the same way for both. insert_entry and delete_entry keep `cur` on the same entry as
 * others are added or removed before it. The message helpers turn wParam into an entry index
 * through entry_index and answer LB_ERR when no entry has that index. draw_list paints a column of
 * rows, and find_entry and entry_less supply the case-insensitive matching and ordering.
 */
#include "platform/user/controls/list_common.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace plat::ctl {

int insert_entry(Entries& e, const char* s, int at, bool sorted) {
  // A full list is refused before anything is built, so the caller gets -1 and the entries and
  // `cur` stay as they were.
  if (e.count() >= kMaxListEntries) return -1;
  ListEntry entry;
  entry.text = s ? s : "";
  if (entry.text.size() > static_cast<std::size_t>(kMaxControlText)) entry.text.resize(kMaxControlText);
  const int n = e.count();
  // Any index outside 0..n, including negative ones, means append.
  if (at < 0 || at > n) at = n;
  // A sorted list places only appended entries. The new entry goes after every entry it is not
  // less than, so equal texts keep the order they arrived in. For example, "b" into {"a","B","c"}
  // lands at 2.
  if (at == n && sorted) {
    at = 0;
    while (at < n && !entry_less(entry.text, e.text(at))) ++at;
  }
  e.items.insert(e.items.begin() + at, entry);
  // An entry inserted at or before the selected one pushes it down one place, and `cur` follows
  // it. -1 (none) is never moved, since `at` is never negative here.
  if (e.cur >= at) ++e.cur;
  return at;
}

bool delete_entry(Entries& e, int at) {
  if (!e.has(at)) return false;
  e.items.erase(e.items.begin() + at);
  // Removing the selected entry clears the selection. Removing one above it shifts `cur` up to
  // stay on the same entry.
  if (e.cur == at) e.cur = -1;
  else if (e.cur > at) --e.cur;
  return true;
}

int copy_entry_text(const Entries& e, int at, char* out) {
  if (!e.has(at) || !out) return -1;
  const std::string& t = e.text(at);
  // Copies size()+1 bytes, so the terminator comes along too.
  std::memcpy(out, t.c_str(), t.size() + 1);
  return static_cast<int>(t.size());
}

static_assert(LB_ERR == CB_ERR && LB_OKAY == CB_OKAY, "lists and combo boxes answer with the same codes");

// Going through intptr_t keeps a wParam of -1 as the index -1, which the has() checks then reject.
int entry_index(WPARAM wp) { return static_cast<int>(static_cast<std::intptr_t>(wp)); }

LRESULT entry_text_length(const Entries& e, WPARAM wp) {
  return e.has(entry_index(wp)) ? static_cast<LRESULT>(e.text(entry_index(wp)).size()) : LB_ERR;
}

LRESULT entry_text(const Entries& e, WPARAM wp, LPARAM buffer) {
  const int k = copy_entry_text(e, entry_index(wp), reinterpret_cast<char*>(buffer));
  return k < 0 ? LB_ERR : k;
}

LRESULT entry_data(const Entries& e, WPARAM wp) {
  return e.has(entry_index(wp)) ? e.items[static_cast<std::size_t>(entry_index(wp))].data : LB_ERR;
}

LRESULT set_entry_data(Entries& e, WPARAM wp, LPARAM data) {
  if (!e.has(entry_index(wp))) return LB_ERR;
  e.items[static_cast<std::size_t>(entry_index(wp))].data = data;
  return LB_OKAY;
}

LRESULT find_string(const Entries& e, WPARAM wp, LPARAM text, bool exact) {
  return find_entry(e.items, entry_index(wp), text ? reinterpret_cast<const char*>(text) : "", exact);
}

// Measures a row with the control's font (or the default one) selected, then restores the old
// object before releasing the DC. The result is at least 1, so the listbox can divide pixel
// heights by it.
int row_height(HWND h, HFONT font) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, font_or_default(font));
  int r = line_height(dc);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return std::max(1, r);
}

void draw_list(HDC dc, const RECT& area, const std::vector<ListEntry>& items, int first, int row,
               const std::vector<bool>& highlighted, int caret, bool focused, bool enabled) {
  int y = area.top;
  COLORREF normal = enabled ? GetTextColor(dc) : sys_colour(COLOR_GRAYTEXT);
  // Starts at `first` (a negative value counts as 0) and stops at the last entry or when the next
  // row would begin below the area.
  for (int i = std::max(0, first); i < static_cast<int>(items.size()) && y < area.bottom; ++i, y += row) {
    RECT r{area.left, y, area.right, y + row};
    bool hi = i < static_cast<int>(highlighted.size()) && highlighted[static_cast<std::size_t>(i)];
    if (hi) fill(dc, r, sys_colour(COLOR_HIGHLIGHT));
    SetTextColor(dc, hi ? sys_colour(COLOR_HIGHLIGHTTEXT) : normal);
    RECT t = r;
    t.left += 2;
    // Tabs in entries become blanks' worth of room: columns line up by the
    // text before them only roughly, which is enough for the lists here.
    std::string s = items[static_cast<std::size_t>(i)].text;
    std::replace(s.begin(), s.end(), '\t', ' ');
    draw_text(dc, t, s, kVCenter);
    if (focused && i == caret) draw_focus_rect(dc, r);
  }
  SetTextColor(dc, normal);
}

int find_entry(const std::vector<ListEntry>& items, int start, const std::string& s, bool exact) {
  int n = static_cast<int>(items.size());
  if (n == 0) return -1;
  // Any out-of-range start becomes -1, so the search begins at entry 0.
  if (start < -1 || start >= n) start = -1;
  // Visits each entry once, starting just after `start` and wrapping round. With n=3 and start=1,
  // it checks 2, 0 and then 1, so `start` itself comes last.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    const std::string& t = items[static_cast<std::size_t>(i)].text;
    bool ok = exact ? strcasecmp(t.c_str(), s.c_str()) == 0
                    : t.size() >= s.size() && strncasecmp(t.c_str(), s.c_str(), s.size()) == 0;
    if (ok) return i;
  }
  return -1;
}

bool entry_less(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }

}  // namespace plat::ctl
