#include "converter/labels.h"

#include "common/text_utilities.h"

namespace zorq {

std::int16_t mapNormalNumber(std::int16_t x) {
  if (x < 200 || x == LOC_WORN) return x;
  if (x <= 299) return static_cast<std::int16_t>(x + 100);
  return static_cast<std::int16_t>(x + 200);
}

std::int16_t bigNumber(const NormalGame& game, std::int16_t x) {
  return game.edition == NORMAL_EDITION ? mapNormalNumber(x) : x;
}

namespace {

// The adjective, a blank and the name, made in one string.
std::string adjectiveAndName(const Str22& adjective, const Str22& name) {
  std::string text;
  text.reserve(adjective.size() + 1 + name.size());
  text.append(adjective.view()).append(" ").append(name.view());
  return text;
}

std::string label(const NormalGame& game, std::int16_t x, const char* nowhere,
                  const char* carried, const char* worn) {
  std::string text;
  if (x == LOC_NOWHERE) {
    text = nowhere;
  } else if (x == LOC_CARRIED) {
    text = carried;
  } else if (x == LOC_WORN) {
    text = worn;
  } else if (x >= game.edition.firstNoun && x <= game.maxNoun) {
    text = adjectiveAndName(game.noun(x).adjective, game.noun(x).name);
  } else if (x >= game.edition.firstCreature && x <= game.maxCreature) {
    text = adjectiveAndName(game.creature(x).adjective, game.creature(x).name);
  } else if (x >= FIRST_ROOM && x <= game.maxRoom) {
    text = game.room(x).name.str();
  } else {
    text = "Location Error ***";
  }
  if (contains(text, "none")) return "none";
  return text;
}

}  // namespace

std::string locationLabel(const NormalGame& game, std::int16_t x) {
  return label(game, x, "Nowhere", "Carrying it", "Wearing it");
}

std::string ownerLabel(const NormalGame& game, std::int16_t x) {
  return label(game, x, "Nowhere", "Player", "Worn by Player");
}

}  // namespace zorq
