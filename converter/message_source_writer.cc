#include "converter/message_source_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "converter/descriptions.h"
#include "converter/joined_line.h"
#include "converter/not_carried_over.h"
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

// The keyword line of message m, with its headline as the comment.
void writeOpening(OutputWriter& out, int m, std::string_view headline) {
  writeJoined(out, {descriptionKind(DescriptionKind::Message).keyword, " ", Decimal(m), "  ; ",
                    headline});
}

// The message's block with its lines as the compiler stores them again; a
// line it cannot store as it was is written nearly, with a REM line above
// the block (inside it the REM line would be text of the message).
void writeLosslessMessage(Conversion& conversion, std::int16_t m, std::string_view headline,
                          DescriptionLines& buffer, OutputWriter& out) {
  const std::vector<std::string_view>& lines =
      readDescriptionLines(conversion, DescriptionKind::Message, m, buffer);
  std::vector<std::size_t> nearly;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!storesBack(lines[i])) nearly.push_back(i);
  int first = out.linesWritten() + static_cast<int>(nearly.size()) + 2;
  for (std::size_t i : nearly)
    noteNotCarriedOver(conversion, out, "message " + std::to_string(m),
                       "line " + std::to_string(i + 1) + " \"" + std::string(lines[i]) + "\"",
                       first + static_cast<int>(i));
  writeOpening(out, m, headline);
  // Most lines store back, and each is tested only once then.
  for (std::string_view line : lines)
    if (nearly.empty() || storesBack(line))
      out.writeLine(line);
    else
      out.writeLine(nearestTextLine(line));
}

}  // namespace

namespace {

void writeMessages(Conversion& conversion, OutputWriter out) {
  const DescriptionKindRow& message = descriptionKind(DescriptionKind::Message);
  DescriptionLines buffer;
  RecordText headlineBuffer;
  for (int m : messagesToWrite(conversion)) {
    writeJoined(out.screen(), {"Message ", Decimal(m)});
    std::string_view headline = messageHeadline(conversion, m, headlineBuffer);
    auto number = static_cast<std::int16_t>(m);
    if (conversion.originalForm) {
      writeOpening(out, m, headline);
      copyDescription(conversion, DescriptionKind::Message, number, out);
    } else {
      writeLosslessMessage(conversion, number, headline, buffer, out);
    }
    out.writeLine(message.endKeyword);
    out.writeLine("");
  }
  out.commit();
}

}  // namespace

void writeMessageSource(Conversion& conversion) {
  writeMessages(conversion, createSourceFile(conversion, ".MSG"));
}

void writeMessageSource(Conversion& conversion, Journal& journal) {
  writeMessages(conversion, createSourceFile(conversion, journal, ".MSG"));
}

}  // namespace zorq
