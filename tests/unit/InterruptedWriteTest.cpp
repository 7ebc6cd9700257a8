// Writers stopped part-way, as by a full disk, must leave the old file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DataFolderTest.h"
#include "common/files/ConfigFile.h"
#include "common/files/MasterFile.h"
#include "common/files/ModuleFile.h"
#include "common/files/PageFile.h"
#include "common/files/TimeFile.h"
#include "common/files/WhereFile.h"

namespace vant::files {
namespace {

namespace fs = std::filesystem;

// Each write runs in a child process so that the size limit and the failed write never touch the
// test process.
class InterruptedWriteTest : public testing::DataFolderTest {
 protected:
  // Runs write in a child process that may grow no file beyond maxFileBytes, the way a full
  // disk stops a write part-way; true when the writer reported success.
  bool writeOnFullDisk(const std::function<bool(const fs::path&)>& write,
                       rlim_t maxFileBytes) const {
    const pid_t child = ::fork();
    if (child == 0) {
      // Soft and hard limits are both maxFileBytes; with SIGXFSZ ignored, a write beyond them
      // fails with an error instead of ending the child, so the writer meets the failure as it
      // would on a full disk.
      const rlimit limit{maxFileBytes, maxFileBytes};
      ::signal(SIGXFSZ, SIG_IGN);
      // Exit codes: 2 means the limit could not be set, 1 that the writer reported success, 0 that
      // it reported failure.
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
      ::_exit(write(dir()) ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "cannot limit the file size";
    // A child ended by a signal counts as no success here; the EXPECT above already flags it.
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }
};

TEST_F(InterruptedWriteTest, OldFileStaysAndTheWriterSaysSo) {
  struct Case {
    std::string name;
    std::function<bool(const fs::path&)> write;
  };
  PageFile page;
  page.pageTitle = "New title";
  const Case cases[] = {
      {"PAGE1.DAT", [&page](const fs::path& d) { return writePageFile(d, 1, page); }},
      {"CONFIG.IFO",
       [](const fs::path& d) {
         return writeInstallConfig(d, {"C:", "VANT", "", "NO"});
       }},
      {"TIME.DAT", [](const fs::path& d) { return writeBlankingDelay(d, 45); }},
      {"WHERE123.DAT", [](const fs::path& d) { return writeReturnPoint(d, ViewMode::Page, 2); }},
      {"MODULE1.DAT",
       [](const fs::path& d) {
         return writeIconApp(d, 1, {"T", "C", "", "GO"});
       }},
      {"MASTER.DAT",
       [](const fs::path& d) {
         MasterList list;
         // The entry begins with libsodium's password-hash prefix so the list has a hash-shaped
         // password to write.
         list.passwords = {{std::string(crypto_pwhash_STRPREFIX) + "x", false, {}}};
         return writeMasterList(d, list);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = "old contents of " + c.name + "\r\n";
    putFile(c.name, old);
    // Two bytes cannot hold any of these files' new contents, so each writer must fail and report
    // it.
    EXPECT_FALSE(writeOnFullDisk(c.write, 2));
    EXPECT_EQ(fileBytes(c.name), old);
    // The old file is the only entry: a failed writer leaves no temporary behind.
    EXPECT_EQ(fileNames(), std::vector<std::string>{c.name});
    // Removing the file lets the next case start from an empty folder, as the names check
    // requires.
    putFile(c.name, std::nullopt);
  }
}

TEST_F(InterruptedWriteTest, LogGetsWholeLinesOnly) {
  const std::string old = "#1..F1...01-02-2024..08:00:00\r\n";
  putFile("MASTER.LOG", old);
  const auto append = [](const fs::path& d) {
    return appendMasterLog(d, 2, 5, "01-02-2024", "09:00:00");
  };
  // Five bytes past the old log fit part of the new line but not all of it, so the file must keep
  // only its old line.
  EXPECT_FALSE(writeOnFullDisk(append, old.size() + 5));
  EXPECT_EQ(fileBytes("MASTER.LOG"), old);
}

TEST_F(InterruptedWriteTest, LeftoverTemporaryIsNotTheFile) {
  // What a writer killed before its rename leaves: the old file and a part-written temporary.
  putFile("PAGE1.DAT", "\"Old\"\r\n");
  putFile(".PAGE1.DAT.4242.1f.tmp", "\"Half");
  putFile(".page2.dat.4242.2f.tmp", "\"Half");
  EXPECT_EQ(readPageTitles(dir())[0], "Old");
  // A temporary alone does not make page 2 exist.
  EXPECT_EQ(readPageTitles(dir())[1], std::nullopt);
  PageFile page;
  page.pageTitle = "New";
  // Writing succeeds with a leftover temporary of the same page present, and reads then give the
  // new title.
  ASSERT_TRUE(writePageFile(dir(), 1, page));
  EXPECT_EQ(readPageTitles(dir())[0], "New");
}

}  // namespace
}  // namespace vant::files
