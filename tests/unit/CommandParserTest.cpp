/*
 * Tests parseCommandLine and splitPosixWords. The parser takes redirections, pipes and a detaching
 * trailing " &" out of a line and returns the commands with their files. It returns nothing when a
 * redirection or pipe has no operand. A caret escapes a special character, and double and single
 * quotes both shield what they enclose. splitPosixWords splits a host program's tail into words as
 * a POSIX shell would, without expanding anything.
 */
#include "pc/command/CommandParser.h"

#include <gtest/gtest.h>

namespace vant::pc {
namespace {

TEST(CommandParser, RedirectionsAndPipesAreTakenOut) {
  struct Case {
    std::string line;
    std::vector<std::string> texts;
    std::string in, out;
    bool append;
  };
  const Case cases[] = {
      {"VER > VER.DAT", {"VER"}, "", "VER.DAT", false},
      {"VER>>LOG.TXT", {"VER"}, "", "LOG.TXT", true},
      {"SORT < IN.TXT > OUT.TXT", {"SORT"}, "IN.TXT", "OUT.TXT", false},
      {"DIR | MORE", {"DIR", "MORE"}, "", "", false},
      {"ECHO a^>b ^| c ^& d ^^", {"ECHO a>b | c & d ^"}, "", "", false},
      {"ECHO \"x > y\"", {"ECHO \"x > y\""}, "", "", false},
      {"sh -c 'echo hi > F' > OUT", {"sh -c 'echo hi > F'"}, "", "OUT", false},
      {"sh -c 'a | b; c < d 2>&1 ^x' | MORE",
       {"sh -c 'a | b; c < d 2>&1 ^x'", "MORE"},
       "",
       "",
       false},
      {"ECHO it^'s > F", {"ECHO it's"}, "", "F", false},
      {"  CD\\DOS  ", {"CD\\DOS"}, "", "", false},
  };
  // The input file is checked only on the first command and the output file only on the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = parseCommandLine(c.line);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ((*parsed)[i].text, c.texts[i]);
    EXPECT_EQ(parsed->front().inputFile, c.in);
    EXPECT_EQ(parsed->back().outputFile, c.out);
    EXPECT_EQ(parsed->back().appendOutput, c.append);
  }
}

TEST(CommandParser, RedirectionWithoutAFileIsRefused) {
  // Each of these has a redirection or a pipe with nothing on one side of it.
  for (const char* bad : {"VER >", "SORT <  ", "| MORE", "DIR |"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseCommandLine(bad));
  }
}

TEST(CommandParser, ABlankAndAmpersandAtTheEndDetachTheCommand) {
  struct Case {
    std::string line;
    std::string text;
    bool detached;
    std::string out;
  };
  // Only an ampersand at the very end detaches, and only with a blank before it, outside quotes
  // and not escaped by a caret. In "prog&" and "a & b" it stays in the text.
  const Case cases[] = {
      {"firefox &", "firefox", true, ""},
      {"xclock -digital &  ", "xclock -digital", true, ""},
      {"prog > LOG.TXT &", "prog", true, "LOG.TXT"},
      {"sh -c 'xclock &'", "sh -c 'xclock &'", false, ""},
      {"sh -c \"a\" &", "sh -c \"a\"", true, ""},
      {"ECHO Tom ^&", "ECHO Tom &", false, ""},
      {"prog&", "prog&", false, ""},
      {"a & b", "a & b", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = parseCommandLine(c.line);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 1u);
    EXPECT_EQ(parsed->front().text, c.text);
    EXPECT_EQ(parsed->front().detached, c.detached);
    EXPECT_EQ(parsed->front().outputFile, c.out);
  }
  // A pipeline runs in front: its pipes are files that go when the line is done.
  for (const char* bad : {"ls | sort &", "prog > &"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseCommandLine(bad));
  }
}

TEST(CommandParser, HostTailsSplitAsAShellSplitsThem) {
  struct Case {
    std::string tail;
    std::vector<std::string> words;
  };
  // Quotes and backslashes are removed, "$HOME" and globs stay literal, and adjacent quoted pieces
  // join into one word, so "it''s" becomes "its".
  const Case cases[] = {
      {"", {}},
      {"  -l   -a ", {"-l", "-a"}},
      {"'a b' \"c d\" e\\ f", {"a b", "c d", "e f"}},
      {"\"$HOME\" '*' x*", {"$HOME", "*", "x*"}},
      {"\"say \\\"hi\\\"\"", {"say \"hi\""}},
      {"it''s", {"its"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(splitPosixWords(c.tail), c.words);
  }
}

}  // namespace
}  // namespace vant::pc
