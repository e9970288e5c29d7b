// Length-prefixed byte strings of fixed capacity, as stored in the game files:
// one length byte followed by Capacity character bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace zorq {

template <std::size_t Capacity>
class FixedString {
 public:
  static constexpr std::size_t capacity = Capacity;
  static constexpr std::size_t imageSize = Capacity + 1;

  FixedString() = default;
  FixedString(std::string_view text) { assign(text); }  // NOLINT: implicit by design

  // Keeps the first Capacity characters; every byte beyond the length is zero.
  // The text may be a view of this string's own characters.
  void assign(std::string_view text) {
    std::array<char, Capacity> copy{};
    std::size_t length = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < length; ++i) copy[i] = text[i];
    chars_ = copy;
    length_ = static_cast<std::uint8_t>(length);
  }
  FixedString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](std::size_t i) const { return chars_[i]; }

  bool operator==(const FixedString& other) const { return view() == other.view(); }
  bool operator==(std::string_view other) const { return view() == other; }

  void writeImage(std::span<std::uint8_t, imageSize> out) const {
    out[0] = length_;
    std::memcpy(out.data() + 1, chars_.data(), Capacity);
  }
  // A length byte above the capacity is read as the capacity.
  static FixedString readImage(std::span<const std::uint8_t, imageSize> in) {
    std::size_t length = in[0] > Capacity ? Capacity : in[0];
    FixedString result;
    result.length_ = static_cast<std::uint8_t>(length);
    std::memcpy(result.chars_.data(), in.data() + 1, length);
    return result;
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

using Str22 = FixedString<22>;
using Str30 = FixedString<30>;
using Str80 = FixedString<80>;

}  // namespace zorq
