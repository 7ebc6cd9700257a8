/*
 * Tests the command interpreter on a virtual PC whose drives C: and D: are two scratch folders.
 * The areas covered are batch files, redirection, escaped characters, generated launch batch
 * files, the order in which a command word is resolved, stuffed keys, the prompt line, detached
 * ("&") programs and start failures. Each case calls start() to build a fresh machine and
 * interpreter for its script, then runScripted drives them until the script runs out. Detached
 * programs run on their own, so their results are read from the files they leave, polled by
 * appears().
 */
#include "pc/command/CommandInterpreter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"
#include "common/files/LaunchBatch.h"
#include "pc/video/ScreenImage.h"

namespace vant {
namespace {

using testing::runScripted;

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A detached program's traces come in its own time: wait for them, however loaded the machine.
bool appears(const std::filesystem::path& file, std::string_view holding = {}) {
  // The wait is at most 1000 × 20 ms, about 20 s. An empty holding string is found in any text, so
  // then existence alone counts.
  for (int i = 0; i < 1000; ++i) {
    if (std::filesystem::exists(file) && fileText(file).find(holding) != std::string::npos)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Drives C: and D: on two folders; C:\ current.
class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The batch test's CD\TOOLS reaches the folder named "Tools", and CD then shows it as
    // D:\Tools.
    std::filesystem::create_directories(c() / "SUB");
    std::filesystem::create_directories(d() / "Tools");
  }
  std::filesystem::path c() const { return folder_.path() / "c"; }
  std::filesystem::path d() const { return folder_.path() / "d"; }
  void file(const std::filesystem::path& path, std::string_view text) {
    // Binary mode keeps the CRLF line ends that the batch texts spell out.
    std::ofstream(path, std::ios::binary) << text;
  }
  // May be called again for a fresh machine; the old interpreter goes before its machine.
  void start(std::string_view script) {
    // The interpreter refers to the machine, so it has to go before pc_ is replaced.
    interpreter_.reset();
    pc::dos::DriveTable drives;
    drives.assign('C', c());
    drives.assign('D', d());
    auto backend = std::make_unique<pc::HeadlessBackend>(
        pc::parseScript(script), pc::HeadlessBackend::Options{c(), std::nullopt});
    // The clock starts at a fixed time, so each run begins from the same date.
    pc_ = std::make_unique<pc::VirtualPc>(std::move(backend),
                                          pc::Clock::startingAt({2026, 12, 12, 9, 0, 0, 0}),
                                          pc::dos::Dos(std::move(drives), c()));
    pc_->video().setTextMode();
    interpreter_ = std::make_unique<pc::CommandInterpreter>(*pc_);
  }
  std::string screen() const {
    // Empty rows are dropped, so the expected screens list only rows that hold text.
    std::string all;
    for (const std::string& line : pc::readScreenText(pc_->video())) {
      if (!line.empty()) all += line + "\n";
    }
    return all;
  }
  std::string where() const {
    // "?" stands in when the drive has no current directory.
    return std::string(1, pc_->dos().currentDrive()) + ":" +
           pc_->dos().currentDirectory().value_or("?");
  }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> pc_;
  std::unique_ptr<pc::CommandInterpreter> interpreter_;
};

TEST_F(InterpreterTest, BatchRunsItsLinesInOrderAcrossDrivesAndCalls) {
  // ECHO OFF keeps commands off the screen. PAUSE takes the script's one key, CD with no argument
  // prints D:\Tools, and SECOND's cd also prints D:\Tools because D: is still the current drive.
  // %1 expands to arg1, and the final line runs even though it has no line end.
  file(c() / "MAIN.BAT",
       "@ECHO OFF\r\nCLS\r\nECHO first\r\nPAUSE\r\nD:\r\nCD\\TOOLS\r\nCD\r\n"
       "CALL C:\\SUB\\SECOND\r\nECHO back %1\r\nC:\r\nCD SUB\r\nECHO last");  // no line end
  file(c() / "SUB" / "SECOND.BAT", "echo in second\r\ncd\r\n");
  start("key x\n");
  runScripted([&] { interpreter_->runLine("main arg1"); });
  EXPECT_EQ(
      screen(),
      "first\nPress any key to continue . . .\nD:\\Tools\nin second\nD:\\Tools\nback arg1\nlast\n");
  // The current drive and directory left by the batch file outlast it.
  EXPECT_EQ(where(), "C:\\SUB");
}

TEST_F(InterpreterTest, PauseWaitsForTheScriptedKey) {
  start("");
  // Without a key to take, the script's end stops the run inside PAUSE.
  EXPECT_EQ(runScripted([&] { interpreter_->runLine("PAUSE"); }), 0);
  EXPECT_EQ(screen(), "Press any key to continue . . .\n");
}

TEST_F(InterpreterTest, ABatchNamedWithoutCallDoesNotReturn) {
  file(c() / "ONE.BAT", "@echo off\r\nTWO\r\necho never\r\n");
  file(c() / "TWO.BAT", "echo two\r\n");
  start("");
  runScripted([&] { interpreter_->runLine("ONE"); });
  // TWO takes the place of ONE, so "echo never" does not run. The "echo two" line is not shown
  // either, because ONE's @echo off still holds.
  EXPECT_EQ(screen(), "two\n");
}

TEST_F(InterpreterTest, RedirectionWritesTheOutputToAFile) {
  start("");
  runScripted([&] {
    // Both > and >> work with or without spaces around them.
    interpreter_->runLine("VER > VER.DAT");
    interpreter_->runLine("ECHO more>>VER.DAT");
    // Redirection also captures a host program's output, here into a path written with a DOS
    // backslash.
    interpreter_->runLine("printf 'host\\n' > SUB\\HOST.TXT");
  });
  std::ifstream ver(c() / "VER.DAT");
  std::string all((std::istreambuf_iterator<char>(ver)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("DOS"), std::string::npos);
  // ECHO writes its line to the file with a CRLF end.
  EXPECT_NE(all.find("more\r\n"), std::string::npos);
  std::ifstream host(c() / "SUB" / "HOST.TXT");
  std::string line;
  std::getline(host, line);
  EXPECT_EQ(line, "host");
  // Redirected output reaches the files only, never the screen.
  EXPECT_EQ(screen(), "");
}

TEST_F(InterpreterTest, EscapedSpecialCharactersAreOnlyShown) {
  file(c() / "SHOW.BAT", "@ECHO OFF\r\nECHO a ^> b ^< c ^| d ^& e ^^\r\n");
  start("");
  runScripted([&] { interpreter_->runLine("SHOW"); });
  EXPECT_EQ(screen(), "a > b < c | d & e ^\n");
  // A file named b would mean the escaped > had redirected output instead of being shown.
  EXPECT_FALSE(std::filesystem::exists(c() / "b"));
  EXPECT_FALSE(std::filesystem::exists(c() / "B"));
}

TEST_F(InterpreterTest, TheLaunchBatchFileOnlyShowsItsTitleAndPrompts) {
  files::AppLine line;
  line.title = "Copy > nul";
  line.drive = "C:";
  line.directory = "SUB";
  line.runFile = "true";
  line.beforePrompt = "it's a < b | c & d > e";
  // The generated launch batch file is run the way the menu would run it, by its name at the
  // prompt.
  file(c() / "ORVL1234.BAT", files::launchBatchText(line, "true", "C:", ""));
  start("key x\n");
  runScripted([&] { interpreter_->runLine("ORVL1234"); });
  const std::string shown = screen();
  EXPECT_NE(shown.find("it's a < b | c & d > e"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Loading: Copy > nul"), std::string::npos) << shown;
  // Any of these files would mean a > in the title or prompt text had redirected output.
  for (const char* name : {"e", "E", "nul", "NUL"}) {
    EXPECT_FALSE(std::filesystem::exists(c() / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(c() / "SUB" / name)) << name;
  }
}

TEST_F(InterpreterTest, TheLaunchBatchFileShowsPercentSignsAndEchoWordsAsGiven) {
  struct Case {
    std::string given;  // the before prompt and the title
    std::string shown;  // the prompt's row
  };
  const Case cases[] = {
      {"Pct 50% off", "Pct 50% off"},
      {"%PATH% %1 %0 100%%", "%PATH% %1 %0 100%%"},
      {"\"50%\" > %PATH%", "\"50%\" > %PATH%"},
      {"ON", "ON"},
      {"off", "off"},
      {" On ", " On"},
      {"   ", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.given);
    files::AppLine line;
    line.title = test.given;
    line.drive = "C:";
    line.runFile = "true";
    line.beforePrompt = test.given;
    file(c() / "ORVL1234.BAT", files::launchBatchText(line, "true", "C:", ""));
    start("key x\n");
    runScripted([&] { interpreter_->runLine("ORVL1234"); });
    const auto rows = pc::readScreenText(pc_->video());
    // Echo stayed off: no command line of the batch file shows between its texts.
    EXPECT_EQ(rows[0], test.shown);
    EXPECT_EQ(rows[1], ".");
    EXPECT_EQ(rows[2], "Press any key to continue . . .");
    EXPECT_EQ(rows[3], ".");
    EXPECT_EQ(rows[4], "        Loading: " + test.given + "    Please Wait !");
    EXPECT_EQ(screen().find("ECHO is"), std::string::npos) << screen();
  }
}

TEST_F(InterpreterTest, CommandWordsResolveInOrder) {
  file(c() / "HELLO.BAT", "@echo batch hello\r\n");
  start("");
  std::string ranTail = "<none>";
  interpreter_->registerProgram("ORVLPAS", [&](pc::VirtualPc&, std::string_view tail) {
    ranTail = tail;
    return 0;
  });
  runScripted([&] {
    // The registered program is chosen before any batch file, and it receives its tail with the
    // leading space. "echo. " prints an empty row, which screen() drops.
    interpreter_->runLine("orvlpas /x");
    interpreter_->runLine("hello");
    interpreter_->runLine("nosuchthing");
    interpreter_->runLine("echo. ");
    interpreter_->runLine("Q:");
  });
  EXPECT_EQ(ranTail, " /x");
  EXPECT_EQ(screen(), "batch hello\nBad command or file name\nInvalid drive specification\n");
}

TEST_F(InterpreterTest, StuffedKeysAreTheNextCommandAtThePrompt) {
  start("");
  interpreter_->registerProgram("LEAVER", [](pc::VirtualPc& pc, std::string_view) {
    // The stuffed carriage return ends the line, so the next prompt reads "ECHO stuffed" as a
    // typed command.
    pc.keyboard().stuff("ECHO stuffed\r");
    return 0;
  });
  runScripted([&] {
    interpreter_->runLine("LEAVER");
    interpreter_->runInteractive();
  });
  EXPECT_NE(screen().find("C:\\>ECHO stuffed\nstuffed\n"), std::string::npos) << screen();
}

TEST_F(InterpreterTest, PromptLineTakesTypedKeysWithBackspace) {
  // Backspace turns "hellp" into "hell" before the typed "o", and "exit" ends the interactive
  // loop.
  start("type echo hellp\nkey Backspace\ntype o\nkey Enter\ntype exit\nkey Enter\n");
  runScripted([&] { interpreter_->runInteractive(); });
  EXPECT_TRUE(interpreter_->exitRequested());
  EXPECT_NE(screen().find("C:\\>echo hello\nhello\n"), std::string::npos) << screen();
}

TEST_F(InterpreterTest, ADetachedProgramIsDoneAtOnceAndOutlivesTheInterpreter) {
  // It goes on only once the interpreter and its machine are gone: had the interpreter waited
  // for it, it would have given up after 10 s without leaving LATE.
  file(c() / "later.sh",
       "for i in $(seq 100); do [ -e GO ] && break; sleep 0.1; done\n[ -e GO ] && touch LATE\n");
  start("");
  runScripted([&] {
    interpreter_->runLine("sh later.sh &");
    interpreter_->runLine("ECHO back");
  });
  // Starting a detached program counts as success at once, without waiting for it to finish.
  EXPECT_EQ(interpreter_->exitStatus(), 0);
  EXPECT_EQ(screen(), "back\n");
  // Interpreter and machine are destroyed first; GO is created only afterwards.
  interpreter_.reset();
  pc_.reset();
  file(c() / "GO", "");
  EXPECT_TRUE(appears(c() / "LATE"));
}

TEST_F(InterpreterTest, ADetachedProgramHasItsOwnSessionNoTerminalAndALog) {
  start("");
  // The log's folder does not exist yet, so the log call has to create it.
  const auto state = folder_.path() / "state" / "vant";
  interpreter_->logDetachedProgramsTo(state / "programs.log");
  file(c() / "SUB" / "traces.sh",
       "cat /proc/self/stat > STAT\nreadlink /proc/self/fd/0 > IN\necho out; echo err >&2\n"
       "echo $DETACHED > ENV\ntouch DONE\n");
  runScripted([&] {
    interpreter_->runLine("SET DETACHED=yes");
    interpreter_->runLine("CD SUB");
    interpreter_->runLine("sh traces.sh &");
  });
  ASSERT_TRUE(appears(c() / "SUB" / "DONE"));
  // After the name in parentheses: state, parent, group, session, terminal.
  const std::string stat = fileText(c() / "SUB" / "STAT");
  // The name in parentheses may itself contain ')', so the last one is searched for, and +2 skips
  // it and the space after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  char state_ = 0;
  long parent = 0, group = 0, session = 0, terminal = -1;
  fields >> state_ >> parent >> group >> session >> terminal;
  // A different session id means the program started a session of its own; a terminal number of 0
  // means it has no controlling terminal.
  EXPECT_NE(session, static_cast<long>(getsid(0))) << stat;
  EXPECT_EQ(terminal, 0) << stat;
  EXPECT_EQ(fileText(c() / "SUB" / "IN"), "/dev/null\n");
  // A variable set with SET reaches the detached program's environment.
  EXPECT_EQ(fileText(c() / "SUB" / "ENV"), "yes\n");
  // stderr is written after the STAT and IN traces, so the log is polled for it rather than read
  // at once.
  ASSERT_TRUE(appears(state / "programs.log", "err\n"));
  const std::string log = fileText(state / "programs.log");
  EXPECT_NE(log.find("started: "), std::string::npos) << log;
  EXPECT_NE(log.find("out\n"), std::string::npos) << log;
  // The log can tell what the user ran: the user's alone.
  struct stat st {};
  ASSERT_EQ(::stat(state.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((state / "programs.log").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(InterpreterTest, ADetachedProgramStartsWhateverStandsInPlaceOfItsLog) {
  // A FIFO nobody reads would hang the open; a folder cannot be written. Output then goes nowhere.
  const auto fifo = folder_.path() / "fifo.log";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = folder_.path() / "folder.log";
  std::filesystem::create_directories(folder);
  for (const auto& log : {fifo, folder}) {
    SCOPED_TRACE(log.filename().string());
    // RAN left over from the previous log kind would make the check pass without this run.
    std::filesystem::remove(c() / "RAN");
    start("");
    interpreter_->logDetachedProgramsTo(log);
    runScripted([&] { interpreter_->runLine("touch RAN &"); });
    // Even though the log cannot be used, the program still starts and the line still counts as
    // success.
    EXPECT_EQ(interpreter_->exitStatus(), 0);
    EXPECT_TRUE(appears(c() / "RAN"));
  }
}

TEST_F(InterpreterTest, ADetachedProgramThatCannotStartSaysWhy) {
  file(c() / "BROKEN", "#!/no/such/interpreter\n");
  // The file is made executable, so it can only fail because its interpreter line names no
  // existing program.
  std::filesystem::permissions(c() / "BROKEN", std::filesystem::perms::owner_all);
  struct Case {
    std::string line, message;
  };
  const Case cases[] = {
      {"nosuchprogram &", "Bad command or file name"},
      {"BROKEN &", "BROKEN: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    start("");
    runScripted([&] { interpreter_->runLine(c.line); });
    // Both failures are reported as kNotRun, not as an exit status of 0.
    EXPECT_EQ(interpreter_->exitStatus(), pc::CommandInterpreter::kNotRun);
    EXPECT_NE(screen().find(c.message), std::string::npos) << screen();
  }
}

TEST_F(InterpreterTest, AStartFailureForABatchFileOrAProgramWaitsForAKey) {
  file(c() / "GO.BAT", "@ECHO OFF\r\nnosuchprogram\r\nECHO after\r\n");
  const std::string pause = "Bad command or file name\nPress any key to continue . . .\n";
  struct Case {
    std::string name;
    bool pausing;  // pauseAfterStartFailures
    std::function<void(pc::CommandInterpreter&, pc::VirtualPc&)> run;
    std::string shown;  // with the script's one key taken
  };
  // Without a key scripted for a second pause, "after" shows only when the batch file went on past
  // the pause. A failure typed at the prompt does not pause, so the script's x becomes text at the
  // next prompt.
  const Case cases[] = {
      {"batch file", true, [](auto& i, auto&) { i.runLine("GO"); }, pause + "after\n"},
      {"for a program", true, [](auto&, auto& pc) { pc.runCommand("nosuchprogram"); }, pause},
      {"typed at the prompt", true, [](auto& i, auto&) { i.runInteractive(); },
       "C:\\>nosuchprogram\nBad command or file name\nC:\\>x\n"},
      {"not asked for", false, [](auto& i, auto&) { i.runLine("GO"); },
       "Bad command or file name\nafter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the prompt case needs the command typed; the other cases give it in code.
    const std::string typed =
        c.name == "typed at the prompt" ? "type nosuchprogram\nkey Enter\n" : "";
    // The trailing key x is the one key the cases take.
    start(typed + "key x\n");
    interpreter_->pauseAfterStartFailures(c.pausing);
    runScripted([&] { c.run(*interpreter_, *pc_); });
    EXPECT_EQ(screen(), c.shown);
    EXPECT_EQ(interpreter_->exitStatus(), pc::CommandInterpreter::kNotRun);
  }
}

}  // namespace
}  // namespace vant
