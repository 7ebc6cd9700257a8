/*
 * Registers each program under its interpreter name as a lambda. Each run builds a fresh instance
 * on the PC and passes it the command tail.
 */
#include "launcher/Programs.h"

#include "editor/Orvledit.h"
#include "gate/Orvlpas.h"
#include "setup/Orvlsetp.h"
#include "shell/Orvlmnu.h"
#include "tree/Orvltree.h"

namespace vant::launcher {

void registerPrograms(pc::CommandInterpreter& interpreter,
                      const std::filesystem::path& installDir) {
  interpreter.registerProgram("ORVLPAS", [](pc::VirtualPc& pc, std::string_view tail) {
    return gate::Orvlpas(pc).run(tail);
  });
  interpreter.registerProgram("ORVLMNU", [](pc::VirtualPc& pc, std::string_view tail) {
    return shell::Orvlmnu(pc).run(tail);
  });
  interpreter.registerProgram("ORVLEDIT", [](pc::VirtualPc& pc, std::string_view tail) {
    return editor::Orvledit(pc).run(tail);
  });
  interpreter.registerProgram("ORVLSETP", [](pc::VirtualPc& pc, std::string_view tail) {
    return setup::Orvlsetp(pc).run(tail);
  });
  interpreter.registerProgram("ORVLTREE", [](pc::VirtualPc& pc, std::string_view tail) {
    return tree::Orvltree(pc).run(tail);
  });
  // VANT keeps the interpreter by reference, so the interpreter must outlive it, and it keeps
  // installDir as its own copy. It ignores its tail, returns to the installation directory before
  // running the menu, and always reports 0.
  interpreter.registerProgram("VANT",
                              [&interpreter, installDir](pc::VirtualPc& pc, std::string_view) {
                                pc.setCurrentDir(installDir);
                                interpreter.runLine("ORVLMNU");
                                return 0;
                              });
}

}  // namespace vant::launcher
