#include "compiler/creature_reader.h"

#include <array>
#include <cstdint>

#include "common/line_reader.h"
#include "common/text_utilities.h"
#include "compiler/data_reader.h"
#include "compiler/noun_reader.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

constexpr std::uint8_t FEMALE = 1;
constexpr std::uint8_t MALE = 2;

ThingText thingText(CreatureRecord& creature) {
  return {creature.name, creature.adjective, creature.shortDescription, creature.synonyms,
          creature.useSynonyms};
}

// Every keyword of a creature block, for telling slips from comments; any
// word holding THRESH sets a threshold.
constexpr std::array<std::string_view, 13> CREATURE_KEYWORDS = {
    "LOCATION", "WEAPON", "POINTS", "CREATURE_SYNONYMS", "GROUPMEMBER", "HOSTILE",
    "FRIENDLY", "FEMALE", "WOMAN",  "MALE",              "MAN",         "THRESHOLD",
    "TIME_THRESHOLD"};

LineUse applyCreatureKeyword(Compilation& c, std::int16_t n, std::string_view rawHeader,
                             const KeywordLine& k) {
  CreatureRecord& creature = c.game.creature(n);
  const std::string& w = k.keyword;
  if (w == "LOCATION") {
    creature.location = k.number;
    c.valueLines.creature(n) = currentLine(c);
    checkRef(c, k.number, rawHeader, k.line, CheckKind::RoomOrNone);
  } else if (w == "WEAPON") {
    creature.weapon = k.number;
  } else if (w == "POINTS") {
    creature.points = k.number;
    return LineUse::UsedQuantity;
  } else if (w == "CREATURE_SYNONYMS") {
    addSynonyms(c, thingText(creature), k.line);
  } else if (w == "GROUPMEMBER") {
    creature.groupMember = true;
  } else if (w == "HOSTILE" || w == "FRIENDLY") {
    creature.hostile = w == "HOSTILE";
  } else if (w == "FEMALE" || w == "WOMAN") {
    creature.gender = FEMALE;
  } else if (w == "MALE" || w == "MAN") {
    creature.gender = MALE;
  } else if (contains(w, "THRESH")) {
    (contains(w, "TIME") ? creature.timeThreshold : creature.threshold) = k.number;
    return LineUse::UsedQuantity;
  } else {
    return LineUse::Ignored;
  }
  // The location names a room, the weapon a noun.
  return w == "LOCATION" || w == "WEAPON" ? LineUse::UsedNumber : LineUse::Used;
}

}  // namespace

std::string readCreatureBlock(Compilation& c, LineReader& source, std::string_view headerLine,
                              std::string_view rawHeader) {
  GameDatabase& g = c.game;
  int openedAt = source.lineNumber();
  std::int16_t n = openBlock(c, headerLine, rawHeader, CheckKind::Creature,
                             g.edition.firstCreature, g.edition.maxCreature, g.maxCreature);
  CreatureRecord& creature = g.creature(n);
  readFixedLines(c, source, thingText(creature), CREATURE_KEYWORDS);
  KeywordBlock block{{rawHeader, openedAt, "END_CREATURE"}, CREATURE_KEYWORDS};
  return readKeywordLines(c, source, block, [&](const KeywordLine& k) {
    return applyCreatureKeyword(c, n, rawHeader, k);
  });
}

}  // namespace zorq
