#include "converter/descriptions.h"

#include <array>
#include <optional>

#include "common/fixed_string.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "converter/source_file.h"

namespace zorq {

namespace {

constexpr std::size_t HEADLINE_LENGTH = 50;

// The pointer of a description, or nullopt when the number lies outside the
// kind's table.
std::optional<DescrPtr> descriptionOf(const NormalGame& game, DescriptionKind kind, int n) {
  switch (kind) {
    case DescriptionKind::RoomDescr:
    case DescriptionKind::Help:
    case DescriptionKind::Special: {
      if (!game.isRoomNumber(n)) return std::nullopt;
      const RoomDescriptions& room = game.roomDescr(n);
      if (kind == DescriptionKind::RoomDescr) return room.room;
      return kind == DescriptionKind::Help ? room.help : room.special;
    }
    case DescriptionKind::NounDescr:
    case DescriptionKind::Text:
    case DescriptionKind::PlayDescr:
    case DescriptionKind::PushDescr:
    case DescriptionKind::PullDescr:
    case DescriptionKind::TurnDescr: {
      if (!game.isNounNumber(n)) return std::nullopt;
      const NounDescriptions& noun = game.nounDescr(n);
      switch (kind) {
        case DescriptionKind::NounDescr:
          return noun.noun;
        case DescriptionKind::Text:
          return noun.text;
        case DescriptionKind::PlayDescr:
          return noun.play;
        case DescriptionKind::PushDescr:
          return noun.push;
        case DescriptionKind::PullDescr:
          return noun.pull;
        default:
          return noun.turn;
      }
    }
    case DescriptionKind::CreatureDescr:
      if (!game.isCreatureNumber(n)) return std::nullopt;
      return game.creatureDescr(n);
    case DescriptionKind::Message:
      if (!game.isMessageNumber(n)) return std::nullopt;
      return game.messageDescr(n);
    case DescriptionKind::Intro:
      return game.introDescr;
  }
  return std::nullopt;
}

[[noreturn]] void cannotRead(Conversion& conversion) {
  conversion.screen.writeLine("Cannot read " + conversion.gameName + ".D$$");
  throw FatalStop{EXIT_STOPPED};
}

// Record `record` of the string file, unscrambled.
std::string readDescriptionLine(Conversion& conversion, int record) {
  InputFile* file = conversion.stringFile.get();
  std::array<std::uint8_t, STRING_RECORD_SIZE> image{};
  if (file == nullptr || !file->seek(static_cast<std::uint64_t>(record) * STRING_RECORD_SIZE) ||
      readFully(*file, image) != image.size() || file->failed()) {
    cannotRead(conversion);
  }
  return unscrambleLine(Str80::readImage(image).view());
}

}  // namespace

void copyDescription(Conversion& conversion, DescriptionKind kind, std::int16_t number,
                     OutputWriter& out) {
  std::optional<DescrPtr> description = descriptionOf(conversion.game, kind, number);
  if (!description || description->first < 1) return;
  for (int line = 0; line < description->count; ++line)
    out.writeLine(readDescriptionLine(conversion, description->first + line));
}

std::string messageHeadline(Conversion& conversion, int message) {
  std::optional<DescrPtr> description =
      descriptionOf(conversion.game, DescriptionKind::Message, message);
  if (!description || description->first < 1) return {};
  return std::string(cut(readDescriptionLine(conversion, description->first), HEADLINE_LENGTH));
}

void writeMessageSource(Conversion& conversion) {
  OutputWriter out = createSourceFile(conversion, ".MSG");
  for (int m = 1; m <= conversion.game.edition.maxMessage; ++m) {
    if (conversion.game.messageDescr(m).first <= 0) continue;
    conversion.screen.writeLine("Message " + std::to_string(m));
    out.writeLine("MESSAGE " + std::to_string(m) + "  ; " + messageHeadline(conversion, m));
    copyDescription(conversion, DescriptionKind::Message, static_cast<std::int16_t>(m), out);
    out.writeLine("END_MESSAGE");
    out.writeLine("");
  }
  out.commit();
}

}  // namespace zorq
