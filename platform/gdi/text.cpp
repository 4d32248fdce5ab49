// Font objects, text metrics, text extents and TextOutA.
#include "platform/gdi/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/display_state.h"
#include "platform/gdi/font.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster.h"

namespace plat {

namespace {

constexpr int kMaxFontHeight = 2048;  // pixels; larger requests are cut to this
// Both GetTextExtentPoint32A and TextOutA reject counts above this, which bounds the advance sum
// in extent_of.
constexpr int kMaxTextLength = 1 << 20;

GdiObject* font_of(DeviceContext* dc) {
  // Falls back to the stock SYSTEM_FONT when no font is selected.
  GdiObject* f = dc->font != nullptr ? dc->font : StockObject(SYSTEM_FONT);
  return f;
}

long extent_of(FontFace& face, const char* text, int count) {
  long w = 0;
  // Bytes are read as unsigned so codes 0x80 to 0xFF index glyphs rather than going negative. The
  // sum ignores escapement: it is a length along the baseline.
  for (int i = 0; i < count; ++i) w += GlyphOf(face, static_cast<unsigned char>(text[i])).advance;
  return w;
}

// Each channel moves from d toward c by a/255, and the ±127 bias makes the truncating division
// round to the nearest value. Example: d 0, c 255, a 128 gives (32640 + 127) / 255 = 128. Full
// coverage returns c whole; otherwise the top byte comes out zero.
inline std::uint32_t blend(std::uint32_t d, std::uint32_t c, unsigned a) {
  if (a >= 255) return c;
  auto ch = [&](int shift) {
    const int dv = static_cast<int>(d >> shift & 0xffu), cv = static_cast<int>(c >> shift & 0xffu);
    return static_cast<std::uint32_t>(dv + ((cv - dv) * static_cast<int>(a) + (cv >= dv ? 127 : -127)) / 255) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

void draw_glyph(const Target& t, const Glyph& g, int bx, int by, std::uint32_t colour, bool mono) {
  // `top` is measured up from the baseline, so it is subtracted from y.
  const int x0 = bx + g.left, y0 = by - g.top;
  const RECT cell = IntersectRects(RECT{.left = x0 + t.ox, .top = y0 + t.oy, .right = x0 + t.ox + g.width,
                                        .bottom = y0 + t.oy + g.height},
                                   t.clip);
  // The cell is clipped first, so an empty intersection touches nothing.
  t.surface->touch(cell.left, cell.top, cell.right, cell.bottom);
  for (int j = 0; j < g.height; ++j) {
    const int sy = y0 + j + t.oy;
    if (sy < t.clip.top || sy >= t.clip.bottom) continue;
    std::uint32_t* row = t.surface->row(sy);
    const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.width);
    for (int i = 0; i < g.width; ++i) {
      unsigned a = cov[i];
      if (a == 0) continue;
      const int sx = x0 + i + t.ox;
      if (!t.drawable(sx, sy)) continue;
      if (mono) {
        // On shallow displays, coverage is cut at 128 to fully on or off with no blending.
        if (a < 128) continue;
        a = 255;
      }
      row[sx] = blend(row[sx], colour, a);
    }
  }
}

// Fills the parallelogram origin + s*u + r*v, 0 <= s < len, -up <= r < down,
// with u along the baseline and v downwards across it.
void fill_cell(const Target& t, double ox, double oy, double ux, double uy, double len, double up, double down,
               std::uint32_t colour) {
  // v is u turned a quarter turn: for u (1, 0), v is (0, 1), down the screen.
  const double vx = -uy, vy = ux;
  const double cx[4] = {ox - up * vx, ox - up * vx + len * ux, ox + down * vx + len * ux, ox + down * vx};
  const double cy[4] = {oy - up * vy, oy - up * vy + len * uy, oy + down * vy + len * uy, oy + down * vy};
  const RECT lc = t.logical_clip();
  // The box around the four corners is widened by one pixel right and down and clipped to the
  // logical clip. Each pixel centre is then projected onto u and v; u is unit length, so s and r
  // are distances.
  const long x0 = std::max<long>(lc.left, static_cast<long>(std::floor(*std::min_element(cx, cx + 4))));
  const long x1 = std::min<long>(lc.right, static_cast<long>(std::ceil(*std::max_element(cx, cx + 4))) + 1);
  const long y0 = std::max<long>(lc.top, static_cast<long>(std::floor(*std::min_element(cy, cy + 4))));
  const long y1 = std::min<long>(lc.bottom, static_cast<long>(std::ceil(*std::max_element(cy, cy + 4))) + 1);
  TouchLogical(t, x0, y0, x1, y1);  // once for the cell
  for (long y = y0; y < y1; ++y)
    for (long x = x0; x < x1; ++x) {
      const double px = x + 0.5 - ox, py = y + 0.5 - oy;
      const double s = px * ux + py * uy, r = px * vx + py * vy;
      // Example: origin (10, 20), u (1, 0), len 5, up 0, down 2 fills x 10 to 14 and y 20 to 21.
      // The fill always uses R2_COPYPEN, whatever the context's mix mode.
      if (s >= 0 && s < len && r >= -up && r < down)
        PutPixel(t, static_cast<int>(x), static_cast<int>(y), colour, R2_COPYPEN, true);
    }
}

}  // namespace

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision, DWORD quality,
                  DWORD pitch_and_family, const char* face) {
  GdiObject* o = NewObject(ObjKind::Font);
  // Clamping keeps the sign, so a negative height stays negative.
  o->font_height = std::clamp(height, -kMaxFontHeight, kMaxFontHeight);
  o->font_width = std::clamp(width, 0, kMaxFontHeight);
  // The C++ remainder keeps the sign: -4500 becomes -900. Orientation, character set, precisions
  // and quality are not stored.
  o->escapement = escapement % 3600;
  // FW_DONTCARE becomes FW_NORMAL; any other weight is clamped to 1 to 1000.
  o->weight = weight == FW_DONTCARE ? FW_NORMAL : std::clamp(weight, 1, 1000);
  o->italic = italic != 0;
  o->underline = underline != 0;
  o->strike_out = strike_out != 0;
  o->pitch_and_family = static_cast<int>(pitch_and_family & 0xffu);
  if (face != nullptr) {
    std::size_t n = 0;
    while (n + 1 < sizeof o->face_name && face[n] != '\0') ++n;
    std::memcpy(o->face_name, face, n);
    o->face_name[n] = '\0';
  }
  return o;
}

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
  if (lf == nullptr) return nullptr;
  // The zeroed buffer is one byte longer, so a name that fills lfFaceName with no terminator still
  // ends.
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, lf->lfFaceName, LF_FACESIZE);
  return CreateFontA(lf->lfHeight, lf->lfWidth, lf->lfEscapement, lf->lfOrientation, lf->lfWeight, lf->lfItalic,
                     lf->lfUnderline, lf->lfStrikeOut, lf->lfCharSet, lf->lfOutPrecision, lf->lfClipPrecision,
                     lf->lfQuality, lf->lfPitchAndFamily, face);
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm) {
  DeviceContext* dc = AsDC(hdc);
  if (dc == nullptr || tm == nullptr) return FALSE;
  GdiObject* font = font_of(dc);
  const FontMetrics& m = FaceOf(font).metrics;
  *tm = TEXTMETRICA{};
  tm->tmHeight = m.height;
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internal_leading;
  tm->tmExternalLeading = m.external_leading;
  tm->tmAveCharWidth = m.ave_width;
  tm->tmMaxCharWidth = m.max_width;
  // Weight, italic, underline and strike-out come from the requested font object, not from the
  // face's metrics.
  tm->tmWeight = font->weight;
  tm->tmItalic = font->italic ? 1 : 0;
  tm->tmUnderlined = font->underline ? 1 : 0;
  tm->tmStruckOut = font->strike_out ? 1 : 0;
  tm->tmDigitizedAspectX = Display().dpi;
  tm->tmDigitizedAspectY = Display().dpi;
  // TMPF_FIXED_PITCH set means the pitch is variable.
  tm->tmPitchAndFamily = static_cast<BYTE>((font->pitch_and_family & 0xf0) | TMPF_TRUETYPE | TMPF_VECTOR |
                                           (m.fixed_pitch ? 0 : TMPF_FIXED_PITCH));
  // The same character set is reported whatever was requested.
  tm->tmCharSet = EASTEUROPE_CHARSET;
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size) {
  DeviceContext* dc = AsDC(hdc);
  if (dc == nullptr || size == nullptr || count < 0 || count > kMaxTextLength || (text == nullptr && count > 0))
    return FALSE;
  FontFace& face = FaceOf(font_of(dc));
  // cx is the sum of advances, so a count of 0 gives 0; cy is the face height whatever the text.
  size->cx = static_cast<LONG>(extent_of(face, text, count));
  size->cy = face.metrics.height;
  return TRUE;
}

UINT SetTextAlign(HDC hdc, UINT align) {
  DeviceContext* dc = AsDC(hdc);
  // The all-ones value is returned for an invalid context. The new alignment is stored unchecked.
  if (dc == nullptr) return 0xFFFFFFFFu;
  const UINT old = dc->text_align;
  dc->text_align = align;
  return old;
}

UINT GetTextAlign(HDC hdc) {
  DeviceContext* dc = AsDC(hdc);
  return dc == nullptr ? 0xFFFFFFFFu : dc->text_align;
}

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int count) {
  DeviceContext* dc = AsDC(hdc);
  if (dc == nullptr || count < 0 || count > kMaxTextLength || (text == nullptr && count > 0)) return FALSE;
  GdiObject* font = font_of(dc);
  FontFace& face = FaceOf(font);
  const FontMetrics& m = face.metrics;
  // The sine is negated because surface y grows downward.
  const double ux = face.cos_e, uy = -face.sin_e;  // along the baseline
  const double vx = -uy, vy = ux;                  // down across it
  const UINT align = dc->text_align;
  const bool update_cp = (align & TA_UPDATECP) != 0;
  const double px = update_cp ? dc->position.x : ClampCoord(x);
  const double py = update_cp ? dc->position.y : ClampCoord(y);
  const long extent = extent_of(face, text, count);
  double along = 0;  // where the reference point lies along the text
  // The TA_CENTER mask also covers TA_RIGHT's bit, so centre must be tested first. Example: with
  // an extent of 40, centred gives 20 and right gives 40.
  if ((align & TA_CENTER) == TA_CENTER)
    along = extent / 2.0;
  else if ((align & TA_CENTER) == TA_RIGHT)
    along = static_cast<double>(extent);
  // For top alignment the baseline lies `ascent` below the reference point; for bottom alignment
  // it lies `descent` above it.
  double down = m.ascent;  // from the reference point down to the baseline
  if ((align & TA_BASELINE) == TA_BASELINE)
    down = 0;
  else if ((align & TA_BASELINE) == TA_BOTTOM)
    down = -m.descent;
  // The baseline start of the first character.
  const double bx = px - along * ux + down * vx;
  // Example, horizontal text: reference (100, 50), TA_RIGHT, extent 40, TA_TOP, ascent 12 gives a
  // baseline start of (60, 62).
  const double by = py - along * uy + down * vy;
  if (update_cp) {
    // Left alignment advances the current position by the extent, right alignment moves it back,
    // and centring leaves it. The update happens even when nothing is drawn.
    const double move = (align & TA_CENTER) == TA_CENTER ? 0 : ((align & TA_CENTER) == TA_RIGHT ? -extent : extent);
    dc->position = {static_cast<LONG>(std::lround(px + move * ux)), static_cast<LONG>(std::lround(py + move * uy))};
  }
  const Target t = TargetOf(dc);
  if (t.empty() || count == 0) return TRUE;
  if (dc->bk_mode == OPAQUE)
    fill_cell(t, bx, by, ux, uy, static_cast<double>(extent), m.ascent, m.descent, ResolvePixel(dc, dc->bk_colour));
  const std::uint32_t colour = ResolvePixel(dc, dc->text_colour);
  const bool mono = Display().depth <= 8;
  long pen = 0;
  for (int i = 0; i < count; ++i) {
    const Glyph& g = GlyphOf(face, static_cast<unsigned char>(text[i]));
    // Each glyph is rounded from the integer pen sum, so rounding errors do not accumulate along
    // the line.
    const int gx = static_cast<int>(std::lround(bx + pen * ux));
    const int gy = static_cast<int>(std::lround(by + pen * uy));
    if (!g.coverage.empty()) draw_glyph(t, g, gx, gy, colour, mono);
    pen += g.advance;
  }
  // The underline starts underline_offset below the baseline. The strike-out is drawn
  // strikeout_offset above it, using the same underline_thickness.
  if (font->underline)
    fill_cell(t, bx + m.underline_offset * vx, by + m.underline_offset * vy, ux, uy, static_cast<double>(extent), 0,
              m.underline_thickness, colour);
  if (font->strike_out)
    fill_cell(t, bx - m.strikeout_offset * vx, by - m.strikeout_offset * vy, ux, uy, static_cast<double>(extent), 0,
              m.underline_thickness, colour);
  return TRUE;
}

}  // namespace plat
