#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vant::files {

// A loaded font: the 4096 glyph bytes of a memory-image font file.
using LoadedFont = std::array<std::uint8_t, 4096>;
// nullopt when the file is missing, short, or not a memory image.
std::optional<LoadedFont> loadFontImage(const std::filesystem::path& file);

}  // namespace vant::files
