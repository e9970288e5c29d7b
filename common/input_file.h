// Opening an input that may be missing: only a regular file (or a symlink
// to one) is read.
#pragma once

#include <memory>
#include <string>

#include "common/file_system.h"
#include "common/screen.h"

namespace zorq {

// The file, or nullptr when nothing stands under the name. Anything there
// that cannot be opened (a directory, a FIFO, a file without read
// permission) writes "Cannot read " and the name and stops the run.
std::unique_ptr<InputFile> openInputFile(FileSystem& files, Screen& screen, const std::string& name);

}  // namespace zorq
