/*
 * Tests WindowClose, which decides whether a close request on the window ends the run and what the
 * title shows meanwhile. programInFront names the program and says whether it is a Linux program;
 * the title becomes "Orvaldex VANT — name", or just "Orvaldex VANT" for an empty name. A close
 * with no Linux program in front ends at once. With one in front, the first closeRequested returns
 * false and the title asks again; a second close within 5 s, 5 s itself included, returns true.
 * expire drops an unanswered question once more than 5 s have passed.
 */
#include "pc/backends/WindowClose.h"

#include <gtest/gtest.h>

namespace vant::pc {
namespace {

using namespace std::chrono_literals;
const WindowClose::Clock::time_point t0{};

TEST(WindowClose, EndsAtOnceUnlessALinuxProgramIsInFront) {
  WindowClose close;
  EXPECT_EQ(close.title(), "Orvaldex VANT");
  EXPECT_TRUE(close.closeRequested(t0));
  close.programInFront("ORVLMNU", false);
  EXPECT_EQ(close.title(), "Orvaldex VANT \u2014 ORVLMNU");
  EXPECT_TRUE(close.closeRequested(t0));
}

TEST(WindowClose, ALinuxProgramAsksFirstAndASecondCloseInFiveSecondsEnds) {
  struct Case {
    std::chrono::milliseconds secondCloseAfter;
    bool ends;
  };
  for (const Case c : {Case{0ms, true}, Case{4900ms, true}, Case{5000ms, true}, Case{5100ms, false},
                       Case{60000ms, false}}) {
    SCOPED_TRACE(c.secondCloseAfter.count());
    WindowClose close;
    close.programInFront("vim", true);
    EXPECT_EQ(close.title(), "Orvaldex VANT \u2014 vim");
    EXPECT_FALSE(close.closeRequested(t0));
    EXPECT_EQ(close.title(), "Close again to end vim");
    // The bound is inclusive: at 5000 ms the second close still ends, while at 5100 ms it does
    // not.
    EXPECT_EQ(close.closeRequested(t0 + c.secondCloseAfter), c.ends);
    // A late close asks again rather than ending.
    if (!c.ends) EXPECT_EQ(close.title(), "Close again to end vim");
  }
}

TEST(WindowClose, AnUnansweredQuestionGoesAndAProgramThatEndsTakesItAlong) {
  WindowClose close;
  close.programInFront("top", true);
  EXPECT_FALSE(close.closeRequested(t0));
  // Exactly 5 s after the question nothing expires and expire returns false; 1 ms later it
  // restores the plain title and returns true.
  EXPECT_FALSE(close.expire(t0 + 5s));
  EXPECT_TRUE(close.expire(t0 + 5s + 1ms));
  EXPECT_EQ(close.title(), "Orvaldex VANT \u2014 top");
  // With the question already gone, expire has nothing left to do, and the next close asks again
  // instead of ending.
  EXPECT_FALSE(close.expire(t0 + 10s));
  EXPECT_FALSE(close.closeRequested(t0 + 10s));

  // The program ends while asking: the prompt is in front and a close ends at once.
  close.programInFront("", false);
  EXPECT_EQ(close.title(), "Orvaldex VANT");
  EXPECT_TRUE(close.closeRequested(t0 + 11s));
}

}  // namespace
}  // namespace vant::pc
