/*
 * Tests PASSWORD.DAT, a one-record file that carries a request and then a reply.
 * writePasswordRequest writes a check number and a quoted text. writePasswordReply overwrites that
 * with a quoted YES or NO. readPasswordRequest and readPasswordReply parse whatever the file
 * holds, and the file is found whatever the case of its name. The fixture writes hand-made bytes
 * into the scratch folder, or removes the file when given nullopt.
 */
#include "common/files/PasswordFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ScratchFolder.h"
#include "common/files/PlainDecimalText.h"
#include "common/files/SafeFile.h"

namespace vant::files {
namespace {

namespace fs = std::filesystem;

class PasswordFile : public ::testing::Test {
 protected:
  // An empty path here would make every test below write relative to the working folder, so the
  // test stops first.
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }
  const fs::path& dir() const { return folder_.path(); }

  // nullopt removes the file.
  void putFile(const std::optional<std::string>& bytes, const std::string& name = "PASSWORD.DAT") {
    // Removing the file first lets nullopt leave no file and keeps old bytes from surviving a
    // shorter write.
    fs::remove(dir() / name);
    if (bytes) std::ofstream(dir() / name, std::ios::binary) << *bytes;
  }

 private:
  testing::ScratchFolder folder_;
};

TEST_F(PasswordFile, RequestReadsBackAsWritten) {
  struct Case {
    PasswordRequest written;
    std::string expectedText;
  };
  // Commas and high bytes in the text round-trip, while a double quote comes back as a single
  // quote. Check numbers are compared by sameDecimalText because 1/3 passes through sixteen-digit
  // text.
  const Case cases[] = {
      {{2215.5, "AB12CD"}, "AB12CD"}, {{0, ""}, ""},
      {{-1, "x,y"}, "x,y"},           {{1.0 / 3, "\xFE\x80\xFF"}, "\xFE\x80\xFF"},
      {{123, "q\"uote"}, "q'uote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedText);
    ASSERT_TRUE(writePasswordRequest(dir(), c.written));
    const std::optional<PasswordRequest> read = readPasswordRequest(dir());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(sameDecimalText(read->checkNumber, c.written.checkNumber));
    EXPECT_EQ(read->text, c.expectedText);
  }
  ASSERT_TRUE(writePasswordRequest(dir(), {2215.5, "AB12CD"}));
  // The exact bytes: the number as plain decimal, a comma, the quoted text and CRLF.
  EXPECT_EQ(readWholeFile(dir() / "PASSWORD.DAT", 1 << 20), "2215.5,\"AB12CD\"\r\n");
}

TEST_F(PasswordFile, RequestFromHandWrittenFiles) {
  struct Case {
    std::optional<std::string> bytes;
    std::optional<PasswordRequest> expected;
  };
  // Accepted: unquoted text, LF line ends, the number and text on separate lines with blanks
  // around the number, a numeric prefix ("12abc" reads 12), and an empty number field (read as 0).
  // Refused: no file, empty or blank files, a quoted non-number first field, a reply, and a number
  // with no text.
  const Case cases[] = {
      {"2215.5,\"AB12CD\"\r\n", PasswordRequest{2215.5, "AB12CD"}},
      {"2215.5,AB12CD\n", PasswordRequest{2215.5, "AB12CD"}},
      {" 2215.5 \r\n\"AB\"\r\n", PasswordRequest{2215.5, "AB"}},
      {"12abc,\"AB\"", PasswordRequest{12, "AB"}},
      {",\"AB\"\r\n", PasswordRequest{0, "AB"}},
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {" \r\n\r\n", std::nullopt},
      {"\"XYZ\",\"AB\"\r\n", std::nullopt},
      {"\"YES\"\r\n", std::nullopt},
      {"2215.5\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.value_or("(no file)"));
    putFile(c.bytes);
    const std::optional<PasswordRequest> read = readPasswordRequest(dir());
    ASSERT_EQ(read.has_value(), c.expected.has_value());
    if (!read) continue;
    EXPECT_EQ(read->checkNumber, c.expected->checkNumber);
    EXPECT_EQ(read->text, c.expected->text);
  }
}

TEST_F(PasswordFile, ReplyReplacesRequest) {
  struct Case {
    bool granted;
    std::string expectedBytes;
    std::string expectedReply;
  };
  const Case cases[] = {{true, "\"YES\"\r\n", "YES"}, {false, "\"NO\"\r\n", "NO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedReply);
    ASSERT_TRUE(writePasswordRequest(dir(), {2215.5, "AB12CD"}));
    // The reply replaces the request, so the request can no longer be read afterwards.
    ASSERT_TRUE(writePasswordReply(dir(), c.granted));
    EXPECT_EQ(readWholeFile(dir() / "PASSWORD.DAT", 1 << 20), c.expectedBytes);
    EXPECT_EQ(readPasswordReply(dir()), c.expectedReply);
    EXPECT_EQ(readPasswordRequest(dir()), std::nullopt);
  }
}

TEST_F(PasswordFile, ReplyFromHandWrittenFiles) {
  struct Case {
    std::optional<std::string> bytes;
    std::string expected;
  };
  // The reply read gives the first field unquoted, whatever it holds. A missing, empty or blank
  // file reads as "NO".
  const Case cases[] = {
      {std::nullopt, "NO"},
      {"", "NO"},
      {"\r\n", "NO"},
      {"\"YES\"\r\n", "YES"},
      {"YES\n", "YES"},
      {"\"MAYBE\"", "MAYBE"},
      {"2215.5,\"AB\"\r\n", "2215.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.value_or("(no file)"));
    putFile(c.bytes);
    EXPECT_EQ(readPasswordReply(dir()), c.expected);
  }
}

TEST_F(PasswordFile, UsesTheFileWhateverTheCaseOfItsName) {
  putFile("1,\"AB\"\r\n", "password.dat");
  ASSERT_TRUE(readPasswordRequest(dir()).has_value());
  ASSERT_TRUE(writePasswordReply(dir(), true));
  // The reply goes into the existing lower-case file rather than a new upper-case one, and delete
  // then removes that file.
  EXPECT_EQ(readWholeFile(dir() / "password.dat", 1 << 20), "\"YES\"\r\n");
  EXPECT_FALSE(fs::exists(dir() / "PASSWORD.DAT"));
  deletePasswordFile(dir());
  EXPECT_TRUE(fs::is_empty(dir()));
}

TEST_F(PasswordFile, DeleteWithoutFileDoesNothing) {
  deletePasswordFile(dir());
  // Deleting in a folder that does not exist also does nothing.
  deletePasswordFile(dir() / "MISSING");
  EXPECT_TRUE(fs::is_empty(dir()));
}

}  // namespace
}  // namespace vant::files
