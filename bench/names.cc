/*
 * Builds each name from its number alone, by indexing fixed word lists with a remainder and,
 * except for marbles, adding the number itself. Nothing is stored, so the data and command writers
 * get the same words whenever they ask for the same number. The word methods must return something
 * the name or synonym methods also produce, or a sentence would name a thing the game does not
 * define.
 */
#include "bench/names.h"

#include <array>
#include <string_view>

namespace zorq {

namespace {

constexpr std::array<std::string_view, 16> kNounBases = {
    "LAMP",  "BOX",  "COIN",   "KEY",    "BOOK", "ROPE", "SWORD", "BOTTLE",
    "CLOAK", "RING", "SHIELD", "SCROLL", "GEM",  "MAP",  "TORCH", "BELL"};
constexpr std::array<std::string_view, 8> kCreatureBases = {"GUARD", "TROLL", "WIZARD", "DWARF",
                                                            "RAVEN", "GHOST", "KNIGHT", "MERCHANT"};
constexpr std::array<std::string_view, 10> kColours = {
    "RED", "BLUE", "GREEN", "WHITE", "BLACK", "GOLDEN", "SILVER", "BRONZE", "AMBER", "IVORY"};
constexpr std::array<std::string_view, 12> kPlaces = {
    "Great Hall",  "Narrow Passage", "Dusty Library", "Cold Cellar",
    "Round Tower", "Sunken Garden",  "Iron Bridge",   "Quiet Chapel",
    "Old Kitchen", "Misty Cavern",   "Guard Room",    "Winding Stair"};

std::string number(int n) { return std::to_string(n); }

}  // namespace

std::string GameNames::roomName(int r) const {
  // The number keeps names apart when the twelve places repeat: rooms 2 and 14 are "Great Hall 2"
  // and "Great Hall 14".
  return std::string(kPlaces[(r - FIRST_ROOM) % kPlaces.size()]) + " " + number(r);
}

std::string GameNames::nounName(int n) const {
  if (isMarble(n)) return "MARBLE";
  std::string name = std::string(kNounBases[nounIndex(n) % kNounBases.size()]) + number(n);
  return nounHasSynonyms(n) ? "BRASS " + name : name;
}

std::string GameNames::nounAdjective(int n) const {
  int i = nounIndex(n);
  // Marbles have indexes 19, 39, 59 and so on, which all leave 9 when divided by ten and would all
  // be IVORY. Dividing by 20 first gives 0, 1, 2, so they become RED, BLUE, GREEN.
  return std::string(kColours[(isMarble(n) ? i / 20 : i) % kColours.size()]);
}

std::string GameNames::nounSynonyms(int n) const {
  return nounHasSynonyms(n) ? "ITEM" + number(n) + " THING" + number(n) : "";
}

std::string GameNames::nounWord(int n) const {
  if (nounHasSynonyms(n)) return "ITEM" + number(n);
  if (isMarble(n)) return nounAdjective(n) + " MARBLE";
  return nounName(n);
}

std::string GameNames::creatureName(int c) const {
  return std::string(kCreatureBases[creatureIndex(c) % kCreatureBases.size()]) + number(c);
}

std::string GameNames::creatureAdjective(int c) const {
  return std::string(kColours[(creatureIndex(c) + 3) % kColours.size()]);
}

std::string GameNames::creatureSynonyms(int c) const {
  return creatureHasSynonyms(c) ? "FELLOW" + number(c) + " CHAP" + number(c) : "";
}

std::string GameNames::creatureWord(int c) const {
  return creatureHasSynonyms(c) ? "FELLOW" + number(c) : creatureName(c);
}

}  // namespace zorq
