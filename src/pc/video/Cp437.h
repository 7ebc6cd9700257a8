#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vant::pc {

// Code page 437, the character set of every text the system draws or stores.
char32_t cp437ToUnicode(std::uint8_t code);
std::string cp437ToUtf8(std::string_view text);
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);
void appendUnicodeAsUtf8(std::string& out, char32_t codePoint);

}  // namespace vant::pc
