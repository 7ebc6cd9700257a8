/*
 * Checks the program-facing side of VtermTextScreen. Program output sent through
 * writeTerminalBytes switches modes, and the key, paste and mouse encoders follow them. Query
 * replies wait until they are taken, and scrollback and selection change what cell shows. The last
 * test drives TerminalUser, which sends mouse, paste, scroll and key events either to local copy,
 * paste and scrolling, or to the program as bytes.
 */
#include <gtest/gtest.h>

#include "pc/host/TerminalUser.h"
#include "pc/terminal/VtermTextScreen.h"

namespace vant::pc {
namespace {

// Trailing blanks are dropped, so a row compares equal to its bare text.
std::string rowText(const TextScreen& screen, int row) {
  std::string text;
  for (int column = 1; column <= TextScreen::kColumns; ++column)
    text += static_cast<char>(screen.cell(row, column).code);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(VtermTerminalSide, KeysFollowTheCursorModeAndRepliesAreKept) {
  VtermTextScreen screen;
  const TerminalKey up{XtermKey::Up};
  EXPECT_EQ(screen.terminalKeyBytes(up), "\x1b[A");
  screen.writeTerminalBytes("\x1b[?1h\x1b[5n");  // application cursor keys; a status query
  EXPECT_EQ(screen.terminalKeyBytes(up), "\x1bOA");
  // The flag in the last field yields the modifier form with parameter 5, which xterm uses for
  // Ctrl.
  EXPECT_EQ(screen.terminalKeyBytes(TerminalKey{XtermKey::Up, 0, 0, false, false, true}),
            "\x1b[1;5A");
  EXPECT_EQ(screen.takeTerminalReplies(), "\x1b[0n");
  // A zero byte then 72, the PC extended up-arrow code, produces the same bytes as the terminal
  // key.
  EXPECT_EQ(screen.keyBytes(std::string{'\0', 72}), "\x1bOA");
}

TEST(VtermTerminalSide, APasteIsBracketedWhenTheProgramAsksForIt) {
  VtermTextScreen screen;
  EXPECT_EQ(screen.pasteBytes("echo a\nls\n"), "echo a\rls\r");
  screen.writeTerminalBytes("\x1b[?2004h");
  // Each \n becomes \r. While bracketing is on, the paste is wrapped in 200~ and 201~ markers, and
  // the escape of an end marker inside the text is dropped so it cannot close the bracket early.
  EXPECT_EQ(screen.pasteBytes("echo a\n\x1b[201~x"), "\x1b[200~echo a\r[201~x\x1b[201~");
  screen.writeTerminalBytes("\x1b[?2004l");
  EXPECT_EQ(screen.pasteBytes("z"), "z");
}

TEST(VtermTerminalSide, AProgramThatAsksForTheMouseGetsClicksAndTheWheel) {
  VtermTextScreen screen;
  TerminalMouse press{TerminalMouse::Kind::Press, 2, 3, 1};
  EXPECT_FALSE(screen.wantsMouse());
  EXPECT_EQ(screen.mouseBytes(press), "");
  screen.writeTerminalBytes("\x1b[?1000h");  // clicks, in the X10 encoding
  EXPECT_TRUE(screen.wantsMouse());
  EXPECT_EQ(screen.mouseBytes(press),
            std::string("\x1b[M") + char(32) + char(32 + 3) + char(32 + 2));
  screen.writeTerminalBytes("\x1b[?1006h");  // the SGR encoding
  TerminalMouse release = press;
  release.kind = TerminalMouse::Kind::Release;
  // In SGR form the order is button;column;row, and the final letter is m for a release and M for
  // a press.
  EXPECT_EQ(screen.mouseBytes(release), "\x1b[<0;3;2m");
  TerminalMouse wheel{TerminalMouse::Kind::WheelUp, 10, 40, 0};
  EXPECT_EQ(screen.mouseBytes(wheel), "\x1b[<64;40;10M");
  wheel.kind = TerminalMouse::Kind::WheelDown;
  EXPECT_EQ(screen.mouseBytes(wheel), "\x1b[<65;40;10M");
  TerminalMouse right{TerminalMouse::Kind::Press, 25, 80, 3, false, false, true};
  // The right button, 3, is sent as 2, and Ctrl adds 16, giving 18. The release keeps that number.
  EXPECT_EQ(screen.mouseBytes(right), "\x1b[<18;80;25M");  // Ctrl adds 16
  right.kind = TerminalMouse::Kind::Release;
  EXPECT_EQ(screen.mouseBytes(right), "\x1b[<18;80;25m");
  screen.writeTerminalBytes("\x1b[?1002h");  // drags too
  EXPECT_EQ(screen.mouseBytes(press), "\x1b[<0;3;2M");
  TerminalMouse drag{TerminalMouse::Kind::Motion, 2, 5, 1};
  // With drags reported, motion with button 1 held adds 32 to button code 0.
  EXPECT_EQ(screen.mouseBytes(drag), "\x1b[<32;5;2M");
  screen.writeTerminalBytes("\x1b[?1002l\x1b[?1000l");
  EXPECT_FALSE(screen.wantsMouse());
}

TEST(VtermTerminalSide, ThousandsOfLinesScrollBackAndBack) {
  VtermTextScreen screen;
  std::string output;
  for (int i = 0; i < 3000; ++i) output += "line " + std::to_string(i) + "\r\n";
  screen.writeTerminalBytes(output);
  EXPECT_EQ(rowText(screen, 24), "line 2999");
  EXPECT_TRUE(screen.cursorVisible());
  screen.scrollView(24);
  EXPECT_EQ(rowText(screen, 24), "line 2975");
  EXPECT_FALSE(screen.cursorVisible());
  screen.scrollView(100000);
  EXPECT_EQ(screen.linesBack(), VtermTextScreen::kScrollbackLines);
  EXPECT_EQ(rowText(screen, 1),
            "line " + std::to_string(3000 - 24 - VtermTextScreen::kScrollbackLines));
  // The view keeps its lines while the program writes on.
  screen.scrollView(-1000);
  const std::string shown = rowText(screen, 1);
  screen.writeTerminalBytes("more\r\n");
  EXPECT_EQ(rowText(screen, 1), shown);
  screen.showLive();
  EXPECT_EQ(rowText(screen, 24), "more");
  EXPECT_EQ(screen.linesBack(), 0);
  screen.scrollView(-5);
  // Scrolling forward from the live screen stays at 0.
  EXPECT_EQ(screen.linesBack(), 0);
}

TEST(VtermTerminalSide, ASelectionShowsReversedAndGivesItsText) {
  VtermTextScreen screen;
  screen.writeTerminalBytes(
      "\x1b[2J\x1b[Hhello world   \r\nsecond \xC5\x81\xC3\xB3"
      "d\xC5\xBA line");
  // Reversed ends are put in order, and rows are joined with \n after the first row's trailing
  // blanks are dropped. Each multi-byte character fills one cell and comes back as its UTF-8
  // bytes, so column 10 ends on the d.
  screen.select(2, 10, 1, 7);  // backwards
  EXPECT_EQ(screen.selectedText(),
            "world\nsecond \xC5\x81\xC3\xB3"
            "d");
  // Selected cells show background 7 while the rest keep 0, and clearing restores them.
  EXPECT_EQ(screen.cell(1, 7).bg, 7);
  EXPECT_EQ(screen.cell(1, 6).bg, 0);
  screen.select(1, 1, 1, 80);
  EXPECT_EQ(screen.selectedText(), "hello world");
  screen.clearSelection();
  EXPECT_EQ(screen.selectedText(), "");
  EXPECT_EQ(screen.cell(1, 7).bg, 0);
}

// Every Backend hook but the clipboard does nothing; the clipboard is kept in a public string the
// test reads.
class ClipboardBackend final : public Backend {
 public:
  bool hasMouse() const override { return true; }
  void pump(VirtualPc&, PollKind) override {}
  void idle(VirtualPc&, std::chrono::nanoseconds) override {}
  void present(const VirtualPc&) override {}
  void beep() override {}
  std::string clipboardText() override { return clipboard; }
  void setClipboardText(std::string_view utf8) override { clipboard = utf8; }
  std::string clipboard;
};

TEST(TerminalUser, DragCopiesTheMiddleButtonPastesAndKeysReturnToTheLiveScreen) {
  VtermTextScreen screen;
  ClipboardBackend backend;
  TerminalUser user(screen, backend);
  screen.writeTerminalBytes("\x1b[2J\x1b[Hcopy me please");
  using Kind = TerminalMouse::Kind;
  EXPECT_EQ(user.handle(TerminalMouse{Kind::Press, 1, 6, 1}), "");
  user.handle(TerminalMouse{Kind::Motion, 1, 7, 1});
  user.handle(TerminalMouse{Kind::Release, 1, 7, 1});
  // A press, a motion and a release across columns 6 to 7 copy "me" on release, and the press
  // itself sends the program nothing.
  EXPECT_EQ(backend.clipboard, "me");
  // A click without a drag copies nothing.
  user.handle(TerminalMouse{Kind::Press, 1, 1, 1});
  user.handle(TerminalMouse{Kind::Release, 1, 1, 1});
  EXPECT_EQ(backend.clipboard, "me");
  // The middle button, 2, returns the clipboard text as bytes for the program.
  EXPECT_EQ(user.handle(TerminalMouse{Kind::Press, 5, 5, 2}), "me");
  EXPECT_EQ(user.handle(TerminalPaste{"x\ny"}), "x\ry");

  for (int i = 0; i < 100; ++i) screen.writeTerminalBytes("\r\n");
  user.handle(TerminalScroll{1});
  // A scroll of 1 goes back one page of kRows - 1 lines, and the wheel adds kWheelLines. A scroll
  // of -1 comes forward a page, leaving kWheelLines.
  EXPECT_EQ(screen.linesBack(), TextScreen::kRows - 1);
  user.handle(TerminalMouse{Kind::WheelUp, 1, 1, 0});
  EXPECT_EQ(screen.linesBack(), TextScreen::kRows - 1 + TerminalUser::kWheelLines);
  user.handle(TerminalScroll{-1});
  EXPECT_EQ(screen.linesBack(), TerminalUser::kWheelLines);
  // A key is passed on and also brings the view back to the live screen.
  EXPECT_EQ(user.handle(TerminalKey{XtermKey::Character, 'q'}), "q");
  EXPECT_EQ(screen.linesBack(), 0);

  // A program that has the mouse gets it, unless Shift is held.
  screen.writeTerminalBytes("\x1b[?1000h\x1b[?1006h");
  // Once the program has the mouse, the wheel goes to it in SGR form and the view does not move.
  EXPECT_EQ(user.handle(TerminalMouse{Kind::WheelUp, 3, 4, 0}), "\x1b[<64;4;3M");
  EXPECT_EQ(screen.linesBack(), 0);
  // With Shift held (the fifth field), the middle button still pastes locally.
  EXPECT_EQ(user.handle(TerminalMouse{Kind::Press, 1, 1, 2, true}), "me");
}

}  // namespace
}  // namespace vant::pc
