#include "converter/message_source_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "converter/descriptions.h"
#include "converter/source_file.h"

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

}  // namespace

void writeMessageSource(Conversion& conversion) {
  OutputWriter out = createSourceFile(conversion, ".MSG");
  const DescriptionKindRow& message = descriptionKind(DescriptionKind::Message);
  for (int m : messagesToWrite(conversion)) {
    conversion.screen.writeLine("Message " + std::to_string(m));
    out.writeLine(std::string(message.keyword) + " " + std::to_string(m) + "  ; " +
                  messageHeadline(conversion, m));
    copyDescription(conversion, DescriptionKind::Message, static_cast<std::int16_t>(m), out);
    out.writeLine(message.endKeyword);
    out.writeLine("");
  }
  out.commit();
}

}  // namespace zorq
