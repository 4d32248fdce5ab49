// The resource compiler run on scripts: every fault refused with the file
// and line that hold it and no output written, and the preprocessor's
// conditionals and defines compiled, and the styles of short control
// forms as given.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/testkit/files.h"

namespace {

// The result of one compiler run: the exit code, everything the tool wrote to stderr, and the
// generated file's text.
struct RcRun {
  // The exit status when the process exited normally; otherwise -1, so a crash never matches an
  // expected code.
  int code;
  std::string err;
  std::string out;  // the generated source, when written
};

// Writes the script as bad.rc into a per-process temporary directory, next to ids.h and
// notbmp.bmp. It then runs the tool named by TSD_RC_TOOL through the shell with stderr redirected
// to a file, reads back the results, and deletes the directory. Every run in one process reuses
// the same path, so the removal at the end is what gives each case a fresh directory.
RcRun run_rc(const std::string& script) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tsd_rc_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "bad.rc") << script;
  // A is a plain define and B a function-like macro. The "#include" case expects its fault
  // reported at ids.h:2, the line of B, rather than at the including line.
  std::ofstream(dir / "ids.h") << "#define A 1\n#define B(x) x\n";
  // The file exists but its contents are not a bitmap. This separates the "not a bitmap" case from
  // "cannot open", which a missing file produces.
  std::ofstream(dir / "notbmp.bmp") << "XXXXXXXX";
  std::string cmd = std::string(TSD_RC_TOOL) + " " + (dir / "bad.rc").string() + " " +
                    (dir / "out.cpp").string() + " 2> " + (dir / "err.txt").string();
  // On POSIX, std::system returns a wait status, which is why the lines below decode it with
  // WIFEXITED and WEXITSTATUS.
  int st = std::system(cmd.c_str());
  const std::string err = tsd::testkit::readfile(dir / "err.txt");
  // The output is read here, before remove_all deletes it. An empty string stands for "not
  // written".
  bool written = fs::exists(dir / "out.cpp");
  const std::string out = written ? tsd::testkit::readfile(dir / "out.cpp") : std::string();
  fs::remove_all(dir);
  // A failing run must leave no out.cpp, so a fault can never leave half a generated file behind.
  EXPECT_FALSE(written && WEXITSTATUS(st) != 0) << "no output after a fault";
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, err, out};
}

// For each script, requires exit code 1 and a stderr that contains both the "file:line:" location
// and a fragment of the message. Both are substring matches.
TEST(ResourceCompiler, FaultsNameTheirLine) {
  struct Case {
    const char* script;
    const char* where;    // "bad.rc:N:" expected in the message
    const char* message;  // part of the message
  };
  const Case cases[] = {
      {"1 MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n", "bad.rc:3:", "expected ','"},
      {"1 MENU\nBEGIN\n  MENUITEM \"a\", NOPE\nEND\n", "bad.rc:3:", "undefined symbol 'NOPE'"},
      {"1 MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n", "bad.rc:4:", "end of file"},
      {"\n\n1 RCDATA { \"unterminated }\n", "bad.rc:3:", "unterminated string"},
      {"1 RCDATA { 70000 }\n", "bad.rc:1:", "out of range"},
      {"1 RCDATA { 1 }\n1 RCDATA { 2 }\n", "bad.rc:2:", "defined twice"},
      {"STRINGTABLE\nBEGIN\n 1 \"\xe2\x82\xac ok\"\n 2 \"\xe4\xb8\xad\"\nEND\n", "bad.rc:4:",
       "not in code page 1250"},
      {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 5, 10, 10, 10, 10\nEND\n", "bad.rc:3:",
       "class"},
      {"1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP |\nBEGIN\nEND\n", "bad.rc:3:", "expected a number"},
      {"1 BITMAP \"missing.bmp\"\n", "bad.rc:1:", "cannot open"},
      {"1 BITMAP \"notbmp.bmp\"\n", "bad.rc:1:", "not a bitmap"},
      {"#include \"ids.h\"\n", "ids.h:2:", "arguments"},
      {"#include \"none.h\"\n", "bad.rc:1:", "cannot open"},
      {"#ifdef A\n", "bad.rc:1:", "#endif"},
      {"1 ACCELERATORS\nBEGIN\n \"ab\", 3\nEND\n", "bad.rc:3:", "one character"},
      {"1 ACCELERATORS\nBEGIN\n \"a\", 3, CONTROL\nEND\n", "bad.rc:3:", "VIRTKEY"},
      {"1 WIDGET\n", "bad.rc:1:", "resource type"},
      {"/* never closed\n\n", "bad.rc:1:", "unterminated comment"},
      {"1 RCDATA\nBEGIN\n LINE(1 2)\nEND\n", "bad.rc:3:", "expected ')'"},
      {"1 RCDATA\nBEGIN\n LINE()\nEND\n", "bad.rc:3:", "expected a number"},
      {"1 RCDATA\nBEGIN\n LINE(1,\n NOPE)\nEND\n", "bad.rc:4:", "undefined symbol 'NOPE'"},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the script, since every case shares one loop.
    SCOPED_TRACE(c.script);
    RcRun r = run_rc(c.script);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(c.where), std::string::npos) << "stderr: " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << "stderr: " << r.err;
  }
}

TEST(ResourceCompiler, ConditionalsAndDefinesCompile) {
  // X serves as both the resource id and its data. Y is undefined, so the #ifndef branch is
  // compiled. The run succeeding shows that the #error in the skipped #else branch is not
  // executed.
  RcRun ok = run_rc("#define X 3\n#ifndef Y\nX RCDATA { X }\n#else\n#error no\n#endif\n");
  EXPECT_EQ(ok.code, 0) << ok.err;
}

// The bytes of the first resource as the generated source lists them.
std::string firstresource(const std::string& out) {
  // Finds the array named r0 by text. The 8 skipped below is the length of "r0[] = {". If either
  // marker is missing, the result is an empty string, so the comparison fails visibly.
  const std::size_t from = out.find("r0[] = {"), to = out.find("};", from);
  std::string bytes;
  if (from == std::string::npos || to == std::string::npos) return bytes;
  std::istringstream in(out.substr(from + 8, to - from - 8));
  for (std::string item; std::getline(in, item, ',');) {
    // Whitespace-only items are skipped, such as the one a trailing comma before "};" would leave.
    // Each other item is parsed as a decimal byte.
    if (item.find_first_not_of(" \n") != std::string::npos) bytes += static_cast<char>(std::stoi(item));
  }
  return bytes;
}

// A companion record names its fields and their lengths: LINE writes the
// values as a line of text, beside strings and words.
TEST(ResourceCompiler, LineWritesItsValuesAsALineOfText) {
  // Shows that LINE takes defined symbols and expressions (A + 1 gives 2), negative numbers and
  // values as large as 64000, since each is written out as text. The final A, 0 outside LINE is
  // emitted as binary words.
  RcRun r = run_rc(
      "#define A 1\n1 RCDATA\nBEGIN\n  \"[Lengths]\\n\"\n  LINE(A, 7)\n"
      "  LINE(A + 1, -2, 64000)\n  A, 0\nEND\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // The explicit length keeps the embedded zero bytes. A plain C-string literal would stop at the
  // first zero.
  const std::string words("\1\0\0\0", 4);  // A and 0, two little-endian words
  // Within a LINE the values are separated by one space and the line ends with a newline. The
  // expected result is "1 7\n" for LINE(A, 7).
  EXPECT_EQ(firstresource(r.out), "[Lengths]\n1 7\n2 -2 64000\n" + words);
}

// The style double word as the generated source lists it: its four bytes,
// least significant first, in decimal.
std::string stylebytes(unsigned style) {
  // Renders the style as text, least significant byte first. For example, 0x50010002 becomes "2,
  // 0, 1, 80".
  std::string s;
  for (int i = 0; i < 4; ++i) s += std::to_string((style >> (8 * i)) & 0xff) + (i < 3 ? ", " : "");
  return s;
}

TEST(ResourceCompiler, AComboBoxKindGivenReplacesTheDefaultSimpleOne) {
  RcRun r = run_rc(
      "1 DIALOGEX 0, 0, 100, 100\nBEGIN\n"
      "  COMBOBOX 7, 1, 1, 50, 50, CBS_DROPDOWN | WS_VSCROLL\n"
      "  COMBOBOX 8, 1, 1, 50, 50, CBS_DROPDOWNLIST\n"
      "  COMBOBOX 9, 1, 1, 50, 50\n"
      "  COMBOBOX 10, 1, 1, 50, 50, WS_VSCROLL\n"
      "END\n");
  ASSERT_EQ(r.code, 0) << r.err;
  // The assertions search the whole output for each style pattern, so they are not tied to a
  // particular control's id. The low bits 1, 2 and 3 are the kinds the failure messages name.
  constexpr unsigned kChild = 0x50000000, kTabStop = 0x00010000, kVScroll = 0x00200000;
  EXPECT_NE(r.out.find(stylebytes(kChild | kTabStop | kVScroll | 2)), std::string::npos) << "CBS_DROPDOWN";
  // OR-ing the default kind 1 into the given kind 2 would give 3. This checks that CBS_DROPDOWN
  // replaces the default rather than joining it.
  EXPECT_EQ(r.out.find(stylebytes(kChild | kTabStop | kVScroll | 3)), std::string::npos)
      << "CBS_DROPDOWN joined to the default CBS_SIMPLE is a drop-down list";
  // Control 8 gives no WS_VSCROLL, so its style has no scroll bit.
  EXPECT_NE(r.out.find(stylebytes(kChild | kTabStop | 3)), std::string::npos) << "CBS_DROPDOWNLIST";
  EXPECT_NE(r.out.find(stylebytes(kChild | kTabStop | 1)), std::string::npos) << "the default, simple";
  // Control 10 gives WS_VSCROLL alone, which sets no kind bits, so the default kind 1 remains.
  EXPECT_NE(r.out.find(stylebytes(kChild | kTabStop | kVScroll | 1)), std::string::npos)
      << "flags without a kind keep the simple default";
}

}  // namespace
