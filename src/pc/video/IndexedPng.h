#pragma once
#include <filesystem>

#include "pc/video/ScreenImage.h"

namespace vant::pc {

// Writes the image as a PNG with the 16-colour palette, 4 bits a pixel. False on failure.
bool writeIndexedPng(const std::filesystem::path& file, const ScreenImage& image);

}  // namespace vant::pc
