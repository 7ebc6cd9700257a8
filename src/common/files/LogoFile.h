#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vant::files {

inline constexpr std::string_view kLogoFile = "ORVLLOGO.IFO";
inline constexpr std::size_t kLogoWidth = 22;

// Three lines of exactly 22 characters.
using LogoLines = std::array<std::string, 3>;

// The logo the menu shows when there is no ORVLLOGO.IFO.
LogoLines builtInLogo();

// Up to three whole lines (commas and quotes are text here), each cut or padded with blanks to
// 22; lines the file lacks are blank. nullopt: no file, so the built-in logo.
std::optional<LogoLines> readLogo(const std::filesystem::path& dir);

// Three plain lines, each cut or padded to 22.
bool writeLogo(const std::filesystem::path& dir, const LogoLines& lines);

}  // namespace vant::files
