// vant: the virtual PC with the system's programs, in a window or headless.
#include <fstream>
#include <iostream>
#include <sstream>

#include "launcher/DataCommands.h"
#include "launcher/Help.h"
#include "launcher/Machine.h"
#include "launcher/Options.h"
#include "launcher/Programs.h"
#include "launcher/StateFolder.h"
#include "pc/RunStopped.h"
#include "pc/VirtualPc.h"
#include "pc/backends/DrivenWindow.h"
#include "pc/backends/WindowModule.h"
#include "pc/backends/headless/HeadlessBackend.h"
#include "pc/command/CommandInterpreter.h"
#include "pc/host/PrivateFolder.h"

namespace {

using namespace vant;

std::vector<pc::ScriptLine> loadScript(const std::optional<std::filesystem::path>& file) {
  if (!file) return {};
  std::ifstream in(*file, std::ios::binary);
  if (!in) throw pc::ScriptError("cannot read the script " + file->string());
  std::ostringstream text;
  text << in.rdbuf();
  return pc::parseScript(text.str());
}

// Headless, or the window; a window takes --script and --timeout as a headless run does.
std::unique_ptr<pc::Backend> backendFor(const launcher::Options& options,
                                        std::unique_ptr<pc::Backend> window,
                                        std::vector<pc::ScriptLine> script,
                                        const std::filesystem::path& installDir) {
  if (!window) {
    return std::make_unique<pc::HeadlessBackend>(
        std::move(script), pc::HeadlessBackend::Options{installDir, options.timeoutSeconds});
  }
  if (!options.scriptFile && !options.timeoutSeconds) return window;
  std::optional<pc::HeadlessBackend> driver;
  if (options.scriptFile)
    driver.emplace(std::move(script), pc::HeadlessBackend::Options{installDir, {}});
  return std::make_unique<pc::DrivenWindow>(std::move(window), std::move(driver),
                                            pc::TimeLimit(options.timeoutSeconds));
}

int run(const launcher::Options& options) {
  auto script = loadScript(options.scriptFile);
  std::unique_ptr<pc::Backend> window;
  if (!options.headless) {
    // Before the installation: a run that cannot open its window creates nothing.
    std::string error;
    window = pc::openWindowBackend(error);
    if (!window) {
      std::cerr << "vant: " << error << '\n';
      return 1;
    }
  }
  std::string setupError;
  auto setup = launcher::setUpMachine(options, setupError);
  if (!setup) {
    std::cerr << "vant: " << setupError << '\n';
    return 2;
  }
  for (const std::string& warning : setup->warnings) std::cerr << "vant: " << warning << '\n';
  const auto installDir = setup->installDir;
  auto backend = backendFor(options, std::move(window), std::move(script), installDir);
  const pc::Clock clock = options.clock ? pc::Clock::startingAt(*options.clock) : pc::Clock::real();
  pc::VirtualPc machine(std::move(backend), clock, std::move(setup->dos));
  machine.watchStopSignals(std::make_unique<pc::StopSignals>());
  pc::CommandInterpreter interpreter(machine);
  launcher::registerPrograms(interpreter, installDir);
  interpreter.logDetachedProgramsTo(launcher::programsLog());
  // A user's prompt remembers its lines; automation leaves no trace in the user's files.
  if (!options.headless) {
    pc::createPrivateFolder(launcher::stateFolder());
    interpreter.keepHistoryIn(launcher::historyFile());
  }
  try {
    if (!options.commandLine.empty()) {
      // Scripts that run `vant COMMAND` learn how the command went.
      interpreter.runLine(options.commandLine);
      return interpreter.exitStatus();
    } else {
      // As a PC starts its shell: the menu, then the prompt until EXIT. A command the menu
      // starts must not flash its failure past the user.
      interpreter.pauseAfterStartFailures(true);
      interpreter.runLine("ORVLMNU");
      interpreter.runInteractive();
    }
  } catch (const pc::RunStopped& stop) {
    if (!stop.message.empty()) std::cerr << stop.message << '\n';
    return stop.exitStatus;
  } catch (const std::exception& e) {
    // Unwinding has hung up every program vant started; say why it ends.
    std::cerr << "vant: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = launcher::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << launcher::helpText();
      return 0;
    }
    if (options.version) {
      std::cout << "vant " VANT_VERSION "\n";
      return 0;
    }
    if (options.check) return launcher::runCheck(options, std::cout, std::cerr);
    if (options.importDesktop) return launcher::runDesktopImport(options, std::cout, std::cerr);
    return run(options);
  } catch (const launcher::OptionError& e) {
    std::cerr << "vant: " << e.what() << '\n' << launcher::kUsage;
    return 2;
  } catch (const pc::ScriptError& e) {
    std::cerr << "vant: " << e.what() << '\n';
    return 2;
  }
}
