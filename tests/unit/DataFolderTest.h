#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "common/files/SafeFile.h"

namespace vant::files::testing {

// Shows control and high bytes of a file's text in a trace.
inline std::string visible(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// A fixture with an empty installation folder to put data files in and look at them.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }
  const std::filesystem::path& dir() const { return folder_.path(); }

  // nullopt removes the file.
  void putFile(std::string_view name, const std::optional<std::string>& bytes) const {
    std::filesystem::remove(dir() / name);
    if (bytes) std::ofstream(dir() / name, std::ios::binary) << *bytes;
  }
  std::optional<std::string> fileBytes(std::string_view name) const {
    return readWholeFile(dir() / name, 1 << 20);
  }
  std::vector<std::string> fileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  ScratchFolder folder_;
};

}  // namespace vant::files::testing
