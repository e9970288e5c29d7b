// One whole run of a program over a game given as one input: the input is
// cut into the game's files, in a fixed order, at each FILE_SEPARATOR (which
// belongs to neither file). Used by the fuzz targets and by the tests that
// replay their findings.
#pragma once

#include <string>
#include <string_view>

namespace zorq::fuzzing {

// A line of its own between two files of one input.
inline constexpr std::string_view FILE_SEPARATOR = "\n#=#=#\n";

struct RunOutcome {
  int status = 0;
  std::string screen;
  // Empty, or what the run broke of the rules every run keeps.
  std::string fault;
};

// Compiles GAME from .DAT, .MSG and .CMD; missing parts are absent files.
RunOutcome compileGame(std::string_view input);

// Converts the normal-edition GAME from .DA1, .DA2, .DA3, .DA4, .DA5, .D$$
// and .TTL; missing parts are absent files.
RunOutcome convertGame(std::string_view input);

}  // namespace zorq::fuzzing
