/*
 * Tests parseScript, which turns script text into numbered lines, each holding one action variant.
 * Key names become the byte strings the program reads as keyboard input, with extended keys given
 * as a zero byte followed by a code. Blank lines and comment lines are dropped but still counted.
 * A bad line raises ScriptError, whose message names the line number.
 */
#include "pc/backends/headless/Script.h"

#include <gtest/gtest.h>

namespace vant::pc {
namespace {

TEST(Script, KeyNamesBecomeKeyStrings) {
  struct Case {
    std::string line;
    std::string keys;
  };
  const Case cases[] = {
      {"key a", "a"},
      {"key #", "#"},
      {"key Enter", "\r"},
      {"key Esc", "\x1b"},
      {"key Space", " "},
      {"key Backspace", "\b"},
      {"key F1", std::string("\0;", 2)},
      {"key F10", std::string("\0D", 2)},
      {"key Ctrl+F8", std::string("\0e", 2)},
      {"key Ctrl+f", "\x06"},
      {"key PgDn", std::string("\0Q", 2)},
      {"key Alt+X", std::string("\0-", 2)},
      {"key Alt+1", std::string("\0x", 2)},
      {"  key Up   # comment", std::string("\0H", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto lines = parseScript(c.line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::get<script::Key>(lines[0].action).keys, c.keys);
  }
}

TEST(Script, TypeKeepsTheRestOfTheLineAsWritten) {
  const auto lines = parseScript("type  a # b \n");
  // One space after type is the separator. The rest, including # and the trailing space, is kept
  // as text, but the newline is not.
  EXPECT_EQ(std::get<script::Type>(lines[0].action).text, " a # b ");
}

TEST(Script, CommentsAndBlankLinesAreSkippedButCounted) {
  const auto lines = parseScript("# first\n\nclick 10 20 right\r\nwait 1.5\n");
  ASSERT_EQ(lines.size(), 2u);
  // Numbers count every line, so the click on the third line gets number 3.
  EXPECT_EQ(lines[0].number, 3);
  const auto click = std::get<script::Click>(lines[0].action);
  EXPECT_EQ(click.x, 10);
  // The word right gives a buttons value of 2.
  EXPECT_EQ(click.buttons, 2);
  EXPECT_EQ(std::get<script::Wait>(lines[1].action).seconds, 1.5);
}

TEST(Script, ExpectBeepsTakesACount) {
  const auto lines = parseScript("expect-beeps 2\n");
  EXPECT_EQ(std::get<script::ExpectBeeps>(lines[0].action).count, 2);
}

TEST(Script, BadLinesAreNamed) {
  const std::string bad[] = {
      "key Hyper", "key",       "click 1",      "click a b",       "press 1 2 middle",
      "wait -1",   "wait soon", "snap x.bmp",   "ctrl sideways",   "release now",
      "fly 1 2",   "type",      "expect-beeps", "expect-beeps -1", "expect-beeps x"};
  for (const std::string& line : bad) {
    SCOPED_TRACE(line);
    try {
      parseScript("key a\n" + line + "\n");
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace vant::pc
