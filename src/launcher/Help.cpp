#include "launcher/Help.h"

#include "launcher/Installation.h"
#include "launcher/Options.h"
#include "launcher/Settings.h"
#include "launcher/StateFolder.h"

namespace vant::launcher {

std::string helpText() {
  std::string text = kUsage;
  text +=
      "\n"
      "The Orvaldex VANT menu system on a virtual PC, in a window or headless.\n"
      "\n"
      "Options:\n"
      "  --headless             run without a window (for tests and automation)\n"
      "  --script FILE          feed keys, clicks, snaps and expect lines from FILE\n"
      "  --install DIR          installation directory, created with its files when missing\n"
      "  --drive X=DIR          map drive letter X to a host folder (none removes it)\n"
      "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
      "                         start a virtual clock at that moment\n"
      "  --timeout SECONDS      end the run with status 3 after that much real time\n"
      "  -h, --help             print this help and end\n"
      "  --version              print the version and end\n"
      "  COMMAND LINE           run this line in the installation directory and end;\n"
      "                         without one the menu starts, then the prompt until EXIT\n"
      "\n"
      "Window keys:\n"
      "  F12                    save the screen as a PNG in ~/Pictures\n"
      "  Alt+Enter              toggle full screen\n"
      "\n"
      "Files:\n";
  text += "  installation directory " + defaultInstallDir().string() + "\n";
  text += "  settings               " + settingsFile().string() + "\n";
  text += "  prompt history         " + historyFile().string() + "\n";
  text += "  detached programs' log " + programsLog().string() + "\n";
  text +=
      "\n"
      "Exit status: 0 done, 1 a failed expect line or an error, 2 a bad option or script,\n"
      "3 the time limit ran out; with a COMMAND LINE, its last program's own (127 when it\n"
      "could not run).\n";
  return text;
}

}  // namespace vant::launcher
