#pragma once
#include <string_view>

namespace vant::pc::dos {

// DOS's directory-search match, stretched to host names of any length. Pattern and name are
// split at their last "." into a name part and an extension, and each part is matched on its
// own, without regard to ASCII case: "?" stands for one character or for nothing past the
// end of the part, "*" for the rest of the part (what follows it in the part is ignored).
// So "*" alone matches only names without an extension and "*.*" matches every name.
bool matchesDosPattern(std::string_view pattern, std::string_view name);

// Whether the text holds "*" or "?".
bool hasWildcards(std::string_view text);

}  // namespace vant::pc::dos
