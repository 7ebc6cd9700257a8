// The pick list on fixture drives, driven by scripts and by a hand that plays at each poll.
#include "common/forms/PickList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../unit/FixtureTree.h"
#include "../unit/ScratchFolder.h"
#include "../unit/TestMachine.h"
#include "HeadlessRun.h"
#include "common/files/EditHandOver.h"
#include "common/files/PageFile.h"
#include "common/machine/Keys.h"
#include "pc/backends/headless/HeadlessBackend.h"
#include "pc/command/CommandInterpreter.h"
#include "tree/Orvltree.h"

namespace vant {
namespace {

// Where the system opens each list: first entry's row, left column, bottom limit, width.
struct Place {
  int top, left, limit, width;
};
// Entries are drawn one column right of left. Left 26 puts directory text at x 26 * 8 = 208, and
// left 35 puts drive and line text at x 280.
constexpr Place kLinesPlace{5, 35, 25, 33};
constexpr Place kDrivesPlace{11, 35, 21, 10};
constexpr Place kDirectoriesPlace{8, 26, 21, 40};
constexpr Place kFilesPlace{8, 40, 21, 12};

// PickList never produces this result, so getting it back means result was left untouched.
constexpr std::string_view kUnchanged = "unchanged";

// Hands the program one step at each key poll that finds the keyboard empty; a step that
// answers false is tried again at the next poll. The run stops when the steps run out. At
// every mouse read, `hand` (when set) may move the pointer and the buttons.
class StepBackend final : public pc::Backend {
 public:
  using Step = std::function<bool(pc::VirtualPc&)>;
  // Consumed from the front, one step per key poll that finds the keyboard empty.
  std::deque<Step> steps;
  std::function<void(pc::VirtualPc&)> hand;

  bool hasMouse() const override { return true; }
  // Mouse polls only run the hand. Only a key poll with an empty keyboard moves on, so a key
  // pushed by one step is read before the next step runs. Once the steps run out, it throws
  // RunStopped with status 0, which runScripted treats as a normal end.
  void pump(pc::VirtualPc& pc, pc::PollKind kind) override {
    if (kind == pc::PollKind::Mouse && hand) hand(pc);
    if (kind != pc::PollKind::Key || !pc.keyboard().empty()) return;
    if (steps.empty()) throw pc::RunStopped{0, {}};
    // A step that answers false stays at the front and runs again at the next empty key poll.
    if (steps.front()(pc)) steps.pop_front();
  }
  // Waiting costs no real time, and presenting and beeping do nothing.
  void idle(pc::VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const pc::VirtualPc&) override {}
  void beep() override {}
};

// Pushes the key and always counts as done.
StepBackend::Step press(std::string key) {
  return [key](pc::VirtualPc& pc) {
    pc.keyboard().push(key);
    return true;
  };
}
// Looks at or paints the framebuffer. Because steps run only when the program polls an empty
// keyboard, the keys pushed before have been taken by then.
StepBackend::Step look(std::function<void(pc::Framebuffer&)> at) {
  return [at](pc::VirtualPc& pc) {
    at(pc.video().framebuffer());
    return true;
  };
}
const std::string kDown = key::extended(key::kDown);
const std::string kUp = key::extended(key::kUp);

// Stripes of all 16 colours, so that anything drawn over them and not put back shows.
void paintPattern(pc::Framebuffer& fb) {
  for (int y = 0; y < pc::Framebuffer::kHeight; ++y) {
    // Neighbouring pixels get different colours: (0,0) is 0, (1,0) is 7 and (0,1) is 3.
    for (int x = 0; x < pc::Framebuffer::kWidth; ++x) fb.setPixel(x, y, (x * 7 + y * 3) % 16);
  }
}

// The tree list of folders C:\DIR01 to C:\DIRnn.
std::string numberedFolders(int n) {
  std::string list;
  for (int i = 1; i <= n; ++i)
    list += "C:\\DIR" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
  return list;
}

class PickListTest : public ::testing::Test {
 protected:
  // Drive C is the scratch folder's c. The installation folder C:\VANT must exist before any
  // machine, since machineOn hands it to Dos.
  PickListTest() {
    std::filesystem::create_directories(install());
    drives_.assign('C', driveC());
  }

  std::filesystem::path driveC() const { return folder_.path() / "c"; }
  std::filesystem::path install() const { return driveC() / "VANT"; }
  void writeInstalled(std::string_view name, std::string_view bytes) {
    std::ofstream(install() / name, std::ios::binary) << bytes;
  }

  // Each machine gets a fresh Dos over drives_ as it is at this call, so drives a test assigns
  // beforehand are seen.
  std::unique_ptr<pc::VirtualPc> machineOn(std::unique_ptr<pc::Backend> backend) {
    return std::make_unique<pc::VirtualPc>(std::move(backend),
                                           pc::Clock::startingAt({1991, 6, 15, 13, 5, 9, 0}),
                                           pc::dos::Dos(drives_, install()));
  }

  // Opens the list under a headless script; result starts as "unchanged". Whether the call came
  // back (rather than the script running out) goes to returned_.
  std::string pick(std::string_view script, PickMode mode, std::string_view path, const Place& at) {
    pc_ = machineOn(std::make_unique<pc::HeadlessBackend>(
        pc::parseScript(script), pc::HeadlessBackend::Options{install(), std::nullopt}));
    return call(mode, path, at);
  }
  // The same with a step backend; the backend stays reachable through steps_.
  std::string pickStepping(PickMode mode, std::string_view path, const Place& at,
                           std::deque<StepBackend::Step> steps) {
    stepMachine(std::move(steps));
    return call(mode, path, at);
  }
  void stepMachine(std::deque<StepBackend::Step> steps) {
    auto backend = std::make_unique<StepBackend>();
    // steps_ only views the backend that pc_ owns. It is good until pc_ is replaced.
    steps_ = backend.get();
    steps_->steps = std::move(steps);
    pc_ = machineOn(std::move(backend));
  }
  std::string call(PickMode mode, std::string_view path, const Place& at) {
    // returned_ becomes true only after PickList comes back. A run that ends because the steps or
    // the script ran out leaves it false.
    std::string result(kUnchanged);
    returned_ = false;
    testing::runScripted([&] {
      PickList(*pc_, path, result, mode, 0, at.top, at.left, at.limit, at.width);
      returned_ = true;
    });
    return result;
  }

  pc::Framebuffer& fb() { return pc_->video().framebuffer(); }

  files::testing::ScratchFolder folder_;
  pc::dos::DriveTable drives_;
  std::unique_ptr<pc::VirtualPc> pc_;
  StepBackend* steps_ = nullptr;
  bool returned_ = false;
};

TEST_F(PickListTest, EnterGivesTheChosenEntryByTheModesRule) {
  testing::plant(driveC(), {"WP/README.TXT", "WP/WP.EXE", "bin/script.sh", "bin/firefox",
                            "bin/a-rather-long-linux-program-name-2.4.1.AppImage"});
  // The installed tree list is what directory mode on drive C reads.
  writeInstalled("CDIRTREE.001", "C:\\DOS\r\nC:\\DOS\\UTIL\r\nC:\\WP\r\n");
  struct Case {
    std::string what;
    PickMode mode;
    std::string path;
    Place at;
    std::string script;
    std::string result;
  };
  // Directory results drop "C:\", so C:\DOS\UTIL gives DOS\UTIL. WP holds README.TXT and WP.EXE,
  // so Down picks WP.EXE, which comes back without its extension. Linux names in bin come back
  // whole.
  const Case cases[] = {
      {"directory below the root", PickMode::Directories, "c", kDirectoriesPlace,
       "key Down\nkey Enter", "DOS\\UTIL"},
      {"DOS program without extension", PickMode::Files, "C:\\WP", kFilesPlace,
       "key Down\nkey Enter", "WP"},
      // bin: a-rather-long..., firefox, script.sh
      {"long Linux name whole", PickMode::Files, "C:\\bin", kFilesPlace, "key Enter",
       "a-rather-long-linux-program-name-2.4.1.AppImage"},
      {"Linux program whole", PickMode::Files, "C:\\bin", kFilesPlace,
       "key Down\nkey Down\nkey Enter", "script.sh"},
      {"line list of a page not written yet", PickMode::Lines, "", kLinesPlace,
       "key Down\nkey Enter", "2  .............................."},
      {"Up on the first entry stays there", PickMode::Directories, "C:", kDirectoriesPlace,
       "key Up\nkey Enter", "DOS"},
      {"Esc", PickMode::Directories, "C:", kDirectoriesPlace, "key Down\nkey Esc",
       std::string(kUnchanged)},
      {"other keys do nothing", PickMode::Directories, "C:", kDirectoriesPlace,
       "key Right\nkey PgDn\nkey F1\nkey Tab\nkey Down\nkey Enter", "DOS\\UTIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pick(c.script, c.mode, c.path, c.at), c.result);
    EXPECT_TRUE(returned_);
  }
}

TEST_F(PickListTest, DriveListOfABAndCShowsThreeRows) {
  // A and B point at a folder that does not exist, yet both are still listed.
  drives_.assign('A', folder_.path() / "no-disk");
  drives_.assign('B', folder_.path() / "no-disk");
  // From A, two Downs reach C and the third stays there, so Enter gives C.
  EXPECT_EQ(pickStepping(PickMode::Drives, "", kDrivesPlace,
                         {look([](pc::Framebuffer& fb) {
                            // Column 36 (x 280), rows 11 to 13; row 14 holds the buttons.
                            EXPECT_EQ(testing::textAt(fb, 280, 160, 10, 7, 4), "A Drive   ");
                            // Each entry row is 16 pixels: row 11 starts at y 160 and row 12 at y
                            // 176. The last argument is the paper colour, where 4 marks the
                            // highlighted entry and 0 the others.
                            EXPECT_EQ(testing::textAt(fb, 280, 176, 10, 7, 0), "B Drive   ");
                            EXPECT_EQ(testing::textAt(fb, 280, 192, 10, 7, 0), "C Drive   ");
                            EXPECT_EQ(testing::textAt(fb, 280, 139, 6, 9, 0), "Drives");
                            // The list window ends above row 14 and the buttons are on it.
                            EXPECT_EQ(fb.pixel(300, 222), 8) << "list window, dark bottom";
                            EXPECT_EQ(fb.pixel(271, 150), 4) << "list window outline";
                            EXPECT_EQ(fb.pixel(271, 240), 1) << "button window outline";
                            EXPECT_EQ(fb.pixel(275, 234), 15) << "Up, light";
                            EXPECT_EQ(fb.pixel(293, 234), 15) << "Down, light";
                            EXPECT_EQ(fb.pixel(311, 234), 10) << "Enter, light";
                            EXPECT_EQ(fb.pixel(337, 234), 12) << "Esc, light";
                            EXPECT_EQ(fb.pixel(314, 238), 2) << "Enter fill";
                          }),
                          press(kDown), press(kDown), press(kDown), press("\r")}),
            "C");
  EXPECT_TRUE(returned_);
}

TEST_F(PickListTest, LongNamesAreCutToTheWidthOnScreenOnly) {
  testing::plant(driveC(), {"bin/a-rather-long-linux-program-name-2.4.1.AppImage"});
  EXPECT_EQ(pickStepping(PickMode::Files, "C:\\bin", kFilesPlace,
                         {look([](pc::Framebuffer& fb) {
                            // Column 41 (x 320) of row 8, twelve cells, then the window's margin.
                            EXPECT_EQ(testing::textAt(fb, 320, 112, 12, 7, 4), "a-rather-lon");
                            // x 416 = 320 + 12 * 8, the cell just after the twelve shown
                            // characters, which is blank.
                            EXPECT_EQ(testing::textAt(fb, 416, 112, 1, 7, 0), " ");
                          }),
                          press("\r")}),
            "a-rather-long-linux-program-name-2.4.1.AppImage");
}

TEST_F(PickListTest, LineSevenGivesAnEntryStartingWithSeven) {
  files::PageFile page;
  page.pageTitle = "Work";
  page.lines[6].title = "Editor";
  ASSERT_TRUE(files::writePageFile(install(), 3, page));
  ASSERT_TRUE(files::writeEditHandOver(install(), {"PAGE3.DAT", 0}));
  std::deque<StepBackend::Step> steps(6, press(kDown));
  steps.push_back(look([](pc::Framebuffer& fb) {
    // Row 11 of the window that starts at row 5, column 36.
    EXPECT_EQ(testing::textAt(fb, 280, 160, 33, 7, 4), "7  Editor........................");
    EXPECT_EQ(testing::textAt(fb, 280, 64, 33, 7, 0), "1  ..............................");
  }));
  steps.push_back(press("\r"));
  const std::string result = pickStepping(PickMode::Lines, "", kLinesPlace, std::move(steps));
  ASSERT_EQ(result.substr(0, 1), "7");
  // The first three characters "7  " parse as 7, so this also rules out a two-digit line number.
  EXPECT_EQ(std::stoi(result.substr(0, 3)), 7);
}

TEST_F(PickListTest, ThirtyFoldersScrollInThirteenRowsAndStopAtTheLast) {
  writeInstalled("CDIRTREE.001", numberedFolders(30));
  // Entry rows 8 to 20 of column 27 (x 208); the Down button's face is at (224, 350).
  const auto row = [](int r) { return (r - 1) * 16; };
  const auto rowText = [&](pc::Framebuffer& fb, int r, int paper) {
    return testing::textAt(fb, 208, row(r), 8, 7, paper);
  };
  std::deque<StepBackend::Step> steps;
  steps.push_back(look([&](pc::Framebuffer& fb) {
    EXPECT_EQ(rowText(fb, 8, 4), "C:\\DIR01");
    EXPECT_EQ(rowText(fb, 20, 0), "C:\\DIR13");
    EXPECT_EQ(fb.pixel(300, 334), 8) << "the window's dark bottom edge below row 20";
  }));
  // Twelve Downs move the highlight from DIR01 on row 8 to DIR13 on row 20, the thirteenth row,
  // without scrolling.
  for (int i = 0; i < 12; ++i) steps.push_back(press(kDown));
  steps.push_back(look([&](pc::Framebuffer& fb) {
    EXPECT_EQ(rowText(fb, 8, 0), "C:\\DIR01");
    EXPECT_EQ(rowText(fb, 20, 4), "C:\\DIR13");
  }));
  // The thirteenth Down goes past the last visible row and scrolls by one.
  steps.push_back(press(kDown));
  steps.push_back(look([&](pc::Framebuffer& fb) {
    EXPECT_EQ(rowText(fb, 8, 0), "C:\\DIR02") << "scrolled by one";
    EXPECT_EQ(rowText(fb, 19, 0), "C:\\DIR13");
    EXPECT_EQ(rowText(fb, 20, 4), "C:\\DIR14");
  }));
  // Sixteen more reach DIR30, the last entry, with DIR18 (30 - 12) at the top.
  for (int i = 0; i < 16; ++i) steps.push_back(press(kDown));
  steps.push_back(look([&](pc::Framebuffer& fb) {
    EXPECT_EQ(rowText(fb, 8, 0), "C:\\DIR18");
    EXPECT_EQ(rowText(fb, 20, 4), "C:\\DIR30");
    // Marks on an entry row and on the Down button show what the next step draws over.
    fb.setPixel(208, row(9), 13);
    fb.setPixel(224, 350, 13);
  }));
  // A Down on the last entry redraws the buttons but not the entries.
  steps.push_back(press(kDown));
  steps.push_back(look([&](pc::Framebuffer& fb) {
    EXPECT_EQ(fb.pixel(208, row(9)), 13) << "the entries are not drawn again";
    EXPECT_EQ(fb.pixel(224, 350), 7) << "the buttons are";
    EXPECT_EQ(rowText(fb, 20, 4), "C:\\DIR30");
  }));
  steps.push_back(press("\r"));
  EXPECT_EQ(pickStepping(PickMode::Directories, "C:", kDirectoriesPlace, std::move(steps)),
            "DIR30");
}

TEST_F(PickListTest, UpOnTheFirstEntryChangesNothing) {
  writeInstalled("CDIRTREE.001", numberedFolders(30));
  std::vector<std::uint8_t> before;
  pickStepping(
      PickMode::Directories, "C:", kDirectoriesPlace,
      {look([&](pc::Framebuffer& fb) { before.assign(fb.pixels().begin(), fb.pixels().end()); }),
       press(kUp), look([&](pc::Framebuffer& fb) {
         // Up on the first entry leaves every pixel as it was, the buttons included.
         EXPECT_TRUE(std::equal(before.begin(), before.end(), fb.pixels().begin()));
       }),
       press("\x1b")});
  EXPECT_TRUE(returned_);
}

TEST_F(PickListTest, TheScreenUnderTheListComesBackPixelForPixel) {
  writeInstalled("CDIRTREE.001", numberedFolders(30));
  // Both ways of leaving restore the screen.
  for (const std::string_view leave : {"\r", "\x1b"}) {
    SCOPED_TRACE(leave == "\r" ? "Enter" : "Esc");
    stepMachine({press(kDown), press(std::string(leave))});
    // Painted after the machine is built and before the call, so any pixel PickList does not put
    // back differs.
    paintPattern(fb());
    const std::vector<std::uint8_t> before(fb().pixels().begin(), fb().pixels().end());
    call(PickMode::Directories, "C:", kDirectoriesPlace);
    ASSERT_TRUE(returned_);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), fb().pixels().begin()));
    EXPECT_FALSE(pc_->mouse().pointerVisible());
  }
}

TEST_F(PickListTest, HeldOnDownTheFirstTwoStepsWaitFiveTicks) {
  writeInstalled("CDIRTREE.001", numberedFolders(30));
  // The left button at each mouse read, on the Down button (230, 358): held for four reads,
  // let go for one, held for two more.
  const std::vector<int> buttons = {1, 1, 1, 1, 0, 1, 1};
  struct Reading {
    std::uint32_t tick;
    int highlightedRow;
    bool operator==(const Reading&) const = default;
  };
  std::vector<Reading> readings;
  stepMachine({[&](pc::VirtualPc& pc) {
    // Waits until there has been one more mouse read than there are button states, so the effect
    // of the last state has been read, then leaves with Esc.
    if (readings.size() <= buttons.size()) return false;
    pc.keyboard().push("\x1b");
    return true;
  }});
  steps_->hand = [&](pc::VirtualPc& pc) {
    int row = 0;
    for (int r = 8; r <= 20; ++r) {
      // The highlighted row is the entry row whose first pixel has paper colour 4; 0 if no row
      // does.
      if (pc.video().framebuffer().pixel(208, (r - 1) * 16) == 4) row = r;
    }
    readings.push_back({pc.clock().ticks(), row});
    const std::size_t n = readings.size() - 1;
    pc.mouse().reportPosition(230, 358);
    // A state set at read n shows its effect at read n + 1. Reads past the list release the
    // button.
    pc.mouse().reportButtons(n < buttons.size() ? buttons[n] : 0);
  };
  call(PickMode::Directories, "C:", kDirectoriesPlace);
  ASSERT_TRUE(returned_);
  ASSERT_GE(readings.size(), buttons.size() + 1);
  // Every pass costs one tick (its key poll finds nothing); a delayed step five more.
  const std::vector<std::pair<std::uint32_t, int>> expected = {{6, 9},  {6, 10}, {1, 11}, {1, 12},
                                                               {1, 12}, {6, 13}, {6, 14}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(readings[i + 1].tick - readings[i].tick, expected[i].first);
    EXPECT_EQ(readings[i + 1].highlightedRow, expected[i].second);
  }
}

TEST_F(PickListTest, ButtonsTakeLeftClicksStrictlyInside) {
  writeInstalled("CDIRTREE.001", numberedFolders(30));
  // The buttons of the directory list sit at y 346 to 371: Down from x 221 to 238, Enter
  // from 239 to 264, Esc from 265 to 295.
  struct Case {
    std::string script;
    std::string result;
  };
  // Clicks count only strictly inside a button, so x 221 and y 346, its edges, do nothing, and
  // neither does a right click. A click on Enter (x 250) picks the current entry with no key. A
  // click on Esc (x 280) after a Down leaves the result unchanged.
  const Case cases[] = {
      {"click 230 358\nkey Enter", "DIR02"},
      {"click 250 358", "DIR01"},
      {"key Down\nclick 280 358", std::string(kUnchanged)},
      {"click 221 358\nkey Enter", "DIR01"},  // on the Down button's edge
      {"click 230 346\nkey Enter", "DIR01"},  // on its top edge
      {"click 230 358 right\nkey Enter", "DIR01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(pick(c.script, PickMode::Directories, "C:", kDirectoriesPlace), c.result);
    EXPECT_TRUE(returned_);
  }
}

TEST_F(PickListTest, TypingJumpsToTheEntryWhoseLastNameStartsSo) {
  writeInstalled("CDIRTREE.001",
                 "C:\\Apps\r\nC:\\Apps\\Word\r\nC:\\Apps\\Zoo\r\nC:\\games\r\nC:\\games\\Doom\r\n"
                 "C:\\Zip\r\n");
  struct Case {
    std::string script;
    std::string result;
  };
  // The match is on the last name, and case is ignored, so G finds games. Keys typed together
  // build a prefix, so zi finds Zip. After the wait a new search starts from the current entry: i
  // alone matches nothing and it stays on Apps\Zoo, while z again moves on to Zip.
  const Case cases[] = {
      {"type d\nkey Enter", "games\\Doom"},
      {"type zi\nkey Enter", "Zip"},
      {"type z\nwait 2\ntype i\nkey Enter", "Apps\\Zoo"},  // "i" alone matches nothing
      {"type z\nwait 2\ntype z\nkey Enter", "Zip"},
      {"type G\nkey Down\nkey Enter", "games\\Doom"},
      {"type w\nkey Esc", std::string(kUnchanged)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(pick(c.script, PickMode::Directories, "C:", kDirectoriesPlace), c.result);
  }
  // Far down a long list, the window scrolls to show the entry.
  writeInstalled("CDIRTREE.001", numberedFolders(60) + "C:\\Zebra\r\n");
  // Zebra is the 61st entry. Jumping to it scrolls so it shows on row 20 (y 304), with DIR49 (61 -
  // 12) on row 8 (y 112).
  EXPECT_EQ(pickStepping(PickMode::Directories, "C:", kDirectoriesPlace,
                         {press("z"), look([](pc::Framebuffer& fb) {
                            EXPECT_EQ(testing::textAt(fb, 208, 304, 8, 7, 4), "C:\\Zebra");
                            EXPECT_EQ(testing::textAt(fb, 208, 112, 8, 7, 0), "C:\\DIR49");
                          }),
                          press("\r")}),
            "Zebra");
}

TEST_F(PickListTest, NothingToShowReturnsAtOnceWithoutDrawing) {
  testing::plant(driveC(), {"empty/", "folders/only/"});
  // D points at a folder that does not exist.
  drives_.assign('D', folder_.path() / "no-disk");
  struct Case {
    std::string what;
    PickMode mode;
    std::string path;
    std::string treeList;  // CDIRTREE.001; none when "-"
  };
  const Case cases[] = {
      {"no tree list", PickMode::Directories, "C:", "-"},
      {"empty tree list", PickMode::Directories, "C:", ""},
      {"drive not ready", PickMode::Directories, "D:", "C:\\DOS\r\n"},
      {"no such drive", PickMode::Directories, "Q:", "C:\\DOS\r\n"},
      {"no drive at all", PickMode::Directories, "", "C:\\DOS\r\n"},
      {"no file", PickMode::Files, "C:\\empty", "-"},
      {"folders only", PickMode::Files, "C:\\folders", "-"},
      {"missing folder", PickMode::Files, "C:\\nowhere", "-"},
      {"files on a drive not ready", PickMode::Files, "D:", "-"},
      {"unknown mode", static_cast<PickMode>(7), "C:", "C:\\DOS\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tree list is removed each time, and "-" leaves it absent.
    std::filesystem::remove(install() / "CDIRTREE.001");
    if (c.treeList != "-") writeInstalled("CDIRTREE.001", c.treeList);
    stepMachine({press("\r")});
    paintPattern(fb());
    const std::vector<std::uint8_t> before(fb().pixels().begin(), fb().pixels().end());
    EXPECT_EQ(call(c.mode, c.path, kDirectoriesPlace), kUnchanged);
    EXPECT_TRUE(returned_);
    // The queue still holds the Enter, so PickList came back without reading a key.
    EXPECT_EQ(steps_->steps.size(), 1u) << "a key was read";
    EXPECT_TRUE(std::equal(before.begin(), before.end(), fb().pixels().begin()));
  }
}

TEST_F(PickListTest, DamagedTreeListsShowWhatTheyHold) {
  const std::string megabyte(1 << 20, 'x');
  const std::string binary("C:\\\x01\x00\xff\x1b\x08", 8);
  struct Case {
    std::string what;
    std::string treeList;
    std::string script;
    std::string result;
  };
  const Case cases[] = {
      {"no line end", "C:\\DOS", "key Down\nkey Enter", "DOS"},
      {"a megabyte line", "C:\\" + megabyte + "\r\nC:\\WP\r\n", "key Enter",
       megabyte.substr(0, PickEntries::kLongestEntry - 3)},
      {"after a megabyte line", "C:\\" + megabyte + "\r\nC:\\WP\r\n", "key Down\nkey Enter", "WP"},
      {"binary bytes", binary + "\r\n", "key Enter", binary.substr(3)},
      // Its line count stays: the entries after the empty line are there, but empty.
      {"an empty line", "C:\\A\r\n\r\nC:\\B\r\n", "key Down\nkey Down\nkey Enter", ""},
      {"only line ends", "\r\n\r\n", "key Enter", ""},
      {"host line ends", "C:\\A\nC:\\B\n", "key Down\nkey Enter", "A"},
      {"lone carriage returns", "C:\\A\rC:\\B\r", "key Down\nkey Enter", "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeInstalled("CDIRTREE.001", c.treeList);
    EXPECT_EQ(pick(c.script, PickMode::Directories, "C:", kDirectoriesPlace), c.result);
    EXPECT_TRUE(returned_);
  }
}

TEST_F(PickListTest, OtherDrivesAreScannedFirstAndDriveCIsNot) {
  writeInstalled("CDIRTREE.001", "C:\\DOS\r\n");
  drives_.assign('D', folder_.path() / "d");
  std::filesystem::create_directories(folder_.path() / "d");
  struct Case {
    std::string path;
    std::string commands;  // the lines run, one per line
    std::string result;
  };
  const Case cases[] = {
      {"d:\\whatever", "ORVLTREE D:DIRFILE1.DAT\n", "GAMES"},
      {"c", "", "DOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    stepMachine({press("\r")});
    std::string commands;
    // Records each command line and writes the list the scanner would produce.
    pc_->setCommandRunner([&](std::string_view line) {
      commands += std::string(line) + "\n";
      writeInstalled("DIRFILE1.DAT", "D:\\GAMES\r\n");
    });
    EXPECT_EQ(call(PickMode::Directories, c.path, kDirectoriesPlace), c.result);
    EXPECT_EQ(commands, c.commands);
  }
}

TEST_F(PickListTest, TheTreeScannerListsAnotherDrive) {
  testing::plant(folder_.path() / "d", {"Apps/Word/", "games/Doom/", "readme.txt"});
  drives_.assign('D', folder_.path() / "d");
  stepMachine({press(kDown), press("\r")});
  // A real interpreter runs the tree scanner over the planted D folder. Only folders are listed,
  // Apps first, so Down picks Apps\Word.
  pc::CommandInterpreter interpreter(*pc_);
  interpreter.registerProgram("ORVLTREE", [](pc::VirtualPc& pc, std::string_view tail) {
    return tree::Orvltree(pc).run(tail);
  });
  EXPECT_EQ(call(PickMode::Directories, "D:", kDirectoriesPlace), "Apps\\Word");
}

}  // namespace
}  // namespace vant
