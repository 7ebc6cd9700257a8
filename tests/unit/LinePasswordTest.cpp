/*
 * Checks encodeLinePassword, which turns a typed entry and its key count into a StoredPassword
 * holding a check number and a stored text. linePasswordMatches compares a stored check number and
 * text with a typed entry and its key count. The cases cover an empty entry, each length from one
 * to six, sensitivity to character, case and order, the cut after six characters, and extended
 * keys that take two bytes.
 */
#include "common/forms/LinePassword.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/files/PlainDecimalText.h"

namespace vant {
namespace {

// An empty entry stores check number 0 and an empty text, and it matches only against an empty
// stored text.
TEST(LinePassword, EmptyEntryStoresZeroAndNoText) {
  const StoredPassword stored = encodeLinePassword("", 0);
  EXPECT_EQ(stored.checkNumber, 0);
  EXPECT_EQ(stored.text, "");
  EXPECT_TRUE(linePasswordMatches(0, "", "", 0));
  // The placeholder of a line without a password is matched by no entry.
  EXPECT_FALSE(linePasswordMatches(0, "nocode", "", 0));
}

// Each prefix length from 1 to 6 of an entry that contains a blank and a quote gives exactly six
// stored characters. None of them is a quote, blank or comma, and each check number is positive.
TEST(LinePassword, EveryLengthGivesSixSafeCharactersAndItsOwnCheckNumber) {
  const std::string typed = "Pa$ w\"";  // a blank and a quote in the entry itself
  std::set<std::string> checkTexts;
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const StoredPassword stored = encodeLinePassword(typed.substr(0, n), n);
    ASSERT_EQ(stored.text.size(), 6u);
    EXPECT_EQ(stored.text.find_first_of("\" ,"), std::string::npos) << stored.text;
    EXPECT_GT(stored.checkNumber, 0);
    // The check numbers are gathered as decimal text, so six distinct numbers must also give six
    // distinct texts.
    checkTexts.insert(files::plainDecimalText(stored.checkNumber));
  }
  EXPECT_EQ(checkTexts.size(), 6u);
}

// The encoding is deterministic. One changed character, a change of case or a reordering each
// change the text, and "a" with 1 key differs from "aa" with 2 keys.
TEST(LinePassword, EqualEntriesAgreeAndDifferentOnesDiffer) {
  EXPECT_EQ(encodeLinePassword("abc", 3).text, encodeLinePassword("abc", 3).text);
  const std::string base = encodeLinePassword("abc", 3).text;
  EXPECT_NE(encodeLinePassword("abd", 3).text, base);
  EXPECT_NE(encodeLinePassword("ABC", 3).text, base);
  EXPECT_NE(encodeLinePassword("cba", 3).text, base);  // a rearrangement would agree here
  EXPECT_NE(encodeLinePassword("a", 1).text, encodeLinePassword("aa", 2).text);
}

TEST(LinePassword, StoredTextDoesNotShowTheTypedCharacters) {
  // "qqqqqq" rearranged would be itself.
  EXPECT_NE(encodeLinePassword("qqqqqq", 6).text, "qqqqqq");
}

// With a key count of 6, bytes past the sixth have no effect on the stored text.
TEST(LinePassword, OnlyTheFirstSixCharactersCount) {
  EXPECT_EQ(encodeLinePassword("abcdefgh", 6).text, encodeLinePassword("abcdef", 6).text);
}

// A check number off by one, or one character in a different case, fails the match.
TEST(LinePassword, MatchComparesCheckNumbersAsDecimalText) {
  const StoredPassword stored = encodeLinePassword("secret", 6);
  EXPECT_TRUE(linePasswordMatches(stored.checkNumber, stored.text, "secret", 6));
  EXPECT_FALSE(linePasswordMatches(stored.checkNumber + 1, stored.text, "secret", 6));
  EXPECT_FALSE(linePasswordMatches(stored.checkNumber, stored.text, "secreT", 6));
  // An extended key gives two characters but counts as one key.
  const std::string withArrow = std::string("ab") + '\0' + 'H';
  const StoredPassword arrow = encodeLinePassword(withArrow, 3);
  EXPECT_TRUE(linePasswordMatches(arrow.checkNumber, arrow.text, withArrow, 3));
  EXPECT_FALSE(linePasswordMatches(arrow.checkNumber, arrow.text, withArrow, 4));
}

}  // namespace
}  // namespace vant
