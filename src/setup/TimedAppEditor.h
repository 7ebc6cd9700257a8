#pragma once
#include <array>
#include <string>

#include "setup/SetupSession.h"

namespace vant::setup {

// The form's fields in their ring: Up and Down walk it, the seven weekday flags after the run
// file and before the time.
enum class TimedField { Time, HalfOfDay, Date, Drive, Directory, RunFile, Weekdays };

// The form's texts as the fields show them.
struct TimedValues {
  std::string time = "00:00:00";
  std::string halfOfDay = "  ";
  std::string date = "  -  -  ";
  std::string drive = " ";
  std::string directory = std::string(40, ' ');
  std::string runFile = std::string(41, ' ');
  std::array<std::string, 7> weekdays{"Yes", "Yes", "Yes", "Yes", "Yes", "Yes", "Yes"};
};

// The first field whose value could not be saved, or nullopt when all pass. Every two-digit year
// is taken; a time or date the clock can never show (hour 0, minutes or seconds above 59,
// day or month 0) is refused, since the application would then silently never run.
std::optional<TimedField> firstInvalidField(const TimedValues& values);

// GETTIMED: the one application the menu starts by itself at a time of day, on a date or on
// chosen weekdays. Save writes TIME_EXE.DAT once every check passes, Delete removes it, Esc
// leaves it as it was.
class TimedAppEditor {
 public:
  explicit TimedAppEditor(SetupSession& session) : s_(session) {}
  void run();

 private:
  enum class Command { Save, Delete, Esc };
  void drawScreen();
  void load();
  void showValues();
  void drawCommandButtons();
  void drawEditingButtons();
  // Edits from field on until the user goes back to the command buttons with Esc.
  void editFrom(TimedField field);
  // One text field; the key that ended it ("Up", "Down" or Esc as key strings).
  std::string editText(TimedField field);
  std::string editWeekdays(int& n);
  void pick(TimedField field);
  Command commandLoop();
  bool save();

  SetupSession& s_;
  TimedValues v_;
};

}  // namespace vant::setup
