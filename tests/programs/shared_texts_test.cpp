// What every program shows the same way, run through each of the four: the
// end of a start-up without a usable parameter file (one box text, one line
// on standard error, one exit code) and a data file that cannot be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/surface_png.h"
#include "resources/mokrin/mokrin_ids.h"
#include "resources/varnel1/varnel1_ids.h"
#include "resources/varnel2/varnel2_ids.h"
#include "tools/testkit/display_log.h"
#include "tools/testkit/program_test.h"
#include "tools/testkit/surface_pixels.h"

namespace tsd {
namespace {

struct Program {
  const char* name;
  const char* params;    // its parameter file
  const char* readdata;  // the script line of its data command
};

const Program kPrograms[] = {
    {"varnel1", "VARNEL1.PAR", "menu V1_CM_DATA\n"},
    {"varnel2", "VARNEL2.PAR", "menu V2_CM_DATA\n"},
    {"mokrin1", "MOKRIN1.PAR", "menu MK_CM_READ_DATA\n"},
    {"mokrin2", "MOKRIN2.PAR", "menu MK_CM_READ_DATA\n"},
};

std::string workfolder(const Program& p, const std::string& what) {
  return testkit::makeworkdir(std::string("shared_") + p.name + "_" + what);
}

testkit::ProgramRun run(const Program& p, const std::string& dir, const std::string& script) {
  return testkit::runin(p.name, dir, script);
}

// The box is an error box with OK alone, no dialog is shown before it, and
// the program writes no parameter file of its own.
TEST(SharedTexts, AMissingParameterFileEndsEveryProgramTheSameWay) {
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    const std::string dir = workfolder(p, "missing");
    const testkit::ProgramRun r = run(p, dir, "msgbox OK\n");
    EXPECT_EQ(r.exitcode, 2);
    EXPECT_EQ(testkit::boxtexts(r.log, "Błąd"), std::vector<std::string>{"Błąd odczytu parametrów"})
        << r.log;
    EXPECT_EQ(testkit::count(r.log, "message box shown"), 1) << r.log;
    EXPECT_NE(r.log.find("message box shown: \"Błąd\" text \"Błąd odczytu parametrów\" icon "
                         "exclamation buttons OK default OK"),
              std::string::npos)
        << r.log;
    EXPECT_EQ(testkit::count(r.log, "dialog shown"), 0) << r.log;
    EXPECT_EQ(r.output, dir + "/" + p.params + ": brak pliku\n");
    EXPECT_FALSE(testkit::fileexists(dir + "/" + p.params)) << "nothing is written";
  }
}

TEST(SharedTexts, AnUnusableParameterFileNamesTheProblemOnceInTheBoxAndOnStandardError) {
  for (const Program& p : kPrograms) {
    const std::string dir = workfolder(p, "unusable");
    testkit::writefile(dir + "/" + p.params, "abc\n");
    const testkit::ProgramRun r = run(p, dir, "msgbox OK\n");
    EXPECT_EQ(r.exitcode, 2) << p.name;
    // One line on standard error: "<file>: rekord 1: <problem>".
    const std::string line = r.output;
    const std::string head = dir + "/" + p.params + ": rekord 1: ";
    ASSERT_EQ(line.compare(0, head.size(), head), 0) << p.name << ": " << line;
    ASSERT_EQ(testkit::count(line, "\n"), 1) << p.name << ": " << line;
    // The box: the missing-file text, one line break (logged as one blank),
    // then the same line.
    EXPECT_EQ(testkit::boxtexts(r.log, "Błąd"),
              std::vector<std::string>{"Błąd odczytu parametrów " + line.substr(0, line.size() - 1)})
        << p.name << "\n" << r.log;
  }
}

TEST(SharedTexts, ADataFileThatCannotBeOpenedIsNamedInTheSameBox) {
  const std::string examples = std::string(TSD_SOURCE_DIR) + "/examples/";
  for (const Program& p : kPrograms) {
    const std::string dir = workfolder(p, "nodata");
    testkit::writefile(dir + "/" + p.params, testkit::readfile(examples + p.params));
    const std::string missing = dir + "/brak.dat";
    const testkit::ProgramRun r =
        run(p, dir, std::string(p.readdata) + "file \"" + missing + "\"\nmsgbox OK\n");
    EXPECT_EQ(r.exitcode, 0) << p.name;
    EXPECT_EQ(testkit::boxtexts(r.log, "Błąd"),
              std::vector<std::string>{"Nie można otworzyć pliku " + missing})
        << p.name << "\n" << r.log;
  }
}

// The file dialog and its boxes speak the language of the programs: the
// labels and the buttons, the box for a folder that is not there and the
// one for a name with letters the code page lacks (shown with a stand-in
// mark); the path and the name come first, as typed.
TEST(SharedTexts, TheFileDialogAndItsBoxesSpeakPolish) {
  const std::string examples = std::string(TSD_SOURCE_DIR) + "/examples/";
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    const std::string dir = workfolder(p, "polishdialog");
    testkit::writefile(dir + "/" + p.params, testkit::readfile(examples + p.params));
    const testkit::ProgramRun r = run(p, dir,
                                      std::string(p.readdata) + "file \"brak/pomiar.dat\"\nmsgbox OK\n"
                                                                "file \"mañana.dat\"\nmsgbox OK\nfile cancel\n");
    EXPECT_EQ(r.exitcode, 0);
    const std::string dialog = testkit::dialogline(r.log, "Czytanie danych");
    for (const char* label : {"STATIC -1 \"&Nazwa pliku:\"", "STATIC -1 \"&Foldery:\"", "STATIC -1 \"Pliki &typu:\"",
                              "BUTTON 1 \"OK\"", "BUTTON 2 \"Anuluj\""})
      EXPECT_NE(dialog.find(label), std::string::npos) << label << " in " << dialog;
    EXPECT_EQ(testkit::boxtexts(r.log, "Czytanie danych"),
              (std::vector<std::string>{
                  dir + "/brak/pomiar.dat  Ścieżka nie istnieje.  Sprawdź ścieżkę i spróbuj ponownie.",
                  "ma\xef\xbf\xbd" "ana.dat  Ta nazwa zawiera znaki, których nie można tu użyć w nazwie pliku ani folderu.  "
                  "Wpisz nazwę innymi literami."}))
        << r.log;
  }
}

// A box naming a path of 300 characters wraps its text, the path broken
// where a line is full, and stays inside the 1024x768 screen with its icon,
// caption and the end of the path, the file name; the text itself is the
// whole path. The screenshots are kept for a person to look at.
TEST(SharedTexts, ABoxNamingALongPathStaysInsideTheScreen) {
  const std::string examples = std::string(TSD_SOURCE_DIR) + "/examples/";
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.name);
    const std::string dir = workfolder(p, "longpath");
    testkit::writefile(dir + "/" + p.params, testkit::readfile(examples + p.params));
    std::string missing = dir;
    for (int d = 0; missing.size() + 40 < 300; ++d) missing += "/katalog_pomiarow_" + std::to_string(d);
    missing += "/" + std::string(300 - missing.size() - 12, 'x') + "/pomiar.dat";
    ASSERT_EQ(missing.size(), 300u);
    std::filesystem::create_directories(missing.substr(0, missing.rfind('/')));
    const std::string shot = dir + "/box.png";
    const testkit::ProgramRun r =
        run(p, dir, std::string(p.readdata) + "file \"" + missing + "\"\nscreenshot \"" + shot + "\"\nmsgbox OK\n");
    EXPECT_EQ(r.exitcode, 0);
    EXPECT_EQ(testkit::boxtexts(r.log, "Błąd"), std::vector<std::string>{"Nie można otworzyć pliku " + missing})
        << r.log;
    plat::Surface screen;
    ASSERT_TRUE(plat::ReadSurfacePng(shot, &screen)) << r.log;
    ASSERT_EQ(screen.width, 1024);
    ASSERT_EQ(screen.height, 768);
    // The box: its caption, the front window's, and its face below it
    // down to its lower frame.
    const plat::RECT caption = testkit::topband(screen, testkit::syscolour(plat::COLOR_ACTIVECAPTION), 50);
    ASSERT_GT(caption.right, caption.left) << "no caption in front";
    const std::uint32_t face = testkit::syscolour(plat::COLOR_BTNFACE);
    plat::RECT box = caption;
    while (box.bottom < screen.height && testkit::pixelat(screen, caption.left + 3, box.bottom) == face) ++box.bottom;
    EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < screen.width && box.bottom < screen.height)
        << testkit::describe(box);
    // Wrapped: narrower than the one line of 325 characters would be, and
    // as tall as four lines of text at least.
    EXPECT_LT(box.right - box.left, 520) << testkit::describe(box);
    EXPECT_GT(box.bottom - box.top, 4 * 13 + 23 + 3 * 12) << testkit::describe(box);
    const std::string kept = testkit::buildtree() + "/screenshots/shared";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(shot, kept + "/" + p.name + "_long_path_box.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace tsd
