// The compiler's main sequence.
#pragma once

#include "common/console.h"
#include "common/file_system.h"

namespace zorq {

// Runs one compilation; returns the exit status.
int runCompiler(int argc, const char* const* argv, Console& console, FileSystem& files);

}  // namespace zorq
