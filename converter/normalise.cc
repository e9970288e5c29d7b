/*
 * Rewrites the game in place, and only when originalForm is set: first the verb synonym lists,
 * then the rooms from FIRST_ROOM to maxRoom, both included.
 */
#include "converter/normalise.h"

#include <string>
#include <string_view>

namespace zorq {

namespace {

void cutVerbSynonyms(NormalGame& game) {
  for (Str80& synonyms : game.verbSynonyms) {
    if (synonyms == "none") continue;
    std::size_t star = synonyms.view().find('*');
    // A star in first place leaves the list whole, since a cut there would empty it.
    if (star != std::string_view::npos && star > 0)
      synonyms = std::string(synonyms.view().substr(0, star));
  }
}

void singularRoomVerb(RoomRecord& room) {
  if (room.roomVerb == "none") return;
  if (room.roomVerb == "CHANGE_LOCATIONS") room.roomVerb = "CHANGE_LOCATION";
  std::string synonyms = room.roomSynonyms.str();
  std::size_t at = synonyms.find("HANGE_LOCATION");
  // In "CHANGE_LOCATIONS CAVE" the find gives 1, and 1 + 15 passes the 14 characters found and the
  // S, which leaves " CAVE".
  if (at != std::string::npos)
    room.roomSynonyms = at + 15 < synonyms.size() ? synonyms.substr(at + 15) : "";
}

}  // namespace

void normaliseGame(NormalGame& game, bool originalForm) {
  if (!originalForm) return;
  cutVerbSynonyms(game);
  for (int r = FIRST_ROOM; r <= game.maxRoom; ++r) singularRoomVerb(game.room(r));
}

}  // namespace zorq
