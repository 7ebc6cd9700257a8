#include "common/files/LineForms.h"

#include <gtest/gtest.h>

#include <string>

#include "common/files/FieldReader.h"

namespace vant::files {
namespace {

TEST(LineForms, WritesQuotedRecordLines) {
  struct Case {
    std::string line;
    std::string expected;
  };
  const std::string stored = "AB12CD";
  const Case cases[] = {
      {quotedRecordLine({2215.5, stored}), "2215.5,\"AB12CD\"\r\n"},
      {quotedRecordLine({"YES"}), "\"YES\"\r\n"},
      {quotedRecordLine({0, -1, 0.5, 1e-7}), "0,-1,0.5,0.0000001\r\n"},
      {quotedRecordLine({"a,b", " pad "}), "\"a,b\",\" pad \"\r\n"},
      {quotedRecordLine({"say \"hi\""}), "\"say 'hi'\"\r\n"},
      {quotedRecordLine({std::string_view("\x80\xFE\xFF")}), "\"\x80\xFE\xFF\"\r\n"},
      {quotedRecordLine({""}), "\"\"\r\n"},
      {quotedRecordLine({}), "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.line, c.expected);
  }
}

TEST(LineForms, WritesPlainLines) {
  struct Case {
    std::string line;
    std::string expected;
  };
  const Case cases[] = {
      {plainNumberLine(5), " 5 \r\n"},
      {plainNumberLine(-2.5), "-2.5 \r\n"},
      {plainNumberLine(0), " 0 \r\n"},
      {plainNumberLine(-0.0), " 0 \r\n"},
      {plainNumberLine(0.25), " 0.25 \r\n"},
      {plainLine("a, \"b\" \xFE"), "a, \"b\" \xFE\r\n"},
      {plainLine(""), "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.line, c.expected);
  }
}

TEST(LineForms, WrittenFileReadsBack) {
  const std::string file = quotedRecordLine({2215.5, "AB12CD", -3, "has \"quotes\", comma"}) +
                           plainNumberLine(-0.125) + plainNumberLine(42) +
                           quotedRecordLine({"\x80\xFE\xFF", 1.0 / 3}) + plainLine("free text");
  FieldReader reader(file);
  EXPECT_EQ(reader.readNumber(), 2215.5);
  EXPECT_EQ(reader.readString(), "AB12CD");
  EXPECT_EQ(reader.readNumber(), -3);
  EXPECT_EQ(reader.readString(), "has 'quotes', comma");
  EXPECT_EQ(reader.readNumber(), -0.125);
  EXPECT_EQ(reader.readNumber(), 42);
  EXPECT_EQ(reader.readString(), "\x80\xFE\xFF");
  EXPECT_EQ(reader.readNumber(), 1.0 / 3);
  EXPECT_EQ(reader.readLine(), "free text");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.readString(), std::nullopt);
}

}  // namespace
}  // namespace vant::files
