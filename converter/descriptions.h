// Descriptions of a normal-edition game, read back from its string file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/line_reader.h"
#include "converter/conversion.h"

namespace zorq {

// The kinds of description copyDescription accepts.
enum class DescriptionKind {
  RoomDescr, Help, Special, NounDescr, Text, PlayDescr, PushDescr, PullDescr, TurnDescr,
  CreatureDescr, Message, Intro,
};

// Writes the description's lines, unscrambled, to the source file out.
void copyDescription(Conversion& conversion, DescriptionKind kind, std::int16_t number,
                     OutputWriter& out);

// The first line of message m, unscrambled and cut to 50 characters.
std::string messageHeadline(Conversion& conversion, int message);

// Writes the .MSB file.
void writeMessageSource(Conversion& conversion);

}  // namespace zorq
