/*
 * Tests turning .desktop entries into menu pages. parseDesktopEntry reads an entry's [Desktop
 * Entry] group, and execArguments splits its Exec into words. appLineOf turns an entry into one
 * application line or refuses it, and desktopPages groups entries into a page per category.
 * ImportRules decide which programs count as installed, where a Path lies on the PC's drives and
 * which place is home, so the tests do not depend on the host's programs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ScratchFolder.h"
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopImport.h"
#include "pc/command/CommandParser.h"

namespace vant::launcher {
namespace {

const std::filesystem::path kFixture =
    std::filesystem::path(VANT_SOURCE_DIR) / "tests" / "fixtures" / "desktop";

// Programs named in the fixture that count as installed; everything else is not.
ImportRules fixtureRules() {
  ImportRules rules;
  // A program counts as installed only if it is in this set, and its word is then returned
  // unchanged.
  rules.programWord = [](const std::string& program) -> std::optional<std::string> {
    static const std::set<std::string> installed{"env", "cat", "sh", "sleep", "printf", "true"};
    if (!installed.contains(program)) return std::nullopt;
    return program;
  };
  // Every Path lands on D:srv, whatever it names.
  rules.placeOf = [](const std::filesystem::path&) -> std::optional<DosPlace> {
    return DosPlace{"D:", "srv"};
  };
  rules.home = {"C:", "home"};
  return rules;
}

TEST(DesktopEntryTest, ReadsTheEntryGroupOnlyWithEscapesAndLists) {
  const auto entry = parseDesktopEntry(
      "# comment\n[Other Group]\nName=Wrong\n[Desktop Entry]\r\nType = Application\r\n"
      "Name[fr]=Nom\nName=A\\sB\\\\C\nName=Second\nExec=run\\tit\nTerminal=true\n"
      "Categories=Game;Card\\;Game;;\nOnlyShowIn=GNOME;KDE\nHidden=false\n"
      "[Desktop Action x]\nExec=other\n");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->type, "Application");
  EXPECT_EQ(entry->name, "A B\\C");
  EXPECT_EQ(entry->exec, "run\tit");
  EXPECT_TRUE(entry->terminal);
  EXPECT_FALSE(entry->hidden);
  EXPECT_EQ(entry->categories, (std::vector<std::string>{"Game", "Card;Game"}));
  EXPECT_EQ(entry->onlyShowIn, (std::vector<std::string>{"GNOME", "KDE"}));
  // Without a [Desktop Entry] group there is no entry.
  EXPECT_FALSE(parseDesktopEntry("[Desktop Action x]\nExec=a\n"));
}

TEST(DesktopEntryTest, ExecLosesItsFieldCodesAndQuotes) {
  using Words = std::vector<std::string>;
  // Field codes vanish even inside a word or a double-quoted argument, and %% becomes %.
  // Double-quoted arguments lose their quotes and backslash escapes, while single quotes stay
  // literal. An undefined code, an open quote, a lone % or an Exec with no program word gives
  // nullopt.
  const struct {
    std::string exec;
    std::optional<Words> words;
  } cases[] = {
      {"firefox %u", Words{"firefox"}},
      {"gimp-2.10 %U", Words{"gimp-2.10"}},
      {"app --file=%f --name %c --icon %i %k", Words{"app", "--file=", "--name", "--icon"}},
      {"printf 100%%", Words{"printf", "100%"}},
      {"\"/opt/My App/run\" \"a \\\"b\\\" \\$c \\\\d\" ''",
       Words{"/opt/My App/run", "a \"b\" $c \\d", "''"}},
      {"sh -c \"echo %F here\"", Words{"sh", "-c", "echo  here"}},
      {"app \"\"", Words{"app", ""}},
      {"app %x", std::nullopt},  // not a field code of the format
      {"app \"open", std::nullopt},
      {"app 50%", std::nullopt},
      {"%U", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exec);
    EXPECT_EQ(execArguments(c.exec), c.words);
  }
}

// The run file must give the command line's parser and word splitter back the very words of
// Exec, whatever they hold.
TEST(DesktopImportTest, RunFilesGiveTheInterpreterBackTheExecWords) {
  using Words = std::vector<std::string>;
  const struct {
    std::string exec;
    Words words;
  } cases[] = {
      {"sh -c \"echo 'it works' > OUT.TXT\"", {"sh", "-c", "echo 'it works' > OUT.TXT"}},
      {"env A=1 B=x,y %U", {"env", "A=1", "B=x,y"}},
      {"cat \"a|b\" \"c^d\" \"<e>\" \"f g\" \"$HOME\"",
       {"cat", "a|b", "c^d", "<e>", "f g", "$HOME"}},
      {"cat \"don't\" ''", {"cat", "don't", "''"}},
      {"cat \"\"", {"cat", ""}},
  };
  for (const bool terminal : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.exec);
      DesktopEntry entry{.type = "Application", .name = "X", .exec = c.exec, .terminal = terminal};
      const auto line = appLineOf(entry, fixtureRules());
      ASSERT_TRUE(line);
      std::string_view run = line->runFile;
      // A non-terminal entry's run file ends in " &" so it runs detached. With Terminal=true it
      // runs in front.
      EXPECT_EQ(run.ends_with(" &"), !terminal) << run;
      if (!terminal) run.remove_suffix(2);
      // With " &" taken off, the line must parse as one command with no redirection and split back
      // to exactly the Exec words, whatever characters those words hold.
      const auto commands = pc::parseCommandLine(run);
      ASSERT_TRUE(commands && commands->size() == 1) << run;
      EXPECT_TRUE((*commands)[0].inputFile.empty() && (*commands)[0].outputFile.empty()) << run;
      EXPECT_EQ(pc::splitPosixWords((*commands)[0].text), c.words) << run;
    }
  }
}

TEST(DesktopImportTest, EntriesThatCannotBeShownOrRunAreLeftOut) {
  const DesktopEntry shown{.type = "Application", .name = "Fine", .exec = "true"};
  auto with = [&](auto change) {
    DesktopEntry entry = shown;
    change(entry);
    return entry;
  };
  ImportRules rules = fixtureRules();
  // OnlyShowIn and NotShowIn are judged against this one desktop.
  rules.desktops = {"XFCE"};
  const struct {
    std::string why;
    DesktopEntry entry;
    bool kept;
  } cases[] = {
      {"shown", shown, true},
      {"NoDisplay", with([](auto& e) { e.noDisplay = true; }), false},
      {"Hidden", with([](auto& e) { e.hidden = true; }), false},
      {"a link", with([](auto& e) { e.type = "Link"; }), false},
      {"another desktop's", with([](auto& e) { e.onlyShowIn = {"KDE"}; }), false},
      {"this desktop's", with([](auto& e) {
         e.onlyShowIn = {"KDE", "XFCE"};
       }),
       true},
      {"not for this desktop", with([](auto& e) { e.notShowIn = {"XFCE"}; }), false},
      {"TryExec missing", with([](auto& e) { e.tryExec = "nowhere"; }), false},
      {"TryExec installed", with([](auto& e) { e.tryExec = "cat"; }), true},
      {"program missing", with([](auto& e) { e.exec = "nowhere %u"; }), false},
      {"no name", with([](auto& e) { e.name = ""; }), false},
      {"a double quote in a word", with([](auto& e) { e.exec = "cat \"a\\\"b\""; }), false},
      {"a run file too long", with([](auto& e) { e.exec = "cat " + std::string(60, 'x'); }), false},
      {"a run file that just fits", with([](auto& e) { e.exec = "cat " + std::string(54, 'x'); }),
       true},
  };
  // "cat ", 54 x's and " &" make a 60-character run file that fits; with 60 x's it is 66 and the
  // entry is dropped. TryExec is checked against the installed set.
  for (const auto& c : cases) {
    EXPECT_EQ(appLineOf(c.entry, rules).has_value(), c.kept) << c.why;
  }
  // Path names the folder the line runs in.
  const auto placed = appLineOf(with([](auto& e) { e.path = "/srv"; }), rules);
  ASSERT_TRUE(placed);
  // placeOf gives D: and srv for any Path, so the line's place is D:srv.
  EXPECT_EQ(placed->drive + placed->directory, "D:srv");
}

TEST(DesktopImportTest, TitlesAreCutToTheLineInThePcCharacterSetWithoutDoubleQuotes) {
  const struct {
    std::string name, title;
  } cases[] = {
      {"Say \"Hi\"", "Say 'Hi'"},
      {"Café", "Caf\x82"},
      {"Snow ☃ man", "Snow ? man"},
      {"A name that is longer than thirty characters", "A name that is longer than thi"},
      {"Thirty characters, then blank  x", "Thirty characters, then blank"},
      {"bad \xff byte", "bad ? byte"},
  };
  // Double quotes become single ones, and characters the PC set cannot hold, like the stray \xff
  // byte, become "?". Titles are cut to 30 characters, and a trailing blank left by the cut is
  // dropped, leaving 29.
  for (const auto& c : cases) {
    DesktopEntry entry{.type = "Application", .name = c.name, .exec = "true"};
    const auto line = appLineOf(entry, fixtureRules());
    ASSERT_TRUE(line) << c.name;
    EXPECT_EQ(line->title, c.title) << c.name;
  }
}

TEST(DesktopImportTest, TheFixtureGivesAPagePerCategorySortedByName) {
  // The user's folder is listed before the system's, and its Hidden copy hides the system's entry
  // of the same program.
  const auto entries =
      installedEntries({kFixture / "home" / "applications", kFixture / "system" / "applications"});
  const auto pages = desktopPages(entries, fixtureRules());
  std::vector<std::string> titles;
  for (const auto& page : pages) {
    titles.push_back(page.page.pageTitle);
    EXPECT_EQ(page.page.pageTitle, page.category);
    EXPECT_EQ(page.leftOut, 0);
  }
  // Pages follow this fixed order of categories, not the alphabet, with Other last.
  EXPECT_EQ(titles, (std::vector<std::string>{"Internet", "Office", "Games", "System", "Utilities",
                                              "Other"}));
  const auto line = [&](std::size_t page, std::size_t n) { return pages[page].page.lines[n]; };
  EXPECT_EQ(line(0, 0).title, "Fixture 'Web' Browser");
  EXPECT_EQ(line(0, 0).runFile, "env FIXTURE=web &");
  EXPECT_EQ(line(0, 0).drive, "C:");
  EXPECT_EQ(line(0, 0).directory, "home");
  EXPECT_EQ(line(0, 0).accessCode, "N");
  EXPECT_EQ(line(0, 1), files::AppLine{});
  // Single quotes keep the % and the blank inside one word of the run file.
  EXPECT_EQ(line(1, 0).runFile, "printf '100% done' &");
  EXPECT_EQ(line(2, 0).runFile, "sleep 0 &");
  EXPECT_EQ(line(3, 0).title, "Fixture Shell");
  EXPECT_EQ(line(3, 0).runFile, "sh");  // Terminal=true: on the text screen
  // The user's Hidden copy hides the system's entry; NoDisplay, other desktops, links and
  // programs that are not installed are left out.
  EXPECT_EQ(pages[4].lineCount, 1);
  EXPECT_EQ(line(4, 0).title, "Fixture Editor");
  EXPECT_EQ(line(4, 0).runFile, "cat");
  EXPECT_EQ(line(5, 0).title, "Fixture Caf\x82, a name longer th");

  // The third argument limits the result to one category. categoryTitleFor matches "game" to
  // "Games" without regard to case, and has no match for "Gaming".
  const auto games = desktopPages(entries, fixtureRules(), categoryTitleFor("game"));
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].category, "Games");
  EXPECT_FALSE(categoryTitleFor("Gaming"));
}

TEST(DesktopImportTest, APageTakesTwentyLinesInNameOrderAndCountsTheRest) {
  files::testing::ScratchFolder folder;
  const auto apps = folder.path() / "applications";
  std::filesystem::create_directories(apps);
  // Files are written from 25 down to 1, so directory order cannot hand over name order by itself.
  for (int n = 25; n >= 1; --n) {
    std::ofstream(apps / ("app" + std::to_string(n) + ".desktop"))
        << "[Desktop Entry]\nType=Application\nExec=true\nCategories=Development;\nName="
        << (n % 2 ? "tool " : "Tool ") << static_cast<char>('A' + n) << "\n";
  }
  const auto pages = desktopPages(installedEntries({apps}), fixtureRules());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lineCount, 20);
  // 25 entries fill the 20 lines, and the 5 left over are counted in leftOut.
  EXPECT_EQ(pages[0].leftOut, 5);
  EXPECT_EQ(pages[0].page.lines[0].title, "tool B");
  EXPECT_EQ(pages[0].page.lines[1].title, "Tool C");
  EXPECT_EQ(pages[0].page.lines[19].title, "Tool U");
}

}  // namespace
}  // namespace vant::launcher
