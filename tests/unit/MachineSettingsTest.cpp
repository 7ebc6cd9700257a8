/*
 * Checks how the launcher turns settings text and command-line options into machine parts.
 * Settings::parse reads "key = value" lines and reports a bad line through its out-parameter.
 * driveTable starts from C as the home folder and D as the root, then applies drive.X settings and
 * then DriveOptions, each later source overriding the earlier one. printerPorts maps lpt1 to lpt3.
 * unknownSettings and missingDriveFolders produce warning lines. Refusals come back as an empty
 * result together with error text.
 */
#include "launcher/MachineSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vant::launcher {
namespace {

// The folder that "~" expands to and that drive C defaults to.
const std::filesystem::path kHome = "/home/ann";

// Collects every letter from A to Z that has a folder, so a whole table can be compared as one
// map.
std::map<char, std::string> drivesOf(const pc::dos::DriveTable& table) {
  std::map<char, std::string> drives;
  for (char l = 'A'; l <= 'Z'; ++l) {
    if (const auto* folder = table.folder(l)) drives[l] = folder->string();
  }
  return drives;
}

TEST(MachineSettings, DrivesComeFromDefaultsThenSettingsThenOptions) {
  struct Case {
    std::string settings;
    std::vector<DriveOption> options;
    std::map<char, std::string> drives;  // empty: refused
    std::string error;
  };
  const Case cases[] = {
      {"", {}, {{'C', "/home/ann"}, {'D', "/"}}, ""},
      {"# mine\ndrive.e = ~/work\n\nDRIVE.D = /mnt/data/\n",
       {},
       {{'C', "/home/ann"}, {'D', "/mnt/data/"}, {'E', "/home/ann/work"}},
       ""},
      {"drive.E = /srv\n",
       {{'E', "/opt"}, {'F', "/tmp"}},
       {{'C', "/home/ann"}, {'D', "/"}, {'E', "/opt"}, {'F', "/tmp"}},
       ""},
      {"drive.D = none\n", {}, {{'C', "/home/ann"}}, ""},
      {"drive.A = /media/floppy\n",
       {},
       {{'A', "/media/floppy"}, {'C', "/home/ann"}, {'D', "/"}},
       ""},
      {"window.scale = 2\n", {}, {{'C', "/home/ann"}, {'D', "/"}}, ""},  // not ours: left alone
      {"drive.D = none\n", {{'E', "/tmp"}}, {}, "drive D: is missing"},
      {"drive.C = none\n", {}, {}, "drive C:"},
      {"drive.E = relative/path\n", {}, {}, "line 1"},
      {"drive.EE = /tmp\n", {}, {}, "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    std::string problem, error;
    // Every case parses cleanly, so each refusal comes from driveTable, not from parsing.
    const Settings settings = Settings::parse(c.settings, problem);
    ASSERT_EQ(problem, "");
    const auto table = driveTable(settings, c.options, kHome, error);
    if (c.drives.empty()) {
      EXPECT_FALSE(table);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      ASSERT_TRUE(table) << error;
      EXPECT_EQ(drivesOf(*table), c.drives);
    }
  }
}

// "none" gives an Absent port. "file:" gives a File port with "~" expanded. Any other text becomes
// a Command port whose target is the whole text. Ports are numbered from 1.
TEST(MachineSettings, PrinterPortsFromTheSettings) {
  using Kind = pc::printer::PrinterPort::Kind;
  std::string problem, error;
  const Settings settings =
      Settings::parse("lpt1 = none\nlpt2 = file:~/printed.txt\nlpt3 = lp -d office\n", problem);
  const auto ports = printerPorts(settings, kHome, error);
  ASSERT_TRUE(ports) << error;
  EXPECT_EQ(ports->port(1)->kind(), Kind::Absent);
  EXPECT_EQ(ports->port(2)->kind(), Kind::File);
  EXPECT_EQ(ports->port(2)->target(), "/home/ann/printed.txt");
  EXPECT_EQ(ports->port(3)->kind(), Kind::Command);
  EXPECT_EQ(ports->port(3)->target(), "lp -d office");

  // A file target must be an absolute path. The error names the key.
  EXPECT_FALSE(printerPorts(Settings::parse("lpt2 = file:printed.txt", problem), kHome, error));
  EXPECT_NE(error.find("lpt2"), std::string::npos);
}

TEST(MachineSettings, ALineThatIsNoSettingIsNamed) {
  std::string problem;
  const Settings settings =
      Settings::parse("drive.E = /srv\nthis is not one\nlpt1 = lp\nlpt1 = none\n", problem);
  EXPECT_EQ(problem, "line 2: not \"key = value\"");
  EXPECT_EQ(settings.value("LPT1"), "none");  // the last one counts
}

// The commented-out lpt4 is not a key, and "LPT1" is known. Each unknown key is reported in line
// order with the file path and its own line number.
TEST(MachineSettings, UnknownKeysAreNamedWithFileAndLine) {
  std::string problem;
  const Settings settings = Settings::parse(
      "drive.E = /srv\n# lpt4 = none\nLPT1 = lp\nwindow.scale = 2\nlpt4 = none\n", problem);
  ASSERT_EQ(problem, "");
  EXPECT_EQ(unknownSettings(settings, "/home/ann/.config/vant/vant.conf"),
            (std::vector<std::string>{
                "/home/ann/.config/vant/vant.conf, line 4: unknown key \"window.scale\", ignored",
                "/home/ann/.config/vant/vant.conf, line 5: unknown key \"lpt4\", ignored"}));
}

// "none" is skipped and an existing folder gives no warning. A path that exists but is not a
// folder counts as missing, just like a path that does not exist.
TEST(MachineSettings, DriveFoldersThatDoNotExistAreNamed) {
  const auto warnings = missingDriveFolders(
      {{'E', "/"}, {'F', "/no/such/folder"}, {'G', "none"}, {'H', "/proc/self/exe"}});
  EXPECT_EQ(warnings, (std::vector<std::string>{"--drive F=/no/such/folder: no such folder",
                                                "--drive H=/proc/self/exe: no such folder"}));
}

}  // namespace
}  // namespace vant::launcher
