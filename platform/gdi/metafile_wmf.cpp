// Classic metafiles: the 18-byte header and records of 16-bit words,
// played through the context's mapping.
//
// Header: type (1 memory, 2 disk), header size in words (9), version
// (0x100 or 0x300), file size in words (32 bits), object count, largest
// record in words (32 bits), 0. Record: size in words (32 bits, the size
// itself included), function number, parameters; the parameters of most
// drawing records come last-first (y before x, bottom-right before
// top-left).
#include <memory>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/objects.h"

// Loads and plays classic metafiles. SetMetaFileBitsEx checks the header and that the records tile
// the bytes, then keeps a copy of the bytes in this struct together with the object count read
// from header byte 10. PlayMetaFile makes a MetaPlayer sized by that count and walks the records
// from byte 18, each sized in words. It hands every record to playrecord, which decodes the
// parameters and calls one player method. The player is local to each playback, so its object
// slots and saved states start empty every time. DeleteMetaFile frees the struct.
struct plat::MetaFileData {
  std::vector<std::uint8_t> bytes;
  std::size_t handles = 0;
};

namespace plat {

namespace {

// Nine 16-bit words; the first record starts right after them.
constexpr std::size_t kHeaderBytes = 18;

// Function numbers of the records that are played; any other number falls to the default case and
// draws nothing.
enum : std::uint16_t {
  kEof = 0x0000,
  kSaveDC = 0x001E,
  kRealizePalette = 0x0035,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetRop2 = 0x0104,
  kSetPolyFillMode = 0x0106,
  kRestoreDC = 0x0127,
  kSelectClipRegion = 0x012C,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kOffsetClipRgn = 0x0220,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kExcludeClipRect = 0x0415,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kPatBlt = 0x061D,
  kCreateRegion = 0x06FF,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

// If either ExtTextOut option bit is set, four more words come before the string.
constexpr UINT kEtoOpaque = 2;
constexpr UINT kEtoClipped = 4;

// Checks the header and that the records tile the bytes up to the end
// record (or the end of the bytes).
bool wellformed(std::span<const std::uint8_t> b) {
  const RecordBytes r{b};
  if (b.size() < kHeaderBytes) return false;
  const std::uint16_t type = r.u16(0), words = r.u16(2), version = r.u16(4);
  // Word 1 is the header size in words and must be exactly 9.
  if ((type != 1 && type != 2) || words != 9 || (version != 0x0100 && version != 0x0300)) return false;
  std::size_t at = kHeaderBytes;
  while (at < b.size()) {
    if (!r.ok(at, 6)) return false;
    // The size word counts 16-bit words, so it is doubled. Widening to 64 bits keeps the doubling
    // from wrapping where size_t is 32 bits. Size 3 gives 6 bytes, the smallest record: the size
    // field and the function number.
    const std::uint64_t size = static_cast<std::uint64_t>(r.u32(at)) * 2;
    if (size < 6 || size > b.size() - at) return false;
    // Bytes after the end record are not looked at.
    if (r.u16(at + 4) == kEof) return true;
    at += static_cast<std::size_t>(size);
  }
  // Bytes that end exactly on a record boundary are accepted even without an end record.
  return true;
}

// Text of a record as code page 1250 bytes.
std::string textat(const RecordBytes& r, std::size_t at, std::size_t n) {
  // A string that would run past the record gives an empty string, not a shortened one.
  if (!r.ok(at, n)) return {};
  return std::string(reinterpret_cast<const char*>(r.b.data() + at), n);
}

// A region object: a header, then scans of rows top..bottom with pairs of
// left and right edges (logical units), mapped onto the device. Rectangles
// past the record's end are left out.
std::vector<RECT> regionof(const MetaPlayer& p, const RecordBytes& r) {
  // Scans begin 28 bytes into the record: the 6-byte record head plus a 22-byte region header,
  // whose scan count sits at record byte 16.
  constexpr std::size_t kScans = 6 + 22;
  std::vector<RECT> out;
  const std::size_t scans = r.u16(6 + 10);
  std::size_t at = kScans;
  for (std::size_t k = 0; k < scans && r.ok(at, 6); ++k) {
    const std::size_t count = r.u16(at);
    const double top = r.s16(at + 2), bottom = r.s16(at + 4);
    // Each scan holds count, top, bottom, then count edge words and one more word. This check
    // covers the edges and that last word; a scan that does not fit ends the region. For example,
    // count 4 gives two rectangles and advances 16 bytes.
    if (!r.ok(at + 6, count * 2 + 2)) break;
    // An odd last edge has no partner and is dropped.
    for (std::size_t i = 0; i + 1 < count; i += 2)
      out.push_back(p.devicerect(r.s16(at + 6 + 2 * i), top, r.s16(at + 8 + 2 * i), bottom));
    at += 6 + count * 2 + 2;
  }
  return out;
}

void playrecord(MetaPlayer& p, const RecordBytes& r, std::uint16_t fn) {
  // Parameters start at byte 6 of the record.
  auto w = [&](std::size_t i) { return static_cast<double>(r.s16(6 + 2 * i)); };
  auto u = [&](std::size_t i) { return r.u16(6 + 2 * i); };
  auto colour = [&](std::size_t i) { return static_cast<COLORREF>(r.u32(6 + 2 * i)); };
  // Whole parameter words after the function number. The load check guarantees that records before
  // the end record are at least 6 bytes, so this cannot underflow.
  const std::size_t nparams = (r.b.size() - 6) / 2;
  switch (fn) {
    case kSaveDC: p.save(); break;
    case kRestoreDC: p.restore(r.s16(6)); break;
    case kSetBkMode: p.bkmode(u(0)); break;
    case kSetMapMode: p.map.mode = u(0); break;
    case kSetRop2: p.rop2(u(0)); break;
    case kSetTextAlign: p.textalign(u(0)); break;
    case kSetBkColor: p.bkcolour(colour(0)); break;
    case kSetTextColor: p.textcolour(colour(0)); break;
    // Parameters come last-first: word 0 is y and word 1 is x.
    case kSetWindowOrg: p.map.woy = w(0); p.map.wox = w(1); break;
    case kSetWindowExt:
      // A zero extent is ignored and the earlier one kept, so the mapping's scale never gets a
      // zero extent.
      if (w(0) != 0 && w(1) != 0) {
        p.map.wey = w(0);
        p.map.wex = w(1);
      }
      break;
    case kSetViewportOrg: p.map.voy = w(0); p.map.vox = w(1); break;
    case kSetViewportExt:
      if (w(0) != 0 && w(1) != 0) {
        p.map.vey = w(0);
        p.map.vex = w(1);
      }
      break;
    case kMoveTo: p.moveto(w(1), w(0)); break;
    case kLineTo: p.lineto(w(1), w(0)); break;
    case kRectangle: p.rectangle(w(3), w(2), w(1), w(0)); break;
    case kEllipse: p.ellipse(w(3), w(2), w(1), w(0)); break;
    // End y and x, start y and x, bottom, right, top, left.
    case kArc: p.arc(MetaPlayer::ArcKind::arc, w(7), w(6), w(5), w(4), w(3), w(2), w(1), w(0)); break;
    case kPie: p.arc(MetaPlayer::ArcKind::pie, w(7), w(6), w(5), w(4), w(3), w(2), w(1), w(0)); break;
    case kChord: p.arc(MetaPlayer::ArcKind::chord, w(7), w(6), w(5), w(4), w(3), w(2), w(1), w(0)); break;
    // The colour is in words 0 and 1, then y, then x.
    case kSetPixel: p.pixel(w(3), w(2), colour(0)); break;
    case kRoundRect: p.roundrect(w(5), w(4), w(3), w(2), w(1), w(0)); break;
    // The raster operation fills words 0 and 1, followed by height, width, y and x.
    case kPatBlt: p.patblt(w(5), w(4), w(3), w(2), static_cast<DWORD>(r.u32(6))); break;
    case kSetPolyFillMode: p.fillmode(u(0)); break;
    case kIntersectClipRect: p.intersectclip(w(3), w(2), w(1), w(0)); break;
    case kExcludeClipRect: p.excludeclip(w(3), w(2), w(1), w(0)); break;
    case kOffsetClipRgn: p.offsetclip(w(1), w(0)); break;
    case kSelectClipRegion: p.selectclipregion(u(0)); break;
    // A region takes the lowest free slot, like every other object the record list creates.
    case kCreateRegion: p.putregion(p.freeslot(), regionof(p, r)); break;
    case kPolygon:
    case kPolyline: {
      if (nparams < 1) break;
      // The point count is capped by the pairs that fit after the count word. For example, 7 words
      // with a count of 10 give 3 points.
      const std::size_t n = std::min<std::size_t>(u(0), (nparams - 1) / 2);
      std::vector<double> xy(2 * n);
      for (std::size_t i = 0; i < 2 * n; ++i) xy[i] = w(1 + i);
      p.poly(fn == kPolygon, xy);
      break;
    }
    case kPolyPolygon: {
      if (nparams < 1) break;
      // Layout is the polygon count, one point count per polygon, then all points in order. A
      // polygon whose points run past the record stops the rest.
      const std::size_t polys = std::min<std::size_t>(u(0), nparams - 1);
      std::size_t at = 1 + polys;
      for (std::size_t k = 0; k < polys; ++k) {
        const std::size_t n = u(1 + k);
        if (at + 2 * n > nparams) break;
        std::vector<double> xy(2 * n);
        for (std::size_t i = 0; i < 2 * n; ++i) xy[i] = w(at + i);
        p.poly(true, xy);
        at += 2 * n;
      }
      break;
    }
    case kTextOut: {
      const std::size_t n = u(0);
      // The string is padded to an even length, then y and x follow. For example, n = 5 pads to 6,
      // so y is at byte 14 and x at byte 16.
      const std::size_t padded = (n + 1) / 2 * 2;
      if (!r.ok(8, padded + 4)) break;
      p.text(r.s16(8 + padded + 2), r.s16(8 + padded), textat(r, 8, n));
      break;
    }
    case kExtTextOut: {
      const double y = w(0), x = w(1);
      const std::size_t n = u(2);
      const UINT options = u(3);
      // y, x, count and options take 8 bytes after the record head; the optional four words are
      // skipped unread before the string.
      const std::size_t at = 6 + 8 + ((options & (kEtoOpaque | kEtoClipped)) != 0 ? 8 : 0);
      p.text(x, y, textat(r, at, n));
      break;
    }
    case kCreatePenIndirect:
      // Style in word 0 and width from word 1; word 2 is passed over, and the colour is in words 3
      // and 4.
      p.put(p.freeslot(), p.makepen(u(0), w(1), colour(3)));
      break;
    case kCreateBrushIndirect:
      // Style in word 0, colour in words 1 and 2, hatch in word 3.
      p.put(p.freeslot(), p.makebrush(u(0), colour(1), u(3)));
      break;
    case kCreateFontIndirect: {
      LOGFONTA lf;
      // Five words (height, width, escapement, orientation, weight), then the eight byte fields at
      // 16, then the face name from byte 24 up to a zero byte.
      lf.lfHeight = r.s16(6);
      lf.lfWidth = r.s16(8);
      lf.lfEscapement = r.s16(10);
      lf.lfOrientation = r.s16(12);
      lf.lfWeight = r.s16(14);
      r.fontbytes(16, lf);
      for (std::size_t i = 0; i + 1 < LF_FACESIZE && r.ok(24 + i, 1) && r.b[24 + i] != 0; ++i)
        lf.lfFaceName[i] = static_cast<char>(r.b[24 + i]);
      p.put(p.freeslot(), p.makefont(lf));
      break;
    }
    case kCreatePalette:
    case kCreatePatternBrush:
    case kDibCreatePatternBrush:
      // Objects this layer does not make still take their slot.
      p.put(p.freeslot(), nullptr);
      break;
    // Both records name the object by its slot number.
    case kSelectObject: p.select(u(0)); break;
    case kDeleteObject: p.remove(u(0)); break;
    case kStretchDib: {
      // rop, usage, source h, w, y, x, destination h, w, y, x, the bitmap.
      const DWORD rop = r.u32(6);
      const UINT usage = u(2);
      const int hs = r.s16(12), ws = r.s16(14), ys = r.s16(16), xs = r.s16(18);
      const double hd = w(7), wd = w(8), yd = w(9), xd = w(10);
      constexpr std::size_t kDibAt = 28;
      if (!r.ok(kDibAt, 40)) break;
      const std::span<const std::uint8_t> rest = r.b.subspan(kDibAt);
      const RecordBytes dib{rest};
      const std::size_t hdr = dib.u32(0);
      const int bpp = dib.u16(14);
      std::size_t colours = dib.u32(32);
      // A zero colour count at 8 bits per pixel or fewer means the full table of 2^bpp entries.
      // Palette indices take 2 bytes each and RGB entries 4. For example, a 40-byte header at 8
      // bpp gives 40 + 256 * 4 = 1064 bytes before the bits.
      if (colours == 0 && bpp <= 8) colours = std::size_t{1} << bpp;
      const std::size_t table = hdr + colours * (usage == DIB_PAL_COLORS ? 2 : 4);
      // A short header, or a table that runs past the record, skips the bitmap.
      if (hdr < 40 || table > rest.size()) break;
      p.dib(xd, yd, wd, hd, xs, ys, ws, hs, rest.first(table), rest.subspan(table), usage, rop);
      break;
    }
    default:
      break;  // palettes, escapes and the rest draw nothing here
  }
}

}  // namespace

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  // Null data or bytes that fail the checks give no metafile.
  if (data == nullptr) return nullptr;
  const std::span<const std::uint8_t> b(data, size);
  if (!wellformed(b)) return nullptr;
  auto m = std::make_unique<MetaFileData>();
  m->bytes.assign(b.begin(), b.end());
  // The header's object count sizes the player's slot table.
  m->handles = RecordBytes{b}.u16(10);
  return m.release();
}

BOOL DeleteMetaFile(HMETAFILE metafile) {
  // Deleting a null pointer does nothing; null reports FALSE.
  delete metafile;
  return metafile != nullptr ? TRUE : FALSE;
}

BOOL PlayMetaFile(HDC dc, HMETAFILE metafile) {
  if (AsDC(dc) == nullptr || metafile == nullptr) return FALSE;
  const std::span<const std::uint8_t> b(metafile->bytes);
  MetaPlayer player(dc, metafile->handles);
  std::size_t at = kHeaderBytes;
  while (at + 6 <= b.size()) {
    const RecordBytes all{b};
    // The size is not checked again here, because every record up to the end record passed the
    // load check.
    const std::size_t size = static_cast<std::size_t>(all.u32(at)) * 2;
    const std::uint16_t fn = all.u16(at + 4);
    // Playback stops at the end record, or when fewer than six bytes remain.
    if (fn == kEof) break;
    playrecord(player, RecordBytes{b.subspan(at, size)}, fn);
    at += size;
  }
  return TRUE;
}

}  // namespace plat
