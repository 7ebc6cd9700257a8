/*
 * Tests PrinterPort, which sends printed text either to a host file or to the standard input of a
 * shell command, and PrintJob, which gathers text and hands it to its port. Also checks ready()
 * and the machine probes PRINTERREADY and EQUIPMENT over the DOS printer table.
 */
#include "pc/printer/PrinterPort.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "TestMachine.h"
#include "common/machine/Probes.h"
#include "pc/printer/PrintJob.h"

namespace vant::pc::printer {
namespace {

using files::testing::ScratchFolder;

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PrinterPort, AFileReceivesEachJobWhole) {
  ScratchFolder folder;
  const auto paper = folder.path() / "lpt1.txt";
  const PrinterPort port = PrinterPort::file(paper);
  {
    PrintJob job(port);
    job.write("Page 1\r\n");
    // Text stays in the job until finish, so the file does not exist yet.
    EXPECT_FALSE(std::filesystem::exists(paper));  // nothing goes out before the job is done
    job.write("\f");
    EXPECT_TRUE(job.finish());
    // Text written after finish makes a new job, handed over when the job is destroyed. The file
    // shows both jobs, one after the other.
    job.write("Tape\r\n");
  }  // dropped with text in it: handed over too
  EXPECT_EQ(contents(paper), "Page 1\r\n\fTape\r\n");
}

TEST(PrinterPort, ACommandReceivesTheJobOnItsInput) {
  ScratchFolder folder;
  const auto paper = folder.path() / "spooled.txt";
  // The redirection and quoting show the command line is run by a shell. The path is single-quoted
  // there.
  const PrinterPort port = PrinterPort::command("cat > '" + paper.string() + "'");
  EXPECT_TRUE(port.print("Total 12.50\r\n"));
  EXPECT_EQ(contents(paper), "Total 12.50\r\n");
  // A command that fails, or ends without reading a large job, is a failed job, not a hang.
  EXPECT_FALSE(PrinterPort::command("exit 3").print("x"));
  // print returns for a command that exits without reading a 1 MiB job. Here it reports true for a
  // command that exits with status 0, while "exit 3" gives false.
  EXPECT_TRUE(PrinterPort::command("true").print(std::string(1 << 20, 'x')));
}

TEST(PrinterPort, ReadyOnlyWhereAJobCanGo) {
  ScratchFolder folder;
  struct Case {
    const char* what;
    PrinterPort port;
    bool ready;
  };
  // A default port is never ready. A file is ready only when its folder exists and the path is not
  // a folder. A command is ready when its first word is found on PATH or by path, and a blank
  // command is not ready.
  const Case cases[] = {
      {"absent", PrinterPort(), false},
      {"new file", PrinterPort::file(folder.path() / "new.txt"), true},
      {"file in a missing folder", PrinterPort::file(folder.path() / "no" / "new.txt"), false},
      {"a folder", PrinterPort::file(folder.path()), false},
      {"command on the PATH", PrinterPort::command("cat -u"), true},
      {"command by path", PrinterPort::command("/bin/sh -c true"), true},
      {"missing command", PrinterPort::command("vant-no-such-printer-command"), false},
      {"blank command", PrinterPort::command("  "), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.port.ready(), c.ready);
  }
}

TEST(PrinterPort, ProbesSeeTheMachinesPorts) {
  ScratchFolder folder;
  testing::TestMachine machine;
  auto& ports = machine.pc.dos().printers();
  *ports.port(2) = PrinterPort::file(folder.path() / "lpt2.txt");
  *ports.port(3) = PrinterPort::command("vant-no-such-printer-command");
  EXPECT_FALSE(PRINTERREADY(machine.pc, 1));
  EXPECT_TRUE(PRINTERREADY(machine.pc, 2));
  EXPECT_FALSE(PRINTERREADY(machine.pc, 3));
  EXPECT_FALSE(PRINTERREADY(machine.pc, 4));
  // Printer numbers 0 and 4 lie outside the table and read as not ready.
  EXPECT_FALSE(PRINTERREADY(machine.pc, 0));
  int floppies = 0, printers = 0, serial = 0;
  EQUIPMENT(machine.pc, floppies, printers, serial);
  // Slots 2 and 3 both count, even though 3 is not ready.
  EXPECT_EQ(printers, 2);  // attached, ready or not
  EXPECT_EQ(floppies, 1);
}

}  // namespace
}  // namespace vant::pc::printer
