/*
 * Checks FieldEdit, the masked one-line field editor, by running it on a scripted virtual PC and
 * inspecting the field text, the returned value and the exit it reports. A table of masks, initial
 * texts and key scripts covers what each placeholder accepts, cursor and Backspace moves, case
 * changes, trimming and the bytes left out of the result. A fixture repeats the call over an
 * eight-place "#" mask to test exit keys, mouse clicks, drawing colours and the quoted-record
 * option. Each run creates the scripted machine first, then calls FieldEdit inside runScripted,
 * which ends when the script runs out. FieldStripper is tested on its own at the end.
 */
#include "common/forms/FieldEdit.h"

#include <gtest/gtest.h>

#include <string>

#include "../unit/ScratchFolder.h"
#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "common/machine/MouseOps.h"

namespace vant {
namespace {

// text is the full field, literals included, after the edit; result is what FieldEdit returned,
// with literals and outer blanks removed.
struct FieldCaseRow {
  const char* name;
  std::string mask;
  std::string initial;
  std::string script;  // ends with the exit key
  FieldCase caseMode;
  std::string text;  // the field afterwards, literals included
  std::string result;
  FieldExit exit;
};

// The table enables only Enter and Esc, so every other key must edit or be ignored.
const FieldExits kEnterAndEsc{.enter = true, .esc = true};

class FieldEditTest : public ::testing::TestWithParam<FieldCaseRow> {};

TEST_P(FieldEditTest, EditsUnderItsMask) {
  const FieldCaseRow& row = GetParam();
  files::testing::ScratchFolder folder;
  auto machine = testing::scriptedMachine(row.script, folder.path());
  std::string text = row.initial;
  // Stays visible in a failure message if FieldEdit never returns before the script ends.
  std::string result = "<not returned>";
  FieldExit exit = FieldExit::None;
  testing::runScripted([&] {
    // 5 and 10 are the screen row and column of the field.
    result = FieldEdit(*machine, text, row.mask, row.caseMode, exit, kEnterAndEsc, 5, 10, {});
  });
  EXPECT_EQ(text, row.text);
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(exit, row.exit);
}

// Worked trace for BackspaceCrossesLiterals: "1234" under "99:99" shows "12:34"; End then Left
// rests on 3; each Backspace blanks the current place and moves left across the colon, blanking 3
// and then 2, which gives "1 : 4" and the result "1  4" with its inner blanks kept.
// TypingOnTheLastPlaceOverwrites shows the cursor stopping on the last place, so "abcde" in three
// places leaves "abe".
INSTANTIATE_TEST_SUITE_P(
    Masks, FieldEditTest,
    ::testing::Values(
        FieldCaseRow{"TimeShowsLiteralsAndReturnsDigits", "99:99:99", "123456", "key Enter\n",
                     FieldCase::AsTyped, "12:34:56", "123456", FieldExit::Enter},
        // The cursor never rests on a colon: six digits fill the six placeholders.
        FieldCaseRow{"TypingSkipsLiterals", "99:99:99", "", "type 235959\nkey Enter\n",
                     FieldCase::AsTyped, "23:59:59", "235959", FieldExit::Enter},
        FieldCaseRow{"DigitPlaceholderTakesBlankPunctuationAndLowerDigits", "99:99:99", "",
                     "type 9 /\nkey Enter\n", FieldCase::AsTyped, "9 :/ :  ", "9 /",
                     FieldExit::Enter},
        FieldCaseRow{"DigitPlaceholderRefusesLettersColonsAndHigherDigits", "55", "",
                     "type A:6\nkey Enter\n", FieldCase::AsTyped, "  ", "", FieldExit::Enter},
        FieldCaseRow{"YesNoUpperCased", "*", "", "type y\nkey Enter\n", FieldCase::Upper, "Y", "Y",
                     FieldExit::Enter},
        FieldCaseRow{"YesNoAsTyped", "*", "", "type y\nkey Enter\n", FieldCase::AsTyped, "y", "y",
                     FieldExit::Enter},
        FieldCaseRow{"YesNoRefusesOthersAndBackspace", "*", "N",
                     "type X\nkey Backspace\nkey Enter\n", FieldCase::Upper, "N", "N",
                     FieldExit::Enter},
        FieldCaseRow{"SexPlaceholder", "||", "", "type fx\nkey Enter\n", FieldCase::Upper, "F ",
                     "F", FieldExit::Enter},
        FieldCaseRow{"LettersLowerCased", "@@@@", "", "type A1b C\nkey Enter\n", FieldCase::Lower,
                     "ab c", "ab c", FieldExit::Enter},
        // The first Backspace blanks the (empty) fourth place and lands on C; the next blanks C.
        FieldCaseRow{"BackspaceAfterTypingLandsOnTheLastCharacter", "#####", "",
                     "type ABC\nkey Backspace\ntype X\nkey Enter\n", FieldCase::AsTyped, "ABX  ",
                     "ABX", FieldExit::Enter},
        FieldCaseRow{"TwoBackspaces", "#####", "",
                     "type ABC\nkey Backspace\nkey Backspace\nkey Enter\n", FieldCase::AsTyped,
                     "AB   ", "AB", FieldExit::Enter},
        FieldCaseRow{"BackspaceOnTheFirstPlaceDoesNothing", "###", "abc",
                     "key Backspace\nkey Enter\n", FieldCase::AsTyped, "abc", "abc",
                     FieldExit::Enter},
        FieldCaseRow{"BackspaceCrossesLiterals", "99:99", "1234",
                     "key End\nkey Left\nkey Backspace\nkey Backspace\nkey Enter\n",
                     FieldCase::AsTyped, "1 : 4", "1  4", FieldExit::Enter},
        // More than the keyboard buffer holds, each character once: what the code page lacks
        // is never typed, and this field takes only the printable ASCII of what it has.
        FieldCaseRow{"PasteTypesTheCharactersOfThePcSet", std::string(24, '#'), "",
                     "paste \xC5\x81\xC3\xB3"
                     "d\xC5\xBA caf\xC3\xA9 \xE2\x82\xAC"
                     "1 and more words\n"
                     "key Enter\n",
                     FieldCase::AsTyped, "d caf 1 and more words  ", "d caf 1 and more words",
                     FieldExit::Enter},
        FieldCaseRow{"InitialTextCutToTheMask", "###", "abcdef", "key Enter\n", FieldCase::AsTyped,
                     "abc", "abc", FieldExit::Enter},
        FieldCaseRow{"ResultTrimmed", "######", "  AB  ", "key Enter\n", FieldCase::AsTyped,
                     "  AB  ", "AB", FieldExit::Enter},
        FieldCaseRow{"TypingOnTheLastPlaceOverwrites", "###", "", "type abcde\nkey Enter\n",
                     FieldCase::AsTyped, "abe", "abe", FieldExit::Enter},
        FieldCaseRow{"HomeAndRight", "####", "wxyz",
                     "key End\nkey Home\nkey Right\ntype Q\nkey Enter\n", FieldCase::AsTyped,
                     "wQyz", "wQyz", FieldExit::Enter},
        // Tab and Down are not enabled here: they change nothing and end nothing.
        FieldCaseRow{"DisabledExitsAreIgnored", "##", "", "key Tab\nkey Down\nkey Del\nkey Esc\n",
                     FieldCase::AsTyped, "  ", "", FieldExit::Esc},
        FieldCaseRow{"Code255LeftOutOfTheResult", "###",
                     "a\xFF"
                     "b",
                     "key Enter\n", FieldCase::AsTyped,
                     "a\xFF"
                     "b",
                     "ab", FieldExit::Enter},
        FieldCaseRow{"CharacterOf254TypedIsAClick", "###", "", "type \xFE\n", FieldCase::AsTyped,
                     "   ", "", FieldExit::Click},
        FieldCaseRow{"AllLiteralMaskTakesNothing", "--", "", "type ab\nkey Enter\n",
                     FieldCase::AsTyped, "--", "", FieldExit::Enter},
        FieldCaseRow{"EmptyMask", "", "abc", "type ab\nkey Left\nkey Enter\n", FieldCase::AsTyped,
                     "", "", FieldExit::Enter}),
    [](const auto& info) { return std::string(info.param.name); });

// Each edit() makes a new machine, but text_ keeps the previous field unless a test sets it again.
class FieldEditScreen : public ::testing::Test {
 protected:
  FieldExit edit(std::string_view script, const FieldExits& exits, const FieldOptions& options = {},
                 bool resetMouse = false) {
    machine_ = testing::scriptedMachine(script, folder_.path());
    // Resets the mouse before the run so that scripted clicks are seen.
    if (resetMouse) MOUSERESET(*machine_);
    FieldExit exit = FieldExit::None;
    testing::runScripted([&] {
      result_ = FieldEdit(*machine_, text_, "########", FieldCase::AsTyped, exit, exits, 5, 10,
                          {.editBg = 1, .editFg = 14, .afterBg = 0, .afterFg = 7}, options);
    });
    return exit;
  }
  pc::Framebuffer& fb() { return machine_->video().framebuffer(); }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
  std::string text_;
  std::string result_;
};

TEST_F(FieldEditScreen, EachEnabledKeyGivesItsExitCode) {
  const struct {
    const char* key;
    FieldExit exit;
  } kKeys[] = {{"Up", FieldExit::Up},     {"PgUp", FieldExit::PgUp},   {"Down", FieldExit::Down},
               {"PgDn", FieldExit::PgDn}, {"Enter", FieldExit::Enter}, {"Tab", FieldExit::Tab},
               {"Esc", FieldExit::Esc}};
  // All seven exit flags are on, so each key in kKeys ends the edit with its own code.
  const FieldExits all{true, true, true, true, true, true, true};
  for (const auto& k : kKeys) {
    EXPECT_EQ(edit(std::string("key ") + k.key + "\n", all), k.exit) << k.key;
  }
  // With no flags set, Enter ends nothing, the script runs out, and the exit stays None.
  EXPECT_EQ(edit("key Enter\n", {}), FieldExit::None) << "Enter without its flag ends nothing";
}

TEST_F(FieldEditScreen, OnlyTheLeftButtonAloneEndsTheEdit) {
  // The right-button click ends nothing, so the Enter that follows ends the edit.
  EXPECT_EQ(edit("click 5 5 right\nkey Enter\n", kEnterAndEsc, {}, true), FieldExit::Enter);
  EXPECT_EQ(edit("click 300 300\n", {}, {}, true), FieldExit::Click);
}

TEST_F(FieldEditScreen, DrawsInEditColoursThenAfterColours) {
  text_ = "AB";
  edit("key Enter\n", kEnterAndEsc);
  // Row 5, column 10: x from 72, y from 64.
  EXPECT_EQ(testing::textAt(fb(), 72, 64, 8, 7, 0), "AB      ");
  text_ = "AB";
  edit("", kEnterAndEsc);  // the script ends while the field waits
  // The edit never finished, so the field still shows in the edit colours, 14 on 1.
  EXPECT_EQ(testing::textAt(fb(), 72, 64, 2, 14, 1), "AB");
}

TEST_F(FieldEditScreen, QuoteRefusedWithABeepInAQuotedRecordField) {
  edit("type a\"b\nkey Enter\n", kEnterAndEsc, {.quotedRecord = true});
  EXPECT_EQ(result_, "ab");
  // With quotedRecord set the quote is refused with exactly one beep; without it, the quote goes
  // into the result.
  EXPECT_EQ(machine_->beepCount(), 1);
  edit("type a\"b\nkey Enter\n", kEnterAndEsc);
  EXPECT_EQ(result_, "a\"b");
}

TEST(FieldStrip, TakesThePlaceholdersAndEmptiesTheValue) {
  FieldStripper strip;
  // The stripper keeps the characters under placeholders, drops the literals and empties the value
  // it was given.
  std::string value = "12:34:56";
  EXPECT_EQ(strip.FieldStrip(value, "99:99:99"), "123456");
  EXPECT_EQ(value, "");
  // Too short for the mask: left alone, and the previous result comes again.
  std::string shortValue = "1:2";
  // A value shorter than the mask is left as it is, and the same stripper returns its previous
  // result, "123456", again.
  EXPECT_EQ(strip.FieldStrip(shortValue, "99:99:99"), "123456");
  EXPECT_EQ(shortValue, "1:2");
  std::string withBlanks =
      " a-\xFF"
      "b ";
  // The outer blanks are trimmed, "-" is a literal and the 0xFF byte is dropped, which leaves
  // "ab".
  EXPECT_EQ(strip.FieldStrip(withBlanks, "##-###"), "ab");
  // A fresh stripper has no previous result, so the short value gives "".
  EXPECT_EQ(FieldStripper().FieldStrip(shortValue, "99:99:99"), "");
}

}  // namespace
}  // namespace vant
