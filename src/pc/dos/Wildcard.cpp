/*
 * Matches DOS wildcards by splitting pattern and name at their last dot and matching the two parts
 * separately.
 */
#include "pc/dos/Wildcard.h"

#include <utility>

namespace vant::pc::dos {
namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::pair<std::string_view, std::string_view> splitExtension(std::string_view text) {
  const auto dot = text.rfind('.');
  // A name without a dot has an empty extension, which matches a pattern extension that is empty,
  // "?" or "*", but not "TXT".
  if (dot == std::string_view::npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

bool partMatches(std::string_view pattern, std::string_view part) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    if (pattern[i] == '?') continue;  // one character, or the padding past the end
    if (i >= part.size() || upper(pattern[i]) != upper(part[i])) return false;
  }
  // Once the pattern runs out, only a part no longer than the pattern matches: "A?" matches "A"
  // and "AB" but not "ABC".
  return part.size() <= pattern.size();
}

}  // namespace

bool matchesDosPattern(std::string_view pattern, std::string_view name) {
  const auto [patternName, patternExtension] = splitExtension(pattern);
  const auto [nameName, nameExtension] = splitExtension(name);
  return partMatches(patternName, nameName) && partMatches(patternExtension, nameExtension);
}

bool hasWildcards(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace vant::pc::dos
