#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vant::shell {

// An application line of any page, as the find box lists it.
struct FoundLine {
  int page = 0;
  int line = 0;
  std::string title;
};

// The lines of all pages filtered by what the user typed: every word of the query must appear
// in the title, in any order and without regard to case, as a run of letters or failing that as
// letters in order ("ffx" finds "Firefox"). Ranked best first: a word at the start of a title
// or of one of its words beats one inside a word, which beats scattered letters; ties keep page
// and line order.
class TitleFilter {
 public:
  explicit TitleFilter(std::vector<FoundLine> lines);
  // Indexes into lines(), best first; every line for an empty query.
  const std::vector<int>& filter(std::string_view query);
  const std::vector<FoundLine>& lines() const { return lines_; }

 private:
  std::vector<FoundLine> lines_;
  std::vector<std::string> upper_;  // the titles upper-cased once
  std::vector<std::string> words_;  // the query's words, kept to spare an allocation per key
  std::vector<std::pair<int, int>> scored_;
  std::vector<int> result_;
};

// The score of one query word (upper case) in an upper-cased title; -1 when it does not occur.
int wordScore(std::string_view title, std::string_view word);

}  // namespace vant::shell
