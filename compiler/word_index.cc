#include "compiler/word_index.h"

#include <utility>

#include "common/verb_table.h"
#include "compiler/word_classes.h"

namespace zorq {

// The words of the things are gathered with their things in the order of the
// scan, then the things are laid out word by word in one vector, each word's
// in that order; a list may name its thing twice, which counts once.
WordIndex::WordIndex(const GameDatabase& game) {
  std::vector<std::pair<int, std::int16_t>> named;  // an entry and a thing of it
  auto add = [&](std::string_view word, int t) {
    int e = entryOf(word);
    if (entries_[e].count > 0 && named[entries_[e].first].second == t) return;
    entries_[e].first = static_cast<std::uint32_t>(named.size());  // its last thing, for now
    ++entries_[e].count;
    named.emplace_back(e, static_cast<std::int16_t>(t));
  };
  scanDefinedThings(game, [&](int t) {
    ThingView thing = thingRecord(game, t);
    if (!thing.useSynonyms) {
      if (!thing.name.empty() && covers(thing.name.view())) add(thing.name.view(), t);
    } else {
      forEachListedWord(thing.synonyms.view(), [&](std::string_view word) { add(word, t); });
    }
    return false;
  });
  std::uint32_t first = 0;
  for (Entry& entry : entries_) {
    entry.first = first;
    first += entry.count;
    entry.count = 0;
  }
  things_.resize(named.size());
  adjectiveOf_.resize(named.size());
  presentAtStart_.resize(named.size());
  for (auto [e, t] : named) {
    Entry& entry = entries_[e];
    std::uint32_t at = entry.first + entry.count++;
    things_[at] = t;
    std::string_view adjective = thingRecord(game, t).adjective.view();
    adjectiveOf_[at] = adjectives_.insert(adjective, static_cast<int>(adjectives_.size()));
    presentAtStart_[at] = isPresentAtStart(game, t);
  }
  if (const int* none = adjectives_.find("")) noAdjective_ = *none;
  for (int index = 1; index <= LAST_VERB; ++index)
    forEachListedWord(game.verbSynonyms[index].view(),
                      [&](std::string_view word) { entries_[entryOf(word)].verb = index; });
}

int WordIndex::entryOf(std::string_view word) {
  int& number = numbers_.insert(word, static_cast<int>(entries_.size()));
  if (number == static_cast<int>(entries_.size())) entries_.emplace_back();
  return number;
}

int WordIndex::chooseThing(std::string_view word, std::string_view adjective) const {
  const Entry* e = find(word);
  if (e == nullptr || e->count == 0) return 0;
  if (int thing = firstWithAdjective(*e, adjective); thing != 0) return thing;
  std::size_t first = e->first;
  std::size_t end = first + e->count;
  // The later things are tried from the last backwards: the last present one wins.
  for (std::size_t at = end - 1; at > first; --at)
    if (presentAtStart_[at]) return things_[at];
  return things_[first];
}

int WordIndex::withAdjective(std::string_view word, std::string_view adjective) const {
  const Entry* e = find(word);
  return e == nullptr ? 0 : firstWithAdjective(*e, adjective);
}

int WordIndex::firstWithAdjective(const Entry& entry, std::string_view adjective) const {
  int wanted = noAdjective_;
  if (!adjective.empty()) {
    const int* number = adjectives_.find(adjective);
    wanted = number != nullptr ? *number : -1;
  }
  if (wanted < 0) return 0;
  for (std::size_t at = entry.first; at < entry.first + entry.count; ++at)
    if (adjectiveOf_[at] == wanted) return things_[at];
  return 0;
}

int WordIndex::synonymVerb(std::string_view word) const {
  const Entry* e = find(word);
  return e == nullptr ? 0 : e->verb;
}

}  // namespace zorq
