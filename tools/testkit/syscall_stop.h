// A program stopped at one system call, for tests of what an end at that
// moment leaves behind: the program, started traced (ProgramSetup::traced),
// runs until it is about to make (or has just made) its n-th write into one
// file and is killed there, as a crash or kill -9 would end it; or until it
// has just made a file and is sent a signal there, as a user's SIGTERM
// could come. A file changes only through such calls, so stopping at each
// of them in turn shows every state an end can leave the file in.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace tsd::testkit {

enum class CallStop {
  reached,  // stopped at the call (and killed or signalled); waitprogram() then collects the run
  ended,    // the program ended before it; `status` is its wait status
  failed,   // the program could not be traced
};

// True when `nr` is a system call that writes to a descriptor.
inline bool iswritecall(long nr) {
  return nr == SYS_write || nr == SYS_writev || nr == SYS_pwrite64 || nr == SYS_pwritev || nr == SYS_pwritev2;
}

// True when `nr` is a system call that opens (and may make) a file.
inline bool isopencall(long nr) {
#ifdef SYS_open
  if (nr == SYS_open || nr == SYS_creat) return true;
#endif
  return nr == SYS_openat || nr == SYS_openat2;
}

// The file a descriptor of a process is open on.
inline std::string descriptorfile(pid_t pid, long fd) {
  char link[PATH_MAX + 1];
  const std::string proc = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  const ssize_t n = readlink(proc.c_str(), link, PATH_MAX);
  return n < 0 ? std::string() : std::string(link, static_cast<std::size_t>(n));
}

// Leads the traced program `pid` from its start through its system calls,
// each stopped at its entry and at its exit, until `reached(info, entry
// number)` is true at one of those stops; the program stays stopped there
// (the result `reached`).
template <typename Reached>
CallStop traceuntil(pid_t pid, int& status, Reached reached) {
  status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return CallStop::failed;  // at its exec
  if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    kill(pid, SIGKILL);
    return CallStop::failed;
  }
  long nr = -1;  // the call whose exit comes next
  int signal = 0;
  for (;;) {
    if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0) return CallStop::failed;
    signal = 0;
    if (waitpid(pid, &status, 0) != pid) return CallStop::failed;
    if (WIFEXITED(status) || WIFSIGNALED(status)) return CallStop::ended;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      signal = WSTOPSIG(status);  // a signal of its own: passed on
      continue;
    }
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) return CallStop::failed;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) nr = static_cast<long>(info.entry.nr);
    if (reached(info, nr)) return CallStop::reached;
    if (info.op == PTRACE_SYSCALL_INFO_EXIT) nr = -1;
  }
}

// Runs the traced program `pid` up to its n-th write (n from 1) into
// `path` (as /proc shows it: absolute, links resolved) and kills it there:
// before the write when `after` is false, else once it has returned.
inline CallStop killatwrite(pid_t pid, const std::string& path, int n, bool after, int& status) {
  int seen = 0;
  bool inwrite = false;
  const CallStop stop = traceuntil(pid, status, [&](const __ptrace_syscall_info& info, long nr) {
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
      inwrite = iswritecall(nr) && descriptorfile(pid, static_cast<long>(info.entry.args[0])) == path;
      if (inwrite) ++seen;
      return inwrite && seen == n && !after;
    }
    return info.op == PTRACE_SYSCALL_INFO_EXIT && inwrite && seen == n && after;
  });
  if (stop == CallStop::reached) kill(pid, SIGKILL);
  return stop;
}

// Runs the traced program `pid` until a call that opens a file has just
// given it a file whose name (as /proc shows it: absolute, links resolved)
// begins with `prefix`, sends it `sig` at that moment, before it runs one
// more instruction, and lets it run on untraced with the signal waiting.
inline CallStop signalatopen(pid_t pid, const std::string& prefix, int sig, int& status) {
  const CallStop stop = traceuntil(pid, status, [&](const __ptrace_syscall_info& info, long nr) {
    return info.op == PTRACE_SYSCALL_INFO_EXIT && isopencall(nr) && !info.exit.is_error &&
           descriptorfile(pid, static_cast<long>(info.exit.rval)).rfind(prefix, 0) == 0;
  });
  if (stop == CallStop::reached) {
    kill(pid, sig);
    ptrace(PTRACE_DETACH, pid, nullptr, 0);
  }
  return stop;
}

}  // namespace tsd::testkit
