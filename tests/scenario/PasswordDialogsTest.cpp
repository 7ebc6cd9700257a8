/*
 * Scenario tests for PasswordEntry and PasswordCheck, each run on a fresh scripted machine in
 * graphics mode. The fixture's enter runs the entry dialog and returns the stored pair it
 * produced. check feeds a pair to the check dialog and reports the verdict, so a test can chain
 * the two or check a pair built with encodeLinePassword. Both replace machine_, so screenRow and
 * beepCount read the machine of the latest call.
 */
#include "common/forms/PasswordDialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"
#include "common/forms/LinePassword.h"
#include "common/screen/ScreenOps.h"
#include "pc/video/ScreenImage.h"

namespace vant {
namespace {

class PasswordDialogsTest : public ::testing::Test {
 protected:
  StoredPassword enter(std::string_view script) {
    machine_ = testing::scriptedMachine(script, folder_.path());
    setGraphicsScreen(*machine_);
    // A marker pair. If the script ends before the dialog returns, this is what the test compares.
    StoredPassword stored{-1, "<not returned>"};
    testing::runScripted(
        [&] { PasswordEntry(*machine_, pointer_, stored.checkNumber, stored.text); });
    return stored;
  }
  // denied afterwards: 0 granted, 1 refused, -1 still asking when the script ended.
  int check(const StoredPassword& stored, std::string_view script) {
    machine_ = testing::scriptedMachine(script, folder_.path());
    setGraphicsScreen(*machine_);
    int denied = -1;
    testing::runScripted([&] {
      // denied takes the result only after PasswordCheck returns, so a script that runs out leaves
      // it at -1.
      int result = 0;
      PasswordCheck(*machine_, pointer_, stored.checkNumber, stored.text, result);
      denied = result;
    });
    return denied;
  }
  std::string screenRow(int row) {
    // Rows are 1-based: row 20 is index 19.
    return pc::readScreenText(machine_->video())[static_cast<std::size_t>(row - 1)];
  }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
  MousePointer pointer_;
};

TEST_F(PasswordDialogsTest, EnteredPasswordOpensTheCheck) {
  // Each entry script ends with one more key that answers the confirmation. Enter ends the empty
  // and one-letter entries. For "secret", the sixth letter ends the entry without Enter.
  const struct {
    const char* typed;
    const char* entryScript;
  } kCases[] = {{"", "key Enter\nkey a\n"},
                {"q", "type q\nkey Enter\nkey A\n"},
                {"secret", "type secret\nkey A\n"}};  // the sixth key ends the entry
  for (const auto& c : kCases) {
    const StoredPassword stored = enter(c.entryScript);
    EXPECT_EQ(stored, encodeLinePassword(c.typed, static_cast<int>(std::string(c.typed).size())))
        << c.typed;
    // A non-empty password is stored as six characters whatever its length; the empty one is
    // stored as nothing.
    EXPECT_EQ(stored.text.size(), std::string(c.typed).empty() ? 0U : 6U) << c.typed;
    // The check replays the same letters, or none for the empty password, before Enter.
    const std::string typing = *c.typed ? std::string("type ") + c.typed + "\n" : "";
    EXPECT_EQ(check(stored, typing + "key Enter\n"), 0) << c.typed;
  }
}

TEST_F(PasswordDialogsTest, EntryShowsThePasswordAndAsksAgainOnChange) {
  // abc is shown for confirmation. x there only beeps, c leads to a fresh entry, and xyz replaces
  // abc before A accepts it.
  const StoredPassword stored =
      enter("type abc\nkey Enter\nkey x\nkey c\ntype xyz\nkey Enter\nkey A\n");
  EXPECT_EQ(stored, encodeLinePassword("xyz", 3));
  EXPECT_EQ(machine_->beepCount(), 1) << "x at the confirmation beeps";
  EXPECT_NE(screenRow(20).find("The Password is: xyz"), std::string::npos) << screenRow(20);
}

TEST_F(PasswordDialogsTest, KeysThatAreNotCharactersAreNotTaken) {
  const StoredPassword stored =
      enter("type ab\nkey Backspace\nkey Left\nkey Esc\ntype c\nkey Enter\nkey A\n");
  EXPECT_EQ(stored, encodeLinePassword("abc", 3));
}

TEST_F(PasswordDialogsTest, ThirdTryGrantsAndThreeMissesDeny) {
  const StoredPassword stored = encodeLinePassword("abc", 3);
  // Two misses and then the right password on the third try grant. Three misses, the last an empty
  // Enter, deny and leave the message on row 21.
  EXPECT_EQ(check(stored, "type abd\nkey Enter\ntype x\nkey Enter\ntype abc\nkey Enter\n"), 0);
  EXPECT_EQ(check(stored, "type a\nkey Enter\ntype b\nkey Enter\nkey Enter\n"), 1);
  EXPECT_NE(screenRow(21).find("Access denied"), std::string::npos) << screenRow(21);
}

TEST_F(PasswordDialogsTest, EighthKeyBeepsTwiceAndOnlySixCount) {
  const StoredPassword stored = encodeLinePassword("abcdef", 6);
  // The seventh and eighth letters each beep and are dropped, so abcdef is what gets checked.
  EXPECT_EQ(check(stored, "type abcdefgh\nkey Enter\n"), 0);
  EXPECT_EQ(machine_->beepCount(), 2);
}

TEST_F(PasswordDialogsTest, EnterAloneMatchesTheEmptyPassword) {
  // The default pair is what an empty password stores, so Enter alone matches it.
  EXPECT_EQ(check(StoredPassword{}, "key Enter\n"), 0);
  // The pair of a line without a password is never matched.
  EXPECT_EQ(check(StoredPassword{0, "nocode"}, "key Enter\nkey Enter\nkey Enter\n"), 1);
}

}  // namespace
}  // namespace vant
