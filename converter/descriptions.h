// Descriptions of a normal-edition game, read back from its string file.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/description_kinds.h"
#include "common/output_writer.h"
#include "common/string_file.h"
#include "converter/conversion.h"

namespace zorq {

// Writes the description's lines, unscrambled and each with its full stored
// length, to the source file out. A number outside the kind's table, or a
// description without a first record, writes nothing. A record that cannot
// be read writes "Cannot read " and the string file's name and stops the run.
void copyDescription(Conversion& conversion, DescriptionKind kind, std::int16_t number,
                     OutputWriter& out);

// The unscrambled lines of one description, in buffers kept from one
// description to the next so that a line needs no string of its own.
struct DescriptionLines {
  std::vector<RecordText> records;
  std::vector<std::string_view> lines;  // views of records
};

// Reads the description's lines, unscrambled, each with its full stored
// length, into `into` and returns them; none when the number lies outside
// the kind's table or it has no text. They stay valid until `into` is read into again.
const std::vector<std::string_view>& readDescriptionLines(Conversion& conversion,
                                                          DescriptionKind kind,
                                                          std::int16_t number,
                                                          DescriptionLines& into);

// The same for the description that `description` points to.
const std::vector<std::string_view>& readDescriptionLines(Conversion& conversion,
                                                          DescrPtr description,
                                                          DescriptionLines& into);

// The first line of message m, unscrambled into the buffer and cut to 50
// characters, as a view of the buffer; empty when the game has no message m
// or it has no text.
std::string_view messageHeadline(Conversion& conversion, int message, RecordText& buffer);

}  // namespace zorq
