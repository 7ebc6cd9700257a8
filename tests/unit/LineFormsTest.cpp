/*
 * Checks the line writers and their agreement with FieldReader. quotedRecordLine turns a list of
 * numbers and strings into comma-separated fields ending in CR LF, with each string inside double
 * quotes. plainNumberLine and plainLine write a single bare value per line. The round-trip test
 * joins the output of several writers into one file and reads the values back in order with
 * readString or readNumber, so both sides must agree on the format across line ends. The last test
 * reads whole raw lines.
 */
#include "common/files/LineForms.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/files/FieldReader.h"

namespace vant::files {
namespace {

// Numbers come out in plain decimal with no exponent, so 1e-7 is written as 0.0000001. A double
// quote inside a string becomes a single quote, because the quoted field has no escape. Commas and
// blanks stay inside the quotes. An empty string still gets its two quotes, while an empty list
// gives only the line end.
TEST(LineForms, WritesQuotedRecordLines) {
  struct Case {
    std::string line;
    std::string expected;
  };
  // A named std::string and a string_view are accepted in the list as well as literals, and
  // arbitrary bytes are copied unchanged.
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
  // The trace labels each failure with the expected text, since the cases have no names.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.line, c.expected);
  }
}

// A number that is not negative gets a leading blank in place of a sign, and every number gets a
// trailing blank: 5 gives " 5 " and -2.5 gives "-2.5 ". Negative zero is written as " 0 ", with no
// minus. plainLine writes its text untouched, leaving quotes and commas bare.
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

// 1.0 / 3 and 0.1 must read back exactly equal, so the number text has to carry enough digits to
// round-trip a double. plainLine("") reads back as an empty string, and the trailing blank in "No
// " survives quoting.
TEST(LineForms, WrittenItemsReadBack) {
  // Each case is one field-reader statement over what the writers produced, crossing line ends.
  using Item = std::variant<std::string, double>;
  struct Case {
    std::string file;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {quotedRecordLine({"a,b", " pad ", "", "x , y"}), {"a,b", " pad ", "", "x , y"}},
      {quotedRecordLine({0, -5, 2.5, 0.1, 1e15, 1.0 / 3}), {0.0, -5.0, 2.5, 0.1, 1e15, 1.0 / 3}},
      {quotedRecordLine({"", 0, ""}), {"", 0.0, ""}},
      {quotedRecordLine({2215.5, "AB12CD"}) + quotedRecordLine({"second", -3}),
       {2215.5, "AB12CD", "second", -3.0}},
      {plainNumberLine(0) + plainNumberLine(-5) + plainNumberLine(2.5) + plainNumberLine(0.1) +
           plainNumberLine(1e15),
       {0.0, -5.0, 2.5, 0.1, 1e15}},
      {plainLine("08:30:00") + plainLine("") + plainLine("C:") + quotedRecordLine({"No "}),
       {"08:30:00", "", "C:", "No "}},
      {quotedRecordLine({"has \"quotes\", comma"}), {"has 'quotes', comma"}},
      {quotedRecordLine({"\x80\xFE\xFF",
                         "\xFE"
                         "WP"}),
       {"\x80\xFE\xFF",
        "\xFE"
        "WP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FieldReader reader(c.file);
    // Items are read strictly in order. The alternative held by the variant picks which reader
    // call is expected to produce it.
    for (const Item& item : c.items) {
      if (const auto* text = std::get_if<std::string>(&item)) {
        EXPECT_EQ(reader.readString(), *text);
      } else {
        EXPECT_EQ(reader.readNumber(), std::get<double>(item));
      }
    }
    // After the last expected item nothing may be left, so a stray or extra field fails the case.
    EXPECT_TRUE(reader.atEnd());
  }
}

// readLine returns the raw line without its CR LF, keeping quotes and commas as written. It gives
// nullopt once the text is used up.
TEST(LineForms, WholeLineReadTakesQuotesAndCommas) {
  FieldReader reader(quotedRecordLine({"a,b", 1}) + plainLine("free, \"text\""));
  EXPECT_EQ(reader.readLine(), "\"a,b\",1");
  EXPECT_EQ(reader.readLine(), "free, \"text\"");
  EXPECT_EQ(reader.readLine(), std::nullopt);
}

}  // namespace
}  // namespace vant::files
