// The window manager (platform/user) stands below the common controls and
// the common dialogs: it includes none of their headers, so it builds
// without them. The common control classes reach it through the class
// table, registered by whoever uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(PlatformLayers, TheWindowManagerIncludesNoHeaderOfTheLayersAboveIt) {
  const std::filesystem::path user = std::filesystem::path(TSD_SOURCE_DIR) / "platform" / "user";
  const std::vector<std::string> above = {"#include \"platform/comctl/", "#include \"platform/comdlg/"};
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(user)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      for (const std::string& a : above)
        EXPECT_NE(line.rfind(a, 0), 0u) << entry.path().string() << ":" << n << ": " << line;
  }
  EXPECT_GT(files, 20) << "the window manager's sources were found";
}

}  // namespace
