#include "converter/joined_line.h"

#include <charconv>
#include <cstring>
#include <string>

namespace zorq {

Decimal::Decimal(long value)
    : size_(static_cast<std::size_t>(
          std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
          digits_.data())) {}

// A line of the usual length is joined on the stack: the lines of a source
// file are written by the thousand and a string for each cost an allocation.
void writeJoined(OutputWriter& out, std::initializer_list<std::string_view> pieces) {
  std::array<char, 256> line;
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  if (size > line.size()) {
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) text.append(piece);
    out.writeLine(text);
    return;
  }
  size = 0;
  for (std::string_view piece : pieces) {
    if (!piece.empty()) std::memcpy(line.data() + size, piece.data(), piece.size());
    size += piece.size();
  }
  out.writeLine({line.data(), size});
}

}  // namespace zorq
