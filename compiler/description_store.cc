#include "compiler/description_store.h"

#include <cstdint>

#include "common/line_reader.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

void writeRecord(Compilation& c, const StringRecord& image) {
  c.stringFile->writeBytes(image);
  ++c.nextStringRecord;
}

// A plain record: the text as a Str80 image.
void writePlainRecord(Compilation& c, std::string_view text) {
  StringRecord image;
  Str80(text).writeImage(image);
  writeRecord(c, image);
}

// Record numbers and line counts are 16-bit in the game files, so a line
// cannot be stored beyond record 32767: the game could not address it.
constexpr std::int32_t LAST_DESCRIPTION_RECORD = INT16_MAX;

std::int16_t recordNumber(std::int32_t n) { return static_cast<std::int16_t>(n); }

CheckKind checkKindOf(DescriptionTable table) {
  switch (table) {
    case DescriptionTable::Room:
    case DescriptionTable::Help:
    case DescriptionTable::Special:
      return CheckKind::Room;
    case DescriptionTable::Noun:
    case DescriptionTable::Text:
    case DescriptionTable::Play:
    case DescriptionTable::Push:
    case DescriptionTable::Pull:
    case DescriptionTable::Turn:
      return CheckKind::Noun;
    case DescriptionTable::Creature:
      return CheckKind::Creature;
    case DescriptionTable::Message:
      return CheckKind::Message;
  }
  return CheckKind::Noun;
}

DescrPtr* roomEntry(GameDatabase& game, DescriptionTable table, std::int16_t n) {
  if (!game.isRoomNumber(n)) return nullptr;
  RoomDescriptions& d = game.roomDescr(n);
  if (table == DescriptionTable::Room) return &d.room;
  if (table == DescriptionTable::Help) return &d.help;
  return &d.special;
}

DescrPtr* nounEntry(GameDatabase& game, DescriptionTable table, std::int16_t n) {
  if (!game.isNounNumber(n)) return nullptr;
  NounDescriptions& d = game.nounDescr(n);
  switch (table) {
    case DescriptionTable::Text:
      return &d.text;
    case DescriptionTable::Play:
      return &d.play;
    case DescriptionTable::Push:
      return &d.push;
    case DescriptionTable::Pull:
      return &d.pull;
    case DescriptionTable::Turn:
      return &d.turn;
    default:
      return &d.noun;
  }
}

}  // namespace

void createStringFile(Compilation& c) {
  c.stringFile = std::make_unique<OutputWriter>(c.files, c.screen, c.names.stringFile);
  c.nextStringRecord = 0;
  writePlainRecord(c, STRING_FILE_HEADER);
}

void appendDescriptionLine(Compilation& c, std::string_view line) {
  if (c.nextStringRecord > LAST_DESCRIPTION_RECORD) {
    c.screen.writeLine("Cannot write " + c.names.stringFile);
    throw FatalStop{EXIT_STOPPED};
  }
  writeRecord(c, descriptionRecord(line));
}

void closeStringFile(Compilation& c) { writePlainRecord(c, END_OF_FILE_MARK); }

DescrPtr* descriptionEntry(GameDatabase& game, DescriptionTable table, std::int16_t n) {
  switch (checkKindOf(table)) {
    case CheckKind::Room:
      return roomEntry(game, table, n);
    case CheckKind::Creature:
      return game.isCreatureNumber(n) ? &game.creatureDescr(n) : nullptr;
    case CheckKind::Message:
      return game.isMessageNumber(n) ? &game.messageDescr(n) : nullptr;
    default:
      return nounEntry(game, table, n);
  }
}

std::string readBlockLines(Compilation& c, LineReader& source, DescrPtr* entry,
                           std::string_view openingLine) {
  int openedAt = source.lineNumber();
  if (entry != nullptr) *entry = {recordNumber(c.nextStringRecord), 0};
  while (!source.atEnd()) {
    std::string_view line = source.readLineView();
    if (isEndLine(line)) return std::string(line);
    appendDescriptionLine(c, line);
    if (entry != nullptr) entry->count = recordNumber(entry->count + 1);
  }
  reportMissingEnd(c, openingLine, openedAt);
  return {};
}

std::string readDescriptionBlock(Compilation& c, LineReader& source, std::string_view keywordLine,
                                 DescriptionTable table) {
  std::int16_t n = numberInText(keywordLine);
  checkRef(c, n, "", keywordLine, checkKindOf(table));
  return readBlockLines(c, source, descriptionEntry(c.game, table, n), keywordLine);
}

std::string readIntroduction(Compilation& c, LineReader& source, std::string_view keywordLine) {
  return readBlockLines(c, source, &c.game.introDescr, keywordLine);
}

}  // namespace zorq
