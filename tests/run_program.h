// Runs a built program in a folder, with standard input from /dev/null (so
// the run is not interactive), and captures its standard output and errors.
// Drive mappings (ZORQ_DRIVE_X) come only from the environment given.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/temporary_folder.h"  // the folders the programs run in

namespace zorq::testing {

struct RunResult {
  int status = -1;   // exit status, or 128 + signal number
  std::string output;
  std::string errors;
  // The most resident memory the program held. It counts from the fork, so
  // it is at least what this process held then: keep that small to measure.
  long peakMemoryKiB = 0;
};

// A run that takes longer is taken for a hang: it is killed (status 137).
inline constexpr int HANG_SECONDS = 300;

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& environment = {});

// Runs a program on a pseudo-terminal, so that the run is interactive: it
// types RETURN once the screen shows each text of pressReturnAt in turn, and
// then sends the signal once it shows stopAt. The output is the screen as
// the terminal got it (its line ends are CR LF). An empty stopAt sends no
// signal. The environment is this process's, with the given variables added
// or replaced.
RunResult runProgramOnTerminal(
    const std::string& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& folder, const std::vector<std::string>& pressReturnAt,
    std::string_view stopAt, int signal,
    const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace zorq::testing
