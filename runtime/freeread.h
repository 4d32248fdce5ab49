// Free-format (list-directed) reading of numbers from a text file or a text.
//
// Rules, as the programs' data and parameter files are read:
// - Values are separated by blanks, tabs, commas or line ends; a comma with
//   blanks around it is one separator. A carriage return counts as a blank,
//   so files with CR LF line ends read the same.
// - Each read() starts at the beginning of a new line (the first read at the
//   first line), takes values from as many lines as it needs, and leaves the
//   rest of the last line it used unread: the next read starts on the line
//   after it. Empty lines are skipped while values are still missing.
// - An integer target takes an optional sign and digits only (no decimal
//   point) that fit in 32 bits. A real target takes an optional sign, digits
//   with or without a decimal point, and an optional exponent: a letter E or
//   D (either case) with an optional sign and digits, or a sign and digits
//   alone (1.5-12 is 1.5E-12). So 300, 300.0, 3.0E2, 3e+2 and 3.0D2 all read
//   as 300. A single-precision target rounds the text to the nearest float.
// - A value that is not such a number, that is too long (more than 255
//   characters) or whose magnitude overflows its target (also Infinity or
//   NaN written out) is a bad value: the read stops there.
// - Null values: a comma at the start of a read or right after another
//   comma gives no value to its target, which keeps what it held; a slash
//   ends the read, leaving the remaining targets as they are. `assigned`
//   tells which targets received a value.
// - Targets before a bad value or the end of the file keep what they got.
// - A file that starts with the UTF-8 byte-order mark is read from the byte
//   after it (text::kUtf8ByteOrderMark); every data and parameter file is
//   read through open(), so none of them sees the mark.
// - Where the text is no text, reading stops: a byte no text holds (a
//   control character other than the tab, the line ends, the vertical tab
//   and the form feed: a NUL, say), wherever it stands, and a run of more
//   than kMaxTextWithoutValue bytes between two values (the rest of the line
//   the last read ended on, then blanks and empty lines) are a bad value,
//   and every later read is a bad value at once, reading nothing. So a file
//   that is no data file (a disk image, a file of NULs or of blanks) is
//   refused after its first bytes, not read to its end. A value longer than
//   255 characters is refused at its 256th.
//
//   FreeReader r;
//   if (!r.open(name)) { /* cannot be opened */ }
//   int n; double b;
//   ReadResult res = r.read({n, b});
//   if (!res.complete(2)) { /* bad value, end of file or a null value */ }
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace tsd::runtime {

enum class ReadStatus {
  ok,           // every target received a value, a null value, or a slash ended the read
  bad_value,    // a value that is not a number of its target's kind
  end_of_file,  // the file (or text) ended while values were still missing
};

// Where one read value goes.
struct ReadTarget {
  enum class Kind { integer, real, single };
  Kind kind;
  void* p;
  ReadTarget(int& v) : kind(Kind::integer), p(&v) {}
  ReadTarget(double& v) : kind(Kind::real), p(&v) {}
  ReadTarget(float& v) : kind(Kind::single), p(&v) {}
};

struct ReadResult {
  ReadStatus status = ReadStatus::ok;
  unsigned assigned = 0;  // bit i set: target i received a value
  // True when the read succeeded and targets 0..n-1 all received a value.
  bool complete(int n) const {
    const unsigned all = n >= 32 ? ~0u : ((1u << n) - 1u);
    return status == ReadStatus::ok && (assigned & all) == all;
  }
};

class FreeReader {
 public:
  // Most targets one read() takes (the bits of ReadResult::assigned).
  static constexpr int kMaxTargets = 32;
  // Most bytes of text between two values. Free format allows any run of
  // blanks and line ends there, and a read ignores what follows its last
  // value on the line: the bound is far above what any data or parameter
  // file holds there (a line padded to 32767 blanks, a spreadsheet's 16384
  // empty columns, thousands of empty lines) and far below a file that is
  // no data file; it takes some hundredths of a second to pass over.
  static constexpr std::size_t kMaxTextWithoutValue = std::size_t{16} << 20;

  FreeReader() = default;
  // Reads from a text held by the caller (it must outlive the reader); line
  // ends inside it separate lines, its end is the end of the file.
  explicit FreeReader(std::string_view text) : text_(text), in_memory_(true) {}

  // Opens a file for reading. The name is as the programs hold it: code page
  // 1250, trailing blanks ignored. False when it cannot be opened or is
  // not a regular file (a folder, a named pipe, a device). A leading
  // byte-order mark is skipped.
  bool open(std::string_view name);
  bool is_open() const { return in_memory_ || file_.fd >= 0; }

  // One read statement. More than kMaxTargets targets give bad_value.
  ReadResult read(std::span<const ReadTarget> targets);
  ReadResult read(std::initializer_list<ReadTarget> targets) {
    return read(std::span<const ReadTarget>(targets.begin(), targets.size()));
  }

  // Bytes read from the file so far (of a text: taken from it).
  std::size_t bytes_read() const { return in_memory_ ? pos_ : fetched_; }

 private:
  // What peek() and get() give where reading has stopped (see above).
  static constexpr int kStop = -2;
  // Bytes read from a file at once.
  static constexpr std::size_t kBlock = 64 * 1024;

  int peek();  // next byte without taking it, EOF, or kStop
  int get();   // takes the next byte; EOF or kStop take nothing
  bool refill();
  void skip_to_next_line();
  void skip_byte_order_mark();

  struct File {
    int fd = -1;
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { reset(); }
    void reset(int to = -1);
  };
  File file_;
  std::unique_ptr<char[]> block_;  // a file's bytes read and not all taken
  std::string_view text_;          // the text, or the bytes of block_ read
  size_t pos_ = 0;                 // next byte of text_
  size_t fetched_ = 0;
  bool in_memory_ = false;
  bool at_end_ = false;     // the file gave all it holds
  bool stopped_ = false;    // the text is no text: nothing more is read
  bool line_open_ = false;  // part of the current line was taken, its end not yet
  size_t run_ = 0;          // bytes taken since the last value (or the read's start)
};

}  // namespace tsd::runtime
