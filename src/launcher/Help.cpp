/*
 * Assembles the --help text: the usage line from kUsage, a fixed list of options, window keys and
 * exit statuses, then the paths of the files vant uses. The paths are computed each time helpText
 * runs, by the same functions that locate those files, so the help shows the folders this user's
 * environment selects.
 */
#include "launcher/Help.h"

#include "launcher/Installation.h"
#include "launcher/Options.h"
#include "launcher/Settings.h"
#include "launcher/StateFolder.h"

namespace vant::launcher {

std::string helpText() {
  std::string text = kUsage;
  // Option names are padded to 25 characters, and continuation lines start at that column; new
  // options need the same alignment.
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
      "  --check                check every data file of the installation; print each\n"
      "                         problem as FILE:LINE: what is wrong (status 1 if any)\n"
      "  --import-desktop       add the desktop's applications (.desktop entries) to the\n"
      "                         first untitled pages, a page per category, and end\n"
      "  --category NAME        with --import-desktop: that category only (Internet,\n"
      "                         Office, Graphics, Multimedia, Development, System...)\n"
      "  --page N               with --import-desktop: the first page goes onto page N,\n"
      "                         replacing what it holds\n"
      "  -h, --help             print this help and end\n"
      "  --version              print the version and end\n"
      "  COMMAND LINE           run this line in the installation directory and end;\n"
      "                         without one the menu starts, then the prompt until EXIT\n"
      "\n"
      "Window keys:\n"
      "  F12                    save the screen as a PNG in the pictures folder (Shift+F12\n"
      "                         while a Linux program runs: F12 is the program's)\n"
      "  Alt+Enter              toggle full screen\n"
      "  Shift+Insert, middle button  paste the clipboard\n"
      "  Shift+PgUp, Shift+PgDn scroll back while a Linux program runs\n"
      "\n"
      "Files:\n";
  // defaultInstallDir follows $XDG_DATA_HOME, else $HOME/.local/share, else ./.local/share, so
  // this line differs between users and environments.
  text += "  installation directory " + defaultInstallDir().string() + "\n";
  text += "  settings               " + settingsFile().string() + "\n";
  text += "  prompt history         " + historyFile().string() + "\n";
  text += "  detached programs' log " + programsLog().string() + "\n";
  // importDesktop follows these statuses: 1 when a page found no place or could not be written, 2
  // for an unknown category.
  text +=
      "\n"
      "Exit status: 0 done, 1 a failed expect line or an error, 2 a bad option or script,\n"
      "3 the time limit ran out; with a COMMAND LINE, its last program's own (127 when it\n"
      "could not run).\n";
  return text;
}

}  // namespace vant::launcher
