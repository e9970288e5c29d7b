/*
 * Collects the errors, warnings and notes of a run and turns them into text. report() writes to
 * the Screen and stores the diagnostic in the Diagnostics which that Screen hands out, so callers
 * given the same Screen add to one list and one set of counters. diagnosticsText() formats the
 * stored list and takes its summary from the counters, not from the list. asOneLine() works on its
 * own and flattens screen text.
 */
#include "common/diagnostics.h"

#include "common/screen.h"

namespace zorq {

namespace {

std::string counted(int count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

std::string_view severityName(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return "error";
    case Severity::Warning:
      return "warning";
    case Severity::Note:
      return "note";
  }
  return "error";
}

void report(Screen& screen, std::string_view screenText, Diagnostic diagnostic) {
  if (!screenText.empty()) screen.writeFromFile(screenText);
  Diagnostics& d = screen.diagnostics();
  if (diagnostic.severity == Severity::Error) ++d.errors;
  if (diagnostic.severity == Severity::Warning) ++d.warnings;
  // The counters above rise before this test, so errors and warnings include those not listed. A
  // note past the limit shows up only in notKept.
  if (d.list.size() < MAX_KEPT_DIAGNOSTICS)
    d.list.push_back(std::move(diagnostic));
  else
    ++d.notKept;
}

void reportRunError(Screen& screen, std::string_view text) {
  report(screen, std::string(text) + "\n", {"", 0, Severity::Error, std::string(text)});
}

std::string formatDiagnostic(const Diagnostic& diagnostic, std::string_view program) {
  std::string text = diagnostic.file.empty() ? std::string(program) : diagnostic.file;
  if (!diagnostic.file.empty() && diagnostic.line > 0) text += ":" + std::to_string(diagnostic.line);
  text += ": ";
  text += severityName(diagnostic.severity);
  text += ": ";
  text += diagnostic.text;
  return text;
}

std::string diagnosticsText(const Diagnostics& diagnostics, std::string_view program) {
  if (diagnostics.list.empty()) return {};
  std::string text;
  for (const Diagnostic& d : diagnostics.list) text += formatDiagnostic(d, program) + "\n";
  if (diagnostics.notKept > 0)
    text += formatDiagnostic({"", 0, Severity::Note,
                              counted(diagnostics.notKept, "more diagnostic") + " not listed"},
                             program) +
            "\n";
  text += std::string(program) + ": " + counted(diagnostics.errors, "error") + ", " +
          counted(diagnostics.warnings, "warning") + "\n";
  return text;
}

std::string asOneLine(std::string_view screenText) {
  std::string text;
  while (!screenText.empty()) {
    std::size_t end = screenText.find('\n');
    // On a last line without a line end, end is npos: substr() takes all that is left, and the
    // next statement empties screenText, which ends the loop.
    std::string_view line = screenText.substr(0, end);
    screenText.remove_prefix(end == std::string_view::npos ? screenText.size() : end + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) continue;
    if (!text.empty()) text += "; ";
    text += line;
  }
  return text;
}

}  // namespace zorq
