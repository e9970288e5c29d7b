// A map from words to numbers for the lookups of every token line and every
// word of a sentence. Open addressing with a hash of a word's length and its
// first and last eight bytes: the standard map's byte hash, its bucket
// division and its nodes cost several times as much for words this short.
// The lookup is inline, as it is the whole work of its callers.
#pragma once

#include <cstdint>
#include <cstring>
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
  [[gnu::always_inline]] const int* find(std::string_view word) const {
    if (slots_.empty()) return nullptr;
    std::uint64_t hash = hashOf(word);
    for (std::size_t at = home(hash); slots_[at].used; at = (at + 1) & mask_)
      if (holds(slots_[at], hash, word)) return &slots_[at].value;
    return nullptr;
  }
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

  static constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;
  // Below this length a word's hash and length tell the word whole.
  static constexpr std::size_t PACKED_LENGTH = 8;

  static std::uint64_t load8(const char* p) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p, 8);
    return bytes;
  }

  // A word of fewer than eight bytes is packed whole (its first and last
  // four bytes, or its first, middle and last byte), and multiplying by an
  // odd number loses nothing of it; a longer one mixes its first and last
  // eight. The multiplications carry every bit into the top bits, which
  // choose the slot.
  static std::uint64_t hashOf(std::string_view word) {
    const char* p = word.data();
    std::size_t n = word.size();
    if (n >= PACKED_LENGTH) return ((n ^ load8(p)) * MULTIPLIER ^ load8(p + n - 8)) * MULTIPLIER;
    std::uint64_t packed = 0;
    if (n >= 4) {
      std::uint32_t first;
      std::uint32_t last;
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + n - 4, 4);
      packed = first | std::uint64_t{last} << 32;
    } else if (n > 0) {
      auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
      packed = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }
    return packed * MULTIPLIER;
  }

  // A word of the same length and hash as the slot's; one of up to 24 bytes
  // is compared eight bytes at a time, the last eight ending with it.
  bool holds(const Slot& slot, std::uint64_t hash, std::string_view word) const {
    if (slot.hash != hash || slot.length != word.size()) return false;
    std::size_t n = word.size();
    if (n < PACKED_LENGTH) return true;
    const char* a = chars_.data() + slot.offset;
    const char* b = word.data();
    if (n > 24) return std::memcmp(a, b, n) == 0;
    if (load8(a) != load8(b) || load8(a + n - 8) != load8(b + n - 8)) return false;
    return n <= 16 || load8(a + 8) == load8(b + 8);
  }

  std::size_t home(std::uint64_t hash) const { return hash >> shift_; }
  void grow();

  std::vector<Slot> slots_;
  std::string chars_;
  std::size_t count_ = 0;
  std::size_t mask_ = 0;  // the number of slots less one
  int shift_ = 64;
};

}  // namespace zorq
