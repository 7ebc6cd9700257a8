/*
 * Supplies, reads and writes the three-line logo. Every line passes through logoLine, so the
 * built-in logo, a line read from the file and a line written to it are all exactly 22 characters.
 */
#include "common/files/LogoFile.h"

#include <utility>

#include "common/files/FieldReader.h"
#include "common/files/FolderLookup.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"

namespace vant::files {

namespace {

std::string logoLine(std::string_view text) {
  // Cut first, then padded: "abc" becomes "abc" and 19 blanks; a 30-character text keeps its first
  // 22.
  std::string line(text.substr(0, kLogoWidth));
  line.resize(kLogoWidth, ' ');
  return line;
}

}  // namespace

LogoLines builtInLogo() {
  return {logoLine("Orvaldex VANT (tm) V.2"), logoLine("Menu system for Linux"),
          logoLine("by the Orvaldex team")};
}

std::optional<LogoLines> readLogo(const std::filesystem::path& dir) {
  std::optional<std::string> bytes = readWholeFile(findInFolder(dir, kLogoFile), kRecordFileBytes);
  if (!bytes) return std::nullopt;
  FieldReader reader(std::move(*bytes));
  LogoLines lines;
  // Lines are taken whole, commas and quotes included; once the file runs out, each remaining line
  // is 22 blanks.
  for (std::string& line : lines) line = logoLine(reader.readLine().value_or(""));
  return lines;
}

bool writeLogo(const std::filesystem::path& dir, const LogoLines& lines) {
  std::string bytes;
  // The padding is written too, so every file line holds 22 characters.
  for (const std::string& line : lines) bytes += plainLine(logoLine(line));
  return replaceFile(findInFolder(dir, kLogoFile), bytes);
}

}  // namespace vant::files
