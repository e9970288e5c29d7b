/*
 * Adds words to the map and enlarges its slots, following the same probe path that find walks in
 * the header.
 */
#include "common/word_map.h"

#include <bit>
#include <cstring>

namespace zorq {

namespace {

constexpr std::size_t FIRST_SIZE = 16;

}  // namespace

int& WordMap::insert(std::string_view word, int value) {
  // At most half the slots are used, so a probe always meets an unused one and ends. With 16 slots
  // the ninth word gives 18 > 16 and doubles them. The first insert also comes through here, as
  // there are no slots yet.
  if ((count_ + 1) * 2 > slots_.size()) grow();
  std::uint64_t hash = hashOf(word);
  std::size_t at = home(hash);
  for (; slots_[at].used; at = (at + 1) & mask_)
    if (holds(slots_[at], hash, word)) return slots_[at].value;
  Slot& slot = slots_[at];
  // The offset must be taken before the append below moves the end of chars_.
  slot = {hash, static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(word.size()),
          value, true};
  chars_.append(word);
  ++count_;
  return slot.value;
}

// Doubles the slots (the hash of every word is kept in its slot).
void WordMap::grow() {
  std::size_t size = slots_.empty() ? FIRST_SIZE : slots_.size() * 2;
  std::vector<Slot> old(size);
  old.swap(slots_);
  // For 16 slots the shift is 60, so home gives the top four bits, 0..15.
  shift_ = 64 - std::countr_zero(size);
  mask_ = size - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    // The words are already distinct, so finding an unused slot is enough.
    std::size_t at = home(slot.hash);
    while (slots_[at].used) at = (at + 1) & mask_;
    slots_[at] = slot;
  }
}

}  // namespace zorq
