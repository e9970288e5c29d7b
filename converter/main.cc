#include "common/command_line.h"
#include "common/console.h"
#include "common/file_system.h"
#include "converter/driver.h"

int main(int argc, char** argv) {
  zorq::TerminalConsole console(zorq::scanArguments(argc, argv, zorq::CONVERTER_SWITCHES).noWait);
  zorq::RealFileSystem files;
  int status = zorq::runConverter(argc, argv, console, files);
  console.flush();
  return status;
}
