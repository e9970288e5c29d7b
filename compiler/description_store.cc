#include "compiler/description_store.h"

#include <cstdint>

#include "common/line_reader.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

namespace zorq {

namespace {

void writeRecord(Compilation& c, const StringRecord& image) {
  c.stringFile->writeBytes(image);
  ++c.nextStringRecord;
}

// A plain record: the text as a Str80 image.
void writePlainRecord(Compilation& c, std::string_view text) {
  StringRecord image;
  Str80(text).writeImage(image);
  writeRecord(c, image);
}

// Record numbers and line counts are 16-bit in the game files, so a line
// cannot be stored beyond record 32767: the game could not address it.
constexpr std::int32_t LAST_DESCRIPTION_RECORD = INT16_MAX;

// A stored line keeps this many characters of the line read.
constexpr std::size_t DESCRIPTION_LINE_CAPACITY = 79;

std::int16_t recordNumber(std::int32_t n) { return static_cast<std::int16_t>(n); }

CheckKind checkKindOf(DescriptionKind kind) {
  switch (descriptionKind(kind).owner) {
    case DescriptionOwner::Room:
      return CheckKind::Room;
    case DescriptionOwner::Creature:
      return CheckKind::Creature;
    case DescriptionOwner::Message:
      return CheckKind::Message;
    default:
      return CheckKind::Noun;
  }
}

[[noreturn, gnu::noinline]] void stopAtTheLastRecord(Compilation& c) {
  reportRunError(c.screen, "Cannot write " + c.names.stringFile);
  throw FatalStop{EXIT_STOPPED};
}

[[gnu::noinline]] void writeDescriptionRecord(Compilation& c, std::string_view line) {
  writeRecord(c, descriptionRecord(line));
}

}  // namespace

void createStringFile(Compilation& c) {
  c.stringFile = std::make_unique<OutputWriter>(c.files, c.screen, c.names.stringFile);
  c.nextStringRecord = 0;
  writePlainRecord(c, STRING_FILE_HEADER);
}

void appendDescriptionLine(Compilation& c, std::string_view line) {
  if (c.nextStringRecord > LAST_DESCRIPTION_RECORD) stopAtTheLastRecord(c);
  // Formed straight in the output block where it has room: no copy of it.
  // The rest is out of line, so that this path saves no registers.
  std::uint8_t* room = c.stringFile->room(STRING_RECORD_SIZE);
  if (room == nullptr) return writeDescriptionRecord(c, line);
  ++c.nextStringRecord;
  formDescriptionRecord(line, std::span<std::uint8_t, STRING_RECORD_SIZE>(room, STRING_RECORD_SIZE));
}

void closeStringFile(Compilation& c) { writePlainRecord(c, END_OF_FILE_MARK); }

std::string_view readBlockLines(Compilation& c, LineReader& source, DescrPtr* entry,
                                std::string_view openingLine, Openers openers) {
  OpenBlock block{openingLine, source.lineNumber(), {}};
  if (entry != nullptr) *entry = {recordNumber(c.nextStringRecord), 0};
  while (std::optional<std::string_view> next = source.nextLine()) {
    std::string_view line = *next;
    if (isEndLine(line)) {
      warnIfLineCut(c, source, line);
      return line;
    }
    warnTextLine(c, line, block, openers);
    checkGameText(c, "text line", DESCRIPTION_LINE_CAPACITY, line, source.lostText());
    appendDescriptionLine(c, line);
    if (entry != nullptr) entry->count = recordNumber(entry->count + 1);
  }
  reportMissingEnd(c, openingLine, block.openedAt);
  return {};
}

std::string_view readDescriptionBlock(Compilation& c, LineReader& source,
                                      std::string_view keywordLine, DescriptionKind kind) {
  return readDescriptionBlock(c, source, keywordLine, trimmedUpper(keywordLine), kind);
}

std::string_view readDescriptionBlock(Compilation& c, LineReader& source,
                                      std::string_view keywordLine, const LineText& upper,
                                      DescriptionKind kind) {
  // Trimming and upper-casing keep the digits, and the held line's number is
  // found sixteen bytes at a time.
  NumberFit fit = NumberFit::Fits;
  std::int16_t n = numberInText(upper, fit);
  warnWrappedNumber(c, keywordLine, n, fit, NumberMeaning::Name);
  checkRef(c, n, "", keywordLine, checkKindOf(kind));
  return readBlockLines(c, source, descriptionEntry(c.game, kind, n), keywordLine,
                        Openers::DataFile);
}

std::string_view readIntroduction(Compilation& c, LineReader& source,
                                  std::string_view keywordLine) {
  return readBlockLines(c, source, &c.game.introDescr, keywordLine, Openers::DataFile);
}

}  // namespace zorq
