/*
 * Runs the converter once on the real terminal and disk; the switches are read first, since they
 * settle how the heap is shared.
 */
#include "common/command_line.h"
#include "common/console.h"
#include "common/file_system.h"
#include "common/heap.h"
#include "common/screen.h"
#include "converter/driver.h"

int main(int argc, char** argv) {
  zorq::Arguments arguments = zorq::scanArguments(argc, argv, zorq::CONVERTER_SWITCHES);
  // Only the game's page is drawn on several threads at once.
  zorq::HugePageHeap heap(arguments.report ? zorq::HeapSharing::heapPerThread
                                           : zorq::HeapSharing::oneHeap);
  zorq::TerminalConsole console(arguments.noWait);
  zorq::RealFileSystem files;
  int status = zorq::runConverter(argc, argv, console, files);
  console.flush();
  // Asked after the flush, so that a failure there counts too; it overrides the converter's own
  // status.
  return console.outputFailed() ? zorq::EXIT_STOPPED : status;
}
