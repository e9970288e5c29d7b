/*
 * Builds capitalised lines ending in a full stop from a fixed word list. Each choice advances the
 * one generator state, so the text depends on the seed and on the order of all calls before it.
 */
#include "bench/prose.h"

#include <array>
#include <string_view>

namespace zorq {

namespace {

constexpr std::array<std::string_view, 48> kWords = {
    "the",     "a",        "old",      "stone",   "door",   "dark",   "passage", "leads",
    "north",   "and",      "you",      "see",     "light",  "beyond", "wooden",  "table",
    "dust",    "covers",   "every",    "corner",  "of",     "this",   "quiet",   "hall",
    "water",   "drips",    "from",     "ceiling", "narrow", "stairs", "climb",   "into",
    "shadow",  "lantern",  "flickers", "cold",    "wind",   "howls",  "through", "cracks",
    "ancient", "carvings", "line",     "walls",   "smell",  "smoke",  "lingers", "here"};

}  // namespace

int Prose::next(int bound) {
  // An xorshift step; a state of zero would stay zero for good.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<int>(state_ % static_cast<std::uint32_t>(bound));
}

std::string Prose::line() {
  std::size_t target = 40 + static_cast<std::size_t>(next(40));
  std::string text;
  for (;;) {
    std::string_view word = kWords[next(static_cast<int>(kWords.size()))];
    // Counts a blank and the closing full stop: at 30 characters an eight-letter word just fits a
    // target of 40. The first word always fits, so text[0] exists below.
    if (text.size() + 1 + word.size() + 1 > target) break;
    if (!text.empty()) text += ' ';
    text += word;
  }
  text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text + '.';
}

std::vector<std::string> Prose::lines(int count) {
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.push_back(line());
  return result;
}

}  // namespace zorq
