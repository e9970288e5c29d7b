// The parts of a command line that both programs share: the switches every
// run accepts and the split of a game parameter into directory and name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen.h"

namespace zorq {

inline constexpr std::size_t MAX_GAME_NAME = 18;

// The switches of each program, "/" and one letter in upper case, beside
// "/N", "/R" and "/?" that both take. Any other "/" and one letter is refused.
inline constexpr std::string_view COMPILER_SWITCHES[] = {"/B"};
inline constexpr std::string_view CONVERTER_SWITCHES[] = {"/B", "/L", "/O"};

struct Arguments {
  std::vector<std::string> parameters;  // "/N" removed, each as given
  bool noWait = false;                  // "/N" was given
  bool report = false;                  // "/R" was given: write the game's page
  bool help = false;                    // --help, -h or /? was given
  bool version = false;                 // --version was given
  bool unknownOption = false;           // a "-" option or "/" switch the program lacks
};

// Removes "/N" and "/R" and recognises --help, -h, /? and --version, each
// in any letter case and any position, and the options the program does not
// know: a parameter that begins with "-" and is none of these, or "/" and one
// letter that is not among its switches.
Arguments scanArguments(int argc, const char* const* argv,
                        std::span<const std::string_view> switches);

struct GamePath {
  std::string directory;  // as split off, one trailing separator removed unless it is a root
  std::string name;
};

// A parameter with its blanks trimmed and upper-cased, not cut: the length
// limit applies to the game name alone, after the directory is split off.
std::string normalParameter(std::string_view parameter);

// Shows the usage text naming the command word and stops the run with the
// given status.
[[noreturn]] void showUsage(Screen& screen, std::string_view commandWord, int status);

// Everything up to the first ":" and then up to each "\" or "/" is the
// directory part; the rest is the game name.
GamePath splitGamePath(std::string_view parameter);

// A game parameter trimmed of blanks and split: the directory part as typed
// (it is matched ignoring letter case and shown as typed), the game name
// upper-cased.
GamePath gamePathOf(std::string_view parameter);

// True when the name split off a parameter can name a game: not empty (a
// trailing separator or a lone drive), not "." or "..", at most
// MAX_GAME_NAME characters.
bool isGameName(std::string_view name);

// The folder part of a game parameter as typed, with its separator ("" when
// it names none): reports name the game's files with it.
std::string typedFolder(std::string_view parameter);

// True for "/B", "/N" or "/L" in any letter case: never a game name.
bool isSwitch(std::string_view parameter);

}  // namespace zorq
