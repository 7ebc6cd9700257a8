/*
 * Checks TitleFilter's matching and ranking. titlesFor maps the indices that filter returns back
 * to titles, so each case compares the titles in rank order. wordScore is also checked on its own:
 * a lower score ranks earlier, and -1 means no match.
 */
#include "shell/TitleFilter.h"

#include <gtest/gtest.h>

namespace vant::shell {
namespace {

// filter yields indices into lines() in rank order; the cast turns the int index into the size_t
// that lines() is indexed by.
std::vector<std::string> titlesFor(TitleFilter& filter, std::string_view query) {
  std::vector<std::string> titles;
  for (int k : filter.filter(query))
    titles.push_back(filter.lines()[static_cast<std::size_t>(k)].title);
  return titles;
}

TEST(TitleFilter, MatchesWordsInAnyOrderRankedByWhereTheyStart) {
  TitleFilter filter({{1, 1, "GNOME Terminal"},
                      {1, 2, "Firefox Web Browser"},
                      {2, 1, "Text Editor"},
                      {2, 7, "Terminal (xterm)"},
                      {3, 4, "Midnight Commander"},
                      {4, 1, "Shell (bash)"}});
  const struct {
    const char* query;
    std::vector<std::string> titles;
  } kCases[] = {
      {"term", {"Terminal (xterm)", "GNOME Terminal"}},  // a title's start beats a word's start
      {"terminal gnome", {"GNOME Terminal"}},
      {"BASH", {"Shell (bash)"}},
      {"ffx", {"Firefox Web Browser"}},  // letters in order, the last resort
      {"edit text", {"Text Editor"}},
      {"zzz", {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(titlesFor(filter, c.query), c.titles) << c.query;
  // A query of blanks alone counts as empty, so all six lines come back unranked rather than none.
  EXPECT_EQ(filter.filter("  ").size(), 6U) << "an empty query lists every line";
}

TEST(TitleFilter, WordScoresOrderTheKindsOfMatch) {
  EXPECT_LT(wordScore("MAIL CLIENT", "MAIL"), wordScore("E MAIL", "MAIL"));
  EXPECT_LT(wordScore("E MAIL", "MAIL"), wordScore("EMAIL", "MAIL"));
  EXPECT_LT(wordScore("EMAIL", "MAIL"), wordScore("MXAXIXL", "MAIL"));
  // "MAI" lacks the query's final L, so the word does not match at all and scores -1.
  EXPECT_EQ(wordScore("MAI", "MAIL"), -1);
}

}  // namespace
}  // namespace vant::shell
