// Reports about the sources: each names the source file being read (the
// folder part as typed) and a line of it.
#pragma once

#include <string>
#include <string_view>

#include "common/diagnostics.h"
#include "compiler/compilation.h"

namespace zorq {

// Makes a source the one that reports name while the guard lives. Notes the
// entry on disk it was found as, and warns when other entries of the folder
// match its name ignoring letter case.
class ReadingSource {
 public:
  ReadingSource(Compilation& compilation, const LineReader& source);
  ~ReadingSource() { compilation_.source = previous_; }
  ReadingSource(const ReadingSource&) = delete;
  ReadingSource& operator=(const ReadingSource&) = delete;

 private:
  Compilation& compilation_;
  const LineReader* previous_;
};

// A game file's name as the user sees it: the folder part as typed, then the
// name of the entry it was found as.
std::string shownName(const Compilation& compilation, std::string_view file);

// The number of the line of the source read last; 0 when none is being read.
int currentLine(const Compilation& compilation);

// Reports about a line of the source being read (the source's name without a
// line when line is 0, the program when no source is being read).
void reportAtLine(Compilation& compilation, int line, Severity severity,
                  std::string_view screenText, std::string text);

// An error about the current line whose text is its screen text as one line.
void reportError(Compilation& compilation, std::string_view screenText);

// The same about a line of a named game file (line 0: the file as a whole),
// for reports made when the file is no longer being read.
void reportErrorIn(Compilation& compilation, std::string_view file, int line,
                   std::string_view screenText);

// Source text as a warning quotes it: between double quotes, as it stands.
std::string quoted(std::string_view text);

// A warning or note about a line; it has no screen text.
void warnAt(Compilation& compilation, int line, std::string text);
void noteAt(Compilation& compilation, int line, std::string text);
// A warning about a line of a named game file that is no longer being read.
void warnIn(Compilation& compilation, std::string_view file, int line, std::string text);

// A block that reached the end of its file without its END_ line, reported
// at the line that opened it.
void reportMissingEnd(Compilation& compilation, std::string_view openingLine, int openedAt);

}  // namespace zorq
