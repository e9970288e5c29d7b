// What an interrupted run leaves behind. A SIGINT, SIGTERM, SIGHUP or SIGPIPE
// removes every temporary output file that is still registered and then ends
// the process by that same signal, so its status reads as 128 + the signal
// number and every earlier final file stays as it was.
#pragma once

#include <signal.h>

#include <string>

namespace zorq {

// Registers a temporary file to be removed if the run is interrupted, and
// installs the handlers where the default action is still in place. Returns a ticket for
// forgetTemporaryFile, or -1 when no more files can be registered.
int rememberTemporaryFile(const std::string& path);

// Takes a file off the list; called once it is renamed or removed.
void forgetTemporaryFile(int ticket);

// Holds interrupts back while it lives, so that a step that replaces several
// files is never cut in two; a signal that came meanwhile acts when it ends.
class InterruptsDeferred {
 public:
  InterruptsDeferred();
  ~InterruptsDeferred();
  InterruptsDeferred(const InterruptsDeferred&) = delete;
  InterruptsDeferred& operator=(const InterruptsDeferred&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace zorq
