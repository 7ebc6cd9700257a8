/*
 * Exercises replaceFile, appendLines and readWholeFile inside a scratch folder that each test
 * creates and removes. A replacement must leave exactly the target behind and keep its permission
 * bits. On any failure, including a simulated full disk, the old contents and the folder listing
 * must stay as they were. Appending refuses text that does not end a line and takes back a partial
 * write. Reading refuses anything but a regular file and stops at a byte bound. entriesOf lists
 * names sorted, so any leftover temporary file shows up in the comparisons.
 */
#include "common/files/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "pc/dos/DataFile.h"

namespace vant::files {
namespace {

namespace fs = std::filesystem;

// Writes bytes directly, bypassing the code under test, to set up a file that the test then
// replaces or reads.
void writeRaw(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

using testing::entriesOf;

class SafeFile : public ::testing::Test {
 protected:
  // An empty path means the scratch folder could not be made. Stopping here keeps dir() / name
  // from turning into a relative path in the working directory.
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }
  const fs::path& dir() const { return folder_.path(); }

 private:
  testing::ScratchFolder folder_;
};

TEST_F(SafeFile, ReplaceCreatesThenReplacesWithoutLeftovers) {
  const fs::path file = dir() / "MENU.DAT";
  ASSERT_TRUE(replaceFile(file, "first, longer contents\r\n"));
  EXPECT_EQ(readWholeFile(file, 1 << 20), "first, longer contents\r\n");
  // Shorter contents that hold a NUL and a high byte. The file must shrink, and the explicit
  // length 4 keeps the NUL at which a C string would stop.
  ASSERT_TRUE(replaceFile(file, std::string("\x00\xFE\r\n", 4)));
  EXPECT_EQ(readWholeFile(file, 1 << 20), std::string("\x00\xFE\r\n", 4));
  // Empty contents must leave an existing empty file, not a missing one.
  ASSERT_TRUE(replaceFile(file, ""));
  EXPECT_EQ(readWholeFile(file, 1 << 20), "");
  // Only the target remains, so no replacement left a temporary file beside it.
  EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"MENU.DAT"});
}

TEST_F(SafeFile, ReplaceKeepsPermissions) {
  const fs::path file = dir() / "MENU.DAT";
  writeRaw(file, "old\r\n");
  // Mode 0640; the check below fails if the replacement comes out with any other bits.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(replaceFile(file, "new\r\n"));
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SafeFile, FailedReplaceLeavesFolderAsItWas) {
  // Each failure needs a setup; the target is what replaceFile must not touch.
  struct Case {
    std::string name;
    fs::path target;
  };
  writeRaw(dir() / "PLAIN", "not a folder\r\n");
  // The inner folder keeps BUSY.DAT non-empty, so it cannot simply be removed to make way for a
  // file.
  fs::create_directories(dir() / "BUSY.DAT" / "inside");
  const Case cases[] = {
      {"parent is a regular file", dir() / "PLAIN" / "X.DAT"},
      {"target is a folder that is not empty", dir() / "BUSY.DAT"},
      {"parent is missing", dir() / "MISSING" / "X.DAT"},
      {"no file name", dir() / ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(replaceFile(c.target, "new\r\n"));
    // After every failing case the folder still holds only the two setup entries, so no temporary
    // file or new folder was left behind.
    EXPECT_EQ(entriesOf(dir()), (std::vector<std::string>{"BUSY.DAT", "PLAIN"}));
    EXPECT_EQ(readWholeFile(dir() / "PLAIN", 1 << 20), "not a folder\r\n");
    EXPECT_TRUE(fs::is_directory(dir() / "BUSY.DAT" / "inside"));
  }
}

TEST_F(SafeFile, ReplaceInReadOnlyFolderKeepsOldFile) {
  const fs::path file = dir() / "MENU.DAT";
  writeRaw(file, "old\r\n");
  // Read and search but no write on the folder, so no new entry can be made in it.
  fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
  // When the user still has write access, as root does, the setup proves nothing and the test
  // skips.
  if (::access(dir().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "permissions do not stop this user from writing (root)";
  }
  EXPECT_FALSE(replaceFile(file, "new\r\n"));
  EXPECT_EQ(readWholeFile(file, 1 << 20), "old\r\n");
  EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"MENU.DAT"});
}

TEST_F(SafeFile, AppendAddsWholeLinesOnly) {
  const fs::path file = dir() / "LOG.DAT";
  EXPECT_TRUE(appendLines(file, "one\r\n"));
  EXPECT_TRUE(appendLines(file, "two\r\nthree\r\n"));
  // An empty append writes nothing and still reports success.
  EXPECT_TRUE(appendLines(file, ""));
  // Text that does not end a line is refused and, as the read below shows, not written.
  EXPECT_FALSE(appendLines(file, "half"));
  EXPECT_EQ(readWholeFile(file, 1 << 20), "one\r\ntwo\r\nthree\r\n");
  // A missing parent folder makes the append fail rather than being created.
  EXPECT_FALSE(appendLines(dir() / "MISSING" / "LOG.DAT", "one\r\n"));
}

TEST_F(SafeFile, ReadWholeFileRefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo((dir() / "FIFO").c_str(), 0600), 0);
  fs::create_directory(dir() / "FOLDER");
  // A link to a device that never ends; only the regular-file check stops it, not the bound.
  fs::create_symlink("/dev/zero", dir() / "ZERO");
  for (const char* name : {"MISSING.DAT", "FIFO", "FOLDER", "ZERO"}) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readWholeFile(dir() / name, 1 << 20), std::nullopt);
    const std::string told = ::testing::internal::GetCapturedStderr();
    // One line naming the file; nothing for a file that is simply not there.
    if (name == std::string_view("MISSING.DAT")) {
      EXPECT_EQ(told, "");
    } else {
      EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
      EXPECT_TRUE(told.starts_with("vant: " + (dir() / name).string() + ": ")) << told;
    }
  }
}

TEST_F(SafeFile, ReadWholeFileTakesNoMoreThanItsBound) {
  const fs::path file = dir() / "BIG.DAT";
  writeRaw(file, "\"Title\"\r\nrest of a long file\r\n");
  // A bound of 9 cuts the read right after the first CRLF: the 7 characters of the quoted title
  // plus 2.
  EXPECT_EQ(readWholeFile(file, 9), "\"Title\"\r\n");
  EXPECT_EQ(readWholeFile(file, 1 << 20), "\"Title\"\r\nrest of a long file\r\n");
  // A sparse file of a gigabyte costs the bound, not the gigabyte.
  fs::resize_file(file, std::uintmax_t{1} << 30);
  const auto head = readWholeFile(file, 4096);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->size(), 4096u);
  // With the same bound, readDataFile yields nothing for the oversized file rather than a
  // truncated prefix.
  EXPECT_EQ(pc::dos::readDataFile(file, 4096), std::nullopt);
}

TEST_F(SafeFile, FullDiskKeepsTheOldFileWholeAndSaysSo) {
  const fs::path file = dir() / "CDIRTREE.001";
  writeRaw(file, "C:\\OLD\r\n");
  // With 0 free bytes the first write fails. With 5, part of the 25-byte text gets through, and
  // the old file must still survive whole.
  for (const std::size_t free : {std::size_t{0}, std::size_t{5}}) {
    SCOPED_TRACE(free);
    // The limit lasts until this object is destroyed at the end of each iteration.
    const SimulatedFreeSpace disk(free);
    // Cleared first, so the ENOSPC check reflects only this call.
    errno = 0;
    EXPECT_FALSE(replaceFile(file, "C:\\NEW\r\nC:\\NEW\\LONGER\r\n"));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_EQ(readWholeFile(file, 1 << 20), "C:\\OLD\r\n");
    EXPECT_EQ(entriesOf(dir()), std::vector<std::string>{"CDIRTREE.001"});
  }
  // With the simulated limit gone, a replacement succeeds again.
  EXPECT_TRUE(replaceFile(file, "C:\\NEW\r\n"));
}

TEST_F(SafeFile, FullDiskTakesBackHalfAnAppendedLine) {
  const fs::path file = dir() / "MASTER.LOG";
  ASSERT_TRUE(appendLines(file, "one\r\n"));
  {
    // 3 bytes lets "two" through but not its CRLF, so the file would end mid-line; the read after
    // this block checks that the partial text is gone.
    const SimulatedFreeSpace disk(3);
    EXPECT_FALSE(appendLines(file, "two\r\n"));
    EXPECT_EQ(errno, ENOSPC);
  }
  EXPECT_EQ(readWholeFile(file, 1 << 20), "one\r\n");
  // A FIFO under the name is not written to, and does not hang the writer.
  ASSERT_EQ(::mkfifo((dir() / "FIFO.LOG").c_str(), 0600), 0);
  EXPECT_FALSE(appendLines(dir() / "FIFO.LOG", "one\r\n"));
}

}  // namespace
}  // namespace vant::files
