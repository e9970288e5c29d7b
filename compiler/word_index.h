// An index of the words that name the defined nouns and creatures and of the
// words of the author's verb synonym lists. The .CMD pass looks up several
// words of every sentence, and going through every record for each of them
// took most of its time; the index is built once when the records are final
// and gives the answers the records give, for every word without a blank.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "common/word_map.h"
#include "compiler/game_database.h"

namespace zorq {

// Bytes tested eight at a time: marks(bytes) is not 0 when it marks some of
// the eight (and never marks a zero byte). Whether it marks some byte of the
// word, read in pieces of eight that overlap where its size is no multiple of
// eight, in two pieces of four, or as its first, middle and last byte: every
// word looked up is tested, and most are short.
template <typename Marks>
[[gnu::always_inline]] inline bool anyByteMarked(std::string_view word, Marks marks) {
  auto load = [](const char* p, std::size_t n) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, p, n);
    return bytes;
  };
  const char* p = word.data();
  std::size_t n = word.size();
  if (n >= 8) {
    for (std::size_t at = 0; at + 8 < n; at += 8)
      if (marks(load(p + at, 8)) != 0) return true;
    return marks(load(p + n - 8, 8)) != 0;
  }
  if (n >= 4) return marks(load(p, 4) | load(p + n - 4, 4) << 32) != 0;
  if (n == 0) return false;
  auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return marks(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16) != 0;
}

inline constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
inline constexpr std::uint64_t LOW_SEVEN_BITS = EVERY_BYTE * 0x7F;

// A high bit in each of eight bytes that is a blank, and in no other: each
// byte is tested without carries into its neighbours.
constexpr std::uint64_t blankMarks(std::uint64_t bytes) {
  std::uint64_t x = bytes ^ EVERY_BYTE * ' ';
  return ~(((x & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | x) & ~LOW_SEVEN_BITS;
}

class WordIndex {
 public:
  // Takes the defined nouns and creatures and the verb synonym lists as they
  // stand; later changes to the records are not seen.
  explicit WordIndex(const GameDatabase& game);

  // Words with a blank are not indexed: a synonym list can hold one (its
  // words and the blank between them), and such words are looked up in the
  // records.
  static bool covers(std::string_view word) {
    return !anyByteMarked(word, [](std::uint64_t bytes) { return blankMarks(bytes); });
  }

  // The defined things that match a covered word (see matchesThing), the
  // nouns in increasing order and then the creatures.
  std::span<const std::int16_t> things(std::string_view word) const {
    const Entry* e = find(word);
    if (e == nullptr) return {};
    return std::span(things_).subspan(e->first, e->count);
  }
  // The highest verb index whose synonym list holds a covered word between
  // blanks; 0 for none.
  int synonymVerb(std::string_view word) const;
  // What findThing answers for a covered word: the first thing it matches
  // with the adjective, else the last present at the start after the first,
  // else the first; 0 for none. Each thing's adjective and presence are
  // taken with the index, so that the lookup reads no record.
  int chooseThing(std::string_view word, std::string_view adjective) const;
  // The first thing a covered word matches that has the adjective; 0 for none.
  int withAdjective(std::string_view word, std::string_view adjective) const;

 private:
  // The things of a word stand in things_ from first on.
  struct Entry {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    int verb = 0;
  };

  int entryOf(std::string_view word);
  // Inline with things(): most lookups of a sentence's words end here.
  const Entry* find(std::string_view word) const {
    const int* number = numbers_.find(word);
    return number == nullptr ? nullptr : &entries_[static_cast<std::size_t>(*number)];
  }
  int firstWithAdjective(const Entry& entry, std::string_view adjective) const;

  WordMap numbers_;  // a word's entry
  std::vector<Entry> entries_;
  std::vector<std::int16_t> things_;
  // Beside things_: the number of each thing's adjective in adjectives_, and
  // whether it is present at the start.
  std::vector<int> adjectiveOf_;
  std::vector<bool> presentAtStart_;
  WordMap adjectives_;
  // The number of the empty adjective, -1 when no thing has it: most
  // lookups are without an adjective.
  int noAdjective_ = -1;
};

}  // namespace zorq
