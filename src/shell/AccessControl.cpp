/*
 * Holds the menu's password checks. Line and action passwords go through an outside gate program:
 * a request file is written, ORVLPAS runs, and its reply file is read. Function-key master
 * passwords are checked here against the master list, and a granted use may be appended to the
 * master log.
 */
#include "shell/AccessControl.h"

#include "common/files/MasterFile.h"
#include "common/files/PasswordFile.h"
#include "common/machine/Keys.h"
#include "common/machine/TimeTexts.h"
#include "common/screen/DRAWVGA.h"
#include "common/screen/ScreenOps.h"
#include "common/screen/WriteFailure.h"

namespace vant::shell {
namespace {

// The most characters typeMasterPassword accepts, and the count of asterisks drawn as the empty
// field.
constexpr std::size_t kMasterPasswordLength = 41;

}  // namespace

// Writes the request, runs the gate, reads the reply, and then deletes the password file. The file
// is deleted whatever the reply was.
bool AccessControl::PasswordGate(const StoredPassword& stored) {
  const auto& dir = pc_.currentDir();
  if (!files::writePasswordRequest(dir, stored)) {
    showWriteFailure(pc_, "PASSWORD.DAT");
    return false;
  }
  pc_.runCommand("ORVLPAS");
  const std::string reply = files::readPasswordReply(dir);
  files::deletePasswordFile(dir);
  return reply == "YES";
}

bool AccessControl::lineGranted(const files::AppLine& line) {
  if (line.accessCode != "A" && line.accessCode != "Y") return true;
  return PasswordGate({line.checkNumber, line.password});
}

bool AccessControl::actionGranted(files::ProtectedAction action) {
  const auto stored = files::readStoredPassword(pc_.currentDir(), action);
  // An action with no stored password file is granted without asking.
  return !stored || PasswordGate(*stored);
}

bool AccessControl::FunctionKeyPassword(int n) {
  const auto& dir = pc_.currentDir();
  const auto list = files::readMasterListForCheck(dir);
  // If the master list can't be read, or it doesn't protect key n, the key is granted without a
  // prompt.
  if (!list || !files::iconIsProtected(*list, n)) return true;
  DRAWVGA(pc_.video().framebuffer(), 66, 222, 576, 272, 12, 8, 6, 14, 0);
  textColour(pc_, 7);
  textPosition(pc_, 16, 11);
  print(pc_, " Password Please:>" + std::string(kMasterPasswordLength, '*') + " ", LineEnd::No);
  pc_.presentIfChanged();
  const std::string typed = typeMasterPassword();
  const files::IconCheck check = files::checkIconPassword(*list, n, typed);
  // A failed log append shows a write failure but does not take back access already granted.
  if (check.allowed && check.logged &&
      !files::appendMasterLog(dir, check.passwordNumber, n, dateText(pc_), timeText(pc_))) {
    showWriteFailure(pc_, files::kMasterLogFile);
  }
  return check.allowed;
}

// Ignores extended keys. Each typed character appears as '.', so the password itself is never
// drawn.
std::string AccessControl::typeMasterPassword() {
  std::string typed, shown;
  const auto show = [&](std::string_view text) {
    textPosition(pc_, 16, 29);
    print(pc_, text, LineEnd::No);
  };
  for (;;) {
    const std::string key = readKey(pc_);
    if (key.size() != 1) continue;
    const auto code = static_cast<unsigned char>(key[0]);
    if (code == key::kEnter) return typed;
    if (code == key::kBackspace) {
      if (typed.empty()) {
        beep(pc_);
        continue;
      }
      typed.pop_back();
      shown.pop_back();
      // Prints an extra '*' to put an asterisk back where the removed dot was: with "ab" typed,
      // Backspace prints ".*".
      show(shown + "*");
    } else if (code >= 32 && code <= 126) {
      // At 41 characters every further printable key beeps and is dropped.
      if (typed.size() == kMasterPasswordLength) {
        beep(pc_);
        continue;
      }
      typed += key;
      shown += '.';
      show(shown);
    }
  }
}

}  // namespace vant::shell
