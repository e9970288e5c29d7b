/*
 * Gives access to nouns and creatures by one number and keeps the contents counts in step with the
 * nouns' locations. countContents clears the counts and rebuilds them through addToContents, which
 * alone decides which count a location belongs to.
 */
#include "compiler/game_database.h"

namespace zorq {

// The view refers to the strings inside the game's record but copies the flag and the location, so
// it must not outlive the game and does not follow a later move.
ThingView thingRecord(const GameDatabase& game, int number) {
  if (number < game.edition.firstCreature) {
    const NounRecord& n = game.noun(number);
    return {n.name, n.adjective, n.useSynonyms, n.synonyms, n.location};
  }
  const CreatureRecord& c = game.creature(number);
  return {c.name, c.adjective, c.useSynonyms, c.synonyms, c.location};
}

void addToContents(GameDatabase& game, std::int16_t location, int amount) {
  auto add = [amount](std::int16_t& count) { count = static_cast<std::int16_t>(count + amount); };
  if (location == LOC_WORN) add(game.wornCount);
  if (location == LOC_CARRIED) add(game.carriedCount);
  // The upper bounds keep out numbers that have a record but are not defined, such as room 11 when
  // maxRoom is 10.
  if (location >= FIRST_ROOM && location <= game.maxRoom) add(game.room(location).contentsCount);
  if (location >= game.edition.firstNoun && location <= game.maxNoun)
    add(game.noun(location).contentsCount);
  if (location >= game.edition.firstCreature && location <= game.maxCreature)
    add(game.creature(location).contentsCount);
}

void countContents(GameDatabase& game) {
  game.carriedCount = 0;
  game.wornCount = 0;
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) game.room(r).contentsCount = 0;
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n) game.noun(n).contentsCount = 0;
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    game.creature(c).contentsCount = 0;
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    addToContents(game, game.noun(n).location, 1);
}

void applyResurrectionRule(GameDatabase& game) {
  if (game.resurrectionRoom == 2 && game.startingRoom != 2)
    game.resurrectionRoom = game.startingRoom;
}

}  // namespace zorq
