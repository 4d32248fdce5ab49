// An X server of a test's own (Xvfb), with a window manager on it when the
// test asks for one, for tests of the SDL display. Xvfb chooses a free
// display number itself and tells it through a pipe (-displayfd), so tests
// running side by side never share a server. A window manager runs with a
// home folder of its own under the temporary folder (its settings and
// caches go there), removed when the server stops.
//
// Header only, so any test folder can use it without a library.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tsd::testkit {

// The full path of an executable found on PATH; empty when there is none.
inline std::string findonpath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string p = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t colon = p.find(':', start);
    std::string dir = p.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return "";
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts a program with its output thrown away (the process id; -1 when
// it cannot be started). `display` (":N"), when given, is its DISPLAY, and
// `env` is set for it too. Open descriptors are inherited (Xvfb writes its
// number into one).
inline pid_t startquiet(const std::vector<std::string>& argv, const std::string& display = "",
                        const Environment& env = {}) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
  }
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

// Ends a program started here: asked to end, then, when it has not within
// a few seconds (a window manager whose server went first may not), made to.
inline void endprocess(pid_t* pid) {
  if (*pid <= 0) return;
  kill(*pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(*pid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(*pid, SIGKILL);
      waitpid(*pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  *pid = -1;
}

// Runs a program to its end (at most `seconds`, then it is ended); whether
// it ended with exit code 0.
inline bool runquiet(const std::vector<std::string>& argv, const std::string& display = "", double seconds = 20) {
  pid_t pid = startquiet(argv, display);
  if (pid < 0) return false;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (waitpid(pid, &status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > deadline) {
      endprocess(&pid);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The window managers a test may run: none (a bare server) and four of
// the Debian desktop's.
enum class WindowManager { none, openbox, icewm, xfwm4, fluxbox };

inline const char* wmname(WindowManager wm) {
  switch (wm) {
    case WindowManager::none: return "bare";
    case WindowManager::openbox: return "openbox";
    case WindowManager::icewm: return "icewm";
    case WindowManager::xfwm4: return "xfwm4";
    case WindowManager::fluxbox: return "fluxbox";
  }
  return "?";
}

class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() { stop(); }

  // Starts Xvfb with one screen of the given size ("WIDTHxHEIGHTxDEPTH");
  // false with the reason in `why` when it cannot.
  bool start(std::string* why, const std::string& screen = "800x600x24") {
    std::string exe = findonpath("Xvfb");
    if (exe.empty()) {
      *why = "Xvfb is not installed (package xvfb)";
      return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      *why = "no pipe for Xvfb's display number";
      return false;
    }
    std::string fd = std::to_string(fds[1]);
    server_ = startquiet({exe, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    close(fds[1]);
    std::string number;
    struct pollfd p = {fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) == 1) {
      char buf[16];
      ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
      stop();
      *why = "Xvfb did not start";
      return false;
    }
    display_ = ":" + number;
    return true;
  }

  // Starts a window manager on the server (nothing for `none`). The caller
  // waits until it manages the screen.
  bool startwindowmanager(WindowManager wm, std::string* why) {
    if (wm == WindowManager::none) return true;
    const std::string name = wmname(wm);
    const std::string exe = findonpath(name);
    if (exe.empty()) {
      *why = name + " is not installed (package " + name + ")";
      return false;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tsd_wm_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      *why = "no home folder for " + name;
      return false;
    }
    home_ = folder;
    Environment env = {{"HOME", home_},
                       {"XDG_CONFIG_HOME", home_ + "/.config"},
                       {"XDG_CACHE_HOME", home_ + "/.cache"},
                       {"XDG_DATA_HOME", home_ + "/.local/share"},
                       {"NO_AT_BRIDGE", "1"}};
    std::vector<std::string> argv = {exe};
    if (wm == WindowManager::openbox) argv.push_back("--sm-disable");
    if (wm == WindowManager::fluxbox) {
      // It has its wallpaper program (fbsetbg) set the background as it
      // starts and as the screen changes, which, finding no program to do
      // it with, puts a message window on the screen: one that does nothing
      // stands in for it.
      std::filesystem::create_directories(home_ + "/bin");
      std::ofstream(home_ + "/bin/fbsetbg") << "#!/bin/sh\nexit 0\n";
      std::filesystem::permissions(home_ + "/bin/fbsetbg", std::filesystem::perms::owner_all);
      const char* path = std::getenv("PATH");
      env.emplace_back("PATH", home_ + "/bin:" + (path ? path : "/usr/bin:/bin"));
    }
    if (wm == WindowManager::xfwm4) {
      // xfwm4 reads its settings from xfconfd, which a session bus starts.
      if (!startbus(env, why)) return false;
      argv.insert(argv.end(), {"--compositor=off", "--sm-client-disable"});
    }
    wm_ = startquiet(argv, display_, env);
    return wm_ > 0;
  }

  // Gives the screen a new size within the one it started with (RandR:
  // a mode of that size made, added to the screen's output, chosen);
  // false with the reason when it cannot.
  bool resize(int width, int height, std::string* why) {
    const std::string xrandr = findonpath("xrandr");
    if (xrandr.empty()) {
      *why = "xrandr is not installed (package x11-xserver-utils)";
      return false;
    }
    const std::string mode = std::to_string(width) + "x" + std::to_string(height);
    const std::string w = std::to_string(width), h = std::to_string(height);
    // Made and added once per server: later they fail, as they are there.
    runquiet({xrandr, "--newmode", mode, "0", w, "0", "0", "0", h, "0", "0", "0"}, display_);
    runquiet({xrandr, "--addmode", "screen", mode}, display_);
    if (!runquiet({xrandr, "--output", "screen", "--mode", mode}, display_)) {
      *why = "xrandr could not give the screen the size " + mode;
      return false;
    }
    return true;
  }

  void stop() {
    endprocess(&wm_);
    endprocess(&bus_);
    endprocess(&server_);
    if (!home_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(home_, ignored);
      home_.clear();
    }
  }

  const std::string& display() const { return display_; }
  pid_t pid() const { return server_; }

 private:
  // A session bus of the window manager's own, listening in its home
  // folder; `env` learns its address.
  bool startbus(Environment& env, std::string* why) {
    const std::string exe = findonpath("dbus-daemon");
    if (exe.empty()) {
      *why = "dbus-daemon is not installed (package dbus-daemon)";
      return false;
    }
    const std::string socket = home_ + "/bus";
    bus_ = startquiet({exe, "--session", "--nofork", "--address=unix:path=" + socket}, display_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(socket)) {
      if (bus_ <= 0 || std::chrono::steady_clock::now() > deadline) {
        *why = "the session bus did not start";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    env.emplace_back("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
    return true;
  }

  pid_t server_ = -1;
  pid_t wm_ = -1;
  pid_t bus_ = -1;
  std::string home_;
  std::string display_;
};

}  // namespace tsd::testkit
