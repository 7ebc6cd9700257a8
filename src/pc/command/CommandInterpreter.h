#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/VirtualPc.h"
#include "pc/command/LineHistory.h"

namespace vant::pc {

// A program of the PC: gets the machine and its command tail as typed.
using Program = std::function<int(VirtualPc& pc, std::string_view commandTail)>;

// The command interpreter of the virtual PC. A command word is, without regard to case:
// an internal command, a program of the PC, a batch file or executable of the current
// directory (NAME, NAME.COM, NAME.EXE, NAME.BAT, as DOS tried them), or a program on the
// host's PATH. The PC knows no program by itself; they are registered by name.
class CommandInterpreter {
 public:
  // Becomes the PC's command runner for its lifetime.
  explicit CommandInterpreter(VirtualPc& pc);
  ~CommandInterpreter();
  CommandInterpreter(const CommandInterpreter&) = delete;
  CommandInterpreter& operator=(const CommandInterpreter&) = delete;

  void registerProgram(std::string_view name, Program program);
  // Runs one command line; a batch file runs to its end.
  void runLine(std::string_view line);
  // The prompt: reads command lines from the keyboard (stuffed keys first) until EXIT.
  void runInteractive();
  bool exitRequested() const { return exitRequested_; }
  // The prompt's recalled lines are kept in this file from now on (and read from it now).
  void keepHistoryIn(std::filesystem::path file) { history_.useFile(std::move(file)); }
  // Where the output of detached programs (a command line ending in " &") is appended; without
  // a log it is dropped.
  void logDetachedProgramsTo(std::filesystem::path file) { detachedLog_ = std::move(file); }
  // From now on a command that a batch file or a program runs, and that is not found or cannot
  // start, keeps its message on the screen until a key is pressed: "Press any key to continue".
  // Typed at the prompt, the message stays anyway.
  void pauseAfterStartFailures(bool on) { pauseAfterStartFailures_ = on; }
  // The exit status of the last program run: its own, or kNotRun when the command was not
  // found or could not start. Internal commands leave it as it was, as they left ERRORLEVEL.
  int exitStatus() const { return exitStatus_; }
  static constexpr int kNotRun = 127;  // what a POSIX shell says for a command it cannot run

  // Where a command's output goes: the text screen, or text gathered for a file.
  class Output;

 private:
  struct Batch;
  class InFront;
  using Internal = void (CommandInterpreter::*)(std::string_view tail, Output& out);

  void runPipeline(std::string_view line);
  void runSimple(std::string_view text, const std::string& inputFile, bool detached, Output& out);
  void runHost(const std::filesystem::path& file, std::string_view tail,
               const std::string& inputFile, bool detached, Output& out);
  void notRun(Output& out, std::string_view message);
  bool runInternal(const std::string& word, std::string_view tail, Output& out);
  void runBatch(const std::filesystem::path& file, std::string_view arguments);
  std::optional<std::filesystem::path> findInCurrentDirectory(const std::string& word,
                                                              bool& isBatch) const;
  std::string expandVariables(std::string_view line) const;
  std::string readLine();
  void showPrompt();
  std::string promptText() const;
  std::vector<std::string> environment() const;

  // Internal commands.
  void echo(std::string_view tail, Output& out);
  void pause(std::string_view tail, Output& out);
  void cls(std::string_view tail, Output& out);
  void chdir(std::string_view tail, Output& out);
  void call(std::string_view tail, Output& out);
  void rem(std::string_view tail, Output& out);
  void command(std::string_view tail, Output& out);
  void ver(std::string_view tail, Output& out);
  void exit(std::string_view tail, Output& out);
  void dir(std::string_view tail, Output& out);
  void type(std::string_view tail, Output& out);
  void set(std::string_view tail, Output& out);

  VirtualPc& pc_;
  std::map<std::string, Program> programs_;       // keys upper case
  std::map<std::string, std::string> variables_;  // SET, keys upper case
  std::vector<Batch*> batches_;                   // innermost last
  std::vector<std::string> inFront_;              // the programs running, innermost last
  bool echoOn_ = true;
  bool calling_ = false;  // CALL: a batch file named next returns here
  bool exitRequested_ = false;
  bool typedAtPrompt_ = false;  // the line running came from the prompt, not a program
  bool pauseAfterStartFailures_ = false;
  LineHistory history_;
  std::filesystem::path detachedLog_;
  int exitStatus_ = 0;
};

}  // namespace vant::pc
