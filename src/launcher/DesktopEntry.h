#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vant::launcher {

// The keys of a desktop entry file's [Desktop Entry] group that an import needs. Strings have
// their escapes (\s \n \t \r \\) resolved; localised keys (Name[de]) are not read.
struct DesktopEntry {
  std::string type = {};
  std::string name = {};
  std::string exec = {};
  std::string tryExec = {};
  std::string path = {};  // the working folder; "" = none given
  bool terminal = false;
  bool noDisplay = false;
  bool hidden = false;
  std::vector<std::string> categories = {};
  std::vector<std::string> onlyShowIn = {};
  std::vector<std::string> notShowIn = {};
};

// nullopt when the text has no [Desktop Entry] group. Later groups (actions) are ignored, and so
// is a key given twice after its first value.
std::optional<DesktopEntry> parseDesktopEntry(std::string_view text);

// The words of an Exec value as the program receives them when it is started with no file:
// double-quoted words unquoted (\" \` \$ \\ inside them), the field codes %f %F %u %U %d %D
// %n %N %i %c %k %v %m removed (a word that was only a code goes), %% made %. nullopt when the
// value is empty, a quote is left open, or it holds a field code the format does not define.
std::optional<std::vector<std::string>> execArguments(std::string_view exec);

}  // namespace vant::launcher
