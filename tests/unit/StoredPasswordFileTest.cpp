/*
 * Tests the files that hold one stored password for each protected action. Each action has its own
 * file. A write puts the check number and the quoted text on one CRLF line. A read gives nullopt
 * when there is no file. A file that exists but cannot be parsed, or a folder under the file's
 * name, reads back as kUnmatchableCheckNumber with empty text, so the action stays locked rather
 * than opening. DataFolderTest supplies dir(), putFile and fileBytes.
 */
#include "common/files/StoredPasswordFile.h"
#include "common/forms/LinePassword.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "DataFolderTest.h"
#include "common/files/PlainDecimalText.h"

namespace vant::files {
namespace {

using testing::visible;

class StoredPasswordFileTest : public testing::DataFolderTest {};

// All three actions, so the round trip covers every file name.
constexpr ProtectedAction kActions[] = {ProtectedAction::DosExit, ProtectedAction::Setup,
                                        ProtectedAction::Editor};

TEST_F(StoredPasswordFileTest, EachActionHasItsOwnFile) {
  EXPECT_EQ(storedPasswordFileName(ProtectedAction::DosExit), "DOSEXIT1.IFO");
  EXPECT_EQ(storedPasswordFileName(ProtectedAction::Setup), "SETEXIT1.IFO");
  EXPECT_EQ(storedPasswordFileName(ProtectedAction::Editor), "APPEXIT1.IFO");
  // Only Setup's file is written, so the nullopt reads below show that the other two actions do
  // not share its name.
  ASSERT_TRUE(writeStoredPassword(dir(), ProtectedAction::Setup, {2215.5, "AB12CD"}));
  EXPECT_EQ(fileBytes("SETEXIT1.IFO"), "2215.5,\"AB12CD\"\r\n");
  EXPECT_EQ(readStoredPassword(dir(), ProtectedAction::DosExit), std::nullopt);
  EXPECT_EQ(readStoredPassword(dir(), ProtectedAction::Editor), std::nullopt);
}

TEST_F(StoredPasswordFileTest, ReadsBackAsWrittenAndDeletes) {
  // 1.0 / 3 has no finite decimal form, which is why the check number is compared with
  // sameDecimalText and not with ==; {0, ""} covers an empty text.
  const StoredPassword passwords[] = {{2215.5, "AB12CD"}, {0, ""}, {1.0 / 3, "x9Y8z7"}};
  for (ProtectedAction action : kActions) {
    for (const StoredPassword& password : passwords) {
      SCOPED_TRACE(std::string(storedPasswordFileName(action)) + " " + password.text);
      // Each write replaces the action's previous password, so every read sees only the latest
      // one.
      ASSERT_TRUE(writeStoredPassword(dir(), action, password));
      const std::optional<StoredPassword> read = readStoredPassword(dir(), action);
      ASSERT_TRUE(read.has_value());
      EXPECT_TRUE(sameDecimalText(read->checkNumber, password.checkNumber));
      EXPECT_EQ(read->text, password.text);
    }
    EXPECT_TRUE(deleteStoredPassword(dir(), action));
    EXPECT_EQ(readStoredPassword(dir(), action), std::nullopt);
    // A second delete of a file that is already gone still reports success.
    EXPECT_TRUE(deleteStoredPassword(dir(), action));
  }
}

TEST_F(StoredPasswordFileTest, DamagedFileKeepsTheActionLocked) {
  struct Case {
    std::string bytes;
    std::optional<StoredPassword> expected;  // nullopt: locked
  };
  // Unquoted text, and a padded number with the text on its own line, still parse. An empty file,
  // blank lines, a number with no text, or a quoted first field all lock.
  const Case cases[] = {
      {"2215.5,AB12CD\n", StoredPassword{2215.5, "AB12CD"}},
      {" 2215.5 \r\n\"AB12CD\"\r\n", StoredPassword{2215.5, "AB12CD"}},
      {"", std::nullopt},
      {"\r\n\r\n", std::nullopt},
      {"2215.5\r\n", std::nullopt},
      {"\"open\",\"\"\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    // The name is written in lower case; the read still finds the file.
    putFile("dosexit1.ifo", c.bytes);
    const std::optional<StoredPassword> read = readStoredPassword(dir(), ProtectedAction::DosExit);
    ASSERT_TRUE(read.has_value());
    const StoredPassword expected =
        c.expected.value_or(StoredPassword{kUnmatchableCheckNumber, ""});
    EXPECT_EQ(read->checkNumber, expected.checkNumber);
    EXPECT_EQ(read->text, expected.text);
    if (!c.expected) {
      // The locked pair must fail linePasswordMatches with an empty string and 0, so a damaged
      // file never opens the action.
      EXPECT_FALSE(linePasswordMatches(read->checkNumber, read->text, "", 0));
    }
  }
}

TEST_F(StoredPasswordFileTest, AFolderUnderTheNameStillLocks) {
  // A directory under the name reads as a locked entry, not as a missing file.
  std::filesystem::create_directory(dir() / "APPEXIT1.IFO");
  const std::optional<StoredPassword> read = readStoredPassword(dir(), ProtectedAction::Editor);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->checkNumber, kUnmatchableCheckNumber);
}

}  // namespace
}  // namespace vant::files
