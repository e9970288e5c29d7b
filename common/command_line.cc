/*
 * Sorts the words of a command line into flags and parameters, and splits a game parameter into
 * directory and name. Option matching works on a trimmed, upper-cased copy, while the parameters
 * keep their original text. Splitting looks at the text alone and never asks whether a folder
 * exists.
 */
#include "common/command_line.h"

#include "common/text_utilities.h"

namespace zorq {

namespace {

bool isUnknownOption(std::string_view upper, std::span<const std::string_view> switches) {
  if (upper.starts_with('-')) return upper != "--HELP" && upper != "-H" && upper != "--VERSION";
  // Exactly a slash and one letter. "/?", "/1" and "/games" don't have this form, so they pass as
  // ordinary parameters.
  bool isSwitchForm = upper.size() == 2 && upper[0] == '/' && upper[1] >= 'A' && upper[1] <= 'Z';
  if (!isSwitchForm || upper == "/N") return false;
  for (std::string_view known : switches)
    if (upper == known) return false;
  return true;
}

}  // namespace

Arguments scanArguments(int argc, const char* const* argv,
                        std::span<const std::string_view> switches) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    std::string_view p = argv[i];
    std::string upper = trimUpper(p);
    if (upper == "/N") {
      arguments.noWait = true;
      continue;
    }
    if (upper == "/R") {
      arguments.report = true;
      continue;
    }
    // Unlike "/N" and "/R", these words set their flag and still stay among the parameters.
    if (upper == "--HELP" || upper == "-H" || upper == "/?") arguments.help = true;
    if (upper == "--VERSION") arguments.version = true;
    if (isUnknownOption(upper, switches)) arguments.unknownOption = true;
    arguments.parameters.emplace_back(p);
  }
  return arguments;
}

std::string normalParameter(std::string_view p) {
  while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
  return toUpper(p);
}

// Leaves by throwing FatalStop, so callers need no return after it.
void showUsage(Screen& screen, std::string_view commandWord, int status) {
  screen.endLine();
  screen.writeLine("Command format: " + std::string(commandWord) + " filename");
  screen.writeLine(
      " (where \"filename\" is 1..8 characters; do not specify any file extension.)");
  screen.endLine();
  throw FatalStop{status};
}

GamePath splitGamePath(std::string_view parameter) {
  GamePath path;
  std::string_view name = parameter;
  // The colon is handled before the separators, so "ADV\C:GAME" gives the directory "ADV\C:" in
  // one piece.
  if (auto colon = name.find(':'); colon != std::string_view::npos) {
    path.directory = name.substr(0, colon + 1);
    name.remove_prefix(colon + 1);
  }
  // Moves one component at a time: "ADV\SUB/GAME" adds "ADV\", then "SUB/", and leaves "GAME".
  for (auto at = name.find_first_of("\\/"); at != std::string_view::npos;
       at = name.find_first_of("\\/")) {
    path.directory += name.substr(0, at + 1);
    name.remove_prefix(at + 1);
  }
  path.name = name;
  std::string& dir = path.directory;
  // A root such as "\" or "C:\" keeps its separator, since without it the path would mean another
  // folder.
  bool isRoot = dir.size() == 1 || (dir.size() == 3 && dir[1] == ':');
  if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/') && !isRoot) dir.pop_back();
  return path;
}

std::string typedFolder(std::string_view parameter) {
  while (!parameter.empty() && parameter.front() == ' ') parameter.remove_prefix(1);
  // Unlike splitGamePath(), this keeps the last separator, so a file name can be appended
  // directly.
  std::size_t at = parameter.find_last_of("\\/:");
  return at == std::string_view::npos ? std::string() : std::string(parameter.substr(0, at + 1));
}

// Blanks go before the split, or a trailing one would end up in the game name.
GamePath gamePathOf(std::string_view parameter) {
  while (!parameter.empty() && parameter.front() == ' ') parameter.remove_prefix(1);
  while (!parameter.empty() && parameter.back() == ' ') parameter.remove_suffix(1);
  GamePath path = splitGamePath(parameter);
  path.name = toUpper(path.name);
  return path;
}

bool isGameName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.size() <= MAX_GAME_NAME;
}

bool isSwitch(std::string_view parameter) {
  std::string upper = trimUpper(parameter);
  return upper == "/B" || upper == "/N" || upper == "/L";
}

}  // namespace zorq
