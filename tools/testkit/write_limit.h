// A write failure made by the system itself, for tests of what a program
// does on a full disk where no small file system can be mounted: a file
// size limit (RLIMIT_FSIZE) makes every write past it fail with EFBIG, as
// a full disk makes it fail with ENOSPC. The signal such a write raises is
// ignored, so the write just fails. And a file that cannot be made at all,
// wherever it is asked for: no descriptor left (RLIMIT_NOFILE).
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tsd::testkit {

// Limits the files this process writes to `bytes` (0: no limit is set).
// For a child about to start a program, the limit stays with the program.
inline bool limitfilesize(rlim_t bytes) {
  if (bytes == 0) return true;
  signal(SIGXFSZ, SIG_IGN);
  rlimit r{};
  if (getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
  r.rlim_cur = bytes;
  return setrlimit(RLIMIT_FSIZE, &r) == 0;
}

// The limit for the lifetime of the object, in this process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    ok_ = limitfilesize(bytes);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  sighandler_t old_handler_ = SIG_DFL;
  bool ok_ = false;
};

// For the lifetime of the object, this process can open or make no file:
// its descriptor limit is the lowest free descriptor, so every open fails
// with EMFILE. The descriptors open before stay usable.
class NoNewDescriptors {
 public:
  NoNewDescriptors() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowest = dup(0);  // the lowest descriptor free
    if (lowest < 0) return;
    close(lowest);
    rlimit r = saved_;
    r.rlim_cur = static_cast<rlim_t>(lowest);
    ok_ = setrlimit(RLIMIT_NOFILE, &r) == 0;
  }
  ~NoNewDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }
  NoNewDescriptors(const NoNewDescriptors&) = delete;
  NoNewDescriptors& operator=(const NoNewDescriptors&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  bool ok_ = false;
};

}  // namespace tsd::testkit
