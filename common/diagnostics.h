// The diagnostics of a run: every report in the order found, kept so that
// standard error gets them all at the end of the run, in the form editors and
// build tools read (FILE:LINE: error|warning|note: TEXT).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorq {

class Screen;

enum class Severity { Error, Warning, Note };

struct Diagnostic {
  std::string file;  // as shown to the user; empty: the program itself
  int line = 0;      // from 1; 0 when the report belongs to no line
  Severity severity = Severity::Error;
  std::string text;  // one line
};

// A run keeps this many diagnostics; those after them are only counted, so
// that a source with a report on every line cannot fill the memory.
inline constexpr std::size_t MAX_KEPT_DIAGNOSTICS = 10000;

struct Diagnostics {
  std::vector<Diagnostic> list;  // in the order found, at most MAX_KEPT_DIAGNOSTICS
  int errors = 0;
  int warnings = 0;
  int notKept = 0;  // reported after the list was full
};

// Writes the screen text as it stands, as text from the game's files since
// reports quote them (nothing when empty: warnings and notes have none), and
// records and counts the diagnostic.
void report(Screen& screen, std::string_view screenText, Diagnostic diagnostic);

// An error of the run as a whole, such as a file that cannot be read: the
// text as a screen line, and the same text as a diagnostic of the program.
void reportRunError(Screen& screen, std::string_view text);

// The word a diagnostic of this severity is shown with: error, warning, note.
std::string_view severityName(Severity severity);

// One diagnostic as a line of standard error, without its line end.
std::string formatDiagnostic(const Diagnostic& diagnostic, std::string_view program);

// Every diagnostic kept, one a line, a note of how many more there were when
// the list was full, then "PROGRAM: N errors, M warnings"; empty when there
// was none.
std::string diagnosticsText(const Diagnostics& diagnostics, std::string_view program);

// A report's screen text as one line: its lines without the empty ones and
// without leading blanks, joined with "; ".
std::string asOneLine(std::string_view screenText);

}  // namespace zorq
