/*
 * Ranks application titles against a typed query. The constructor upper-cases every title once.
 * Each filter call splits the query on blanks and upper-cases the words, then scores each title as
 * the sum of its words' scores. A title that any word misses is dropped. Lower totals rank first,
 * and the stable sort keeps the given order among equal totals.
 */
#include "shell/TitleFilter.h"

#include <algorithm>

#include "pc/text/Ascii.h"

namespace vant::shell {
namespace {

constexpr int kAtTitleStart = 0, kAtWordStart = 1, kInsideWord = 2, kScattered = 4;

bool isWordStart(std::string_view title, std::size_t at) {
  if (at == 0) return true;
  const char before = title[at - 1];
  // Only upper-case letters and digits count as part of a word, since titles are compared
  // upper-cased: in "MS-DOS" the "D" follows a hyphen and so starts a word.
  return !((before >= 'A' && before <= 'Z') || (before >= '0' && before <= '9'));
}

}  // namespace

int wordScore(std::string_view title, std::string_view word) {
  if (word.empty()) return 0;
  int best = -1;
  for (std::size_t at = title.find(word); at != std::string_view::npos;
       at = title.find(word, at + 1)) {
    const int score = at == 0 ? kAtTitleStart : isWordStart(title, at) ? kAtWordStart : kInsideWord;
    if (best < 0 || score < best) best = score;
    // A match at the title's start cannot be beaten, so later occurrences need no look.
    if (best == kAtTitleStart) break;
  }
  if (best >= 0) return best;
  // Letters in order, as a typo-tolerant last resort.
  std::size_t at = 0;
  for (char c : word) {
    at = title.find(c, at);
    if (at == std::string_view::npos) return -1;
    ++at;
  }
  return kScattered;
}

TitleFilter::TitleFilter(std::vector<FoundLine> lines) : lines_(std::move(lines)) {
  upper_.reserve(lines_.size());
  for (const FoundLine& line : lines_) upper_.push_back(ascii::upperCased(line.title));
  scored_.reserve(lines_.size());
  result_.reserve(lines_.size());
}

const std::vector<int>& TitleFilter::filter(std::string_view query) {
  words_.clear();
  for (std::size_t i = 0; i < query.size();) {
    while (i < query.size() && query[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < query.size() && query[i] != ' ') ++i;
    // Runs of blanks yield no empty words. A query of only blanks leaves words_ empty, so every
    // title totals 0 and all are kept in order.
    if (i > start) words_.push_back(ascii::upperCased(query.substr(start, i - start)));
  }
  scored_.clear();
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k) {
    int total = 0;
    for (const std::string& word : words_) {
      const int score = wordScore(upper_[static_cast<std::size_t>(k)], word);
      if (score < 0) {
        total = -1;
        break;
      }
      total += score;
    }
    if (total >= 0) scored_.emplace_back(total, k);
  }
  std::stable_sort(scored_.begin(), scored_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  result_.clear();
  for (const auto& [score, index] : scored_) result_.push_back(index);
  return result_;
}

}  // namespace vant::shell
