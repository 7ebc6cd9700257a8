/*
 * Checks Orvlpas, the gate that asks for a password. The fixture writes a PASSWORD.DAT request
 * holding an encoded check number and text, runs the gate on a scripted machine, and reads the
 * file back. The gate replaces the request with a single "YES" or "NO" record. Each test writes
 * the request before calling runGate.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../unit/ScratchFolder.h"
#include "HeadlessRun.h"
#include "common/files/LineForms.h"
#include "common/files/SafeFile.h"
#include "common/forms/LinePassword.h"
#include "gate/Orvlpas.h"
#include "pc/video/ScreenImage.h"

namespace vant {
namespace {

class GateTest : public ::testing::Test {
 protected:
  // keyCount goes to the encoder with the typed text, as 4 for the four-key "ab\bc".
  void storePassword(std::string_view typed, int keyCount) {
    const StoredPassword stored = encodeLinePassword(typed, keyCount);
    writeRequest(files::quotedRecordLine({stored.checkNumber, stored.text}));
  }
  void writeRequest(std::string_view contents) {
    ASSERT_TRUE(files::replaceFile(folder_.path() / "PASSWORD.DAT", contents));
  }
  // Runs the gate to its end (or to the end of the script); the reply file afterwards.
  std::string runGate(std::string_view script) {
    machine_ = testing::scriptedMachine(script, folder_.path());
    testing::runScripted([&] { gate::Orvlpas(*machine_).run(""); });
    return files::readWholeFile(folder_.path() / "PASSWORD.DAT", 1 << 20).value_or("<none>");
  }

  files::testing::ScratchFolder folder_;
  std::unique_ptr<pc::VirtualPc> machine_;
};

TEST_F(GateTest, RightPasswordOnTheThirdTryAnswersYes) {
  storePassword("abc", 3);
  EXPECT_EQ(runGate("type abd\nkey Enter\ntype x\nkey Enter\ntype abc\nkey Enter\n"),
            "\"YES\"\r\n");
}

TEST_F(GateTest, ThreeFailuresAnswerNoAndReplaceTheRequest) {
  storePassword("abc", 3);
  EXPECT_EQ(runGate("type a\nkey Enter\ntype b\nkey Enter\ntype c\nkey Enter\n"), "\"NO\"\r\n");
  const auto lines = pc::readScreenText(machine_->video());
  // Screen row 10, column 28, counted from 1, is where the prompt and the refusal stand.
  EXPECT_EQ(lines[9].substr(27, 22), "    Access denied     ");
}

TEST_F(GateTest, SeventhKeyBeepsAndOnlySixCount) {
  storePassword("abcdef", 6);
  EXPECT_EQ(runGate("type abcdefg\nkey Enter\n"), "\"YES\"\r\n");
  // The seventh key gives one beep and is not stored, so the first six match "abcdef".
  EXPECT_EQ(machine_->beepCount(), 1);
}

TEST_F(GateTest, BackspaceIsPartOfThePassword) {
  storePassword("abc", 3);
  // Correcting a typo with Backspace does not help: the key is a character of the text.
  const std::string corrected = "type abx\nkey Backspace\nkey c\nkey Enter\n";
  EXPECT_EQ(runGate(corrected + corrected + corrected), "\"NO\"\r\n");
  // Backspace is stored as the \b byte and counts as one of the four keys.
  storePassword(std::string("ab\bc"), 4);
  EXPECT_EQ(runGate("type ab\nkey Backspace\nkey c\nkey Enter\n"), "\"YES\"\r\n");
}

TEST_F(GateTest, EnterAloneMatchesAnEmptyPassword) {
  writeRequest("0,\"\"\r\n");
  EXPECT_EQ(runGate("key Enter\n"), "\"YES\"\r\n");
}

TEST_F(GateTest, MissingOrMalformedRequestAnswersNo) {
  EXPECT_EQ(runGate(""), "\"NO\"\r\n");
  // An empty file, a bare CRLF, a non-numeric check number and a record without text all get "NO".
  for (const std::string_view bad : {"", "\r\n", "hello,\"x\"\r\n", "5\r\n"}) {
    SCOPED_TRACE(bad);
    writeRequest(bad);
    EXPECT_EQ(runGate(""), "\"NO\"\r\n");
  }
}

TEST_F(GateTest, PromptStandsAtRowTenColumnTwentyEight) {
  storePassword("abc", 3);
  runGate("type ab\n");
  const auto lines = pc::readScreenText(machine_->video());
  // The typed keys are black cells over the dots.
  EXPECT_EQ(lines[9].substr(27, 22), "Password Please:  ....");
  const pc::Framebuffer& fb = machine_->video().framebuffer();
  // Pixel colours sampled on the prompt's box.
  EXPECT_EQ(fb.pixel(200, 130), 12);  // light edge
  EXPECT_EQ(fb.pixel(410, 176), 8);   // dark edge
  EXPECT_EQ(fb.pixel(210, 170), 6);   // brown fill
}

}  // namespace
}  // namespace vant
