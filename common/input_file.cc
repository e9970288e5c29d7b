/*
 * Opens an input file, returning nullptr for a missing one and throwing FatalStop for one that
 * exists but cannot be opened.
 */
#include "common/input_file.h"

namespace zorq {

std::unique_ptr<InputFile> openInputFile(FileSystem& files, Screen& screen, const std::string& name) {
  std::unique_ptr<InputFile> file = files.openForReading(name);
  if (file || !files.fileExists(name)) return file;
  reportRunError(screen, "Cannot read " + name);
  throw FatalStop{EXIT_STOPPED};
}

}  // namespace zorq
