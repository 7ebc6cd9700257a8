/*
 * Runs the password gate: it reads the request the shell left, allows up to three tries, and
 * writes the answer back through reply. Each try redraws the prompt, reads keys until Enter, and
 * checks the typed text and key count against the request's check number and text with
 * linePasswordMatches. After three failed tries the refusal is shown and the reply is false.
 */
#include "gate/Orvlpas.h"

#include <cerrno>

#include "common/files/PasswordFile.h"
#include "common/forms/LinePassword.h"
#include "common/machine/Keys.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/WriteFailure.h"

namespace vant::gate {

int Orvlpas::run(std::string_view /*commandTail*/) {
  setGraphicsScreen(pc_);
  const auto request = files::readPasswordRequest(pc_.currentDir());
  if (!request) {
    // Without a readable request there is nothing to match: refuse.
    return reply(false);
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    drawPrompt();
    std::string typed;
    const int keyCount = readEntry(typed);
    // Restores colour 7 after the entry was echoed in colour 0.
    textColour(pc_, 7);
    if (linePasswordMatches(request->checkNumber, request->text, typed, keyCount)) {
      return reply(true);
    }
  }
  showAccessDenied();
  return reply(false);
}

int Orvlpas::reply(bool granted) {
  if (files::writePasswordReply(pc_.currentDir(), granted)) return 0;
  // errno is saved before deletePasswordFile can change it, so the message reports the failed
  // write.
  const int error = errno;
  // The request must not stay behind to be read as the reply: without a file the shell refuses.
  files::deletePasswordFile(pc_.currentDir());
  showWriteFailure(pc_, "PASSWORD.DAT", error);
  // Exit status 1 only when no reply could be written; a refused password still returns 0.
  return 1;
}

void Orvlpas::drawPrompt() {
  DRAWVGA(pc_.video().framebuffer(), 200, 130, 410, 176, 12, 8, 6, 14, 0);
  textPosition(pc_, 10, 28);
  textColour(pc_, 15);
  print(pc_, "Password Please:......", LineEnd::No);
}

int Orvlpas::readEntry(std::string& typed) {
  int n = 0;
  for (;;) {
    std::string k;
    while (k.empty()) k = readKey(pc_);
    ++n;
    // n counts the Enter key as well, so the keys before it are returned. After a 7th key n goes
    // back to 6 with a beep: eight keys and Enter return 6.
    if (k == key::kEnterKey) return n - 1;
    typed += k;
    // The first key is echoed at column 44; once the count is capped, later keys all land at
    // column 50.
    textPosition(pc_, 10, n + 43);
    textColour(pc_, 0);
    print(pc_, k, LineEnd::No);
    if (n == 7) {
      beep(pc_);
      n = 6;
    }
    if (typed.size() > 6) typed.resize(6);
  }
}

void Orvlpas::showAccessDenied() {
  // The same text is printed ten times in the same place.
  for (int i = 0; i < 10; ++i) {
    textPosition(pc_, 10, 28);
    textColour(pc_, 14);
    print(pc_, "    Access denied     ", LineEnd::No);
  }
}

}  // namespace vant::gate
