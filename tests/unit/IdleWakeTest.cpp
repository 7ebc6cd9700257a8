// An empty poll sleeps only while nothing is waiting for the program: input that a pump
// brings for the other device must be taken up without a sleep in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "pc/Backend.h"
#include "pc/VirtualPc.h"

namespace vant::pc {
namespace {

// A window whose events come in at chosen moments: `arrival` runs at a pump and may hand
// input over. Its idle does not sleep; it records whether input was waiting then.
class EventBackend final : public Backend {
 public:
  std::function<void(VirtualPc&, PollKind, int pumpNumber)> arrival;
  int idles = 0;
  int idlesWithInputWaiting = 0;

  bool hasMouse() const override { return true; }
  void pump(VirtualPc& pc, PollKind kind) override { arrival(pc, kind, ++pumps_); }
  void idle(VirtualPc& pc, std::chrono::nanoseconds) override {
    ++idles;
    if (!pc.keyboard().empty() || pc.mouse().clickPending()) ++idlesWithInputWaiting;
  }
  void present(const VirtualPc&) override {}
  void beep() override {}

 private:
  int pumps_ = 0;
};

TEST(IdleWake, InputForTheOtherDeviceIsTakenWithoutASleep) {
  struct Case {
    const char* name;
    PollKind arrivesAt;  // the poll whose pump brings the event
    bool key;            // a key, else a click
  };
  const Case cases[] = {
      {"a key while the program reads the mouse", PollKind::Mouse, true},
      {"a click while the program reads the keyboard", PollKind::Key, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<EventBackend>();
    EventBackend& backend = *owned;
    bool delivered = false;
    backend.arrival = [&](VirtualPc& pc, PollKind kind, int pump) {
      // Let the program settle into its loop first, then deliver once.
      if (delivered || pump < 6 || kind != c.arrivesAt) return;
      delivered = true;
      if (c.key)
        pc.keyboard().push("x");
      else
        pc.mouse().reportClick(1);
    };
    VirtualPc pc(std::move(owned), Clock::real(), std::filesystem::temp_directory_path());
    pc.mouse().reset();
    // A menu's loop: the keyboard, then the mouse, until either has something.
    bool seen = false;
    for (int pass = 0; pass < 20 && !seen; ++pass) {
      seen = !pc.readKey().empty();
      seen = pc.readMouse().buttons != 0 || seen;
    }
    EXPECT_TRUE(seen);
    EXPECT_GT(backend.idles, 0);  // it did sleep while nothing came
    EXPECT_EQ(backend.idlesWithInputWaiting, 0);
  }
}

TEST(IdleWake, AProgramAtWorkOnAKeySleepsOnlyOnceItWaitsAgain) {
  auto owned = std::make_unique<EventBackend>();
  EventBackend& backend = *owned;
  backend.arrival = [](VirtualPc& pc, PollKind, int pump) {
    if (pump == 6) pc.keyboard().push("x");
  };
  VirtualPc pc(std::move(owned), Clock::real(), std::filesystem::temp_directory_path());
  pc.video().setGraphicsMode();
  pc.mouse().reset();
  int idlesWhileAtWork = -1;
  for (int pass = 0; pass < 10; ++pass) {
    if (pc.readKey().empty()) {
      pc.readMouse();
      continue;
    }
    // The key's work: a button drawn pressed, a look at the mouse on the way, a page drawn.
    const int before = backend.idles;
    pc.video().framebuffer().fillRect(0, 0, 9, 9, 4);
    pc.readMouse();
    pc.video().framebuffer().fillRect(0, 0, 9, 9, 2);
    pc.readKey();
    idlesWhileAtWork = backend.idles - before;
  }
  EXPECT_EQ(idlesWhileAtWork, 0);
  EXPECT_GT(backend.idles, 4);  // and it slept while it waited, before and after
}

TEST(IdleWake, AProgramThatDrawsOnEveryPassStillSleeps) {
  auto owned = std::make_unique<EventBackend>();
  EventBackend& backend = *owned;
  backend.arrival = [](VirtualPc&, PollKind, int) {};
  VirtualPc pc(std::move(owned), Clock::real(), std::filesystem::temp_directory_path());
  pc.video().setGraphicsMode();
  for (int pass = 0; pass < 40; ++pass) {
    pc.video().framebuffer().fillRect(0, 0, 9, 9, pass % 16);
    pc.readKey();
  }
  EXPECT_GT(backend.idles, 20);
}

TEST(IdleWake, ALoopPacedByTickWaitsIsNotSlowedToTheSecond) {
  // Counts the sleeps of key and mouse polls; those of the tick waits are the loop's pace.
  class PollSleeps final : public Backend {
   public:
    int pollSleeps = 0;
    bool hasMouse() const override { return true; }
    void pump(VirtualPc&, PollKind kind) override { lastKind_ = kind; }
    void idle(VirtualPc&, std::chrono::nanoseconds) override {
      if (lastKind_ != PollKind::Tick) ++pollSleeps;
    }
    void present(const VirtualPc&) override {}
    void beep() override {}

   private:
    PollKind lastKind_ = PollKind::Key;
  };
  auto owned = std::make_unique<PollSleeps>();
  PollSleeps& backend = *owned;
  VirtualPc pc(std::move(owned), Clock::real(), std::filesystem::temp_directory_path());
  pc.video().setGraphicsMode();
  pc.mouse().reset();
  // A running time: a tick's wait, the time drawn, a look at the keyboard and the mouse.
  for (int pass = 0; pass < 12; ++pass) {
    pc.waitTicks(1);
    pc.video().framebuffer().fillRect(0, 0, 9, 9, pass % 16);
    pc.readKey();
    pc.readMouse();
  }
  EXPECT_EQ(backend.pollSleeps, 0);
}

}  // namespace
}  // namespace vant::pc
