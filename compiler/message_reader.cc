#include "compiler/message_reader.h"

#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/description_store.h"
#include "compiler/line_warnings.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

// Reads one message after its opening line; returns its end line as written,
// which holds until the next line is read.
std::string_view readMessage(Compilation& c, LineReader& source, std::string_view lineAsRead,
                        const LineText& trimmed) {
  std::string_view trimmedLine = trimmed.view();
  NumberFit fit = NumberFit::Fits;
  std::int16_t n = numberInText(trimmed, fit);
  warnWrappedNumber(c, trimmedLine, n, fit, NumberMeaning::Name);
  checkRef(c, n, "", trimmedLine, CheckKind::Message);
  DescrPtr* entry = descriptionEntry(c.game, DescriptionKind::Message, n);
  return readBlockLines(c, source, entry, lineAsRead, Openers::MessageFile);
}

}  // namespace

void readMessages(Compilation& c) {
  if (!c.files.fileExists(c.names.messages)) return;  // no messages
  LineReader source = openLineReader(c.files, c.screen, c.names.messages);
  ReadingSource reading(c, source);
  while (std::optional<std::string_view> asRead = source.nextLine()) {
    // An empty line (most lines between messages) opens nothing.
    if (asRead->empty()) continue;
    // A message's opening line is still needed while its lines are read.
    LineText lineAsRead = heldLine(*asRead);
    warnIfLineCut(c, source, lineAsRead.view());
    LineText current = trimmedUpper(lineAsRead.view());
    bool stop = sameWord(firstWordView(current), "MESSAGE")
                    ? holdsStopText(readMessage(c, source, lineAsRead.view(), current))
                    : holdsStopText(current);
    if (stop) break;
  }
}

}  // namespace zorq
