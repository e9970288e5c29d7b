// The screen as the programs see it: text, line ends, pauses and waits over a
// Console, with a count of the source diagnostics reported on it.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"

namespace zorq {

class Screen {
 public:
  explicit Screen(Console& console) : console_(console) {}

  void write(std::string_view text) { console_.write(text); }
  void endLine() { console_.write("\n"); }
  void writeLine(std::string_view text) {
    write(text);
    endLine();
  }

  // Reads one keyboard line in an interactive run; otherwise ends the screen
  // line, as the user's RETURN would have.
  std::string readLine();
  // Waits only in an interactive run.
  void delay(int milliseconds);

  // Counts one source diagnostic (its text is written by the caller).
  void noteDiagnostic() { ++diagnosticCount_; }
  int diagnosticCount() const { return diagnosticCount_; }

  Console& console() { return console_; }

 private:
  Console& console_;
  int diagnosticCount_ = 0;
};

// Thrown to end a run early; main catches it and returns the status. The
// message, if any, has already been written to the screen.
struct FatalStop {
  int status;
};

inline constexpr int EXIT_DIAGNOSTICS = 1;
inline constexpr int EXIT_STOPPED = 2;

}  // namespace zorq
