// The calculator, worked by scripted keys and clicks: what its tape, entry line and memory
// show afterwards, its beeps, and its printed tape.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/ScratchFolder.h"
#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "common/screen/HeaderLine.h"
#include "pc/printer/PrinterPort.h"
#include "shell/Calculator.h"
#include "shell/CalculatorTape.h"

namespace vant::shell {
namespace {

// The last tape lines as the screen shows them: the number's 14 cells and the mark's cell.
std::string tapeRow(const pc::Framebuffer& fb, int row) {
  // Rows are 1-based and 16 pixels high, so row 18 starts at y 272 and row 21 at y 320. The mark's
  // x of 528 is 416 + 14 × 8, the cell just after the fourteen number cells.
  const int y = (row - 1) * 16;
  return vant::testing::textAt(fb, 416, y, 14, 15, 0) + vant::testing::textAt(fb, 528, y, 1, 12, 0);
}

// Each work() call replaces the machine, so no case inherits beeps, tape or memory from the one
// before it; only the scratch folder is shared.
class CalculatorTest : public ::testing::Test {
 protected:
  // Draws the calculator and runs it on the script until the script or Esc ends it.
  void work(const std::string& script) {
    // Assigning a new machine destroys the previous one, which is safe because the Calculator that
    // referred to it ended with the previous work() call.
    machine_ = vant::testing::scriptedMachine(script, folder_.path());
    // The pointer is bound to this machine before the calculator that takes it is built.
    pointer_.reset(*machine_);
    Calculator calculator(*machine_, pointer_, clock_);
    calculator.draw();
    pointer_.show(*machine_);
    // The run's result is not checked here; the printing test checks it.
    vant::testing::runScripted([&] { calculator.run(); });
  }
  pc::Framebuffer& fb() { return machine_->video().framebuffer(); }
  // y 352 is the top of row 23 in 16-pixel rows: (23 − 1) × 16.
  std::string entry() { return vant::testing::textAt(fb(), 416, 352, 14, 15, 0); }
  // y 144 is the top of row 10: (10 − 1) × 16.
  std::string memory() { return vant::testing::textAt(fb(), 256, 144, 14, 15, 0); }
  // Binary mode keeps the printer's CRLF line ends exactly as written.
  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Declared first, so it is destroyed last, after the machine that writes into it.
  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
  MousePointer pointer_;
  ClockRefresher clock_;
};

TEST_F(CalculatorTest, KeySequencesLeaveTheirTapeEntryAndBeeps) {
  const std::string blank(14, ' ');
  struct Case {
    std::string name;
    std::string script;
    std::vector<std::string> lastRows;  // rows 18-21, the last four tape lines
    std::string entry;
    int beeps;
  };
  const Case cases[] = {
      {"adding then multiplying",
       "type 5+3*\n",
       {"          5.00+", "          5.00=", "          3.00*", "         15.00="},
       "          0.00",
       0},
      {"Enter on a fresh calculator makes 0 the total",
       "key Enter\n",
       {blank + " ", blank + "=", blank + " ", blank + "="},
       "          0.00",
       0},
      {"twelve digits keep eleven and beep once",
       "type 123456789012\n",
       {blank + " ", blank + " ", blank + " ", blank + " "},
       "   12345678901   ",
       1},
      {"eleven digits, a point and two decimals fit; a fifteenth character beeps",
       "type 12345678901.234\n",
       {blank + " ", blank + " ", blank + " ", blank + " "},
       "12345678901.23",
       1},
      {"the integer part alone until a point", "type 12\n", {}, "         12   ", 0},
      {"a point shows the decimals", "type 12.\n", {}, "         12.00", 0},
      {"backspace takes the last character", "type 123\nkey Backspace\n", {}, "         12   ", 0},
      {"dividing by four",
       "type 10+4/\n",
       {"         10.00=", "          4.00/", "          2.50=", ""},
       "          0.00",
       0},
      {"dividing by a half doubles",
       "type 10+0.5/\n",
       {"         10.00=", "          0.50/", "         20.00=", ""},
       "          0.00",
       0},
      {"dividing by zero beeps and keeps the total",
       "type 10+0/\n",
       {"         10.00=", blank + "/", "         10.00=", ""},
       "          0.00",
       1},
      {"a total above the limit beeps and keeps the old one",
       "type 99999999999+1+\n",
       {"99999999999.00=", "          1.00+", "99999999999.00=", ""},
       "          0.00",
       1},
      {"a total below the lower limit beeps and keeps the old one",
       "type 99999999999-1-\n",
       {"-99999999999.0=", "          1.00-", "-99999999999.0=", ""},
       "          0.00",
       1},
      {"a comma and a letter change nothing",
       "type 5,x\n",
       {blank + " ", blank + " ", blank + " ", blank + " "},
       "          5   ",
       0},
      {"Clear blanks the tape and keeps the entry",
       "type 5+6\nkey c\n",
       {blank + " ", blank + " ", blank + " ", blank + " "},
       "          6   ",
       0},
      {"recall puts the memory on the tape with the chosen operator",
       "type 4\nkey Enter\nkey Up\ntype +3\nkey Enter\nkey Down\ntype *\n",
       {"          3.00=", "          4.00*", "         12.00=", ""},
       "          0.00",
       0},
      {"clicks on the keypad",
       // A moment between clicks, as a hand takes: the release wait after a click does not
       // take the next one for its own.
       "click 200 230\nwait 0.2\nclick 350 325\nwait 0.2\nclick 250 290\nwait 0.2\nclick 350 "
       "260\nwait 0.2\n",
       {"          7.00+", "          7.00=", "          2.00*", "         14.00="},
       "          0.00",
       0},
  };
  // Each case gets its own machine, so beepCount() holds only that case's beeps.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    work(c.script);
    // Cases that name three rows mean rows 19-21.
    const int first = c.lastRows.size() == 4 && !c.lastRows[3].empty() ? 18 : 19;
    // Checking stops at the first empty string, so an empty lastRows checks no rows at all.
    for (std::size_t i = 0; i < c.lastRows.size() && !c.lastRows[i].empty(); ++i)
      EXPECT_EQ(tapeRow(fb(), first + static_cast<int>(i)), c.lastRows[i]) << "row " << first + i;
    // The expected entry may be longer than the 14 cells; only its last 14 characters count. "
    // 12345678901   " has 17 characters, so "12345678901   " is compared.
    EXPECT_EQ(entry(), c.entry.substr(c.entry.size() - 14));
    EXPECT_EQ(machine_->beepCount(), c.beeps);
  }
}

TEST_F(CalculatorTest, MemoryOperationsWithTheTotal) {
  struct Case {
    std::string name;
    std::string script;
    std::string memory;
    int beeps;
  };
  const Case cases[] = {
      {"Clear M then up arrow + copies the total", "type 7+\nkey m\nkey Up\ntype +\n",
       "          7.00", 0},
      {"other keys do not end the choice", "type 7+\nkey Up\ntype x\nkey Esc\ntype 9-\n",
       "         -7.00", 0},
      {"dividing by a total of a half",
       "type 4\nkey Enter\nkey Up\ntype +.5\nkey Enter\nkey Up\ntype /\n", "          8.00", 0},
      {"dividing by a zero total beeps", "type 4\nkey Up\ntype /\n", "          0.00", 1},
      {"above the limit beeps and keeps the memory",
       "type 99999999999+\nkey Up\ntype +\nkey Up\ntype +\n", "99999999999.00", 1},
      {"below the lower limit beeps too", "type 99999999999-\nkey Up\ntype +\nkey Up\ntype +\n",
       "-99999999999.0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    work(c.script);
    // The memory line is read from the screen after the run; the calculator's state is not
    // queried.
    EXPECT_EQ(memory(), c.memory);
    EXPECT_EQ(machine_->beepCount(), c.beeps);
  }
}

// The print port is swapped in after the machine is built and before the calculator is
// constructed, so the calculator sees the file port.
TEST_F(CalculatorTest, PrintedTapeReachesAFilePortByteForByte) {
  const auto paper = folder_.path() / "paper.txt";
  // P switches printing on, so 5+ and 3* print; after P again, 2- does not.
  machine_ = vant::testing::scriptedMachine("type p5+3*p2-\nkey Esc\n", folder_.path());
  *machine_->dos().printers().port(1) = pc::printer::PrinterPort::file(paper);
  pointer_.reset(*machine_);
  Calculator calculator(*machine_, pointer_, clock_);
  calculator.draw();
  // A result of 0 means the run ended at the script's Esc.
  EXPECT_EQ(vant::testing::runScripted([&] { calculator.run(); }), 0);
  EXPECT_EQ(read(paper),
            "          5.00 +\r\n          5.00 =\r\n          3.00 *\r\n         15.00 =\r\n");
}

// The inner block destroys the calculator before the checks at its end. Because jobs.txt holds one
// "job" line, the command ran once for the whole session and not once per line.
TEST_F(CalculatorTest, ACommandPortGetsTheSessionAsOneJob) {
  const auto paper = folder_.path() / "paper.txt";
  const auto jobs = folder_.path() / "jobs.txt";
  machine_ = vant::testing::scriptedMachine("type p5+3*\n", folder_.path());
  *machine_->dos().printers().port(1) = pc::printer::PrinterPort::command(
      "cat >> '" + paper.string() + "'; echo job >> '" + jobs.string() + "'");
  pointer_.reset(*machine_);
  {
    Calculator calculator(*machine_, pointer_, clock_);
    calculator.draw();
    vant::testing::runScripted([&] { calculator.run(); });
    EXPECT_FALSE(std::filesystem::exists(jobs)) << "nothing goes out before the session ends";
  }
  EXPECT_EQ(read(jobs), "job\n");
  EXPECT_EQ(read(paper),
            "          5.00 +\r\n          5.00 =\r\n          3.00 *\r\n         15.00 =\r\n");
}

// Values are rounded to two decimals and right-aligned in 14 cells. -0.001 rounds to "0.00" with
// no minus sign, and 0.005 rounds up to 0.01. -99999999999.99 cannot fit with its decimals, so it
// is shown rounded to a whole number.
TEST(TapeNumber, FillsTheTemplate) {
  EXPECT_EQ(tapeNumber(0), "          0.00");
  EXPECT_EQ(tapeNumber(2.5), "          2.50");
  EXPECT_EQ(tapeNumber(-0.001), "          0.00");
  EXPECT_EQ(tapeNumber(0.005), "          0.01");
  EXPECT_EQ(tapeNumber(99999999999.99), "99999999999.99");
  EXPECT_EQ(tapeNumber(-1234567890.12), "-1234567890.12");
  EXPECT_EQ(tapeNumber(-99999999999.99), " -100000000000");
}

}  // namespace
}  // namespace vant::shell
