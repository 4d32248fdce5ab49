// Reads of regular files only: the whole file or its first bytes, the file
// line by line in one line's memory, and anything but a regular file
// refused at once.
#include "runtime/regularfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/testkit/files.h"
#include "tools/testkit/temp_folder.h"

namespace {

using tsd::runtime::LinesRead;
using tsd::runtime::readregularfile;
using tsd::runtime::readregularlines;
using tsd::runtime::WholeFileStatus;

// The lines readregularlines hands on.
std::vector<std::string> linesof(const std::string& name, std::size_t most, LinesRead* read = nullptr) {
  std::vector<std::string> lines;
  const LinesRead r = readregularlines(name, most, [&lines](std::string_view line) { lines.emplace_back(line); });
  if (read != nullptr) *read = r;
  return lines;
}

class WholeFile : public tsd::testkit::InTempFolder {};

TEST_F(WholeFile, ReadsTheWholeFileOrItsFirstBytes) {
  const std::string big(20000, 'b');
  tsd::testkit::writefile("big", big + "end");
  tsd::testkit::writefile("empty", "");
  std::string out = "old";
  EXPECT_EQ(readregularfile("big", out, 1u << 20), WholeFileStatus::ok);
  EXPECT_EQ(out, big + "end");
  EXPECT_EQ(readregularfile("big", out, 20001), WholeFileStatus::ok);
  EXPECT_EQ(out, big + "e");
  EXPECT_EQ(readregularfile("empty", out, 10), WholeFileStatus::ok);
  EXPECT_EQ(out, "");
}

// A named pipe nobody writes to would hold the read for ever.
TEST_F(WholeFile, AnythingButARegularFileCannotBeOpened) {
  ASSERT_EQ(mkfifo("pipe", 0644), 0);
  std::filesystem::create_directory("folder");
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : {Case{"pipe", EINVAL}, Case{"folder", EINVAL}, Case{"/dev/zero", EINVAL}, Case{"none", ENOENT}}) {
    SCOPED_TRACE(c.name);
    std::string out = "old";
    errno = 0;
    EXPECT_EQ(readregularfile(c.name, out, 100), WholeFileStatus::cannot_open);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(out, "");
  }
}

// Lines as the file has them, without their LF, each cut to its first
// bytes; a last line without an LF is a line too.
TEST_F(WholeFile, LinesComeOneByOneCutToTheirFirstBytes) {
  const struct {
    const char* what;
    std::string content;
    std::vector<std::string> lines;  // read with at most 4 bytes a line
  } cases[] = {
      {"an empty file", "", {}},
      {"one empty line", "\n", {""}},
      {"no line end", "ab", {"ab"}},
      {"two lines", "ab\ncd\n", {"ab", "cd"}},
      {"CR LF", "ab\r\n", {"ab\r"}},
      {"a long line cut", "abcdefgh\nij", {"abcd", "ij"}},
      {"a line as long as kept", "abcd\n\n", {"abcd", ""}},
      {"lines across blocks", std::string(10000, 'x') + "\n" + std::string(8190, 'y') + "\nz", {"xxxx", "yyyy", "z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tsd::testkit::writefile("lines", c.content);
    LinesRead r;
    EXPECT_EQ(linesof("lines", 4, &r), c.lines);
    EXPECT_EQ(r.status, WholeFileStatus::ok);
    EXPECT_EQ(r.lines, c.lines.size());
  }
  LinesRead r;
  EXPECT_TRUE(linesof("none", 4, &r).empty());
  EXPECT_EQ(r.status, WholeFileStatus::cannot_open);
}

// A line of a gigabyte (the NULs of a sparse file) is read past in a block
// and one line's memory, never held whole; the line after it comes whole.
TEST_F(WholeFile, AGigabyteLineIsReadPastInOneLinesMemory) {
  constexpr off_t kGigabyte = off_t{1} << 30;
  const int fd = ::open("big", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "first\n", 6), 6);
  ASSERT_EQ(::pwrite(fd, "\nlast\n", 6, kGigabyte), 6);
  ::close(fd);
  LinesRead r;
  const std::vector<std::string> lines = linesof("big", 680, &r);
  EXPECT_EQ(r.status, WholeFileStatus::ok);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], std::string(680, '\0'));
  EXPECT_EQ(lines[2], "last");
  EXPECT_LE(r.held, std::size_t{64} << 10) << "a block and a line, not the file";
}

}  // namespace
