// Little-endian, packed field access over a record's byte image. Every access
// is checked against the image's size, so a short image cannot be misread.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "common/fixed_string.h"

namespace zorq {

// Writes fields one after another from the start of a borrowed buffer, which must outlive the
// writer. The order of the calls is the record's layout.
class ImageWriter {
 public:
  explicit ImageWriter(std::span<std::uint8_t> image) : image_(image) {}

  // The low byte goes first: 300 is stored as 2C 01 and -2 as FE FF. The unsigned copy keeps the
  // sign out of the shift.
  void int16(std::int16_t value) {
    auto raw = static_cast<std::uint16_t>(value);
    put(static_cast<std::uint8_t>(raw & 0xFF));
    put(static_cast<std::uint8_t>(raw >> 8));
  }
  // A run of numbers; on a little-endian machine their image is their memory.
  template <std::size_t N>
  void int16s(const std::array<std::int16_t, N>& values) {
    // Checks the whole run at once, because the memcpy below bypasses the check in put().
    assert(position_ + 2 * N <= image_.size());
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(image_.data() + position_, values.data(), 2 * N);
      position_ += 2 * N;
    } else {
      for (std::int16_t value : values) int16(value);
    }
  }
  void flag(bool value) { put(value ? 1 : 0); }
  void byte(std::uint8_t value) { put(value); }
  template <std::size_t N>
  void string(const FixedString<N>& text) {
    // A string of capacity N takes N + 1 bytes whatever its current length, so the fields after it
    // stay at fixed offsets.
    assert(position_ + N + 1 <= image_.size());
    text.writeImage(image_.subspan(position_).template first<N + 1>());
    position_ += N + 1;
  }
  std::size_t position() const { return position_; }

 private:
  void put(std::uint8_t value) {
    assert(position_ < image_.size());
    image_[position_++] = value;
  }
  std::span<std::uint8_t> image_;
  std::size_t position_ = 0;
};

// Mirrors ImageWriter: the same calls in the same order give the fields back.
class ImageReader {
 public:
  explicit ImageReader(std::span<const std::uint8_t> image) : image_(image) {}

  std::int16_t int16() {
    // Two separate statements, because the order of two get() calls within one expression is not
    // fixed and the bytes could be swapped.
    std::uint16_t low = get();
    std::uint16_t high = get();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  }
  template <std::size_t N>
  void int16s(std::array<std::int16_t, N>& values) {
    assert(position_ + 2 * N <= image_.size());
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(values.data(), image_.data() + position_, 2 * N);
      position_ += 2 * N;
    } else {
      for (std::int16_t& value : values) value = int16();
    }
  }
  // Any nonzero byte reads as true, so a flag written back becomes 1 whatever it was.
  bool flag() { return get() != 0; }
  std::uint8_t byte() { return get(); }
  template <std::size_t N>
  FixedString<N> string() {
    assert(position_ + N + 1 <= image_.size());
    auto text = FixedString<N>::readImage(image_.subspan(position_).template first<N + 1>());
    position_ += N + 1;
    return text;
  }
  std::size_t position() const { return position_; }

 private:
  std::uint8_t get() {
    assert(position_ < image_.size());
    return image_[position_++];
  }
  std::span<const std::uint8_t> image_;
  std::size_t position_ = 0;
};

}  // namespace zorq
