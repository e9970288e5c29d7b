// The screen as the programs see it: text, line ends, pauses and waits over a
// Console, with the diagnostics reported on it.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/diagnostics.h"

namespace zorq {

// Thrown to end a run early; main catches it and returns the status. The
// message, if any, has already been written to the screen.
struct FatalStop {
  int status;
};

inline constexpr int EXIT_DIAGNOSTICS = 1;
inline constexpr int EXIT_STOPPED = 2;

class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {}

  // A run whose screen text cannot be written stops.
  void write(std::string_view text) {
    console_.write(text);
    if (console_.outputFailed()) throw FatalStop{EXIT_STOPPED};
  }
  void endLine() { write("\n"); }
  // Hands the text written so far on; stops the run when it cannot be written.
  void flush() {
    console_.flush();
    if (console_.outputFailed()) throw FatalStop{EXIT_STOPPED};
  }
  void writeLine(std::string_view text) {
    write(text);
    endLine();
  }
  // Text read from a game's files (a title line, a source line quoted by a
  // report): see Console::writeFromFile.
  void writeFromFile(std::string_view text) { console_.writeFromFile(text); }
  void writeLineFromFile(std::string_view text) {
    writeFromFile(text);
    endLine();
  }

  // Reads one keyboard line in an interactive run; otherwise ends the screen
  // line, as the user's RETURN would have.
  std::string readLine();
  // Waits only in an interactive run.
  void delay(int milliseconds);

  // What report() has recorded so far.
  Diagnostics& diagnostics() { return diagnostics_; }
  const Diagnostics& diagnostics() const { return diagnostics_; }
  // Writes every diagnostic to standard error; called once, at the end of a run.
  void writeDiagnostics(std::string_view program);
  // The errors reported: a run with any ends with exit status 1.
  int diagnosticCount() const { return diagnostics_.errors; }

  Console& console() { return console_; }

 private:
  Console& console_;
  Diagnostics diagnostics_;
};

}  // namespace zorq
