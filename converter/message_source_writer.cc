#include "converter/message_source_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/diagnostics.h"
#include "converter/descriptions.h"
#include "converter/source_file.h"
#include "converter/source_forms.h"

namespace zorq {

namespace {

std::vector<int> messagesToWrite(const Conversion& conversion) {
  const NormalGame& game = conversion.game;
  std::vector<int> messages;
  for (int m = 1; m <= game.edition.maxMessage; ++m)
    if (game.messageDescr(m).first > 0) messages.push_back(m);
  if (!conversion.originalForm)
    std::stable_sort(messages.begin(), messages.end(), [&](int a, int b) {
      return game.messageDescr(a).first < game.messageDescr(b).first;
    });
  return messages;
}

// The message's lines as the compiler stores them again; a line it cannot
// store as it was is written nearly, with a warning (a REM line inside the
// block would be text of the message).
void writeLosslessLines(Conversion& conversion, std::int16_t m, OutputWriter& out) {
  std::vector<std::string> lines = descriptionLines(conversion, DescriptionKind::Message, m);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (storesBack(lines[i])) {
      out.writeLine(lines[i]);
      continue;
    }
    report(conversion.screen, "",
           {conversion.shownFolder + out.name(), out.linesWritten() + 1, Severity::Warning,
            "message " + std::to_string(m) + ": line " + std::to_string(i + 1) + " \"" +
                lines[i] + "\" is not carried over exactly"});
    out.writeLine(nearestTextLine(lines[i]));
  }
}

}  // namespace

void writeMessageSource(Conversion& conversion) {
  OutputWriter out = createSourceFile(conversion, ".MSG");
  const DescriptionKindRow& message = descriptionKind(DescriptionKind::Message);
  for (int m : messagesToWrite(conversion)) {
    conversion.screen.writeLine("Message " + std::to_string(m));
    out.writeLine(std::string(message.keyword) + " " + std::to_string(m) + "  ; " +
                  messageHeadline(conversion, m));
    auto number = static_cast<std::int16_t>(m);
    if (conversion.originalForm)
      copyDescription(conversion, DescriptionKind::Message, number, out);
    else
      writeLosslessLines(conversion, number, out);
    out.writeLine(message.endKeyword);
    out.writeLine("");
  }
  out.commit();
}

}  // namespace zorq
