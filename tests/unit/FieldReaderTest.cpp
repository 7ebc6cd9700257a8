/*
 * Tests FieldReader, which takes comma- and line-separated items from a byte string. Strings,
 * numbers and whole lines are all read from one position, so calls of each kind can be mixed and
 * each goes on where the one before it stopped. atEnd tells whether another item is still there.
 */
#include "common/files/FieldReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

TEST(FieldReader, ReadsStringItems) {
  struct Case {
    std::string bytes;
    std::vector<std::optional<std::string>> reads;
  };
  // Quoted items keep their commas and spaces, and text after the closing quote up to the next
  // comma is dropped. Unquoted items are trimmed, and a lone "\n" ends a line as "\r\n" does. A
  // blank line, a trailing comma or "" gives an empty item, but blank space with nothing after it
  // is the end. A quote left open ends at the line end, and bytes above 127 pass through
  // unchanged.
  const Case cases[] = {
      {"\"A,B\",C\r\n", {"A,B", "C", std::nullopt}},
      {"  AB  ,  CD  \r\n", {"AB", "CD", std::nullopt}},
      {"\"AB\" junk,CD\r\n", {"AB", "CD"}},
      {"\"AB\"\r\nCD\r\n", {"AB", "CD", std::nullopt}},
      {"A\r\nB\r\n", {"A", "B", std::nullopt}},
      {"A\nB\n", {"A", "B", std::nullopt}},
      {"A,B", {"A", "B", std::nullopt}},
      {"A\r\n\r\n  \r\nB\r\n", {"A", "", "", "B"}},
      {"08:30:00\r\nPM\r\n\r\nC:\r\n", {"08:30:00", "PM", "", "C:", std::nullopt}},
      {"A,\r\nB\r\n", {"A", "", "B"}},
      {",X\r\n", {"", "X"}},
      {"\"\",X\r\n", {"", "X"}},
      {"\"  padded  \"\r\n", {"  padded  "}},
      {"'quoted'\r\n", {"'quoted'"}},
      {"\"AB\r\nCD\r\n", {"AB", "CD"}},
      {"\x80\xFE\xFF,\"\xFE\xB0,\xDB\"\r\n", {"\x80\xFE\xFF", "\xFE\xB0,\xDB"}},
      {"", {std::nullopt, std::nullopt}},
      {" \r\n \n ", {std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    FieldReader reader(c.bytes);
    for (const auto& expected : c.reads) EXPECT_EQ(reader.readString(), expected);
  }
}

TEST(FieldReader, ReadsNumberItems) {
  struct Case {
    std::string bytes;
    std::vector<std::optional<double>> reads;
  };
  // An empty field and text that does not start with a number read as 0, and "12abc" gives its
  // leading 12. A quoted number is read as a number.
  const Case cases[] = {
      {" 5 \r\n-2.5 \r\n", {5, -2.5, std::nullopt}},
      {"1,,3\r\n", {1, 0, 3}},
      {"12abc,x\r\n", {12, 0}},
      {"\"7\",8\n", {7, 8}},
      {"1\r\n2\n3", {1, 2, 3, std::nullopt}},
      {"2215.5,\"AB12CD\"\r\n", {2215.5, 0, std::nullopt}},
      {"", {std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    FieldReader reader(c.bytes);
    for (const auto& expected : c.reads) EXPECT_EQ(reader.readNumber(), expected);
  }
}

TEST(FieldReader, ReadsWholeLines) {
  struct Case {
    std::string bytes;
    std::vector<std::optional<std::string>> reads;
  };
  // readLine gives the raw line without its end, quotes and trailing spaces included.
  const Case cases[] = {
      {"A,\"B,C\"  \r\nD\nE", {"A,\"B,C\"  ", "D", "E", std::nullopt}},
      {"\r\n\r\n", {"", "", std::nullopt}},
      {"\xFE\xFF\r\n", {"\xFE\xFF", std::nullopt}},
      {"", {std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    FieldReader reader(c.bytes);
    for (const auto& expected : c.reads) EXPECT_EQ(reader.readLine(), expected);
  }
}

TEST(FieldReader, LineReadContinuesAfterItems) {
  FieldReader reader("1,2\r\nrest, of \"line\"\r\n3\r\n");
  // readNumber takes "1" and stops at the comma, so the next readLine gives the rest of that line,
  // "2", and not a new line.
  EXPECT_EQ(reader.readNumber(), 1);
  EXPECT_EQ(reader.readLine(), "2");
  EXPECT_EQ(reader.readLine(), "rest, of \"line\"");
  EXPECT_EQ(reader.readNumber(), 3);
  EXPECT_EQ(reader.readLine(), std::nullopt);
}

TEST(FieldReader, AtEndOnlyWhenNoItemRemains) {
  struct Case {
    std::string bytes;
    int itemsBefore;  // items read first
    bool atEnd;
  };
  // Only whitespace and line ends left means the end. A trailing comma with nothing after it gives
  // no further item: "A,\r\n" is at its end once A is read.
  const Case cases[] = {
      {"", 0, true},       {" \r\n\n ", 0, true},    {"x", 0, false},
      {"A\r\n", 1, true},  {"A\r\n  \r\n", 1, true}, {"A,B\r\n", 1, false},
      {"A,\r\n", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    FieldReader reader(c.bytes);
    for (int i = 0; i < c.itemsBefore; ++i) ASSERT_TRUE(reader.readString());
    EXPECT_EQ(reader.atEnd(), c.atEnd);
    // atEnd must agree with whether the next readString gives a value.
    EXPECT_EQ(reader.readString().has_value(), !c.atEnd);
  }
}

}  // namespace
}  // namespace vant::files
