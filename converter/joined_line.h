// Source lines written from several pieces without making a string of them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "common/output_writer.h"
#include "common/screen.h"

namespace zorq {

// A number in decimal, held in place: a piece of a line that needs no string.
class Decimal {
 public:
  explicit Decimal(long value);
  operator std::string_view() const { return {digits_.data(), size_}; }

 private:
  std::array<char, 24> digits_;
  std::size_t size_;
};

// Writes the pieces, one after another, as one line.
void writeJoined(OutputWriter& out, std::initializer_list<std::string_view> pieces);
// The same on the screen, the line end with them in one write.
void writeJoined(Screen& screen, std::initializer_list<std::string_view> pieces);

}  // namespace zorq
