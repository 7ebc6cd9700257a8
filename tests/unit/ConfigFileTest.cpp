/*
 * Tests reading and writing CONFIG.IFO, four quoted, comma-separated items on a CRLF line whose
 * last item is the blanking switch. Writing and then reading gives back the same InstallConfig.
 * The reserved item survives a rewrite byte for byte. Only the exact text "NO" turns blanking off.
 */
#include "common/files/ConfigFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

class ConfigFileTest : public testing::DataFolderTest {};

TEST_F(ConfigFileTest, ReadsWhatItWrote) {
  const InstallConfig configs[] = {
      {"C:", "VANT", "", "YES"},
      {"D:", "APPS\\MENU SYS", " kept, as it \xB0was ", "NO"},
      {"", "", "", ""},
  };
  for (const InstallConfig& config : configs) {
    SCOPED_TRACE(visible(config.reserved));
    ASSERT_TRUE(writeInstallConfig(dir(), config));
    EXPECT_EQ(readInstallConfig(dir()), config);
  }
  EXPECT_EQ(fileBytes("CONFIG.IFO"), "\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(ConfigFileTest, ChangingTheSwitchKeepsTheReservedItemByteForByte) {
  // The file is written under a lowercase name and readInstallConfig still finds it. The reserved
  // item holds a comma and a high byte inside its quotes.
  putFile("config.ifo", "\"C:\",\"VANT\",\" 1, 2 \xFE \",\"YES\"\r\n");
  std::optional<InstallConfig> config = readInstallConfig(dir());
  ASSERT_TRUE(config.has_value());
  config->blankingSwitch = "NO";
  ASSERT_TRUE(writeInstallConfig(dir(), *config));
  EXPECT_EQ(fileBytes("config.ifo"), "\"C:\",\"VANT\",\" 1, 2 \xFE \",\"NO\"\r\n");
}

TEST_F(ConfigFileTest, HandWrittenFiles) {
  struct Case {
    std::optional<std::string> bytes;
    std::optional<InstallConfig> expected;
  };
  // No file reads as nullopt, and an empty file reads as an all-empty config. Unquoted items are
  // accepted, missing items read as empty, and one item per LF-ended line also works.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"", InstallConfig{}},
      {"C:,VANT\r\n", InstallConfig{"C:", "VANT", "", ""}},
      {"\"C:\"\n\"VANT\"\n\"\"\n\"no\"\n", InstallConfig{"C:", "VANT", "", "no"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes.value_or("(no file)")));
    putFile("CONFIG.IFO", c.bytes);
    EXPECT_EQ(readInstallConfig(dir()), c.expected);
  }
}

TEST(InstallConfig, OnlyExactNoSwitchesBlankingOff) {
  struct Case {
    std::string blankingSwitch;
    bool on;
  };
  const Case cases[] = {{"NO", false}, {"YES", true}, {"no", true}, {"NO ", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blankingSwitch);
    EXPECT_EQ((InstallConfig{"C:", "VANT", "", c.blankingSwitch}.blankingOn()), c.on);
  }
}

}  // namespace
}  // namespace vant::files
