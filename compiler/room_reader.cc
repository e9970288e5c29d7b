/*
 * Reads one room block of the data file into its RoomRecord. readRoomBlock opens the block, takes
 * the next line literally as the name, then hands the remaining lines to readKeywordLines with
 * applyRoomKeyword as the handler. The handler stores numbers without range checks and notes the
 * source line of exits, special exit, key and light in c.valueLines, so that a later check can
 * report them where they were written.
 */
#include "compiler/room_reader.h"

#include <cstdint>

#include "common/data_keywords.h"
#include "common/directions.h"
#include "common/keyword_search.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "compiler/data_reader.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

constexpr std::size_t ROOM_NAME_CAPACITY = 30;

constexpr auto EXIT_LETTERS = firstLetters(DIRECTIONS, [](const Direction& d) { return d.name; });
constexpr auto EXIT_SHORT_LETTERS =
    firstLetters(DIRECTIONS, [](const Direction& d) { return d.shortName; });
constexpr auto ROOM_LETTERS = keywordLetters(ROOM_KEYWORDS);

// Strips blanks but no other characters, so a leading tab or NUL stays in the name.
std::string withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

// ROOM_SYNONYMS verb word word ...: the words stand for the verb in this room.
void setRoomSynonyms(Compilation& c, RoomRecord& room, std::string_view line) {
  std::string rest = restOfLine(line);
  std::string verb = firstWord(rest);
  // The words are cut off before the verb is renamed below, because the search needs the verb as
  // the line spells it.
  std::string words = rest.substr(rest.find(verb) + verb.size());
  if (verb == "CHANGE_LOCATION") verb = "CHANGE_LOCATIONS";
  // An unknown verb is reported but still stored, together with its words.
  if (!isVerb(verb)) reportInvalidVerb(c, verb);
  room.roomVerb = verb;
  std::string list = " " + words + " ";
  checkListLength(c, "room synonym list", list);
  room.roomSynonyms = list;
}

// The checked value a number keyword writes, or -1.
int checkedValueOf(std::int16_t RoomRecord::*field) {
  // Fields are told apart by their member pointers. One without a slot, such as the points, yields
  // -1 and gets no source line.
  if (field == &RoomRecord::specialExit) return ROOM_SPECIAL_EXIT;
  if (field == &RoomRecord::key) return ROOM_KEY;
  if (field == &RoomRecord::light) return ROOM_LIGHT;
  return -1;
}

LineUse applyRoomKeyword(Compilation& c, const KeywordBlock& block, const KeywordLine& k) {
  RoomRecord& room = c.game.room(block.number);
  auto& lines = c.valueLines.room(block.number);
  // First letters of long and short names pick the candidates; the full word comparison then
  // decides. Exits are tried before the other room keywords.
  std::uint64_t exits =
      EXIT_LETTERS.startingLike(k.keyword) | EXIT_SHORT_LETTERS.startingLike(k.keyword);
  const Direction* exit = firstMatch(DIRECTIONS, exits, [&](const Direction& d) {
    return sameWord(k.keyword, d.name) || sameWord(k.keyword, d.shortName);
  });
  if (exit) {
    // The position in DIRECTIONS is also the index into exits and source lines: NE is entry 4 and
    // sets exits[4].
    auto e = static_cast<std::size_t>(exit - DIRECTIONS.data());
    room.exits[e] = k.number;
    lines[e] = currentLine(c);
    return LineUse::UsedNumber;
  }
  const PropertyKeyword<RoomRecord>* row = findLineKeyword(ROOM_KEYWORDS, ROOM_LETTERS, k);
  if (!row) return LineUse::Ignored;
  if (row->setting == Setting::Number || row->setting == Setting::Quantity) {
    room.*row->number = k.number;
    // Number and Quantity store the value alike; they differ in the result returned to the caller.
    if (int v = checkedValueOf(row->number); v >= 0) lines[v] = currentLine(c);
    return row->setting == Setting::Quantity ? LineUse::UsedQuantity : LineUse::UsedNumber;
  }
  if (row->setting == Setting::Flag) {
    room.*row->flag = row->value;
    return LineUse::Used;
  }
  setRoomSynonyms(c, room, k.line);
  return LineUse::Used;
}

}  // namespace

std::string readRoomBlock(Compilation& c, LineReader& source, std::string_view headerLine,
                          std::string_view rawHeader) {
  GameDatabase& g = c.game;
  // Taken before the name line is read, so it still refers to the header.
  int openedAt = source.lineNumber();
  std::int16_t n = openBlock(c, headerLine, rawHeader, CheckKind::Room, FIRST_ROOM,
                             g.edition.maxRoom, g.maxRoom);
  std::string_view name = source.readLineView(ROOM_NAME_CAPACITY);
  checkGameText(c, "room name", ROOM_NAME_CAPACITY, name, source.lostText());
  // Blanks are stripped after the line was cut to 30 characters, so ten leading blanks leave room
  // for 20 letters.
  g.room(n).name = withoutLeadingBlanks(name);
  KeywordBlock block{{rawHeader, openedAt, statementKeyword(Statement::Room).endKeyword},
                     blockKeywords(DataBlock::Room), n, applyRoomKeyword};
  return readKeywordLines(c, source, block);
}

}  // namespace zorq
