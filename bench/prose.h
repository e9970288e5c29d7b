// Deterministic filler text for descriptions and messages: lines of words
// that read like a game's prose, the same for the same seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorq {

class Prose {
 public:
  explicit Prose(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

  // A number in 0 .. bound - 1.
  int next(int bound);
  // One sentence-like line of 40 to 79 characters.
  std::string line();
  std::vector<std::string> lines(int count);

 private:
  std::uint32_t state_;
};

}  // namespace zorq
