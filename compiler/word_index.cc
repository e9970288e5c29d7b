#include "compiler/word_index.h"

#include "common/verb_table.h"
#include "compiler/word_classes.h"

namespace zorq {

WordIndex::WordIndex(const GameDatabase& game) {
  scanDefinedThings(game, [&](int t) {
    ThingView thing = thingRecord(game, t);
    if (!thing.useSynonyms) {
      if (!thing.name.empty() && covers(thing.name.view())) addThing(thing.name.view(), t);
    } else {
      forEachListedWord(thing.synonyms.view(), [&](std::string_view word) { addThing(word, t); });
    }
    return false;
  });
  for (int index = 1; index <= LAST_VERB; ++index)
    forEachListedWord(game.verbSynonyms[index].view(),
                      [&](std::string_view word) { entry(word).verb = index; });
}

WordIndex::Entry& WordIndex::entry(std::string_view word) {
  auto found = entries_.find(word);
  if (found != entries_.end()) return found->second;
  return entries_.emplace(std::string(word), Entry{}).first->second;
}

// Things come in the order of the scan; a list may name its thing twice.
void WordIndex::addThing(std::string_view word, int thing) {
  std::vector<std::int16_t>& things = entry(word).things;
  if (things.empty() || things.back() != thing) things.push_back(static_cast<std::int16_t>(thing));
}

const WordIndex::Entry* WordIndex::find(std::string_view word) const {
  auto found = entries_.find(word);
  return found == entries_.end() ? nullptr : &found->second;
}

std::span<const std::int16_t> WordIndex::things(std::string_view word) const {
  const Entry* e = find(word);
  if (e == nullptr) return {};
  return e->things;
}

int WordIndex::synonymVerb(std::string_view word) const {
  const Entry* e = find(word);
  return e == nullptr ? 0 : e->verb;
}

}  // namespace zorq
