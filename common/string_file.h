// The string file (<game>.D$$): 81-byte records, each a Str80. Record 0 is
// a plain header, then scrambled 79-character description lines, then a
// plain "END OF FILE" record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zorq {

inline constexpr std::size_t STRING_RECORD_SIZE = 81;
inline constexpr std::string_view STRING_FILE_HEADER =
    " >> Temporary data file of strings for ZORQ << ";
inline constexpr std::string_view END_OF_FILE_MARK = "END OF FILE";

// Every non-blank character at position i (from 1) moves up by i, modulo 256.
std::string scrambleLine(std::string_view line);
// The inverse of scrambleLine.
std::string unscrambleLine(std::string_view line);

// The record of a description line: the line cut or filled with blanks to
// 79 characters and scrambled, as a Str80 image.
using StringRecord = std::array<std::uint8_t, STRING_RECORD_SIZE>;
StringRecord descriptionRecord(std::string_view line);
// The same record formed in the place given.
void formDescriptionRecord(std::string_view line, std::span<std::uint8_t, STRING_RECORD_SIZE> image);
// The text of a record (a Str80 image), unscrambled into the buffer given:
// unscrambleLine of its text, built in one pass.
using RecordText = std::array<char, STRING_RECORD_SIZE - 1>;
std::string_view unscrambledText(std::span<const std::uint8_t, STRING_RECORD_SIZE> image,
                                 RecordText& text);

}  // namespace zorq
