// The converter's main sequence, its command line and its check of the
// game's files.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/file_system.h"
#include "converter/conversion.h"

namespace zorq {

// Runs one conversion; returns the exit status.
int runConverter(int argc, const char* const* argv, Console& console, FileSystem& files);

// Reads the command line: the game name, then "/L", "L", "/B" or "B" as
// second or third parameter. Locates the game's files or shows the usage
// text and stops the run.
void parseConverterArguments(Conversion& conversion, int argc, const char* const* argv);

// Splits off and enters the directory part, sets the game name and whether
// the final data files are there; stops the run when neither they nor the
// data source exist.
void locateGameFiles(Conversion& conversion, std::string_view parameter);

}  // namespace zorq
