// File search and file-time conversion.
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/kernel/handles.h"
#include "text/cp1250.h"
#include "text/letters.h"

namespace plat {

using kernel::KernelObject;

namespace {

// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr unsigned long long kEpochDelta = 116444736000000000ull;

// Adds the 1601-to-1970 offset to the time counted in 100-ns steps, dropping nanoseconds below
// 100, so tv_sec 1 with tv_nsec 250 gives kEpochDelta + 10000002; the 64-bit sum is then split
// into low and high DWORDs.
FILETIME filetime_from(const struct timespec& ts) {
  unsigned long long v = kEpochDelta + static_cast<unsigned long long>(ts.tv_sec) * 10000000ull +
                         static_cast<unsigned long long>(ts.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(v & 0xffffffffu), static_cast<DWORD>(v >> 32)};
}

// Reverses the split made at the end of filetime_from: the high word is shifted up 32 bits and the
// low word or-ed in.
unsigned long long filetime_value(const FILETIME& t) {
  return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

unsigned char fold(unsigned char c) { return static_cast<unsigned char>(text::asciilower(static_cast<char>(c))); }

// "*" any run, "?" one character; case-insensitive for ASCII letters.
bool matches(const char* pat, const char* name) {
  // star and resume remember the last '*' and the name position it was tried from; on a mismatch
  // the star swallows one more character and matching restarts after it. For "a*c" against "abc",
  // 'c' fails on 'b', so the star takes 'b' and 'c' then matches 'c'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pat == '*') {
      star = pat++;
      resume = name;
    } else if (*pat == '?' || (*pat && fold(*pat) == fold(*name))) {
      ++pat;
      ++name;
    } else if (star) {
      pat = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pat == '*') ++pat;
  // Trailing stars match an empty rest, so "a*" accepts "a"; anything else left in the pattern
  // means the name ran out first.
  return *pat == '\0';
}

void fill(WIN32_FIND_DATAA& d, const std::string& name, const struct stat& st) {
  // d is zeroed first, so fields not set here stay zero and the copied name, which FindFirstFileA
  // keeps below MAX_PATH bytes, is followed by zero bytes.
  d = WIN32_FIND_DATAA{};
  d.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
  if ((st.st_mode & S_IWUSR) == 0) d.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  // A leading dot marks the entry hidden, except for the "." and ".." entries.
  if (!name.empty() && name[0] == '.' && name != "." && name != "..")
    d.dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
  // FILE_ATTRIBUTE_NORMAL is set only when no directory, read-only or hidden bit was.
  if (d.dwFileAttributes == 0) d.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  // The creation time is taken from st_ctim, the status-change time.
  d.ftCreationTime = filetime_from(st.st_ctim);
  d.ftLastAccessTime = filetime_from(st.st_atim);
  d.ftLastWriteTime = filetime_from(st.st_mtim);
  auto size = static_cast<unsigned long long>(st.st_size);
  d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  d.nFileSizeLow = static_cast<DWORD>(size & 0xffffffffu);
  std::memcpy(d.cFileName, name.data(), name.size());
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* found) {
  if (pattern == nullptr || pattern[0] == '\0' || found == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string pat(pattern);
  std::string dir = ".";
  std::string prefix;
  auto slash = pat.rfind('/');
  if (slash != std::string::npos) {
    dir = slash == 0 ? "/" : pat.substr(0, slash);
    prefix = pat.substr(0, slash + 1);
    pat = pat.substr(slash + 1);
  }
  // The directory is converted from code page 1250 to UTF-8 before it reaches the host file
  // system.
  std::string host_dir = text::utf8_from_cp1250(dir);
  DIR* d = ::opendir(host_dir.c_str());
  if (d == nullptr) {
    // A missing directory or a non-directory path component maps to ERROR_PATH_NOT_FOUND; other
    // errno values go through error_from_errno.
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                     : kernel::error_from_errno(errno));
    return INVALID_HANDLE_VALUE;
  }
  auto obj = std::make_unique<KernelObject>();
  obj->kind = KernelObject::Kind::search;
  // Every matching entry is read and stat-ed here, so later FindNextFileA calls walk this list and
  // see no later changes to the directory.
  while (struct dirent* e = ::readdir(d)) {
    // A name the code page cannot show, or with a control character, holds
    // the stand-in; no file is reached by it.
    std::string name = text::cp1250_name_from_utf8(e->d_name);
    if (name.size() >= static_cast<std::size_t>(MAX_PATH)) continue;
    // Matching uses the converted name, while stat below uses the raw host name from d_name.
    if (!matches(pat.c_str(), name.c_str())) continue;
    struct stat st{};
    std::string full = host_dir + "/" + e->d_name;
    // An entry that cannot be stat-ed, for instance one removed since readdir, is left out.
    if (::stat(full.c_str(), &st) != 0) continue;
    kernel::FoundFile f;
    f.name = name;
    fill(f.data, name, st);
    obj->found.push_back(f);
  }
  ::closedir(d);
  // When nothing matched, obj is freed on return and no handle is made.
  if (obj->found.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *found = obj->found[0].data;
  // The first entry is returned now, so the cursor for FindNextFileA starts at 1.
  obj->next = 1;
  return kernel::add_object(std::move(obj));
}

BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found) {
  // find_object yields null for a handle that is unknown or not a search, and the call fails.
  KernelObject* obj = kernel::find_object(search, KernelObject::Kind::search);
  if (!obj) return FALSE;
  if (obj->next >= obj->found.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  // A null found still advances the cursor.
  if (found) *found = obj->found[obj->next].data;
  ++obj->next;
  return TRUE;
}

BOOL FindClose(HANDLE search) {
  if (!kernel::find_object(search, KernelObject::Kind::search)) return FALSE;
  kernel::remove_object(search);
  return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
  if (utc == nullptr || local == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  unsigned long long v = filetime_value(*utc);
  // Seconds since 1970, used only to look up the zone offset; times before 1970 use second 0.
  auto secs = static_cast<std::time_t>((v - (v >= kEpochDelta ? kEpochDelta : v)) / 10000000ull);
  struct tm lt{};
  ::localtime_r(&secs, &lt);
  // tm_gmtoff is seconds east of UTC; in UTC+2 the shift is 7200 * 10^7 = 72000000000 intervals,
  // added to the full value so sub-second digits survive.
  long long shift = static_cast<long long>(lt.tm_gmtoff) * 10000000ll;
  auto r = static_cast<unsigned long long>(static_cast<long long>(v) + shift);
  *local = FILETIME{static_cast<DWORD>(r & 0xffffffffu), static_cast<DWORD>(r >> 32)};
  return TRUE;
}

BOOL FileTimeToDosDateTime(const FILETIME* time, WORD* date, WORD* dos_time) {
  if (time == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  unsigned long long v = filetime_value(*time);
  // Times before 1970 are refused, since the value is turned into seconds since 1970.
  if (v < kEpochDelta) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto secs = static_cast<std::time_t>((v - kEpochDelta) / 10000000ull);
  struct tm t{};
  ::gmtime_r(&secs, &t);  // the file time is already in the wanted zone
  int year = t.tm_year + 1900;
  // The DOS date keeps the year as 7 bits counted from 1980, so only 1980 to 2107 fits.
  if (year < 1980 || year > 2107) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Year offset in bits 9-15, month 5-8, day 0-4: 2024-03-15 gives (44<<9)|(3<<5)|15 = 22639.
  if (date) *date = static_cast<WORD>(((year - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
  // Hour in bits 11-15, minute 5-10, halved seconds 0-4: 13:45:31 gives (13<<11)|(45<<5)|15 =
  // 28079.
  if (dos_time) *dos_time = static_cast<WORD>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
  return TRUE;
}

}  // namespace plat
