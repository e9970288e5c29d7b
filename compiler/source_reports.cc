#include "compiler/source_reports.h"

namespace zorq {

std::string shownName(const Compilation& c, std::string_view file) {
  return c.names.shownFolder + std::string(file);
}

int currentLine(const Compilation& c) { return c.source != nullptr ? c.source->lineNumber() : 0; }

void reportAtLine(Compilation& c, int line, Severity severity, std::string_view screenText,
                  std::string text) {
  Diagnostic d;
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
  reportAtLine(c, openedAt, Severity::Error, text + "\n", text);
}

}  // namespace zorq
