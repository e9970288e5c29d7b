#include "common/command_line.h"
#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "converter/driver.h"

int main(int argc, char** argv) {
  zorq::TerminalConsole console(zorq::scanArguments(argc, argv).noWait);
  zorq::RealFileSystem files;
  int status = zorq::runConverter(argc, argv, console, files);
  console.flush();
  return console.outputFailed() ? zorq::EXIT_STOPPED : status;
}
