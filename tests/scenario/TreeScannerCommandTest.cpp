// vant run as the menu runs the tree scanner: on drives from --drive options, into the
// installation directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../unit/FixtureTree.h"
#include "../unit/ScratchFolder.h"

namespace vant {
namespace {

// Each test gets its own scratch folder holding the planted drive tree under "tree". vant creates
// the installation directory "inst" itself, in the same folder.
class TreeScannerCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entries ending in "/" are folders and "a -> b" entries are links. The hidden folders, the
    // plain file and both links (one back up the tree, one to the root) are there to be left out
    // of the listing.
    testing::plant(tree(), {
                               "Apps/Word/Templates/",
                               "Apps/.config/",
                               ".git/objects/",
                               "games/Doom/",
                               "games/Doom/again -> ../..",
                               "games/home -> /",
                               "games/readme.txt",
                               "Zip/",
                           });
  }

  std::filesystem::path tree() const { return folder_.path() / "tree"; }
  std::filesystem::path install() const { return folder_.path() / "inst"; }

  // Runs vant with its own home and no settings file of the user's; the exit status.
  int vant(const std::string& arguments) {
    // HOME and XDG_CONFIG_HOME both point into the scratch folder, so no settings file of the
    // user's is read. stderr is kept for the assertion messages, and stdin is /dev/null so nothing
    // can wait on the terminal.
    const std::string command = "HOME='" + folder_.path().string() + "' XDG_CONFIG_HOME='" +
                                (folder_.path() / "config").string() + "' " + VANT_BINARY +
                                " --headless --timeout 60 " + arguments + " 2>" +
                                (folder_.path() / "stderr.txt").string() + " </dev/null";
    const int raw = std::system(command.c_str());
    // A run ended by a signal has no exit status and reports -1.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  // A file that does not exist reads as an empty string, so a missing output fails the equality
  // checks rather than throwing.
  std::string read(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  files::testing::ScratchFolder folder_;
};

TEST_F(TreeScannerCommand, ListsTheDriveIntoTheInstallationDirectory) {
  // The drive letter in the scanner's argument names the drive to list. The file lands under that
  // name in the installation directory, not on drive C.
  ASSERT_EQ(vant("--install '" + install().string() + "' --drive 'C=" + tree().string() +
                 "' ORVLTREE 'C:\\CDIRTREE.001'"),
            0)
      << read(folder_.path() / "stderr.txt");
  // Lines end in CRLF and each folder comes before its subfolders. Hidden folders, files and links
  // are all absent.
  EXPECT_EQ(read(install() / "CDIRTREE.001"),
            "C:\\Apps\r\nC:\\Apps\\Word\r\nC:\\Apps\\Word\\Templates\r\nC:\\games\r\n"
            "C:\\games\\Doom\r\nC:\\Zip\r\n");
  EXPECT_FALSE(std::filesystem::exists(tree() / "CDIRTREE.001"));
}

TEST_F(TreeScannerCommand, TheFirstStartInstallsAndALaterOneOverwritesNothing) {
  // With C mapped to the scratch folder, the first start still installs before the scanner fails
  // on the unmapped E: and exits with 1.
  ASSERT_EQ(vant("--install '" + install().string() + "' --drive 'C=" + folder_.path().string() +
                 "' ORVLTREE E:DIRFILE1.DAT"),
            1)  // there is no drive E: to list, and the scanner says so
      << read(folder_.path() / "stderr.txt");
  EXPECT_EQ(read(install() / "CONFIG.IFO"), "\"C:\",\"inst\",\"\",\"YES\"\r\n");
  const std::string page = read(install() / "PAGE1.DAT");
  EXPECT_TRUE(page.starts_with("\"Linux\"\r\n\"Shell (")) << page;
  // The output file is still created, only empty.
  EXPECT_EQ(read(install() / "DIRFILE1.DAT"), "");  // no drive E:

  // Changed contents and a removed page show whether the second run rewrites or recreates either
  // file.
  std::ofstream(install() / "CONFIG.IFO", std::ios::trunc | std::ios::binary)
      << "\"D:\",\"x\",\"\",\"NO\"\r\n";
  std::filesystem::remove(install() / "PAGE1.DAT");
  // No --drive is given here, yet the run succeeds and CONFIG.IFO stays as written above.
  ASSERT_EQ(vant("--install '" + install().string() + "' ORVLTREE 'C:\\DIRFILE1.DAT'"), 0);
  EXPECT_EQ(read(install() / "CONFIG.IFO"), "\"D:\",\"x\",\"\",\"NO\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(install() / "PAGE1.DAT"));
}

TEST_F(TreeScannerCommand, WrongDrivesAreRefusedWithAMessage) {
  struct Case {
    std::string options;
    std::string message;
  };
  const Case cases[] = {
      {"--drive F=/tmp", "drive E: is missing"},
      {"--drive C=none", "drive C:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // Both bad drive setups are refused with status 2 before any scan, and the message names the
    // drive.
    EXPECT_EQ(vant("--install '" + install().string() + "' " + c.options + " ORVLTREE C:\\X"), 2);
    EXPECT_NE(read(folder_.path() / "stderr.txt").find(c.message), std::string::npos);
  }
}

}  // namespace
}  // namespace vant
