// What an interrupted run leaves behind. A SIGINT, SIGTERM, SIGHUP or SIGPIPE
// removes every temporary output file that is still registered and then ends
// the process by that same signal, so its status reads as 128 + the signal
// number and every earlier final file stays as it was. A run that has
// changed the terminal puts it back on the way.
#pragma once

#include <signal.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace zorq {

// Registers a temporary file to be removed if the run is interrupted, and
// installs the handlers where the default action is still in place. Returns a ticket for
// forgetTemporaryFile, or -1 when no more files can be registered.
int rememberTemporaryFile(const std::string& path);

// Takes a file off the list; called once it is renamed or removed.
void forgetTemporaryFile(int ticket);

// The bytes that put the terminal back as the run found it (colours reset,
// cursor shown), written to standard output when a stop signal ends the run;
// empty for none. Bytes install the handlers as rememberTemporaryFile does;
// more than TERMINAL_RESTORE_CAPACITY of them are cut.
inline constexpr std::size_t TERMINAL_RESTORE_CAPACITY = 64;
void setTerminalRestore(std::string_view bytes);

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
