// The converter's main sequence.
#pragma once

#include "common/console.h"
#include "common/file_system.h"

namespace zorq {

// Runs one conversion; returns the exit status.
int runConverter(int argc, const char* const* argv, Console& console, FileSystem& files);

}  // namespace zorq
