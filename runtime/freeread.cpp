// Free-format reading: the character source (file or text), the scanner
// that splits values at separators, and the number conversions.
#include "runtime/freeread.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

#include "runtime/hostfilename.h"
#include "runtime/regularfile.h"
#include "text/cp1250.h"

namespace tsd::runtime {

namespace {

constexpr int kMaxToken = 255;  // characters in one value

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
// A byte no text holds: the control characters but the blanks.
bool holds_no_text(unsigned char c) { return (c < 0x20 && !is_blank(c)) || c == 0x7f; }
// EOF and the reader's stop are negative.
bool ends_value(int c) { return c < 0 || is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool parse_integer(std::string_view tok, int& v) {
  size_t i = 0;
  bool neg = false;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) neg = tok[i++] == '-';
  if (i == tok.size()) return false;
  long long m = 0;
  for (; i < tok.size(); ++i) {
    if (!is_digit(tok[i])) return false;
    m = m * 10 + (tok[i] - '0');
    if (m > 2147483648LL) return false;
  }
  if (m > (neg ? 2147483648LL : 2147483647LL)) return false;
  v = static_cast<int>(neg ? -m : m);
  return true;
}

// Checks the list-directed form of a real and rewrites it into the form
// std::from_chars reads: no leading plus sign, the exponent after 'e'.
// Returns the length of the rewritten text in buf, or 0 for a bad value.
size_t normalise_real(std::string_view tok, char* buf) {
  size_t i = 0;
  size_t n = 0;
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) {
    if (tok[i] == '-') buf[n++] = '-';
    ++i;
  }
  int digits = 0;
  while (i < tok.size() && is_digit(tok[i])) {
    buf[n++] = tok[i++];
    ++digits;
  }
  if (i < tok.size() && tok[i] == '.') {
    buf[n++] = tok[i++];
    while (i < tok.size() && is_digit(tok[i])) {
      buf[n++] = tok[i++];
      ++digits;
    }
  }
  if (digits == 0) return 0;
  if (i == tok.size()) return n;
  const char c = tok[i];
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
  } else if (c != '+' && c != '-') {
    return 0;
  }
  buf[n++] = 'e';
  if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) buf[n++] = tok[i++];
  int exp_digits = 0;
  while (i < tok.size() && is_digit(tok[i])) {
    buf[n++] = tok[i++];
    ++exp_digits;
  }
  if (exp_digits == 0 || i != tok.size()) return 0;
  return n;
}

// Converts a checked real; false when its magnitude overflows T.
template <typename T>
bool convert_real(const char* b, size_t n, T& v) {
  T x{};
  auto r = std::from_chars(b, b + n, x);
  if (r.ec == std::errc() && r.ptr == b + n) {
    v = x;
    return std::isfinite(x);
  }
  if (r.ec != std::errc::result_out_of_range) return false;
  // Out of range: an underflow gives the nearest tiny value (or zero), an
  // overflow is refused. The wider type tells them apart.
  long double w = 0;
  r = std::from_chars(b, b + n, w);
  if (r.ec != std::errc() || r.ptr != b + n) return false;
  x = static_cast<T>(w);
  if (!std::isfinite(x)) return false;
  v = x;
  return true;
}

bool assign(const ReadTarget& t, std::string_view tok) {
  switch (t.kind) {
    case ReadTarget::Kind::integer: {
      int v = 0;
      if (!parse_integer(tok, v)) return false;
      *static_cast<int*>(t.p) = v;
      return true;
    }
    case ReadTarget::Kind::real: {
      char buf[kMaxToken + 2];
      const size_t n = normalise_real(tok, buf);
      double v = 0;
      if (n == 0 || !convert_real(buf, n, v)) return false;
      *static_cast<double*>(t.p) = v;
      return true;
    }
    case ReadTarget::Kind::single: {
      char buf[kMaxToken + 2];
      const size_t n = normalise_real(tok, buf);
      float v = 0;
      if (n == 0 || !convert_real(buf, n, v)) return false;
      *static_cast<float*>(t.p) = v;
      return true;
    }
  }
  return false;
}

}  // namespace

void FreeReader::File::reset(int to) {
  if (fd >= 0) ::close(fd);
  fd = to;
}

bool FreeReader::open(std::string_view name) {
  file_.reset();
  in_memory_ = false;
  text_ = {};
  pos_ = 0;
  fetched_ = 0;
  at_end_ = false;
  stopped_ = false;
  line_open_ = false;
  run_ = 0;
  const std::string host = host_file_name(name);
  // Only a regular file: a named pipe would hold the program in the open
  // or in the first read.
  const int fd = openregularfile(host, O_RDONLY);
  if (fd < 0) return false;
  file_.reset(fd);
  if (!block_) block_ = std::make_unique<char[]>(kBlock);
  skip_byte_order_mark();
  return true;
}

// Reads the file's first bytes, as many as the mark has at least, and
// passes over the mark when they are it.
void FreeReader::skip_byte_order_mark() {
  const std::string_view mark = text::kUtf8ByteOrderMark;
  size_t have = 0;
  while (have < mark.size()) {
    const ssize_t n = ::read(file_.fd, block_.get() + have, kBlock - have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      at_end_ = true;
      break;
    }
    have += static_cast<size_t>(n);
    fetched_ += static_cast<size_t>(n);
  }
  text_ = std::string_view(block_.get(), have);
  pos_ = text_.substr(0, mark.size()) == mark ? mark.size() : 0;
}

bool FreeReader::refill() {
  if (in_memory_ || at_end_ || file_.fd < 0) return false;
  for (;;) {
    const ssize_t n = ::read(file_.fd, block_.get(), kBlock);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      at_end_ = true;  // a read error ends the file as its end does
      return false;
    }
    fetched_ += static_cast<size_t>(n);
    text_ = std::string_view(block_.get(), static_cast<size_t>(n));
    pos_ = 0;
    return true;
  }
}

int FreeReader::peek() {
  if (stopped_) return kStop;
  if (pos_ == text_.size() && !refill()) return EOF;
  const auto c = static_cast<unsigned char>(text_[pos_]);
  if (holds_no_text(c)) {
    stopped_ = true;
    return kStop;
  }
  return c;
}

int FreeReader::get() {
  const int c = peek();
  if (c < 0) return c;
  ++pos_;
  ++run_;
  line_open_ = c != '\n';
  return c;
}

void FreeReader::skip_to_next_line() {
  for (;;) {
    const int c = peek();
    if (c < 0) return;
    if (run_ >= kMaxTextWithoutValue) {
      stopped_ = true;
      return;
    }
    get();
    if (c == '\n') return;
  }
}

ReadResult FreeReader::read(std::span<const ReadTarget> targets) {
  ReadResult res;
  if (targets.size() > static_cast<size_t>(kMaxTargets)) {
    res.status = ReadStatus::bad_value;
    return res;
  }
  run_ = 0;
  if (line_open_) skip_to_next_line();
  bool comma_is_null = true;  // at the start, or right after a comma
  size_t t = 0;
  while (t < targets.size()) {
    const int c = peek();
    if (c == EOF) {
      res.status = ReadStatus::end_of_file;
      return res;
    }
    if (c == kStop) {
      res.status = ReadStatus::bad_value;
      return res;
    }
    if (is_blank(c)) {
      if (run_ >= kMaxTextWithoutValue) {
        stopped_ = true;
        continue;
      }
      get();
      continue;
    }
    if (c == ',') {
      get();
      if (comma_is_null) {
        ++t;  // null value: the target keeps its value
        run_ = 0;
      }
      comma_is_null = true;
      continue;
    }
    if (c == '/') {
      get();
      return res;
    }
    char tok[kMaxToken];
    size_t n = 0;
    bool too_long = false;
    while (!ends_value(peek())) {
      if (n == sizeof tok) {
        too_long = true;  // refused here: the rest of it is never read
        break;
      }
      tok[n++] = static_cast<char>(get());
    }
    // A value that runs into a byte no text holds is no value.
    if (too_long || peek() == kStop || !assign(targets[t], std::string_view(tok, n))) {
      res.status = ReadStatus::bad_value;
      return res;
    }
    res.assigned |= 1u << t;
    ++t;
    run_ = 0;
    comma_is_null = false;
  }
  return res;
}

}  // namespace tsd::runtime
