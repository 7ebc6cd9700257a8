/*
 * Parses vant's arguments left to right. Options end at the first word not starting with "-", at a
 * lone "-", or after "--", and the remaining words are joined with single spaces into commandLine.
 * Options that take a value consume the next argument through the value lambda. A repeated option
 * overwrites the earlier one, except --drive, which appends. Each bad input throws OptionError.
 */
#include "launcher/Options.h"

#include <charconv>

#include "pc/text/Ascii.h"

namespace vant::launcher {

const char* const kUsage =
    "usage: vant [--headless] [--script FILE] [--install DIR] [--drive X=DIR]...\n"
    "            [--clock \"YYYY-MM-DD HH:MM:SS\"] [--timeout SECONDS] [COMMAND LINE...]\n"
    "       vant --help | -h | --version | --check [--install DIR]\n"
    "       vant --import-desktop [--category NAME] [--page N] [--install DIR]\n";

namespace {

// The whole text must be a number; !(value > 0) also rejects NaN. "1.5" passes, while "0" and "2s"
// throw.
double parseSeconds(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !(value > 0)) {
    throw OptionError("--timeout needs a number of seconds above 0, not '" + text + "'");
  }
  return value;
}

DriveOption parseDrive(const std::string& text) {
  // "c=/mnt" gives {'C', "/mnt"}; at least one folder character is required.
  if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) {
    throw OptionError("--drive needs LETTER=FOLDER, not '" + text + "'");
  }
  return {ascii::upper(text[0]), text.substr(2)};
}

int parsePage(const std::string& text) {
  int page = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), page);
  // "41", "0" and "3x" throw.
  if (ec != std::errc{} || end != text.data() + text.size() || page < 1 || page > 40) {
    throw OptionError("--page needs a page number from 1 to 40, not '" + text + "'");
  }
  return page;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options options;
  std::size_t i = 0;
  // Advances the shared index, so the loop's ++i then steps past the value.
  const auto value = [&](const std::string& option) -> const std::string& {
    if (i + 1 >= args.size()) throw OptionError(option + " needs a value");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--" is consumed, so a following "--help" becomes part of the command line.
    if (arg == "--") {
      ++i;
      break;
    }
    // A lone "-" starts the command line, as any plain word does.
    if (!arg.starts_with("-") || arg == "-") break;
    if (arg == "-h" || arg == "--help")
      options.help = true;
    else if (arg == "--headless")
      options.headless = true;
    else if (arg == "--version")
      options.version = true;
    else if (arg == "--script")
      options.scriptFile = value(arg);
    else if (arg == "--install")
      options.installDir = value(arg);
    else if (arg == "--drive")
      options.drives.push_back(parseDrive(value(arg)));
    else if (arg == "--check")
      options.check = true;
    else if (arg == "--import-desktop")
      options.importDesktop = true;
    else if (arg == "--category")
      options.importCategory = value(arg);
    else if (arg == "--page")
      options.importPage = parsePage(value(arg));
    else if (arg == "--timeout")
      options.timeoutSeconds = parseSeconds(value(arg));
    else if (arg == "--clock") {
      const std::string& text = value(arg);
      // parseDateTime gives nullopt for text not in the shown form.
      options.clock = pc::parseDateTime(text);
      if (!options.clock)
        throw OptionError("--clock needs \"YYYY-MM-DD HH:MM:SS\", not '" + text + "'");
    } else {
      throw OptionError("unknown option " + arg);
    }
  }
  // Checked after the loop, so "--page 2 --import-desktop" is accepted in either order.
  if ((options.importCategory || options.importPage) && !options.importDesktop)
    throw OptionError("--category and --page go with --import-desktop");
  // ["--headless", "dir", "/w"] gives commandLine "dir /w".
  for (; i < args.size(); ++i) {
    if (!options.commandLine.empty()) options.commandLine += ' ';
    options.commandLine += args[i];
  }
  return options;
}

}  // namespace vant::launcher
