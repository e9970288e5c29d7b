// A map from words to numbers for the lookups of every token line and every
// word of a sentence. Open addressing with a hash of a word's length and its
// first and last eight bytes: the standard map's byte hash, its bucket
// division and its nodes cost several times as much for words this short.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorq {

class WordMap {
 public:
  // Adds the word with the value unless the map holds it; answers the value
  // the map keeps for it (valid until the next insert).
  int& insert(std::string_view word, int value);
  // The value of the word, or nullptr.
  const int* find(std::string_view word) const;
  bool contains(std::string_view word) const { return find(word) != nullptr; }
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0;  // of the word in chars_
    std::uint32_t length = 0;
    int value = 0;
    bool used = false;
  };

  static std::uint64_t hashOf(std::string_view word);
  std::size_t home(std::uint64_t hash) const { return hash >> shift_; }
  bool holds(const Slot& slot, std::uint64_t hash, std::string_view word) const;
  void grow();

  std::vector<Slot> slots_;
  std::string chars_;
  std::size_t count_ = 0;
  int shift_ = 64;
};

}  // namespace zorq
