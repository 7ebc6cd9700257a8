/*
 * Checks the emulated keyboard and mouse through the operations a program calls (readKey,
 * STUFFKEYS, waitKeys, WAITTICKS and the mouse macros), and through the lower KeyboardRing and
 * key-name lookup. Most tests build a TestMachine, put input straight into m.pc's keyboard or
 * mouse or through its backend, and read it back the way a program would. The keyboard cases pin
 * the ring's fifteen-key capacity, the order of stuffed keys before typed ones and the length
 * limit on a stuffed line. The mouse cases pin the state before and after reset, the show/hide
 * counter, clamping to an area and how a click is seen once.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TestMachine.h"
#include "common/machine/Keys.h"
#include "common/machine/MouseOps.h"
#include "pc/input/KeyNames.h"
#include "pc/input/KeyboardRing.h"

namespace vant {
namespace {

using testing::TestMachine;

// Prints printable ASCII as itself and every other byte as <n>, so failures with NUL-led extended
// keys come out readable.
std::string shown(const std::string& key) {
  std::string out;
  for (unsigned char c : key)
    out +=
        (c >= 32 && c < 127) ? std::string(1, static_cast<char>(c)) : "<" + std::to_string(c) + ">";
  return out;
}

// Reads until readKey returns an empty string, which means no key is waiting.
std::vector<std::string> drain(pc::VirtualPc& pc) {
  std::vector<std::string> keys;
  for (std::string k = readKey(pc); !k.empty(); k = readKey(pc)) keys.push_back(k);
  return keys;
}

TEST(KeyboardRingTest, KeepsFifteenKeysInOrderAcrossTheRingsEnd) {
  pc::KeyboardRing ring;
  for (int i = 0; i < 10; ++i) ring.push(std::string(1, static_cast<char>('a' + i)));
  // After ten pushes and eight pops, i and j remain with the head at slot 8, so the thirteen new
  // keys wrap past the ring's end; i, j and A to M make the fifteen that fit.
  for (int i = 0; i < 8; ++i) ring.pop();  // head now well into the ring
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(ring.push(std::string(1, static_cast<char>('A' + i))));
  EXPECT_FALSE(ring.push("x")) << "a 16th key is lost";
  // An empty string is not a key and is refused as well.
  EXPECT_FALSE(ring.push(""));
  std::string order;
  while (!ring.empty()) order += ring.pop();
  EXPECT_EQ(order, "ijABCDEFGHIJKLM");
  EXPECT_EQ(ring.pop(), "");
}

TEST(StuffKeysTest, ReplacesTheBufferWithTheKeysOfTheString) {
  const std::string line127(127, 'x');
  std::vector<std::string> wholeLine(127, "x");
  wholeLine.push_back("\r");
  struct Case {
    const char* name;
    std::string keys;
    std::vector<std::string> want;
    int beeps = 0;
  };
  // The limit counts keys, not bytes: 127 keys plus Enter fit whether each key is one byte or two,
  // while a line one key longer beeps and leaves y and z, the keys the setup left unread.
  const Case cases[] = {
      {"launch command", "ORVL1234\r", {"O", "R", "V", "L", "1", "2", "3", "4", "\r"}},
      {"F1", std::string("\0;", 2), {std::string("\0;", 2)}},
      {"mixed",
       std::string("a\0Hb\0\x44", 6),
       {"a", std::string("\0H", 2), "b", std::string("\0\x44", 2)}},
      {"nothing", "", {}},
      {"sixteen keys, more than the ring holds",
       "ABCDEFGHIJKLMNOP",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"}},
      {"a whole command line", line127 + "\r", wholeLine},
      // One key too many: a beep, and the buffer keeps what it held.
      {"a longer line", line127 + "x\r", {"y", "z"}, 1},
      {"127 extended keys and Enter",
       [] {
         std::string keys;
         for (int i = 0; i < 127; ++i) keys += std::string("\0;", 2);
         return keys + "\r";
       }(),
       [] {
         std::vector<std::string> keys(127, std::string("\0;", 2));
         keys.push_back("\r");
         return keys;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestMachine m;
    // Leave the ring part-read so its head is not at the start.
    for (const char* k : {"x", "y", "z"}) m.pc.keyboard().push(k);
    // Reading x leaves y and z with the head off the ring's first slot; STUFFKEYS must still
    // replace them.
    readKey(m.pc);
    STUFFKEYS(m.pc, c.keys);
    EXPECT_EQ(drain(m.pc), c.want);
    EXPECT_EQ(m.pc.beepCount(), c.beeps);
  }
}

TEST(StuffKeysTest, StuffedKeysComeBeforeTypedOnesAndLeaveTheRingItsFifteen) {
  pc::KeyboardRing ring;
  // Twenty stuffed keys exceed the ring's fifteen, yet typing still finds fifteen free places
  // after them, so the size is 20 + 15 = 35.
  ASSERT_TRUE(ring.stuff(std::string(20, 's')));
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(ring.push("t"));
  EXPECT_FALSE(ring.push("x")) << "a 16th typed key is lost";
  EXPECT_EQ(ring.size(), 35);
  std::string order;
  while (!ring.empty()) order += ring.pop();
  EXPECT_EQ(order, std::string(20, 's') + std::string(15, 't'));
}

TEST(KeysTest, WaitKeysCollectsTypedKeysAndLeavesTheRest) {
  TestMachine m;
  for (std::string k :
       {std::string("a"), key::extended(key::kF1), std::string("b"), std::string("c")}) {
    m.backend->type(k);
  }
  // waitKeys stops after three keys, counting the two-byte F1 as one, and leaves c in the buffer.
  EXPECT_EQ(shown(waitKeys(m.pc, 3)), "a<0>;b");
  EXPECT_EQ(readKey(m.pc), "c");
  EXPECT_EQ(readKey(m.pc), "");
}

TEST(KeysTest, UpperKeyChangesOnlyOrdinaryLetters) {
  struct Case {
    std::string key, want;
  };
  // Only a to z change; a high byte and the second byte of an extended key stay as they are.
  const Case cases[] = {
      {"a", "A"},
      {"z", "Z"},
      {"Q", "Q"},
      {"1", "1"},
      {"", ""},
      {"\x84", "\x84"},
      {std::string("\0a", 2), std::string("\0a", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(shown(c.key));
    EXPECT_EQ(upperKey(c.key), c.want);
  }
}

TEST(KeysTest, NumLockAndCtrlFlags) {
  TestMachine m;
  NUMLOCKON(m.pc);
  EXPECT_TRUE(m.pc.keyboard().numLock());
  NUMLOCKOFF(m.pc);
  EXPECT_FALSE(m.pc.keyboard().numLock());
  EXPECT_FALSE(CTRLDOWN(m.pc));
  // CTRLDOWN follows the keyboard's held-Ctrl flag, not any typed key.
  m.pc.keyboard().setCtrlHeld(true);
  EXPECT_TRUE(CTRLDOWN(m.pc));
}

TEST(KeyNamesTest, NamesGiveTheKeyStringsProgramsTest) {
  struct Case {
    const char* name;
    std::string want;  // empty: no such key
  };
  const auto ext = [](int scan) { return pc::extendedKey(scan); };
  // A name must match whole: trailing characters, F keys outside 1 to 10, Ctrl+F11 and Alt+- give
  // no key, while the lowercase esc is accepted.
  const Case cases[] = {
      {"a", "a"},
      {"Enter", "\r"},
      {"esc", "\x1B"},
      {"Backspace", "\b"},
      {"Tab", "\t"},
      {"Space", " "},
      {"Home", ext(71)},
      {"Up", ext(72)},
      {"PgUp", ext(73)},
      {"Left", ext(75)},
      {"Right", ext(77)},
      {"End", ext(79)},
      {"Down", ext(80)},
      {"PgDn", ext(81)},
      {"Ins", ext(82)},
      {"Del", ext(83)},
      {"F1", ext(59)},
      {"F8", ext(66)},
      {"F10", ext(68)},
      {"Ctrl+F1", ext(94)},
      {"Ctrl+F8", ext(101)},
      {"Alt+Q", ext(16)},
      {"Alt+a", ext(30)},
      {"Alt+M", ext(50)},
      {"Alt+1", ext(120)},
      {"Alt+0", ext(129)},
      {"F11", ""},
      {"F0", ""},
      {"Ctrl+F11", ""},
      {"Alt+-", ""},
      {"", ""},
      {"Enterx", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = pc::keyStringForName(c.name);
    if (c.want.empty()) {
      EXPECT_FALSE(got.has_value());
    } else {
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(shown(*got), shown(c.want));
    }
  }
}

// The tick counter moves by exactly the count waited for, whatever the moment.
TEST(WaitTicksTest, CounterMovesByTheCountAndNotAtAllForNone) {
  struct Case {
    pc::DateTime start;
    int n;
    std::uint32_t moved;
  };
  const Case cases[] = {
      {{1991, 6, 15, 0, 0, 0, 0}, 1, 1},   {{1991, 6, 15, 0, 0, 0, 0}, 18, 18},
      {{1991, 6, 15, 12, 0, 0, 0}, 1, 1},  {{1991, 6, 15, 12, 0, 0, 0}, 1000, 1000},
      {{1991, 6, 15, 9, 8, 7, 5}, 37, 37}, {{1991, 6, 15, 12, 0, 0, 0}, 0, 0},
      {{1991, 6, 15, 12, 0, 0, 0}, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " ticks from " + std::to_string(c.start.hour) + ":" +
                 std::to_string(c.start.minute) + ":" + std::to_string(c.start.second) + "." +
                 std::to_string(c.start.hundredths));
    TestMachine m(c.start);
    // Only the difference is compared, so the start moment cannot matter; a negative count moves
    // the counter by nothing, like zero.
    const std::uint32_t before = m.pc.clock().ticks();
    WAITTICKS(m.pc, c.n);
    EXPECT_EQ(m.pc.clock().ticks() - before, c.moved);
  }
}

TEST(WaitTicksTest, AnEmptyKeyPollLetsOneTickPass) {
  // An empty poll costs one tick; the successful read after it adds none, so the total stays at
  // one.
  TestMachine m(pc::DateTime{1991, 6, 15, 0, 0, 0, 0});
  const std::uint32_t before = m.pc.clock().ticks();
  EXPECT_EQ(readKey(m.pc), "");
  EXPECT_EQ(m.pc.clock().ticks() - before, 1u);
  m.pc.keyboard().push("k");
  EXPECT_EQ(readKey(m.pc), "k");
  EXPECT_EQ(m.pc.clock().ticks() - before, 1u) << "a key read does not wait";
}

struct State {
  int x, y, buttons;
  bool operator==(const State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << "(" << s.x << ", " << s.y << ", buttons " << s.buttons << ")";
}

class MouseOpsTest : public ::testing::Test {
 protected:
  State state() {
    // Seeded with -1 so that an output MOUSESTATE left unwritten would show in the comparison.
    State s{-1, -1, -1};
    MOUSESTATE(m.pc, s.x, s.y, s.buttons);
    return s;
  }
  TestMachine m;
};

TEST_F(MouseOpsTest, EverythingIsZeroAndInertUntilReset) {
  m.pc.mouse().reportPosition(100, 50);
  m.pc.mouse().reportButtons(1);
  MOUSEMOVE(m.pc, 10, 10);
  MOUSEAREA(m.pc, 1, 1, 2, 2);
  MOUSESHOW(m.pc);
  // Before MOUSERESET, reported motion and buttons, moves, areas and shows all leave the state at
  // zero and the pointer hidden.
  EXPECT_EQ(state(), (State{0, 0, 0}));
  EXPECT_FALSE(m.pc.mouse().pointerVisible());

  ASSERT_TRUE(MOUSERESET(m.pc));
  // The button reported before reset is still held, so it shows as 1 once the driver is active.
  EXPECT_EQ(state(), (State{320, 240, 1})) << "reset centres the pointer and drops the limits";
}

TEST(MouseWithoutDriverTest, ResetFindsNothingAndStateStaysZero) {
  // With false as TestMachine's second argument, MOUSERESET reports failure and the other mouse
  // operations change nothing.
  TestMachine m(pc::DateTime{}, false);
  EXPECT_FALSE(MOUSERESET(m.pc));
  MOUSEMOVE(m.pc, 10, 10);
  MOUSESHOW(m.pc);
  int x = -1, y = -1, b = -1;
  MOUSESTATE(m.pc, x, y, b);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(m.pc.mouse().pointerVisible());
}

// The driver's counter: hidden after reset, shown at 0, and never counting above 0.
TEST_F(MouseOpsTest, PointerShowsOnlyWhenEveryHideHasItsShow) {
  // Counter trace: reset gives -1, hidden; show 0, shown; show stays 0; hide -1; hide -2; show -1,
  // still hidden; show 0, shown.
  ASSERT_TRUE(MOUSERESET(m.pc));
  EXPECT_FALSE(m.pc.mouse().pointerVisible());
  MOUSESHOW(m.pc);
  EXPECT_TRUE(m.pc.mouse().pointerVisible());
  MOUSESHOW(m.pc);
  MOUSEHIDE(m.pc);
  EXPECT_FALSE(m.pc.mouse().pointerVisible()) << "extra shows are not banked";
  MOUSEHIDE(m.pc);
  MOUSESHOW(m.pc);
  EXPECT_FALSE(m.pc.mouse().pointerVisible());
  MOUSESHOW(m.pc);
  EXPECT_TRUE(m.pc.mouse().pointerVisible());
}

TEST_F(MouseOpsTest, AreaConfinesThePointerInUnitsOfEightPixels) {
  ASSERT_TRUE(MOUSERESET(m.pc));
  struct Case {
    int top, left, bottom, right;
    int moveX, moveY;
    int wantX, wantY;
  };
  // Rows and columns count from 1 in eight-pixel cells: rows 5-10 and columns 10-20 allow x from
  // (10-1)*8 = 72 to (20-1)*8 = 152 and y from (5-1)*8 = 32 to (10-1)*8 = 72, while a move inside,
  // as to 100, 50, stays where it was asked.
  const Case cases[] = {
      {1, 1, 60, 80, 639, 479, 632, 472}, {1, 1, 60, 80, 0, 0, 0, 0},
      {5, 10, 10, 20, 0, 0, 72, 32},      {5, 10, 10, 20, 500, 400, 152, 72},
      {5, 10, 10, 20, 100, 50, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rows " + std::to_string(c.top) + "-" + std::to_string(c.bottom) + " columns " +
                 std::to_string(c.left) + "-" + std::to_string(c.right) + ", move to " +
                 std::to_string(c.moveX) + ", " + std::to_string(c.moveY));
    MOUSEAREA(m.pc, c.top, c.left, c.bottom, c.right);
    MOUSEMOVE(m.pc, c.moveX, c.moveY);
    EXPECT_EQ(state(), (State{c.wantX, c.wantY, 0}));
    // The hardware cannot push it out either.
    m.pc.mouse().reportPosition(c.moveX, c.moveY);
    EXPECT_EQ(state(), (State{c.wantX, c.wantY, 0}));
  }
}

TEST_F(MouseOpsTest, AClickIsSeenByOneReadAndOnlyKnownButtonsShow) {
  ASSERT_TRUE(MOUSERESET(m.pc));
  MOUSEMOVE(m.pc, 200, 100);
  // A click is latched: the first read reports button 1 and the next reads 0, though no button was
  // ever reported held.
  m.pc.mouse().reportClick(1);
  EXPECT_EQ(state(), (State{200, 100, 1}));
  EXPECT_EQ(state(), (State{200, 100, 0}));
  // Of the bits in 0xFA only the one worth 2 shows; reportButtons sets a held state, so it appears
  // on every read.
  m.pc.mouse().reportButtons(0xFA);
  EXPECT_EQ(state(), (State{200, 100, 2}));
  EXPECT_EQ(state(), (State{200, 100, 2})) << "a held button stays down";
}

}  // namespace
}  // namespace vant
