#include "converter/normal_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/da1_layout.h"
#include "common/description_kinds.h"
#include "common/input_file.h"
#include "common/line_reader.h"
#include "common/records.h"
#include "common/string_file.h"
#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::size_t TRUE_LINE_CAPACITY = 22;

// The lines of the .DA1 file in order, numbered from 1 for the reports.
class Da1Reader {
 public:
  Da1Reader(Conversion& conversion, std::unique_ptr<InputFile> file, std::string name)
      : conversion_(conversion), reader_(std::move(file), name, conversion.screen),
        name_(std::move(name)) {}

  // The next line, valid until the one after it is read.
  std::string_view text(std::size_t capacity = LINE_CAPACITY) { return view(capacity); }

  // Blanks, an optional sign and decimal digits; the rest of the line is ignored.
  std::int16_t number() {
    std::string_view line = view(LINE_CAPACITY);
    // Nearly every line is one to four digits alone: those are read straight.
    if (!line.empty() && line.size() <= 4) {
      unsigned value = 0;
      bool digits = true;
      for (char c : line) {
        unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        digits &= digit < 10;
        value = value * 10 + digit;
      }
      if (digits) return static_cast<std::int16_t>(value);
    }
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = i < line.size() && line[i] == '-';
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    std::size_t digits = i;
    std::int32_t value = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && value <= 32768)
      value = value * 10 + (line[i++] - '0');
    if (negative) value = -value;
    bool isDigitNext = i < line.size() && line[i] >= '0' && line[i] <= '9';
    if (i == digits || isDigitNext || value < INT16_MIN || value > INT16_MAX)
      bad("line " + std::to_string(line_) + " holds no 16-bit number");
    return static_cast<std::int16_t>(value);
  }

  // Checks the count just read against its range.
  void expectCount(std::int16_t value, const Da1CountRange& range) {
    if (range.holds(value)) return;
    bad("line " + std::to_string(line_) + ": " + std::string(range.what) + " " +
        std::to_string(value) + " is out of range");
  }

  [[noreturn]] void bad(const std::string& what, int line = 0) {
    reportBadGameFile(conversion_, name_, what, line == 0 ? line_ : line);
  }

  // Reads the lines that are left; returns the number of lines of the file.
  int countRest() {
    for (; !reader_.atEnd(); ++line_) reader_.readLineView(LINE_CAPACITY);
    return line_;
  }

 private:
  // Inline: every line of the file comes here.
  [[gnu::always_inline]] std::string_view view(std::size_t capacity) {
    if (reader_.atEnd()) endsEarly();
    ++line_;
    return reader_.readLineView(capacity);
  }

  [[noreturn]] void endsEarly() {
    reportBadGameFile(conversion_, name_, "file ends before line " + std::to_string(line_ + 1));
  }

  Conversion& conversion_;
  LineReader reader_;
  std::string name_;
  int line_ = 0;
};

// Reads every line through the layout's walk, checking each count against
// the edition's range as soon as it is read (none while the edition is not
// known yet).
struct Da1Decoder {
  Da1Reader& in;
  const Edition* edition;
  void number(std::int16_t& n) { n = in.number(); }
  void count(std::int16_t& n, Da1Count what) {
    n = in.number();
    if (edition != nullptr) in.expectCount(n, countRange(*edition, what));
  }
  void text(Str80& s) { s = in.text(); }
  void truth(bool& b) { b = in.text(TRUE_LINE_CAPACITY) == "TRUE"; }
};

constexpr Da1Count kCounts[] = {Da1Count::HighestRoom, Da1Count::HighestNoun,
                                Da1Count::HighestCreature, Da1Count::CommandCount};

std::int16_t countOf(const GameData& game, Da1Count count) {
  switch (count) {
    case Da1Count::HighestRoom:
      return game.maxRoom;
    case Da1Count::HighestNoun:
      return game.maxNoun;
    case Da1Count::HighestCreature:
      return game.maxCreature;
    case Da1Count::CommandCount:
      break;
  }
  return game.commandCount;
}

// The counts stand on lines 6 to 9.
int lineOf(Da1Count count) { return 6 + static_cast<int>(count); }

bool holdsAll(const Edition& edition, const GameData& header) {
  for (Da1Count count : kCounts)
    if (!countRange(edition, count).holds(countOf(header, count))) return false;
  return true;
}

std::string rangeText(const Edition& edition, Da1Count count) {
  Da1CountRange range = countRange(edition, count);
  return std::to_string(range.first) + " to " + std::to_string(range.last);
}

// "line 7: highest noun 250"
std::string countText(const GameData& header, Da1Count count) {
  return "line " + std::to_string(lineOf(count)) + ": " +
         std::string(countRange(NORMAL_EDITION, count).what) + " " +
         std::to_string(countOf(header, count));
}

// Reports the first count that no edition holds, or else a count that only
// the normal edition holds beside one that only the BIG edition holds.
[[noreturn]] void reportNoEdition(Da1Reader& in, const GameData& header) {
  std::optional<Da1Count> normalOnly, bigOnly;
  for (Da1Count count : kCounts) {
    bool normal = countRange(NORMAL_EDITION, count).holds(countOf(header, count));
    bool big = countRange(BIG_EDITION, count).holds(countOf(header, count));
    if (!normal && !big)
      in.bad(countText(header, count) + " is out of range (normal edition: " +
                 rangeText(NORMAL_EDITION, count) + ", BIG edition: " +
                 rangeText(BIG_EDITION, count) + ")",
             lineOf(count));
    if (normal && !big && !normalOnly) normalOnly = count;
    if (big && !normal && !bigOnly) bigOnly = count;
  }
  Da1Count first = std::min(*normalOnly, *bigOnly), second = std::max(*normalOnly, *bigOnly);
  auto edition = [&](Da1Count count) {
    return count == normalOnly ? std::string("the normal edition (") +
                                     rangeText(NORMAL_EDITION, count) + ")"
                               : std::string("the BIG edition (") +
                                     rangeText(BIG_EDITION, count) + ")";
  };
  in.bad(countText(header, first) + " is of " + edition(first) + " but " +
             countText(header, second) + " of " + edition(second),
         lineOf(second));
}

// The edition that wrote the file: the one whose ranges hold every count.
// When both do (no noun, no creature, at most 199 rooms and 400
// meta-commands) the length tells: a BIG game's file is the longer one, by
// its 700 verb index entries and 600 message pointers.
Edition editionOf(Da1Reader& in, const NormalGame& header, int lines) {
  bool normal = holdsAll(NORMAL_EDITION, header);
  bool big = holdsAll(BIG_EDITION, header);
  if (!normal && !big) reportNoEdition(in, header);
  if (normal && big) {
    NormalGame asBig(BIG_EDITION);
    asBig.maxRoom = header.maxRoom;
    asBig.commandsPresent = header.commandsPresent;
    return lines >= da1LineCount(asBig) ? BIG_EDITION : NORMAL_EDITION;
  }
  return normal ? NORMAL_EDITION : BIG_EDITION;
}

// The header tells the edition, which sets the game's table lengths. When
// the counts alone tell a normal-edition game, the header read is the
// game's and the tables follow on the same reader (the lines after them are
// read too, as a read error there stops the run all the same). Otherwise
// the file is read twice: its header and length tell the edition, then
// every line goes into a game of that edition.
void readDa1(Conversion& conversion) {
  std::string name = conversion.gameName + ".DA1";
  auto file = openInputFile(conversion.files, conversion.screen, name);
  if (!file) reportBadGameFile(conversion, name, "file not found");
  conversion.screen.writeLine("Reading " + name + " file");
  Edition edition = NORMAL_EDITION;
  {
    Da1Reader in(conversion, std::move(file), name);
    NormalGame header;
    Da1Decoder decoder{in, nullptr};
    walkDa1Header(decoder, header);
    if (holdsAll(NORMAL_EDITION, header) && !holdsAll(BIG_EDITION, header)) {
      conversion.game = std::move(header);
      decoder.edition = &conversion.game.edition;
      walkDa1Tables(decoder, conversion.game);
      in.countRest();
      return;
    }
    edition = editionOf(in, header, in.countRest());
  }
  file = conversion.files.openForReading(name);
  if (!file) reportBadGameFile(conversion, name, "file not found");
  conversion.game = NormalGame(edition);
  Da1Reader in(conversion, std::move(file), name);
  Da1Decoder decoder{in, &conversion.game.edition};
  walkDa1(decoder, conversion.game);
}

// Reads `count` records of Size bytes and hands each to store with its index
// from 0. The file may be missing only when no record is wanted.
template <std::size_t Size, typename Store>
void readRecords(Conversion& conversion, std::string_view extension, int count, Store store) {
  std::string name = conversion.gameName + std::string(extension);
  auto file = openInputFile(conversion.files, conversion.screen, name);
  if (!file && count > 0) reportBadGameFile(conversion, name, "file not found");
  conversion.screen.writeLine("Reading " + name + " file");
  if (count <= 0) return;
  // Read straight over, without zeroing first.
  std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> bytes(
      static_cast<std::size_t>(count) * Size);
  std::size_t got = readFully(*file, bytes);
  if (file->failed()) {
    reportRunError(conversion.screen, "Cannot read " + name);
    throw FatalStop{EXIT_STOPPED};
  }
  if (got < bytes.size())
    reportBadGameFile(conversion, name,
                      std::to_string(count) + " records expected, " +
                          std::to_string(got / Size) + " found");
  for (int i = 0; i < count; ++i)
    store(i, std::span<const std::uint8_t, Size>(bytes.data() + i * Size, Size));
}

void readRecordFiles(Conversion& conversion) {
  NormalGame& game = conversion.game;
  const Edition& e = game.edition;
  readRecords<ROOM_RECORD_SIZE>(conversion, ".DA2", game.maxRoom - FIRST_ROOM + 1,
                                [&](int i, auto image) {
                                  game.room(FIRST_ROOM + i) = decodeRoom(image);
                                });
  readRecords<NOUN_RECORD_SIZE>(conversion, ".DA3", game.maxNoun - e.firstNoun + 1,
                                [&](int i, auto image) {
                                  game.noun(e.firstNoun + i) = decodeNoun(image);
                                });
  if (game.maxCreature > 0)
    readRecords<CREATURE_RECORD_SIZE>(conversion, ".DA4", game.maxCreature - e.firstCreature + 1,
                                      [&](int i, auto image) {
                                        game.creature(e.firstCreature + i) = decodeCreature(image);
                                      });
  if (game.commandsPresent)
    readRecords<COMMAND_RECORD_SIZE>(conversion, ".DA5", game.commandCount,
                                     [&](int i, auto image) {
                                       game.command(1 + i) = decodeCommand(image);
                                     });
}

// The last record of a description: one at least, as its first line is read
// for a headline even when it has none.
std::int32_t lastRecordOf(DescrPtr p) {
  return std::int32_t{p.first} + std::max<std::int32_t>(p.count, 1) - 1;
}

// Calls visit(kind, n, pointer) for every description that has one, in the
// order of the .DA1 file.
template <typename Visit>
void forEachDescription(const NormalGame& game, Visit visit) {
  const Edition& e = game.edition;
  auto one = [&](DescriptionKind kind, int n) {
    DescrPtr p = *descriptionEntry(game, kind, n);
    if (p.first >= 1) visit(kind, n, p);
  };
  auto all = [&](DescriptionOwner owner, int first, int last) {
    for (int n = first; n <= last; ++n)
      for (const DescriptionKindRow& row : descriptionKinds())
        if (row.owner == owner) one(row.kind, n);
  };
  one(DescriptionKind::Intro, 0);
  all(DescriptionOwner::Message, 1, e.maxMessage);
  all(DescriptionOwner::Room, FIRST_ROOM, game.maxRoom);
  all(DescriptionOwner::Noun, e.firstNoun, game.maxNoun);
  all(DescriptionOwner::Creature, e.firstCreature, game.maxCreature);
}

// The last record any description reaches; 0 when there is none.
std::int32_t lastRecordReached(const NormalGame& game) {
  std::int32_t last = 0;
  forEachDescription(game, [&](DescriptionKind, int, DescrPtr p) {
    last = std::max(last, lastRecordOf(p));
  });
  return last;
}

// Opens the string file and counts its whole records. The records up to the
// last one a description reaches are read straight into the writers' buffer,
// so that the file is read once; the rest is only counted.
void openStringFile(Conversion& conversion, std::int32_t lastRecord) {
  std::string name = conversion.gameName + ".D$$";
  auto file = openInputFile(conversion.files, conversion.screen, name);
  if (!file) reportBadGameFile(conversion, name, "file not found");
  auto reached = static_cast<std::size_t>(lastRecord + 1) * STRING_RECORD_SIZE;
  StringBytes& bytes = conversion.stringBytes.emplace();
  bytes.resize(std::min(reached, ADDRESSABLE_STRING_BYTES));
  std::size_t got = readFully(*file, bytes);
  std::uint64_t size = got;
  std::array<std::uint8_t, 1 << 16> rest;
  if (got == bytes.size())
    for (; (got = readFully(*file, rest)) > 0;) size += got;
  if (file->failed() || !file->seek(0)) {
    reportRunError(conversion.screen, "Cannot read " + name);
    throw FatalStop{EXIT_STOPPED};
  }
  conversion.stringRecordCount =
      static_cast<std::int32_t>(std::min<std::uint64_t>(size / STRING_RECORD_SIZE, INT32_MAX));
  // The writers read whole records only.
  std::uint64_t whole = size / STRING_RECORD_SIZE * STRING_RECORD_SIZE;
  bytes.resize(std::min<std::uint64_t>(bytes.size(), whole));
  conversion.stringFile = std::move(file);
}

// Every description the writers may copy lies within the string file: the
// first one beyond it in the order of the .DA1 file is reported.
void checkDescriptions(Conversion& conversion, std::int32_t lastRecord) {
  if (lastRecord < conversion.stringRecordCount) return;
  forEachDescription(conversion.game, [&](DescriptionKind kind, int n, DescrPtr p) {
    if (lastRecordOf(p) < conversion.stringRecordCount) return;
    // The name of the description is made only for the report.
    std::string what(descriptionKind(kind).keyword);
    if (kind != DescriptionKind::Intro) what += " " + std::to_string(n);
    reportBadGameFile(conversion, conversion.gameName + ".DA1",
                      what + " lies beyond the end of " + conversion.gameName + ".D$$");
  });
}

}  // namespace

void reportBadGameFile(Conversion& conversion, std::string_view name, std::string_view what,
                       int line) {
  std::string text = "Bad game file " + std::string(name) + ": " + std::string(what);
  report(conversion.screen, text + "\n",
         {conversion.shownFolder + std::string(name), line, Severity::Error, text});
  throw FatalStop{EXIT_STOPPED};
}

void readNormalGame(Conversion& conversion) {
  conversion.marks = UseMarks{};
  readDa1(conversion);
  readRecordFiles(conversion);
  std::int32_t lastRecord = lastRecordReached(conversion.game);
  openStringFile(conversion, lastRecord);
  checkDescriptions(conversion, lastRecord);
}

}  // namespace zorq
