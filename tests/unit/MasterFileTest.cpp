/*
 * Checks MASTER.DAT, whose header line holds one protection flag per icon and which continues with
 * password records. Each record is a quoted password followed by one flag per icon, and a leading
 * "*" inside the quotes marks a logged password. writeMasterList stops at the first blank
 * password, hashes typed passwords with libsodium and keeps existing hashes.
 * readMasterListForCheck returns only the records up to the first empty password.
 * readMasterListForEditing pads the list to 50 slots and reports whether it had to shorten
 * anything. checkIconPassword and iconIsProtected decide access, and MASTER.LOG records the
 * password number and icon of each opening.
 */
#include "common/files/MasterFile.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

#include "DataFolderTest.h"

namespace vant::files {
namespace {

using testing::visible;

// kAll opens or protects every icon, and kNone none of them.
constexpr std::array<int, kIconCount> kAll{1, 1, 1, 1, 1, 1, 1, 1};
constexpr std::array<int, kIconCount> kNone{};

// Stands in for a hash where only the layout of the file matters: the writer keeps it as it is.
const std::string kHashA = std::string(crypto_pwhash_STRPREFIX) + "v=19$m=65536,t=2,p=1$AAAA$aaaa";
const std::string kHashB = std::string(crypto_pwhash_STRPREFIX) + "v=19$m=65536,t=2,p=1$BBBB$bbbb";

class MasterFileTest : public testing::DataFolderTest {};

// The trailing blanks after kHashB are dropped. The third password is blank, so writing stops
// there and the fourth record never reaches the file. The logged flag becomes a "*" before the
// hash.
TEST_F(MasterFileTest, WritesHeaderAndRecordsUpToTheFirstEmptyPassword) {
  MasterList list{.protection = {1, 0, 1, 0, 0, 0, 0, 1},
                  .passwords = {{kHashA, true, kAll},
                                {kHashB + "   ", false, {0, 0, 1, 0, 0, 0, 0, 0}},
                                {"  ", true, kAll},
                                {kHashA, false, kAll}}};
  ASSERT_TRUE(writeMasterList(dir(), list));
  EXPECT_EQ(fileBytes("MASTER.DAT"), "1,0,1,0,0,0,0,1\r\n\"*" + kHashA +
                                         "\",1,1,1,1,1,1,1,1\r\n\"" + kHashB +
                                         "\",0,0,1,0,0,0,0,0\r\n");

  const std::optional<MasterList> check = readMasterListForCheck(dir());
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->protection, list.protection);
  ASSERT_EQ(check->passwords.size(), 2u);
  EXPECT_EQ(check->passwords[0], (MasterPassword{kHashA, true, kAll}));
  EXPECT_EQ(check->passwords[1].password, kHashB);

  const MasterList edit = readMasterListForEditing(dir());
  // Editing always gives 50 slots, and the slots past the file's records hold a default
  // MasterPassword.
  ASSERT_EQ(edit.passwords.size(), 50u);
  EXPECT_EQ(edit.passwords[1], check->passwords[1]);
  EXPECT_EQ(edit.passwords[2], MasterPassword{});
}

// With a blank first password, writing reports success but touches nothing: no file is created and
// an existing file stays byte for byte. An empty MasterList behaves the same way.
TEST_F(MasterFileTest, EmptyFirstPasswordLeavesTheDiskAlone) {
  MasterList list{.protection = kAll, .passwords = {{"  ", true, kAll}, {kHashA, false, kAll}}};
  EXPECT_TRUE(writeMasterList(dir(), list));
  EXPECT_TRUE(fileNames().empty());
  putFile("MASTER.DAT", "0,0,0,0,0,0,0,0\r\n");
  EXPECT_TRUE(writeMasterList(dir(), list));
  EXPECT_TRUE(writeMasterList(dir(), MasterList{}));
  EXPECT_EQ(fileBytes("MASTER.DAT"), "0,0,0,0,0,0,0,0\r\n");
}

// fifty holds 50 records and is not shortened, while 51 records are. A clear password of 45
// characters is cut to at most 40 and flagged. A hash is kept whole, within 200 characters, and is
// not flagged.
TEST_F(MasterFileTest, EditingReadTellsWhenTheFileHoldsMoreThanItKeeps) {
  const std::string header = "1,1,1,1,1,1,1,1\r\n";
  const std::string record = "\"pw\",1,1,1,1,1,1,1,1\r\n";
  std::string fifty = header;
  for (int k = 0; k < 50; ++k) fifty += record;
  const std::string longClear = "\"" + std::string(45, 'x') + "\",1,0,0,0,0,0,0,0\r\n";
  const struct {
    std::string bytes;
    bool shortened;
  } kCases[] = {{fifty, false},
                {fifty + record, true},
                {header + longClear, true},
                {header + "\"" + kHashA + "\",1,0,0,0,0,0,0,0\r\n", false}};
  for (const auto& c : kCases) {
    putFile("MASTER.DAT", c.bytes);
    // The flag starts at the opposite of the expected value, so a reader that never set it would
    // fail.
    bool shortened = !c.shortened;
    const MasterList list = readMasterListForEditing(dir(), shortened);
    EXPECT_EQ(shortened, c.shortened) << visible(c.bytes.substr(0, 80));
    ASSERT_EQ(list.passwords.size(), 50u);
    EXPECT_LE(list.passwords[0].password.size(),
              isPasswordHash(list.passwords[0].password) ? 200u : 40u);
  }
}

// Without a file, every icon is protected. The first slot is blank, logged and opens every icon,
// while the other slots are blank, unlogged and open nothing. The check read gives nullopt.
TEST_F(MasterFileTest, WithoutAFileEditingStartsFromTheDefaults) {
  const MasterList list = readMasterListForEditing(dir());
  EXPECT_EQ(list.protection, kAll);
  ASSERT_EQ(list.passwords.size(), 50u);
  EXPECT_EQ(list.passwords[0], (MasterPassword{"", true, kAll}));
  for (std::size_t k = 1; k < list.passwords.size(); ++k) {
    EXPECT_EQ(list.passwords[k], (MasterPassword{"", false, kNone}));
  }
  EXPECT_EQ(readMasterListForCheck(dir()), std::nullopt);
}

TEST_F(MasterFileTest, TypedPasswordsAreStoredOnlyAsHashes) {
  MasterList list{.protection = kAll,
                  .passwords = {{"Say \"hi\", Sam", true, {0, 0, 1, 0, 0, 0, 0, 0}},
                                {"open5", false, {0, 0, 0, 0, 1, 0, 0, 0}},
                                {"*star", false, kNone}}};
  ASSERT_TRUE(writeMasterList(dir(), list));
  const std::string bytes = fileBytes("MASTER.DAT").value_or("");
  SCOPED_TRACE(visible(bytes));
  // Neither typed password appears anywhere in the bytes written.
  EXPECT_EQ(bytes.find("Sam"), std::string::npos);
  EXPECT_EQ(bytes.find("open5"), std::string::npos);

  const std::optional<MasterList> read = readMasterListForCheck(dir());
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->passwords.size(), 3u);
  for (const MasterPassword& record : read->passwords) {
    EXPECT_TRUE(isPasswordHash(record.password));
    EXPECT_EQ(record.password.find('"'), std::string::npos);
  }
  EXPECT_TRUE(read->passwords[0].logged);
  // Hashed, a leading "*" of the password can no longer pass for the logging mark.
  EXPECT_FALSE(read->passwords[2].logged);

  // Icon 3 is the only icon the first password opens. The password number counts from 1, and the
  // logged flag comes from that record. The comparison is case-sensitive.
  const IconCheck opened = checkIconPassword(*read, 3, "Say \"hi\", Sam");
  EXPECT_TRUE(opened.allowed);
  EXPECT_EQ(opened.passwordNumber, 1);
  EXPECT_TRUE(opened.logged);
  EXPECT_FALSE(checkIconPassword(*read, 3, "say \"hi\", sam").allowed);
  EXPECT_FALSE(checkIconPassword(*read, 3, "open5").allowed);

  // A second save keeps the stored hashes rather than hashing them again.
  ASSERT_TRUE(writeMasterList(dir(), *read));
  EXPECT_EQ(fileBytes("MASTER.DAT"), bytes);
}

// A hash made with the minimum cost limits is refused even for the right password, so only hashes
// of the writer's own cost are verified.
TEST_F(MasterFileTest, HashOfAnotherCostIsNotTried) {
  // sodium_init must succeed before crypto_pwhash_str is called. It returns 0, or 1 when sodium is
  // already set up.
  ASSERT_GE(sodium_init(), 0);
  char cheap[crypto_pwhash_STRBYTES];
  ASSERT_EQ(
      crypto_pwhash_str(cheap, "pw", 2, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
  MasterList list{.protection = kAll, .passwords = {{cheap, false, kAll}}};
  EXPECT_FALSE(checkIconPassword(list, 1, "pw").allowed);
}

// Older files hold the passwords in the clear; they are compared as typed.
TEST(MasterCheck, FirstPasswordThatMatchesAndOpensTheIcon) {
  // Icon 6 is unprotected. The first record that both matches and opens the icon wins. For icon 5,
  // "boss" matches record 1, which opens nothing, so record 3 is used and gives {true, 3, true}.
  // For icon 1, no "boss" record opens it, so the refusal reports 0 and not logged. A typed
  // trailing blank is not trimmed, and icons 0 and 9 are refused.
  MasterList list{.protection = {1, 1, 1, 1, 1, 0, 1, 1},
                  .passwords = {{"boss", false, {0, 0, 0, 0, 0, 0, 0, 0}},
                                {"Boss", false, kAll},
                                {"boss", true, {0, 0, 0, 0, 1, 0, 0, 0}},
                                {"", true, {0, 0, 0, 0, 0, 0, 0, 1}}}};
  struct Case {
    int icon;
    std::string typed;
    IconCheck expected;
  };
  const Case cases[] = {
      {5, "boss", {true, 3, true}},   {1, "boss", {false, 0, false}},
      {1, "Boss", {true, 2, false}},  {5, "Boss", {true, 2, false}},
      {8, "", {true, 4, true}},       {5, "boss ", {false, 0, false}},
      {0, "Boss", {false, 0, false}}, {9, "Boss", {false, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("F" + std::to_string(c.icon) + " " + c.typed);
    const IconCheck check = checkIconPassword(list, c.icon, c.typed);
    EXPECT_EQ(check.allowed, c.expected.allowed);
    EXPECT_EQ(check.passwordNumber, c.expected.passwordNumber);
    EXPECT_EQ(check.logged, c.expected.logged);
  }
  // Icon numbers outside 1 to 8 are never protected.
  EXPECT_TRUE(iconIsProtected(list, 1));
  EXPECT_FALSE(iconIsProtected(list, 6));
  EXPECT_FALSE(iconIsProtected(list, 9));
  // With no passwords at all, every icon opens even when it is protected.
  EXPECT_TRUE(
      checkIconPassword(MasterList{.protection = kAll, .passwords = {}}, 1, "anything").allowed);
}

// The lowercase file name is still found. In the header, "1.4" becomes 1, "x" becomes 0, and 2 and
// -1 stay as they are. Icon 4, with value 1, is protected, while icon 5, with value 2, is not.
// Only one leading "*" is taken as the logged mark. The check read stops at the empty record,
// while the edit read goes on past it to "after".
TEST_F(MasterFileTest, OlderFilesReadAsTheMenuAndTheSetupReadThem) {
  putFile("master.dat",
          "1,0,1,1.4,2,-1,x,1\r\n"
          "\"*boss\",1,1,1,1,1,1,1,1\r\n"
          "\"**star\",0,0,0,0,0,0,0,0\r\n"
          "\"\",1,1,1,1,1,1,1,1\r\n"
          "\"after\",1,1,1,1,1,1,1,1\r\n");
  const std::optional<MasterList> check = readMasterListForCheck(dir());
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->protection, (std::array<int, kIconCount>{1, 0, 1, 1, 2, -1, 0, 1}));
  ASSERT_EQ(check->passwords.size(), 2u);
  EXPECT_EQ(check->passwords[0], (MasterPassword{"boss", true, kAll}));
  EXPECT_EQ(check->passwords[1], (MasterPassword{"*star", true, kNone}));
  EXPECT_TRUE(iconIsProtected(*check, 4));
  EXPECT_FALSE(iconIsProtected(*check, 5));

  const MasterList edit = readMasterListForEditing(dir());
  EXPECT_EQ(edit.passwords[2], (MasterPassword{"", false, kAll}));
  EXPECT_EQ(edit.passwords[3].password, "after");
}

// Each entry is "#", the password number, "..F", the icon, "...", the date, "..", the time and CR
// LF, appended in order. readMasterLog returns the lines without their line ends. It gives nullopt
// when there is no file and an empty list for an empty file, and a lowercase name is found.
TEST_F(MasterFileTest, LogNamesThePasswordNumberNeverThePassword) {
  ASSERT_TRUE(appendMasterLog(dir(), 3, 3, "03-14-2024", "10:15:00"));
  ASSERT_TRUE(appendMasterLog(dir(), 3, 3, "03-14-2024", "10:15:07"));
  EXPECT_EQ(fileBytes("MASTER.LOG"),
            "#3..F3...03-14-2024..10:15:00\r\n#3..F3...03-14-2024..10:15:07\r\n");
  EXPECT_EQ(readMasterLog(dir()), (std::vector<std::string>{"#3..F3...03-14-2024..10:15:00",
                                                            "#3..F3...03-14-2024..10:15:07"}));
  EXPECT_TRUE(deleteMasterLog(dir()));
  EXPECT_EQ(readMasterLog(dir()), std::nullopt);
  putFile("master.log", "");
  EXPECT_EQ(readMasterLog(dir()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vant::files
