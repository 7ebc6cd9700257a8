/*
 * A DOS-style command interpreter for the virtual PC. It reads a line at the prompt, parses it
 * into a pipeline and runs each command as an internal command, a registered program, a batch file
 * or a host executable. Pipes become temporary files: each stage's Output gathers into a file that
 * the next stage reads as its input. Batch files run line by line with % expansion and echo, and a
 * batch started without CALL is recorded in the running Batch for runBatch's loop to take up. The
 * InFront stack tells the backend which program is in front as nested runs start and end, and
 * exitRequested_ stops the pipeline, batch and prompt loops.
 */
#include "pc/command/CommandInterpreter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "pc/command/CommandParser.h"
#include "pc/dos/DataFile.h"
#include "pc/dos/HostFolder.h"
#include "pc/dos/Wildcard.h"
#include "pc/host/DetachedProgram.h"
#include "pc/host/HostSession.h"
#include "pc/input/ScanCodes.h"
#include "pc/text/Ascii.h"

namespace vant::pc {
namespace {

// Compared with the number of Batch frames in batches_ before another is pushed.
constexpr int kMaxCallDepth = 32;

std::string upper(std::string_view s) {
  return ascii::upperCased(s);
}

std::string_view trim(std::string_view s) {
  return ascii::trimmed(s);
}

// The file must be both a regular file and executable by this process, so a folder with its x bit
// set fails the S_ISREG test.
bool isExecutableFile(const std::filesystem::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

// Tries each PATH entry in order, and the first executable match wins. Empty entries are skipped,
// so "/usr/bin::/bin" tries only "/usr/bin" and "/bin".
std::optional<std::filesystem::path> searchHostPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const auto candidate = std::filesystem::path(dir) / name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// A batch file is read whole before it runs; DOS's own never came near this size.
constexpr std::size_t kBatchFileBytes = 256 * 1024;
// TYPE shows text files of any reasonable size.
constexpr std::size_t kTypedFileBytes = 1024 * 1024;
// A DOS command line holds 127 characters; the rest of a longer batch line is dropped, as there.
constexpr std::size_t kCommandLineLength = 127;

// Calls take(line) for each line, ended by CR LF or LF (a last line without an end still
// counts), until it returns false.
template <typename Take>
void forEachLine(std::string_view text, Take take) {
  // "A\r\nB" gives "A" then "B". "A\n" gives only "A", because the remaining text is then empty.
  // Empty text gives no calls.
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!take(line)) return;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Internal commands are recognised by their letters alone, so "CD\DOS", "CD.." and
// "ECHO." work as they did.
std::size_t internalWordLength(std::string_view text) {
  // "CD\DOS" gives 2 and "ECHO." gives 4.
  std::size_t n = 0;
  while (n < text.size() && std::isalpha(static_cast<unsigned char>(text[n]))) ++n;
  return n;
}

// Characters that end an external command's word; the tail passed on starts at that character.
// "FOO/X" gives the word FOO and the tail "/X".
constexpr std::string_view kWordEnds = " \t/,;=+";

}  // namespace

// Output of an internal command: on the text screen, or gathered for a file.
class CommandInterpreter::Output {
 public:
  explicit Output(VirtualPc& pc) : pc_(pc) {}
  // With a file, nothing reaches it until flush(), either called directly or run by the
  // destructor.
  Output(VirtualPc& pc, std::filesystem::path file, bool append)
      : pc_(pc), file_(std::move(file)), append_(append) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Each Output is scoped to one pipeline stage, so a stage's gathered text is in its pipe file
  // before the next stage opens it.
  ~Output() { flush(); }

  const std::optional<std::filesystem::path>& file() const { return file_; }
  bool append() const { return append_; }

  // write() adds no line end; line() adds CR LF in files and a new line on screen.
  void write(std::string_view text) {
    if (file_) {
      buffer_ += text;
      return;
    }
    showOnScreen();
    pc_.video().print(text, false);
  }
  void line(std::string_view text = {}) {
    if (file_) {
      buffer_ += text;
      buffer_ += "\r\n";
      return;
    }
    showOnScreen();
    pc_.video().print(text, true);
  }
  // Host programs write to the file themselves: what was gathered goes first.
  void flush() {
    // The first flush truncates the file unless appending, even with an empty buffer, so the file
    // exists afterwards. Later flushes append and skip an empty buffer.
    if (!file_ || (buffer_.empty() && written_)) return;
    std::ofstream out(*file_,
                      std::ios::binary | (append_ || written_ ? std::ios::app : std::ios::trunc));
    out << buffer_;
    buffer_.clear();
    written_ = true;
  }

 private:
  void showOnScreen() {
    // Any output on screen first leaves a graphics mode.
    if (pc_.video().mode() != VideoMode::Text) pc_.video().setTextMode();
  }
  VirtualPc& pc_;
  std::optional<std::filesystem::path> file_;
  bool append_ = false;
  bool written_ = false;
  std::string buffer_;
};

struct CommandInterpreter::Batch {
  std::vector<std::string> arguments;  // %0 .. %9
  // Set when a line starts another batch file without CALL: this one is then over.
  std::optional<std::pair<std::filesystem::path, std::string>> chainTo;
};

// A program is in front while it runs; when it ends, the one that ran it is in front again, or
// the prompt ("") when none did.
class CommandInterpreter::InFront {
 public:
  // The constructor only pushes the name; callers tell the backend, and the destructor pops and
  // names the program below or "".
  InFront(CommandInterpreter& interpreter, std::string name) : interpreter_(interpreter) {
    interpreter_.inFront_.push_back(std::move(name));
  }
  ~InFront() {
    auto& names = interpreter_.inFront_;
    names.pop_back();
    interpreter_.pc_.backend().programStarted(names.empty() ? std::string_view() : names.back());
  }
  InFront(const InFront&) = delete;
  InFront& operator=(const InFront&) = delete;

 private:
  CommandInterpreter& interpreter_;
};

CommandInterpreter::CommandInterpreter(VirtualPc& pc) : pc_(pc) {
  // Lines run for the PC count as not typed at the prompt. The previous flag is restored
  // afterwards, so nested runs keep the outer value that notRun checks.
  pc_.setCommandRunner([this](std::string_view line) {
    const bool typed = std::exchange(typedAtPrompt_, false);
    runLine(line);
    typedAtPrompt_ = typed;
  });
  variables_["PATH"] = "C:\\";
  variables_["COMSPEC"] = "C:\\COMMAND.COM";
  variables_["PROMPT"] = "$P$G";
}

CommandInterpreter::~CommandInterpreter() {
  pc_.setCommandRunner({});
}

void CommandInterpreter::registerProgram(std::string_view name, Program program) {
  // Names are stored upper-cased, and runSimple looks them up upper-cased, so any case matches.
  // Registering a name again replaces it.
  programs_[upper(name)] = std::move(program);
}

void CommandInterpreter::runLine(std::string_view line) {
  runPipeline(line);
}

void CommandInterpreter::runPipeline(std::string_view line) {
  const auto pipeline = parseCommandLine(line);
  if (!pipeline) {
    Output(pc_).line("Syntax error");
    return;
  }
  // Pipes as DOS made them: each command's output goes to a file the next one reads.
  std::vector<std::filesystem::path> pipes;
  // One temporary file per join: n commands need n - 1 files. mkstemp fills in the X's and creates
  // the file, and only its name is kept.
  for (std::size_t i = 0; i + 1 < pipeline->size(); ++i) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vant-pipe-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) close(fd);
    pipes.emplace_back(pattern);
  }
  // An EXIT in one stage stops the stages after it.
  for (std::size_t i = 0; i < pipeline->size() && !exitRequested_; ++i) {
    const SimpleCommand& command = (*pipeline)[i];
    // The first stage reads its < file mapped to a host path, and an unmappable name becomes
    // empty, meaning no redirection. Later stages read the previous stage's pipe file.
    std::string input = i == 0 ? command.inputFile : pipes[i - 1].string();
    if (i == 0 && !input.empty()) {
      const auto host = pc_.dos().hostFile(input);
      input = host ? host->string() : std::string();
    }
    // Stages feeding a pipe truncate their file and never run detached; only the last stage
    // honours >, >> and detaching.
    if (i + 1 < pipeline->size()) {
      Output out(pc_, pipes[i], false);
      runSimple(command.text, input, false, out);
    } else if (!command.outputFile.empty()) {
      const auto host = pc_.dos().hostFile(command.outputFile);
      if (!host) {
        Output(pc_).line("File creation error");
        continue;
      }
      Output out(pc_, *host, command.appendOutput);
      runSimple(command.text, input, command.detached, out);
    } else {
      Output out(pc_);
      runSimple(command.text, input, command.detached, out);
    }
  }
  std::error_code ec;
  // Removal uses an error code, so a pipe file that was never created does not throw.
  for (const auto& pipe : pipes) std::filesystem::remove(pipe, ec);
}

void CommandInterpreter::runSimple(std::string_view text, const std::string& inputFile,
                                   bool detached, Output& out) {
  text = trim(text);
  if (text.empty()) return;
  // A drive change: "D:".
  if (text.size() == 2 && text[1] == ':') {
    if (!pc_.dos().selectDrive(text[0])) out.line("Invalid drive specification");
    return;
  }
  // Internal commands are tried first on the word's letters; "DIR/W" gives DIR with tail "/W". If
  // runInternal declines, the line is retried as an external word.
  const std::size_t internalLength = internalWordLength(text);
  if (internalLength > 0 &&
      runInternal(upper(text.substr(0, internalLength)), text.substr(internalLength), out)) {
    return;
  }
  const auto end = text.find_first_of(kWordEnds);
  const std::string word(text.substr(0, end));
  const std::string_view tail =
      end == std::string_view::npos ? std::string_view{} : text.substr(end);

  // Registered programs come before files on disk. The backend is told of the start here;
  // InFront's destructor restores the previous name.
  if (const auto program = programs_.find(upper(word)); program != programs_.end()) {
    const InFront inFront(*this, upper(word));
    pc_.backend().programStarted(upper(word));
    exitStatus_ = program->second(pc_, tail);
    return;
  }
  bool isBatch = false;
  std::optional<std::filesystem::path> file = findInCurrentDirectory(word, isBatch);
  if (!file && word.find_first_of("/") == std::string::npos) file = searchHostPath(word);
  if (!file) {
    notRun(out, "Bad command or file name");
    return;
  }
  // At the top level, or after CALL, the batch runs nested now and only this one command counts as
  // called. Otherwise the running batch records the chain and stops, and runBatch's loop runs the
  // new file in its place.
  if (isBatch) {
    if (batches_.empty() || calling_) {
      calling_ = false;
      runBatch(*file, tail);
    } else {
      batches_.back()->chainTo = std::make_pair(*file, std::string(tail));
    }
    return;
  }
  runHost(*file, tail, inputFile, detached, out);
}

void CommandInterpreter::runHost(const std::filesystem::path& file, std::string_view tail,
                                 const std::string& inputFile, bool detached, Output& out) {
  // argv[0] is the host path; the tail is split into words POSIX-style.
  std::vector<std::string> argv{file.string()};
  for (std::string& w : splitPosixWords(tail)) argv.push_back(std::move(w));
  HostProcess::Redirect redirect;
  redirect.input = inputFile;
  // Text already gathered for the file is written first, truncating it unless appending. The
  // program then appends after it.
  if (out.file()) {
    out.flush();
    redirect.output = *out.file();
    redirect.append = true;
  }
  if (detached) {
    // The user's own program, done with as soon as it runs: the next command follows at once.
    std::string error;
    if (startDetached(argv, pc_.currentDir(), detachedLog_, error, redirect, environment())) {
      exitStatus_ = 0;
    } else {
      notRun(out, file.filename().string() + ": " + error);
    }
    return;
  }
  if (pc_.video().mode() != VideoMode::Text) pc_.video().setTextMode();
  int status = 0;
  {
    // The session names the program once it has started.
    const InFront inFront(*this, file.filename().string());
    status = runHostProgram(pc_, argv, redirect, environment());
  }
  // A negative status means the program did not start.
  if (status < 0) {
    // The session has said why.
    notRun(out, {});
    return;
  }
  exitStatus_ = status;
}

// Sets kNotRun. It waits for a key when the line was not typed at the prompt, or when a batch file
// is running.
void CommandInterpreter::notRun(Output& out, std::string_view message) {
  if (!message.empty()) out.line(message);
  exitStatus_ = kNotRun;
  // Run for a program or from a batch file, the message would be gone with the next screen.
  if (pauseAfterStartFailures_ && (!typedAtPrompt_ || !batches_.empty())) {
    Output screen(pc_);
    pause({}, screen);
  }
}

bool CommandInterpreter::runInternal(const std::string& word, std::string_view tail, Output& out) {
  // Built once and searched with the upper-cased word from runSimple.
  static const std::map<std::string, Internal, std::less<>> kCommands{
      {"ECHO", &CommandInterpreter::echo},       {"PAUSE", &CommandInterpreter::pause},
      {"CLS", &CommandInterpreter::cls},         {"CD", &CommandInterpreter::chdir},
      {"CHDIR", &CommandInterpreter::chdir},     {"CALL", &CommandInterpreter::call},
      {"REM", &CommandInterpreter::rem},         {"VER", &CommandInterpreter::ver},
      {"EXIT", &CommandInterpreter::exit},       {"DIR", &CommandInterpreter::dir},
      {"TYPE", &CommandInterpreter::type},       {"SET", &CommandInterpreter::set},
      {"COMMAND", &CommandInterpreter::command},
  };
  const auto it = kCommands.find(word);
  if (it == kCommands.end()) return false;
  // Only a delimiter may follow the letters: "ECHOX" is not ECHO.
  if (!tail.empty() &&
      std::string_view(" \t.\\/:;,=+").find(tail.front()) == std::string_view::npos)
    return false;
  (this->*(it->second))(tail, out);
  return true;
}

std::optional<std::filesystem::path> CommandInterpreter::findInCurrentDirectory(
    const std::string& word, bool& isBatch) const {
  // A word with a drive or a path names its folder; a bare one, the current directory.
  const bool hasPath = word.find_first_of(":\\") != std::string::npos;
  const std::filesystem::path folder = pc_.currentDir();
  // A name with a drive or backslash is resolved as a DOS path. A bare name is looked up in the
  // current folder and must be a file.
  const auto lookup = [&](const std::string& name) -> std::optional<std::filesystem::path> {
    if (hasPath) {
      const auto host = pc_.dos().hostFile(name);
      if (host && std::filesystem::is_regular_file(*host)) return host;
      return std::nullopt;
    }
    const auto entry = dos::findEntry(folder, name);
    if (!entry || dos::entryKind(folder / *entry) != dos::EntryKind::File) return std::nullopt;
    return folder / *entry;
  };
  const std::string upperWord = upper(word);
  const bool hasExtension = std::filesystem::path(word).has_extension();
  // A .BAT name is taken only as a batch file, with no execute bit needed.
  if (hasExtension && upperWord.ends_with(".BAT")) {
    if (auto f = lookup(word)) return isBatch = true, f;
    return std::nullopt;
  }
  // "GAME" tries GAME.COM, then GAME.EXE, each needing the execute bit, then GAME.BAT, then plain
  // GAME. A name with another extension tries only itself, and it must be executable.
  if (!hasExtension) {
    for (const char* ext : {".COM", ".EXE"}) {
      if (auto f = lookup(word + ext); f && isExecutableFile(*f)) return f;
    }
    if (auto f = lookup(word + ".BAT")) return isBatch = true, f;
  }
  if (auto f = lookup(word); f && isExecutableFile(*f)) return f;
  return std::nullopt;
}

void CommandInterpreter::runBatch(const std::filesystem::path& file, std::string_view arguments) {
  // Each running batch has a frame on batches_. A chained file does not deepen the count, because
  // its frame is popped before the next one is pushed.
  if (static_cast<int>(batches_.size()) >= kMaxCallDepth) {
    Output(pc_).line("Batch files nested too deeply");
    return;
  }
  // Echo is restored only when the outermost batch ends, so ECHO OFF in a nested batch still holds
  // in its caller.
  const bool echoBefore = echoOn_;
  std::filesystem::path current = file;
  std::string args(arguments);
  for (;;) {
    // Read whole on each pass, since a chained pass reads a different file.
    const auto text = pc::dos::readDataFile(current, kBatchFileBytes);
    if (!text) {
      Output(pc_).line("Batch file missing");
      break;
    }
    Batch batch;
    // "GO.BAT a b" gives %0 = "GO", %1 = "a", %2 = "b".
    batch.arguments.push_back(current.stem().string());
    for (std::string& w : splitPosixWords(args)) batch.arguments.push_back(std::move(w));
    // The frame is a local; it is popped below before it goes out of scope.
    batches_.push_back(&batch);
    forEachLine(*text, [&](std::string_view raw) {
      if (exitRequested_ || batch.chainTo) return false;
      // Lines are cut to 127 characters before trimming. Labels starting with ':' are skipped, and
      // '@' hides only that line's echo.
      std::string_view line = trim(raw.substr(0, kCommandLineLength));
      if (line.empty() || line.front() == ':') return true;
      const bool quiet = line.front() == '@';
      if (quiet) line.remove_prefix(1);
      const std::string expanded = expandVariables(line);
      // An echoed line appears after a blank line as the prompt followed by the expanded text.
      if (echoOn_ && !quiet) {
        Output out(pc_);
        out.line();
        out.line(promptText() + expanded);
      }
      runPipeline(expanded);
      return true;
    });
    batches_.pop_back();
    // With a chain recorded, the loop runs again with the new file and its arguments.
    if (!batch.chainTo) break;
    current = batch.chainTo->first;
    args = batch.chainTo->second;
  }
  if (batches_.empty()) echoOn_ = echoBefore;
}

std::string CommandInterpreter::expandVariables(std::string_view line) const {
  // Expansion happens only inside a batch file; at the prompt every % is kept.
  const Batch* batch = batches_.empty() ? nullptr : batches_.back();
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%' || !batch) {
      out += line[i];
      continue;
    }
    // "%%" gives "%", "%n" gives argument n or nothing, and "%NAME%" gives the variable (name
    // upper-cased) or nothing. A % matching none of these is dropped: "50%" gives "50".
    if (i + 1 < line.size() && line[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]))) {
      const std::size_t n = static_cast<std::size_t>(line[i + 1] - '0');
      if (n < batch->arguments.size()) out += batch->arguments[n];
      ++i;
    } else if (const auto close = line.find('%', i + 1); close != std::string_view::npos) {
      const auto value = variables_.find(upper(line.substr(i + 1, close - i - 1)));
      if (value != variables_.end()) out += value->second;
      i = close;
    }
  }
  return out;
}

std::string CommandInterpreter::promptText() const {
  // For example "C:\GAMES>"; "\" stands in when the drive reports no directory.
  const auto dir = pc_.dos().currentDirectory();
  return std::string(1, pc_.dos().currentDrive()) + ":" + dir.value_or("\\") + ">";
}

void CommandInterpreter::showPrompt() {
  Output out(pc_);
  // Columns count from 1: the prompt starts on a fresh line, after one blank line.
  if (pc_.video().textScreen().cursorColumn() != 1) out.line();
  out.line();
  out.write(promptText());
}

std::string CommandInterpreter::readLine() {
  std::string line;
  TextScreen& screen = pc_.video().textScreen();
  // The line's start position, from which a recalled line is redrawn.
  const int startRow = screen.cursorRow(), startColumn = screen.cursorColumn();
  // Shows a recalled line in place of the one typed so far.
  const auto replaceLine = [&](std::string recalled) {
    // Spaces cover what was longer in the old line. The cursor assumes 80 columns: with
    // startColumn 5 and 80 characters, end = 84 gives the next row, column 5.
    screen.setCursor(startRow, startColumn);
    std::string shown = recalled;
    if (shown.size() < line.size()) shown.append(line.size() - shown.size(), ' ');
    screen.print(shown);
    const int end = startColumn - 1 + static_cast<int>(recalled.size());
    screen.setCursor(startRow + end / 80, end % 80 + 1);
    line = std::move(recalled);
  };
  for (;;) {
    const std::string key = pc_.readKey();
    if (key.empty()) continue;
    if (key == "\r") {
      pc_.video().print("", true);
      history_.add(line);
      return line;
    }
    // Extended keys arrive as a NUL then the scan code.
    if (key.size() == 2 && key[0] == '\0') {
      const auto scan = static_cast<unsigned char>(key[1]);
      if (scan == scan::kUp) {
        if (auto recalled = history_.previous()) replaceLine(std::move(*recalled));
      } else if (scan == scan::kDown) {
        replaceLine(history_.next().value_or(""));
      } else if (scan == scan::kF1 + 2) {
        // The rest of the last line from where the typing stands.
        const std::string* last = history_.newest();
        if (last && last->size() > line.size()) {
          const std::string rest = last->substr(line.size());
          line += rest;
          pc_.video().print(rest, false);
        }
      }
      continue;
    }
    // Backspace erases the character before the cursor. At column 1 the cursor stays there and
    // does not move to the row above.
    if (key == "\b") {
      if (line.empty()) continue;
      line.pop_back();
      const int row = screen.cursorRow(), column = screen.cursorColumn();
      const int back = column > 1 ? column - 1 : 1;
      screen.setCursor(row, back);
      screen.print(" ");
      screen.setCursor(row, back);
      continue;
    }
    if (key == "\x1b") {
      // DOS marked a cancelled line with a backslash and started afresh below.
      pc_.video().print("\\", true);
      line.clear();
      continue;
    }
    // Only printable keys are taken, up to 127 characters, the length of a DOS command line.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && line.size() < 127) {
      line += key;
      pc_.video().print(key, false);
    }
  }
}

void CommandInterpreter::runInteractive() {
  // Each round shows the prompt in text mode, presents it before waiting for keys, and runs the
  // line with typedAtPrompt_ set until EXIT.
  while (!exitRequested_) {
    if (pc_.video().mode() != VideoMode::Text) pc_.video().setTextMode();
    showPrompt();
    pc_.presentIfChanged();
    const std::string line = readLine();
    const bool typed = std::exchange(typedAtPrompt_, true);
    runLine(line);
    typedAtPrompt_ = typed;
  }
}

// The NAME=value pairs handed to host programs.
std::vector<std::string> CommandInterpreter::environment() const {
  std::vector<std::string> env;
  for (const auto& [name, value] : variables_) {
    // The host's own PATH and COMSPEC stay: these name DOS folders.
    if (name != "PATH" && name != "COMSPEC" && name != "PROMPT") env.push_back(name + "=" + value);
  }
  return env;
}

// ---- Internal commands ----

void CommandInterpreter::echo(std::string_view tail, Output& out) {
  // '.', ':' or '/' right after ECHO prints the rest, so "ECHO." prints an empty line. Otherwise
  // one delimiter is skipped and the text is printed as it stands.
  if (!tail.empty() && (tail.front() == '.' || tail.front() == ':' || tail.front() == '/')) {
    out.line(tail.substr(1));
    return;
  }
  const std::string_view text = tail.empty() ? tail : tail.substr(1);
  const std::string word = upper(trim(text));
  if (word.empty())
    out.line(echoOn_ ? "ECHO is on" : "ECHO is off");
  else if (word == "ON")
    echoOn_ = true;
  else if (word == "OFF")
    echoOn_ = false;
  else
    out.line(text);
}

// Shows the message, then waits for any key that is not empty.
void CommandInterpreter::pause(std::string_view, Output& out) {
  out.write("Press any key to continue . . .");
  pc_.presentIfChanged();
  while (pc_.readKey().empty()) {
  }
  out.line();
}

void CommandInterpreter::cls(std::string_view, Output&) {
  if (pc_.video().mode() != VideoMode::Text) pc_.video().setTextMode();
  pc_.video().clearScreen();
}

void CommandInterpreter::chdir(std::string_view tail, Output& out) {
  const std::string_view path = trim(tail);
  // "CD" alone or "CD D:" shows that drive's current directory.
  if (path.empty() || (path.size() == 2 && path[1] == ':')) {
    const char drive = path.empty() ? pc_.dos().currentDrive() : ascii::upper(path[0]);
    const auto dir = pc_.dos().currentDirectory(drive);
    if (!dir)
      out.line("Invalid drive specification");
    else
      out.line(std::string(1, drive) + ":" + *dir);
    return;
  }
  if (!pc_.dos().changeDirectory(path)) out.line("Invalid directory");
}

void CommandInterpreter::call(std::string_view tail, Output&) {
  // Set for the one line, so that runSimple runs a batch file nested instead of chaining to it.
  calling_ = true;
  runPipeline(trim(tail));
  calling_ = false;
}

void CommandInterpreter::rem(std::string_view, Output&) {}

void CommandInterpreter::command(std::string_view, Output&) {
  // A prompt of its own; its EXIT comes back here.
  runInteractive();
  // The nested prompt's EXIT set the flag; clearing it lets the outer prompt or batch go on.
  exitRequested_ = false;
}

void CommandInterpreter::ver(std::string_view, Output& out) {
  out.line();
  out.line("Orvaldex VANT DOS Version 2.0");
  out.line();
}

void CommandInterpreter::exit(std::string_view, Output&) {
  // Only sets the flag, which the pipeline, batch and prompt loops check.
  exitRequested_ = true;
}

void CommandInterpreter::dir(std::string_view tail, Output& out) {
  // DIR, DIR folder, DIR pattern, DIR folder\pattern.
  const std::string argument(trim(tail));
  std::optional<std::filesystem::path> listed =
      pc_.dos().hostFolder(argument.empty() ? "." : argument);
  std::string pattern = "*.*";
  if (!listed) {
    const auto split = argument.find_last_of("\\:");
    pattern = split == std::string::npos ? argument : argument.substr(split + 1);
    listed = pc_.dos().hostFolder(split == std::string::npos ? "." : argument.substr(0, split + 1));
  }
  if (!listed) {
    out.line("File not found");
    return;
  }
  // The header names the DOS drive and path when the folder maps to one, or else the host path.
  const auto place = pc_.dos().locate(*listed);
  out.line();
  out.line(" Directory of " +
           (place ? std::string(1, place->first) + ":" + place->second : listed->string()));
  out.line();
  std::vector<std::pair<std::string, std::string>> rows;  // name, size or <DIR>
  std::uint64_t bytes = 0;
  int files = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(*listed, ec)) {
    const std::string name = entry.path().filename().string();
    // Dot names are hidden. Folders are listed but not counted, and a size that cannot be read
    // counts as 0.
    if (name.starts_with(".") || !dos::matchesDosPattern(pattern, name)) continue;
    if (entry.is_directory(ec)) {
      rows.emplace_back(name, "<DIR>");
    } else if (entry.is_regular_file(ec)) {
      const auto size = entry.file_size(ec);
      bytes += ec ? 0 : size;
      ++files;
      rows.emplace_back(name, std::to_string(ec ? 0 : size));
    }
  }
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return dos::nameOrderLess(a.first, b.first); });
  for (const auto& [name, size] : rows) {
    // The name is padded to 24 columns (a longer name gets one space) and the size is
    // right-aligned in 12.
    std::string row = name.size() < 24 ? name + std::string(24 - name.size(), ' ') : name + ' ';
    row += std::string(size.size() < 12 ? 12 - size.size() : 0, ' ') + size;
    out.line(row);
  }
  // Even with no match, the totals line follows.
  if (rows.empty()) out.line("File not found");
  out.line("     " + std::to_string(files) + " file(s)  " + std::to_string(bytes) + " bytes");
}

void CommandInterpreter::type(std::string_view tail, Output& out) {
  const std::string_view name = trim(tail);
  const auto file = name.empty() ? std::nullopt : pc_.dos().hostFile(name);
  const auto bytes = file ? pc::dos::readDataFile(*file, kTypedFileBytes) : std::nullopt;
  if (!bytes) {
    out.line(name.empty() ? "Required parameter missing" : "File not found - " + std::string(name));
    return;
  }
  std::string_view text = *bytes;
  // Text stops at the first Ctrl+Z (0x1A), DOS's end-of-file mark.
  if (const auto eof = text.find('\x1A'); eof != std::string_view::npos) text = text.substr(0, eof);
  forEachLine(text, [&out](std::string_view line) {
    out.line(line);
    return true;
  });
}

void CommandInterpreter::set(std::string_view tail, Output& out) {
  const std::string_view text = trim(tail);
  if (text.empty()) {
    for (const auto& [name, value] : variables_) out.line(name + "=" + value);
    return;
  }
  const auto equals = text.find('=');
  // "SET" alone lists every variable. A missing '=' or an empty name is a syntax error.
  if (equals == std::string_view::npos || equals == 0) {
    out.line("Syntax error");
    return;
  }
  // The name is trimmed and upper-cased, but the value is kept as written: "SET a = b" gives A
  // with " b". An empty value deletes the variable.
  const std::string name = upper(trim(text.substr(0, equals)));
  const std::string value(text.substr(equals + 1));
  if (value.empty())
    variables_.erase(name);
  else
    variables_[name] = value;
}

}  // namespace vant::pc
