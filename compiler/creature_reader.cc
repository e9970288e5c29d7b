/*
 * Reads one creature block of the data source into its record in the game database. The header
 * gives the number, the fixed lines fill the text fields, and readKeywordLines then receives the
 * rest together with applyCreatureKeyword, which handles one keyword line at a time. That function
 * finds a table row for the line, sets the field the row points to and answers how the line was
 * used.
 */
#include "compiler/creature_reader.h"

#include <cstdint>

#include "common/data_keywords.h"
#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/data_reader.h"
#include "compiler/noun_reader.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

constexpr auto CREATURE_LETTERS = keywordLetters(CREATURE_KEYWORDS);

ThingText thingText(CreatureRecord& creature) {
  return {creature.name, creature.adjective, creature.shortDescription, creature.synonyms,
          creature.useSynonyms};
}

LineUse applyCreatureKeyword(Compilation& c, const KeywordBlock& block, const KeywordLine& k) {
  std::int16_t n = block.number;
  std::string_view rawHeader = block.open.openingLine;
  CreatureRecord& creature = c.game.creature(n);
  const PropertyKeyword<CreatureRecord>* row =
      findLineKeyword(CREATURE_KEYWORDS, CREATURE_LETTERS, k);
  // Words without a row of their own are still taken by the marks they contain: THRESHTIME 8 sets
  // timeThreshold and MYTHRESHOLDX 6 sets threshold, while TIME 7 lacks the threshold mark and is
  // ignored.
  if (!row && contains(k.keyword, THRESHOLD_MARK))
    row = numberRow(CREATURE_KEYWORDS, contains(k.keyword, TIME_MARK)
                                           ? &CreatureRecord::timeThreshold
                                           : &CreatureRecord::threshold);
  if (!row) return LineUse::Ignored;
  switch (row->setting) {
    case Setting::Flag:
      creature.*row->flag = row->value;
      return LineUse::Used;
    case Setting::Code:
      creature.*row->code = row->codeValue;
      return LineUse::Used;
    // Stored like a Number, but answered differently to the caller.
    case Setting::Quantity:
      creature.*row->number = k.number;
      return LineUse::UsedQuantity;
    case Setting::Number:
      creature.*row->number = k.number;
      // The location names a room, the weapon a noun.
      if (row->number == &CreatureRecord::location) {
        // The source line is kept beside the value, which is already stored: a location that fails
        // the check is reported and stays in the record.
        c.valueLines.creature(n) = currentLine(c);
        checkRef(c, k.number, rawHeader, k.line, CheckKind::RoomOrNone);
      }
      return LineUse::UsedNumber;
    // Every setting not named above ends here, so a new kind of row needs its own case.
    default:
      addSynonyms(c, thingText(creature), k.line);
      return LineUse::Used;
  }
}

}  // namespace

std::string readCreatureBlock(Compilation& c, LineReader& source, std::string_view headerLine,
                              std::string_view rawHeader) {
  GameDatabase& g = c.game;
  // Taken before the body is read, while the reader still stands at the header.
  int openedAt = source.lineNumber();
  // A number outside the creatures stops the run here, before it can be used to pick a record.
  std::int16_t n = openBlock(c, headerLine, rawHeader, CheckKind::Creature,
                             g.edition.firstCreature, g.edition.maxCreature, g.maxCreature);
  CreatureRecord& creature = g.creature(n);
  std::span<const std::string_view> keywords = blockKeywords(DataBlock::Creature);
  readFixedLines(c, source, thingText(creature), keywords);
  KeywordBlock block{{rawHeader, openedAt, statementKeyword(Statement::Creature).endKeyword},
                     keywords, n, applyCreatureKeyword};
  return readKeywordLines(c, source, block);
}

}  // namespace zorq
