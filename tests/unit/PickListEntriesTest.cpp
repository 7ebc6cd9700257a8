// What a pick list's entries give back, how its window scrolls and how typing finds an entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/forms/PickEntries.h"
#include "common/forms/PickListEntries.h"
#include "common/forms/PickScroll.h"
#include "common/forms/TypeAhead.h"

namespace vant {
namespace {

// Lines mode trims only leading blanks. Drives mode gives the first character. Directories mode
// drops "X:" and the backslash after it. Files mode drops trailing blanks and strips only a final
// .EXE, .COM or .BAT in any case, so other extensions stay, and ".EXE" alone gives "".
TEST(PickedResult, EachModeGivesWhatItsFieldTakes) {
  struct Case {
    PickMode mode;
    std::string entry, result;
  };
  const std::string longName = "a-rather-long-linux-program-name-2.4.1.AppImage";
  const Case cases[] = {
      {PickMode::Lines, "7  Editor......", "7  Editor......"},
      {PickMode::Lines, "  7Editor", "7Editor"},
      {PickMode::Lines, "", ""},
      {PickMode::Drives, "C Drive", "C"},
      {PickMode::Drives, "", ""},
      {PickMode::Directories, "C:\\DOS\\UTIL", "DOS\\UTIL"},
      {PickMode::Directories, "C:\\", ""},
      {PickMode::Directories, "C:", ""},
      {PickMode::Files, "WP.EXE      ", "WP"},
      {PickMode::Files, "setup.com", "setup"},
      {PickMode::Files, "Go.Bat      ", "Go"},
      {PickMode::Files, "README      ", "README"},
      {PickMode::Files, "script.sh   ", "script.sh"},
      {PickMode::Files, "firefox     ", "firefox"},
      {PickMode::Files, "my.app      ", "my.app"},
      {PickMode::Files, "notes.exe.txt", "notes.exe.txt"},
      {PickMode::Files, longName, longName},
      {PickMode::Files, ".EXE", ""},
      {PickMode::Files, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(pickedResult(c.mode, c.entry), c.result);
  }
}

TEST(PickedResult, LineEntryNumbersTheTitleAndFillsItWithDots) {
  // The number is padded to three columns, and the title is filled with dots to thirty characters:
  // "Editor" plus 24 dots. A title longer than thirty characters is kept whole, not cut.
  EXPECT_EQ(lineEntry(7, "Editor"), "7  Editor........................");
  EXPECT_EQ(lineEntry(20, ""), "20 ..............................");
  EXPECT_EQ(lineEntry(1, std::string(40, 'T')), "1  " + std::string(40, 'T'));
  // The caller takes the value of the first three characters.
  EXPECT_EQ(std::stoi(pickedResult(PickMode::Lines, lineEntry(7, "9 lives")).substr(0, 3)), 7);
}

TEST(PickEntries, KeepsCountAndCutsOverlongTexts) {
  // The list holds a fixed number of 1-based slots, and count() reports that number even when
  // slots are unfilled. Unfilled or out-of-range slots read as "". A fill beyond the capacity
  // returns false and changes nothing.
  PickEntries entries(3);
  EXPECT_TRUE(entries.fill("C:\\DOS"));
  EXPECT_TRUE(entries.fill(std::string(PickEntries::kLongestEntry + 10, 'x')));
  EXPECT_EQ(entries.count(), 3);
  EXPECT_EQ(entries.entry(1), "C:\\DOS");
  EXPECT_EQ(entries.entry(2).size(), PickEntries::kLongestEntry);
  EXPECT_EQ(entries.entry(3), "") << "not filled";
  EXPECT_EQ(entries.entry(0), "");
  EXPECT_EQ(entries.entry(4), "");
  EXPECT_TRUE(entries.fill("C:\\WP"));
  EXPECT_FALSE(entries.fill("one too many"));
  EXPECT_EQ(entries.entry(3), "C:\\WP");
}

// The window as top entry and highlighted row after each step.
struct Window {
  // top is the entry number shown on the first row; cursor is the highlighted row, counting from
  // 1. The chosen entry is top + cursor - 1.
  int top, cursor;
  bool operator==(const Window&) const = default;
};
void PrintTo(const Window& w, std::ostream* os) {
  *os << "top " << w.top << ", cursor " << w.cursor;
}

TEST(PickScroll, ThirteenRowsOfThirtyScrollByOneAndStopAtTheEnds) {
  // Thirty entries in thirteen rows, so the last possible top is 30 - 13 + 1 = 18. Twelve moves
  // reach row 13, and the next move scrolls instead.
  PickScroll scroll(30, 13);
  EXPECT_FALSE(scroll.moveUp()) << "first entry of an unscrolled list";
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{1, 1}));
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(scroll.moveDown());
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{1, 13}));
  EXPECT_TRUE(scroll.moveDown());
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{2, 13}));
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(scroll.moveDown());
  EXPECT_EQ(scroll.chosen(), 30);
  EXPECT_FALSE(scroll.moveDown()) << "last entry";
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{18, 13}));
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(scroll.moveUp());
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{18, 1}));
  EXPECT_TRUE(scroll.moveUp());
  EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), (Window{17, 1}));
}

TEST(PickScroll, HighlightScrollsOnlyToBringTheEntryIntoSight) {
  struct Case {
    Window from;
    int entry;
    bool moved;
    Window to;
  };
  // For entry 29, a top of 29 would run past the end, so top stays 18 and the cursor goes to 29 -
  // 18 + 1 = 12.
  const Case cases[] = {
      {{1, 1}, 5, true, {1, 5}},     // in sight: the highlight moves
      {{1, 1}, 15, true, {15, 1}},   // out of sight: to the top row
      {{1, 1}, 29, true, {18, 12}},  // but the window never runs past the last entry
      {{18, 13}, 3, true, {3, 1}},   // above the window
      {{1, 4}, 4, false, {1, 4}},    // already there
      {{1, 1}, 31, false, {1, 1}},   // no such entry
      {{1, 1}, 0, false, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    PickScroll scroll(30, 13);
    // Starts from the window in the case by highlighting entry top + cursor - 1, which from a
    // fresh list lands on that window for these cases.
    scroll.highlight(c.from.top + c.from.cursor - 1);
    ASSERT_EQ((Window{scroll.top(), scroll.cursor()}), c.from);
    EXPECT_EQ(scroll.highlight(c.entry), c.moved);
    EXPECT_EQ((Window{scroll.top(), scroll.cursor()}), c.to);
  }
}

TEST(TypeAhead, FindsTheNextEntryByTheStartOfItsLastName) {
  PickEntries entries(7);
  // Matching uses the text after the last backslash, in any case.
  for (const char* path : {"C:\\Apps", "C:\\Apps\\Word", "C:\\Apps\\Zoo", "C:\\games",
                           "C:\\games\\Doom", "C:\\Zip", "C:\\zip2"}) {
    entries.fill(path);
  }
  // Keys typed one after another, with the ticks between them, from entry `from`.
  struct Key {
    char c;
    std::uint32_t ticksLater;
  };
  struct Case {
    std::string what;
    int from;
    std::vector<Key> keys;
    std::vector<int> found;  // after each key
  };
  // Example: from entry 1, 'z' finds Zoo (3). An 'i' 10 ticks later extends the prefix to "zi",
  // which finds Zip (6). A gap of 18 ticks still extends the prefix, while 19 ticks starts a new
  // one-letter prefix. A search starts after the highlighted entry and wraps round, but an entry
  // that still matches the longer prefix keeps the highlight.
  const Case cases[] = {
      {"by the last name, in any case", 1, {{'d', 0}}, {5}},
      {"a first letter moves on past the highlighted entry", 6, {{'z', 0}}, {7}},
      {"and goes round to the start", 7, {{'z', 0}}, {3}},
      {"letters within a second make one prefix", 1, {{'z', 0}, {'i', 10}}, {3, 6}},
      {"an entry still matching stays", 1, {{'g', 0}, {'a', 18}}, {4, 4}},
      {"after a pause a letter starts afresh", 1, {{'z', 0}, {'i', 19}}, {3, 0}},
      {"a prefix nothing has finds nothing", 1, {{'q', 0}}, {0}},
      {"the prefix may hold a blank", 1, {{'w', 0}, {' ', 1}}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeAhead typeAhead;
    std::uint32_t now = 1000;
    int current = c.from;
    std::vector<int> found;
    for (const Key& k : c.keys) {
      now += k.ticksLater;
      const int n = typeAhead.find(entries, current, k.c, now);
      found.push_back(n);
      // A result of 0 leaves the highlight where it was for the next key.
      if (n) current = n;
    }
    EXPECT_EQ(found, c.found);
  }
}

TEST(TypeAhead, GoesRoundPastEntriesThatWereNeverFilled) {
  // Only two of a million slots are filled. The search must wrap round past the empty slots and
  // still find both entries.
  PickEntries entries(1'000'000);  // a line count with an empty line early in the file
  entries.fill("C:\\Apps");
  entries.fill("C:\\Zip");
  TypeAhead typeAhead;
  EXPECT_EQ(typeAhead.find(entries, 2, 'a', 0), 1);
  EXPECT_EQ(typeAhead.find(entries, 500'000, 'z', 100), 2);
}

TEST(TypeAhead, TakesPrintableCharactersOnly) {
  // Printable characters, blank and bytes above 0x7F are taken. Control characters and DEL are
  // not.
  for (const char c : {'a', 'Z', '7', ' ', '~', '\x82'}) EXPECT_TRUE(TypeAhead::takes(c)) << +c;
  for (const char c : {'\r', '\x1b', '\b', '\t', '\0', '\x7f'}) {
    EXPECT_FALSE(TypeAhead::takes(c)) << +c;
  }
}

}  // namespace
}  // namespace vant
