/*
 * Each file is opened with O_NONBLOCK so that opening a named pipe returns at once, checked with
 * fstat to be a regular file, then switched back to blocking. readregularfile gathers up to `most`
 * bytes in 8192-byte reads. readregularlines splits the same reads at each LF and hands every
 * line, cut to `most` bytes, to `take`.
 */
#include "runtime/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tsd::runtime {

int openregularfile(const std::string& hostname, int flags, mode_t mode) {
  // Without O_NONBLOCK the open of a named pipe waits for its other end.
  const int fd = ::open(hostname.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat st {};
  // fstat checks the descriptor already open, so the file checked is the file read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  const int fl = fcntl(fd, F_GETFL);
  // O_NONBLOCK is cleared so later reads and writes block as usual; errno is kept across close.
  if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    const int e = errno;
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
}

WholeFileStatus readregularfile(const std::string& hostname, std::string& out, std::size_t most) {
  out.clear();
  const int fd = openregularfile(hostname, O_RDONLY);
  if (fd < 0) return WholeFileStatus::cannot_open;
  char block[8192];
  while (out.size() < most) {
    // Never asks past `most`: with most 10000, after 8192 bytes the next read asks for 1808.
    const std::size_t want = std::min(sizeof block, most - out.size());
    const ssize_t n = ::read(fd, block, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      out.clear();
      errno = e;
      return WholeFileStatus::read_failed;
    }
    if (n == 0) break;
    out.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return WholeFileStatus::ok;
}

LinesRead readregularlines(const std::string& hostname, std::size_t most,
                           const std::function<void(std::string_view)>& take) {
  LinesRead r;
  const int fd = openregularfile(hostname, O_RDONLY);
  if (fd < 0) {
    r.status = WholeFileStatus::cannot_open;
    return r;
  }
  char block[8192];
  std::string line;
  line.reserve(most);
  bool partial = false;  // a line was begun, its end not yet read
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.status = WholeFileStatus::read_failed;
      partial = false;  // a line cut off by the error is not handed on
      break;
    }
    if (n == 0) break;
    std::string_view rest(block, static_cast<std::size_t>(n));
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      // Only the first `most` bytes of a line are kept: with most 4, "abcdef" gives "abcd".
      if (line.size() < most) line.append(rest.substr(0, std::min(end, rest.size())).substr(0, most - line.size()));
      r.held = std::max(r.held, sizeof block + line.capacity());
      // No LF in the rest of the block: the line goes on in the next read.
      if (end == std::string_view::npos) {
        partial = true;
        break;
      }
      take(line);
      ++r.lines;
      line.clear();
      partial = false;
      rest.remove_prefix(end + 1);
    }
  }
  // A last line without an LF is still handed on, unless a read error ended the loop.
  if (partial) {
    take(line);
    ++r.lines;
  }
  ::close(fd);
  return r;
}

}  // namespace tsd::runtime
