#include "converter/descriptions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/fixed_string.h"
#include "common/string_file.h"
#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::size_t HEADLINE_LENGTH = 50;

// The pointer of a description, or nullopt when the number lies outside the
// kind's table.
std::optional<DescrPtr> descriptionOf(const NormalGame& game, DescriptionKind kind, int n) {
  if (const DescrPtr* entry = descriptionEntry(game, kind, n)) return *entry;
  return std::nullopt;
}

[[noreturn]] void cannotRead(Conversion& conversion) {
  reportRunError(conversion.screen, "Cannot read " + conversion.gameName + ".D$$");
  throw FatalStop{EXIT_STOPPED};
}

// Reads up to count more bytes onto the end of bytes; false when the file
// ended first or a read failed (the records after that cannot be read).
bool readMore(InputFile& file, StringBytes& bytes, std::size_t count) {
  std::size_t have = bytes.size();
  bytes.resize(have + count);
  std::size_t got = readFully(file, std::span(bytes).subspan(have));
  bytes.resize(have + got);
  return got == count;
}

// The string file's bytes up to the last record a description can reach:
// the whole records the reader counted, read straight into their place, or
// else (when they were not counted) block by block to the end of the file.
const StringBytes& stringBytes(Conversion& conversion) {
  if (conversion.stringBytes) return *conversion.stringBytes;
  InputFile* file = conversion.stringFile.get();
  if (file == nullptr || !file->seek(0)) cannotRead(conversion);
  constexpr std::size_t LIMIT = ADDRESSABLE_STRING_BYTES;
  constexpr std::size_t BLOCK = 1 << 16;
  std::size_t counted = static_cast<std::size_t>(conversion.stringRecordCount) * STRING_RECORD_SIZE;
  StringBytes& bytes = conversion.stringBytes.emplace();
  if (counted > 0) {
    readMore(*file, bytes, std::min(counted, LIMIT));
  } else {
    while (bytes.size() < LIMIT && readMore(*file, bytes, std::min(BLOCK, LIMIT - bytes.size()))) {
    }
  }
  return bytes;
}

// Record `record` of the string file's bytes, unscrambled into the buffer given.
std::string_view readDescriptionLine(Conversion& conversion, const StringBytes& bytes, int record,
                                     RecordText& text) {
  std::size_t offset = static_cast<std::size_t>(record) * STRING_RECORD_SIZE;
  if (record < 0 || offset + STRING_RECORD_SIZE > bytes.size()) cannotRead(conversion);
  return unscrambledText(
      std::span<const std::uint8_t, STRING_RECORD_SIZE>(&bytes[offset], STRING_RECORD_SIZE), text);
}

// Record `record` of the string file, unscrambled into the buffer given.
std::string_view readDescriptionLine(Conversion& conversion, int record, RecordText& text) {
  return readDescriptionLine(conversion, stringBytes(conversion), record, text);
}

}  // namespace

void copyDescription(Conversion& conversion, DescriptionKind kind, std::int16_t number,
                     OutputWriter& out) {
  std::optional<DescrPtr> description = descriptionOf(conversion.game, kind, number);
  if (!description || description->first < 1) return;
  RecordText text;
  for (int line = 0; line < description->count; ++line)
    out.writeLine(readDescriptionLine(conversion, description->first + line, text));
}

const std::vector<std::string_view>& readDescriptionLines(Conversion& conversion,
                                                          DescriptionKind kind,
                                                          std::int16_t number,
                                                          DescriptionLines& into) {
  std::optional<DescrPtr> description = descriptionOf(conversion.game, kind, number);
  if (!description) {
    into.lines.clear();
    return into.lines;
  }
  return readDescriptionLines(conversion, *description, into);
}

const std::vector<std::string_view>& readDescriptionLines(Conversion& conversion,
                                                          DescrPtr description,
                                                          DescriptionLines& into) {
  into.lines.clear();
  if (description.first < 1 || description.count < 1) return into.lines;
  auto count = static_cast<std::size_t>(description.count);
  if (into.records.size() < count) into.records.resize(count);
  const StringBytes& bytes = stringBytes(conversion);
  for (std::size_t line = 0; line < count; ++line)
    into.lines.push_back(readDescriptionLine(
        conversion, bytes, description.first + static_cast<int>(line), into.records[line]));
  return into.lines;
}

std::string_view messageHeadline(Conversion& conversion, int message, RecordText& buffer) {
  std::optional<DescrPtr> description =
      descriptionOf(conversion.game, DescriptionKind::Message, message);
  if (!description || description->first < 1) return {};
  return cut(readDescriptionLine(conversion, description->first, buffer), HEADLINE_LENGTH);
}

}  // namespace zorq
