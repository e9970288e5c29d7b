/*
 * Runs the compiler on the real terminal and files; a failed console output replaces the run's own
 * exit status.
 */
#include "common/command_line.h"
#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "compiler/driver.h"

int main(int argc, char** argv) {
  bool noWait = zorq::scanArguments(argc, argv, zorq::COMPILER_SWITCHES).noWait;
  zorq::TerminalConsole console(noWait);
  zorq::RealFileSystem files;
  int status = zorq::runCompiler(argc, argv, console, files);
  // Flushed before outputFailed is asked, so a failure while flushing counts too.
  console.flush();
  return console.outputFailed() ? zorq::EXIT_STOPPED : status;
}
