#pragma once
#include "common/files/PageFile.h"
#include "common/files/StoredPassword.h"
#include "common/files/StoredPasswordFile.h"
#include "pc/VirtualPc.h"

namespace vant::shell {

// The menu's password checks: line and action passwords through the password gate, and the
// master passwords of the function keys, which the menu checks itself and may log.
class AccessControl {
 public:
  explicit AccessControl(pc::VirtualPc& pc) : pc_(pc) {}

  // Asks the gate. Granted only on its exact "YES": a gate that did not run, or a request
  // that could not be written, refuses.
  bool PasswordGate(const StoredPassword& stored);
  // Lines with access code "A" or "Y" ask; others pass.
  bool lineGranted(const files::AppLine& line);
  // Esc, setup and the editor ask while their protection file exists.
  bool actionGranted(files::ProtectedAction action);
  // Function key n (1 to 8) asks for a master password when MASTER.DAT protects it.
  bool FunctionKeyPassword(int n);

 private:
  std::string typeMasterPassword();

  pc::VirtualPc& pc_;
};

}  // namespace vant::shell
