/*
 * Builds diagnostics about the sources and passes them to report with the compilation's screen.
 * The ReadingSource guard sets the compilation's current source, from which reportAtLine takes the
 * file name. Functions given a file name bypass that pointer, so they work after the guard has
 * gone. Both routes use shownName, which reads the names the guard recorded in foundNames.
 */
#include "compiler/source_reports.h"

#include <vector>

namespace zorq {

ReadingSource::ReadingSource(Compilation& c, const LineReader& source)
    : compilation_(c), previous_(c.source) {
  // Set before the warning below, because reportAtLine names whichever source is current. Only a
  // pointer is kept, so the reader must outlive the guard; guards may nest if they end in reverse
  // order.
  c.source = &source;
  std::vector<std::string> names = c.files.namesMatching(source.name());
  if (names.empty()) return;
  c.foundNames[source.name()] = names.front();
  if (names.size() < 2) return;
  std::string others;
  for (std::size_t i = 1; i < names.size(); ++i) others += (i > 1 ? ", " : "") + names[i];
  reportAtLine(c, 0, Severity::Warning, {},
               names.front() + " and " + others + " match " + source.name() +
                   " when letter case is ignored; " + names.front() + " was used");
}

std::string shownName(const Compilation& c, std::string_view file) {
  auto found = c.foundNames.find(file);
  return c.names.shownFolder + (found != c.foundNames.end() ? found->second : std::string(file));
}

int currentLine(const Compilation& c) { return c.source != nullptr ? c.source->lineNumber() : 0; }

void reportAtLine(Compilation& c, int line, Severity severity, std::string_view screenText,
                  std::string text) {
  Diagnostic d;
  // Without a source the line passed in is dropped too, and file and line keep their Diagnostic
  // defaults.
  if (c.source != nullptr) {
    d.file = shownName(c, c.source->name());
    d.line = line;
  }
  d.severity = severity;
  d.text = std::move(text);
  report(c.screen, screenText, std::move(d));
}

void reportErrorIn(Compilation& c, std::string_view file, int line, std::string_view screenText) {
  report(c.screen, screenText, {shownName(c, file), line, Severity::Error, asOneLine(screenText)});
}

void reportError(Compilation& c, std::string_view screenText) {
  reportAtLine(c, currentLine(c), Severity::Error, screenText, asOneLine(screenText));
}

void warnAt(Compilation& c, int line, std::string text) {
  reportAtLine(c, line, Severity::Warning, {}, std::move(text));
}

void warnIn(Compilation& c, std::string_view file, int line, std::string text) {
  report(c.screen, {}, {shownName(c, file), line, Severity::Warning, std::move(text)});
}

void noteAt(Compilation& c, int line, std::string text) {
  reportAtLine(c, line, Severity::Note, {}, std::move(text));
}

void reportMissingEnd(Compilation& c, std::string_view openingLine, int openedAt) {
  std::string text = "Missing END_ line for: " + std::string(openingLine);
  // Only the screen text gets the newline; the diagnostic's text stays a single line.
  reportAtLine(c, openedAt, Severity::Error, text + "\n", text);
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace zorq
