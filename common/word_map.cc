#include "common/word_map.h"

#include <bit>
#include <cstring>

namespace zorq {

namespace {

constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;
constexpr std::size_t FIRST_SIZE = 16;

}  // namespace

// A word of fewer than eight bytes is held whole by its length and its first
// and last four bytes (or its first, middle and last byte); a longer one
// mixes its first and last eight. The multiplications carry every bit into
// the top bits, which choose the slot.
std::uint64_t WordMap::hashOf(std::string_view word) {
  const char* p = word.data();
  std::size_t n = word.size();
  std::uint64_t packed = 0;
  if (n >= 8) {
    std::uint64_t first;
    std::uint64_t last;
    std::memcpy(&first, p, 8);
    std::memcpy(&last, p + n - 8, 8);
    return ((n ^ first) * MULTIPLIER ^ last) * MULTIPLIER;
  }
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
  return (packed ^ std::uint64_t{n} << 59) * MULTIPLIER;
}

bool WordMap::holds(const Slot& slot, std::uint64_t hash, std::string_view word) const {
  return slot.hash == hash && slot.length == word.size() &&
         (word.empty() || std::memcmp(chars_.data() + slot.offset, word.data(), word.size()) == 0);
}

int& WordMap::insert(std::string_view word, int value) {
  if ((count_ + 1) * 2 > slots_.size()) grow();
  std::uint64_t hash = hashOf(word);
  std::size_t mask = slots_.size() - 1;
  std::size_t at = home(hash);
  for (; slots_[at].used; at = (at + 1) & mask)
    if (holds(slots_[at], hash, word)) return slots_[at].value;
  Slot& slot = slots_[at];
  slot = {hash, static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(word.size()),
          value, true};
  chars_.append(word);
  ++count_;
  return slot.value;
}

const int* WordMap::find(std::string_view word) const {
  if (slots_.empty()) return nullptr;
  std::uint64_t hash = hashOf(word);
  std::size_t mask = slots_.size() - 1;
  for (std::size_t at = home(hash); slots_[at].used; at = (at + 1) & mask)
    if (holds(slots_[at], hash, word)) return &slots_[at].value;
  return nullptr;
}

// Doubles the slots (the hash of every word is kept in its slot).
void WordMap::grow() {
  std::size_t size = slots_.empty() ? FIRST_SIZE : slots_.size() * 2;
  std::vector<Slot> old(size);
  old.swap(slots_);
  shift_ = 64 - std::countr_zero(size);
  std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t at = home(slot.hash);
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace zorq
