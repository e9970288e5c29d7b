// The tables of the game's page: rooms, nouns, creatures, messages,
// questions, flags, counters, variables, meta-commands and verb synonyms,
// every number linked to the row of what it names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/game_page.h"

namespace zorq {

struct PageContext {
  const PageInput& page;
  const GameData& game;
  // The nouns and creatures that start at each location, ascending.
  std::map<int, std::vector<int>> contents;
};

std::map<int, std::vector<int>> thingsByLocation(const GameData& game);

// A room, noun or creature number linked to its row, with its name; a number
// that names none of them as plain text.
std::string roomLink(const GameData& game, int n);
std::string thingLink(const GameData& game, int n);
// A location: nowhere, carried, worn, or a room, noun or creature.
std::string locationText(const GameData& game, int n);

std::string exitTable(const PageContext& c);
std::string roomTable(const PageContext& c);
std::string nounTable(const PageContext& c);
std::string creatureTable(const PageContext& c);
std::string messageTable(const PageContext& c);
std::string questionTable(const PageContext& c);
// Flags, counters and variables: set by and tested by.
std::string useTables(const PageContext& c);
std::string commandTable(const PageContext& c);
std::string verbTable(const PageContext& c);

}  // namespace zorq
