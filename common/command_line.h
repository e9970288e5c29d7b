// The parts of a command line that both programs share: the switches every
// run accepts and the split of a game parameter into directory and name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorq {

inline constexpr std::size_t MAX_GAME_NAME = 18;

struct Arguments {
  std::vector<std::string> parameters;  // "/N" removed, each as given
  bool noWait = false;                  // "/N" was given
  bool help = false;                    // --help, -h or /? was given
  bool version = false;                 // --version was given
};

// Removes "/N" and recognises --help, -h, /? and --version, each in any
// letter case and any position.
Arguments scanArguments(int argc, const char* const* argv);

struct GamePath {
  std::string directory;  // as split off, one trailing separator removed unless it is a root
  std::string name;
};

// Everything up to the first ":" and then up to each "\" or "/" is the
// directory part; the rest is the game name.
GamePath splitGamePath(std::string_view parameter);

// True for "/B", "/N" or "/L" in any letter case: never a game name.
bool isSwitch(std::string_view parameter);

}  // namespace zorq
