#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vant::launcher {

// vant's own settings file: one "key = value" a line; blank lines and lines starting with "#"
// are skipped. Keys are compared without regard to case. Keys no part reads are kept, and
// only warned of, so that a newer file does not stop an older vant.
//
//   drive.C = /home/me        a drive on a folder ("~/" for the home folder)
//   drive.D = none            no drive D:
//   lpt1 = lp -d office       a printer port that is a command getting each job,
//   lpt2 = file:/tmp/lpt2.txt   a file collecting the jobs,
//   lpt3 = none                 or nothing
class Settings {
 public:
  struct Entry {
    int line = 0;
    std::string key;  // lower case
    std::string value;
  };

  // A line that is not "key = value" is named in problem, "line N: ...".
  static Settings parse(std::string_view text, std::string& problem);
  // No file is no settings; nor is one that is not a regular file or larger than 1 MB (told
  // on standard error).
  static Settings read(const std::filesystem::path& file, std::string& problem);

  const std::vector<Entry>& entries() const { return entries_; }
  // The last value given for the key.
  std::optional<std::string> value(std::string_view key) const;

 private:
  std::vector<Entry> entries_;
};

// $XDG_CONFIG_HOME/vant/vant.conf, or ~/.config/vant/vant.conf.
std::filesystem::path settingsFile();

}  // namespace vant::launcher
