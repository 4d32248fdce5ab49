// What the common dialogs share: path helpers, the extended error and
// the control lines of their built-in templates.
#include "platform/comdlg/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/user/controls/control_common.h"
#include "text/cp1250.h"

namespace plat::cdlg {

namespace {
// Buffer size for getcwd in current_dir. A current directory whose name is longer than this makes
// getcwd fail, and current_dir then answers "/".
constexpr std::size_t kMaxPath = 4096;

// Converts a code page 1250 path into the UTF-8 name the host file system uses. Every path that
// reaches stat, opendir or chdir passes through it.
std::string host(const std::string& path) { return text::utf8_from_cp1250(path); }

// strcasecmp comparator for the folder and file lists, so that "b.txt" and "B.txt" sort next to
// each other.
bool less_ignoring_case(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; }
}  // namespace

bool is_dir(const std::string& p) {
  struct stat st;
  // The name is checked first, so a name that can reach no file fails without touching the disk.
  // stat follows links, so a link to a folder counts as a folder.
  return !has_missing_letters(p) && stat(host(p).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& p) {
  struct stat st;
  // Any kind of entry counts. A broken link reports false, because stat follows it to nothing.
  return !has_missing_letters(p) && stat(host(p).c_str(), &st) == 0;
}

bool has_missing_letters(const std::string& name) {
  // text::kNoCp1250 is the mark that cp1250_name_from_utf8 leaves in a name read from disk, so
  // names from read_folder are caught here as well.
  return std::any_of(name.begin(), name.end(), [](char c) { return c == text::kNoCp1250 || text::is_control(c); });
}

void refuse_missing_letters(HWND dlg, const std::string& name) {
  const std::string text = name + tsd::cp("\r\nTa nazwa zawiera znaki, których nie można tu użyć w nazwie pliku ani "
                                          "folderu.\r\nWpisz nazwę innymi literami.");
  // The box takes the dialog's own title as its caption and has a single OK button.
  MessageBoxA(dlg, text.c_str(), ctl::window_text(dlg).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

FolderEntries read_folder(const std::string& dir) {
  FolderEntries out;
  // An unreachable or unreadable folder gives empty lists, not an error. Callers cannot tell it
  // from an empty folder.
  if (has_missing_letters(dir)) return out;
  const std::string host_dir = host(dir);
  DIR* d = opendir(host_dir.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    const std::string raw = e->d_name;
    if (raw == "." || raw == "..") continue;
    // Folders and regular files (links followed) only: a named pipe or a
    // device is nothing a program can read or write as a file.
    struct stat st;
    // An entry whose stat fails, such as a broken link or a file removed since readdir, is
    // skipped.
    if (stat((host_dir + "/" + raw).c_str(), &st) != 0) continue;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) continue;
    (S_ISDIR(st.st_mode) ? out.folders : out.files).push_back(text::cp1250_name_from_utf8(raw));
  }
  closedir(d);
  // Sorted only after the whole folder is read, because readdir returns entries in no set order.
  std::sort(out.folders.begin(), out.folders.end(), less_ignoring_case);
  std::sort(out.files.begin(), out.files.end(), less_ignoring_case);
  return out;
}

// chdir changes the whole process's current directory, so every later relative path in the process
// is resolved against it.
bool make_current(const std::string& dir) { return !has_missing_letters(dir) && chdir(host(dir).c_str()) == 0; }

std::string join(const std::string& dir, const std::string& name) {
  // join("/home", "a") gives "/home/a", join("/", "a") gives "/a" and join("", "a") gives "a". An
  // absolute `name` ignores `dir`.
  if (!name.empty() && name[0] == '/') return name;
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string normalise(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  // `<=` lets the piece after the last slash (or the whole string when there is none) be handled.
  // Setting i to size()+1 ends the loop. For example, "a/b/../c" yields the parts a, b, then pops
  // b, then adds c, giving "/a/c".
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string p = path.substr(i, j - i);
    if (p == "..") {
      // ".." at the root is dropped, so "/../x" becomes "/x".
      if (!parts.empty()) parts.pop_back();
    } else if (!p.empty() && p != ".") {
      parts.push_back(p);
    }
    i = j + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  // The result always starts with a slash, even for relative input. An empty path, or one made
  // only of "." and "..", gives "/".
  return out.empty() ? "/" : out;
}

std::string current_dir() {
  char cwd[kMaxPath];
  // The name is converted back to code page 1250, so letters the code page lacks show as
  // kNoCp1250.
  return getcwd(cwd, sizeof cwd) ? text::cp1250_name_from_utf8(cwd) : std::string("/");
}

// A function-local static: one value shared by every dialog, built on first use. It is returned by
// reference so dialogs can set it.
DWORD& extended_error() {
  static DWORD e = 0;
  return e;
}

DialogControlTemplate control(const char* cls, const char* text, int id, DWORD style, int x, int y, int cx, int cy) {
  DialogControlTemplate t;
  t.window_class = cls;
  t.text = text;
  t.id = id;
  // WS_CHILD and WS_VISIBLE are always added, so a caller passes only the control's own styles.
  t.style = style | WS_CHILD | WS_VISIBLE;
  // The template fields are 16-bit, so positions and sizes must fit in that range.
  t.x = static_cast<std::int16_t>(x);
  t.y = static_cast<std::int16_t>(y);
  t.cx = static_cast<std::int16_t>(cx);
  t.cy = static_cast<std::int16_t>(cy);
  return t;
}

}  // namespace plat::cdlg
