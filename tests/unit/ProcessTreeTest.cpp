#include "pc/host/ProcessTree.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "pc/host/HostProcess.h"

namespace vant::pc {
namespace {

using namespace std::chrono_literals;

// Whether the program settles into reading its terminal within a generous time; its output
// is drained meanwhile, as the session does.
bool settlesReading(HostProcess& p) {
  std::array<char, 4096> buffer;
  for (int i = 0; i < 100; ++i) {
    p.readOutput(buffer);
    const HostProcess::Activity a = p.activity();
    if (a.readingTerminal && !a.running) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

TEST(ProcessTree, ReadingTheTerminalIsToldFromOtherWaits) {
  struct Case {
    std::vector<std::string> argv;
    bool reading;
  };
  const Case cases[] = {
      {{"sh", "-c", "read x"}, true},
      {{"sh", "-c", "sh -c 'read x'; true"}, true},  // a child reads; the parent waits for it
      {{"python3", "-c", "import select; select.select([0], [], [])"}, true},
      {{"python3", "-c", "import select; p = select.poll(); p.register(0, 1); p.poll()"}, true},
      {{"python3", "-c", "import select; e = select.epoll(); e.register(0, 1); e.poll()"}, true},
      {{"sleep", "30"}, false},
      {{"sh", "-c", "sleep 30; true"}, false},
      {{"python3", "-c", "import select, os; r, w = os.pipe(); select.select([r], [], [])"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.back());
    std::string error;
    auto p = HostProcess::start(c.argv, "/tmp", error);
    ASSERT_TRUE(p) << error;
    if (c.reading) {
      EXPECT_TRUE(settlesReading(*p));
    } else {
      std::this_thread::sleep_for(300ms);
      EXPECT_FALSE(p->activity().readingTerminal);
    }
  }
}

TEST(ProcessTree, AProgramBlockedWritingIntoAFullTerminalIsNotReadingIt) {
  std::string error;
  auto p = HostProcess::start({"seq", "1", "10000000"}, "/tmp", error);
  ASSERT_TRUE(p) << error;
  // Nobody reads its output, so it soon blocks in its write.
  for (int i = 0; i < 50 && p->activity().running; ++i) std::this_thread::sleep_for(20ms);
  const HostProcess::Activity a = p->activity();
  EXPECT_FALSE(a.running);
  EXPECT_FALSE(a.readingTerminal);
}

}  // namespace
}  // namespace vant::pc
