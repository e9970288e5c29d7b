// An index of the words that name the defined nouns and creatures and of the
// words of the author's verb synonym lists. The .CMD pass looks up several
// words of every sentence, and going through every record for each of them
// took most of its time; the index is built once when the records are final
// and gives the answers the records give, for every word without a blank.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/game_database.h"

namespace zorq {

class WordIndex {
 public:
  // Takes the defined nouns and creatures and the verb synonym lists as they
  // stand; later changes to the records are not seen.
  explicit WordIndex(const GameDatabase& game);

  // Words with a blank are not indexed: a synonym list can hold one (its
  // words and the blank between them), and such words are looked up in the
  // records.
  static bool covers(std::string_view word) { return word.find(' ') == std::string_view::npos; }

  // The defined things that match a covered word (see matchesThing), the
  // nouns in increasing order and then the creatures.
  std::span<const std::int16_t> things(std::string_view word) const;
  // The highest verb index whose synonym list holds a covered word between
  // blanks; 0 for none.
  int synonymVerb(std::string_view word) const;

 private:
  struct Entry {
    std::vector<std::int16_t> things;
    int verb = 0;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
      return std::hash<std::string_view>{}(word);
    }
  };

  Entry& entry(std::string_view word);
  void addThing(std::string_view word, int thing);
  const Entry* find(std::string_view word) const;

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace zorq
