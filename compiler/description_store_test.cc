/*
 * Drives the description store through in-memory files and a captured console, then checks the raw
 * records, the table entries and the reported text. A test writes lines directly or lets a block
 * reader take them from a small data source, and both routes advance the same record counter.
 * Record 0 is the header, so the first description line of a new string file lands in record 1.
 * The string file can be read back only after it has been committed, which is why the byte and
 * record helpers publish it first.
 */
#include "compiler/description_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/line_reader.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

class DescriptionStore : public ::testing::Test {
 protected:
  // The names must be set before createStringFile, which needs the string file's name. Each test
  // therefore starts with the header already written.
  DescriptionStore() {
    c->names.gameName = "GAME";
    c->names.stringFile = "GAME.D$$";
    c->names.dataSource = "GAME.DAT";
    createStringFile(*c);
  }

  // A reader over the given text, as the data source reader holds it.
  LineReader& source(const std::string& text) {
    // Each call replaces GAME.DAT and destroys the reader of the call before, so a reference
    // returned earlier must not be used afterwards. Tests that read several blocks finish with one
    // before asking for the next.
    files.put("GAME.DAT", text);
    reader = std::make_unique<LineReader>(files.openForReading("GAME.DAT"), "GAME.DAT", screen);
    return *reader;
  }

  // Publishes the string file and returns its raw bytes.
  std::string publishedBytes() {
    // Without the commit the file system has no GAME.D$$ to return, and the result would be an
    // empty string.
    c->stringFile->commit();
    return files.get("GAME.D$$").value_or("");
  }

  // The records of the published string file, each as its stored text.
  std::vector<std::string> records() {
    std::string bytes = publishedBytes();
    // A size that is no multiple of the record size means a partial record. The loop below would
    // skip that tail silently, so it is checked here.
    EXPECT_EQ(bytes.size() % STRING_RECORD_SIZE, 0u);
    std::vector<std::string> result;
    for (std::size_t at = 0; at + STRING_RECORD_SIZE <= bytes.size(); at += STRING_RECORD_SIZE) {
      auto image = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
      // A record is 81 bytes: a length byte and 80 characters. The stored text comes back still
      // scrambled; tests unscramble it themselves where they need the plain line.
      result.push_back(Str80::readImage(std::span<const std::uint8_t, 81>(image, 81)).str());
    }
    return result;
  }

  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  // Built from screen and files, so it has to be declared after them: members are constructed in
  // declaration order and destroyed in reverse.
  std::unique_ptr<Compilation> c = std::make_unique<Compilation>(screen, files);
  std::unique_ptr<LineReader> reader;
};

// The text may have at most 79 characters. A longer one would make the unsigned subtraction wrap
// to a huge count.
std::string padded(const std::string& text) { return text + std::string(79 - text.size(), ' '); }

TEST_F(DescriptionStore, NewStringFileHoldsThePlainHeaderRecord) {
  EXPECT_EQ(c->nextStringRecord, 1);
  std::string bytes = publishedBytes();
  ASSERT_EQ(bytes.size(), 81u);
  EXPECT_EQ(bytes[0], static_cast<char>(STRING_FILE_HEADER.size()));
  EXPECT_EQ(bytes.substr(1, STRING_FILE_HEADER.size()), STRING_FILE_HEADER);
  // The unused rest of the 80 characters is zero bytes, not blanks.
  EXPECT_EQ(bytes.substr(1 + STRING_FILE_HEADER.size()),
            std::string(80 - STRING_FILE_HEADER.size(), '\0'));
}

TEST_F(DescriptionStore, StringFileIsPublishedOnlyWhenCommitted) {
  appendDescriptionLine(*c, "text");
  EXPECT_FALSE(files.get("GAME.D$$").has_value());
}

TEST_F(DescriptionStore, LineIsPaddedToSeventyNineAndScrambled) {
  appendDescriptionLine(*c, "AB C");
  std::string bytes = publishedBytes();
  // Two records of 81 bytes: the header and the line.
  ASSERT_EQ(bytes.size(), 162u);
  std::string record = bytes.substr(81);
  EXPECT_EQ(record[0], 79);
  // Each character is raised by its position, counted from 1, and blanks stay blank: A+1 is B, B+2
  // is D, the blank at 3 is kept, C+4 is G. The padding therefore remains visible as blanks.
  EXPECT_EQ(record.substr(1, 79), padded("BD G"));
  // Only 79 of the 80 characters are used, so the last byte of the record stays zero.
  EXPECT_EQ(record[80], '\0');
}

TEST_F(DescriptionStore, StoredLinesReadBackAsWritten) {
  // The samples cover an empty line, ordinary text, bytes at both ends of the character range,
  // where the shift is most likely to go wrong, and a line one character too long.
  const std::string lines[] = {"", "The old mill stands here.", "caf\xe9 \x01 ~~~",
                               std::string(80, 'x')};
  for (const auto& line : lines) appendDescriptionLine(*c, line);
  auto stored = records();
  ASSERT_EQ(stored.size(), 5u);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(unscrambleLine(stored[i + 1]), padLine(lines[i])) << "line " << i;
  // The 80th character is cut off, not carried into another record.
  EXPECT_EQ(unscrambleLine(stored[4]), std::string(79, 'x'));
  // An empty line still takes a whole record of 79 blanks, which scrambling leaves alone.
  EXPECT_EQ(stored[1], std::string(79, ' '));
}

TEST_F(DescriptionStore, TabAtPositionTwentyThreeIsStoredAsABlank) {
  appendDescriptionLine(*c, std::string(22, ' ') + "\tX");
  auto stored = records();
  // Index 22 is position 23, and a tab is 9, so the shift gives 9 + 23 = 32, a blank. Unscrambling
  // leaves blanks as they are, so the tab cannot be recovered.
  EXPECT_EQ(stored[1][22], ' ');
  EXPECT_EQ(unscrambleLine(stored[1])[22], ' ');
}

TEST_F(DescriptionStore, ClosingRecordIsPlainEndOfFile) {
  appendDescriptionLine(*c, "one");
  closeStringFile(*c);
  auto stored = records();
  ASSERT_EQ(stored.size(), 3u);
  // The closing text is compared without unscrambling and has no padding, unlike a description
  // line.
  EXPECT_EQ(stored[2], "END OF FILE");
  EXPECT_EQ(c->nextStringRecord, 3);
}

TEST_F(DescriptionStore, BlockPointsAtItsFirstRecordAndCountsItsLines) {
  appendDescriptionLine(*c, "earlier");
  LineReader& in = source("A dusty hall.\n  Cobwebs everywhere.\nEND_ROOM_DESCR\nNEXT 1\n");
  EXPECT_EQ(readDescriptionBlock(*c, in, "ROOM_DESCR 12", DescriptionKind::RoomDescr),
            "END_ROOM_DESCR");
  // Records 0 and 1 hold the header and "earlier", so the block starts at 2 and has 2 lines. The
  // end line is neither stored nor counted.
  EXPECT_EQ(c->game.roomDescr(12).room, (DescrPtr{2, 2}));
  // The end line has been consumed, so the caller goes on with the line after it.
  EXPECT_EQ(in.readLine(), "NEXT 1");
  auto stored = records();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(unscrambleLine(stored[2]), padded("A dusty hall."));
  EXPECT_EQ(unscrambleLine(stored[3]), padded("  Cobwebs everywhere."));
  EXPECT_EQ(console.text(), "");
}

TEST_F(DescriptionStore, NumberIsTakenFromAnywhereOnTheKeywordLine) {
  // The end line is recognised in lower case and without a block name after END_.
  LineReader& in = source("x\nend_\n");
  readDescriptionBlock(*c, in, "Noun_descr for the lamp: 305!", DescriptionKind::NounDescr);
  EXPECT_EQ(c->game.nounDescr(305).noun, (DescrPtr{1, 1}));
}

TEST_F(DescriptionStore, EndLineRightAfterKeywordGivesCountZero) {
  appendDescriptionLine(*c, "a");
  appendDescriptionLine(*c, "b");
  LineReader& in = source("END_HELP\n");
  readDescriptionBlock(*c, in, "HELP 7", DescriptionKind::Help);
  // An empty block still points at the next free record, here 3 after the header and two lines.
  // The count of 0 tells that nothing there belongs to it.
  EXPECT_EQ(c->game.roomDescr(7).help, (DescrPtr{3, 0}));
}

TEST_F(DescriptionStore, LineStartingWithBlankBeforeEndIsText) {
  LineReader& in = source(" END_TEXT\n\tEND_TEXT\nEND_TEXT\n");
  readDescriptionBlock(*c, in, "TEXT 300", DescriptionKind::Text);
  // END_ ends a block only in the first column. The lines indented by a blank and by a tab are
  // both stored, which gives the count of 2.
  EXPECT_EQ(c->game.nounDescr(300).text, (DescrPtr{1, 2}));
  auto stored = records();
  EXPECT_EQ(unscrambleLine(stored[1]), padded(" END_TEXT"));
}

TEST_F(DescriptionStore, EachTableFillsItsOwnEntry) {
  // Each kind gets a number of its own and one line, so the record in an entry shows which block
  // filled it: the first case is record 1, the tenth is record 10.
  const std::pair<DescriptionKind, std::string> cases[] = {
      {DescriptionKind::RoomDescr, "ROOM_DESCR 2"},
      {DescriptionKind::Help, "HELP 3"},
      {DescriptionKind::Special, "SPECIAL 4"},
      {DescriptionKind::NounDescr, "NOUN_DESCR 300"},
      {DescriptionKind::Text, "TEXT 301"},
      {DescriptionKind::PlayDescr, "PLAY_DESCR 302"},
      {DescriptionKind::PushDescr, "PUSH_DESCR 303"},
      {DescriptionKind::PullDescr, "PULL_DESCR 304"},
      {DescriptionKind::TurnDescr, "TURN_DESCR 305"},
      {DescriptionKind::CreatureDescr, "CREATURE_DESCR 699"},
  };
  for (const auto& [table, keywordLine] : cases) {
    LineReader& block = source("line\nEND_\n");
    readDescriptionBlock(*c, block, keywordLine, table);
  }
  const GameDatabase& g = c->game;
  EXPECT_EQ(g.roomDescr(2).room, (DescrPtr{1, 1}));
  EXPECT_EQ(g.roomDescr(3).help, (DescrPtr{2, 1}));
  EXPECT_EQ(g.roomDescr(4).special, (DescrPtr{3, 1}));
  EXPECT_EQ(g.nounDescr(300).noun, (DescrPtr{4, 1}));
  EXPECT_EQ(g.nounDescr(301).text, (DescrPtr{5, 1}));
  EXPECT_EQ(g.nounDescr(302).play, (DescrPtr{6, 1}));
  EXPECT_EQ(g.nounDescr(303).push, (DescrPtr{7, 1}));
  EXPECT_EQ(g.nounDescr(304).pull, (DescrPtr{8, 1}));
  EXPECT_EQ(g.nounDescr(305).turn, (DescrPtr{9, 1}));
  EXPECT_EQ(g.creatureDescr(699), (DescrPtr{10, 1}));
  // An entry that no block has filled stays at {-1, 0}. Checking the neighbours shows that a block
  // for one kind leaves the other kinds of the same number alone.
  EXPECT_EQ(g.roomDescr(2).help, (DescrPtr{-1, 0}));
  EXPECT_EQ(g.nounDescr(300).text, (DescrPtr{-1, 0}));
  EXPECT_EQ(console.text(), "");
}

TEST_F(DescriptionStore, OutOfRangeNumberIsReportedAndItsLinesStoredUnreferenced) {
  // The room and noun cases lie one outside their ranges: 300 is just above the last room, 299
  // just below the first noun.
  const std::pair<DescriptionKind, std::string> cases[] = {
      {DescriptionKind::RoomDescr, "ROOM_DESCR 300"},
      {DescriptionKind::NounDescr, "NOUN_DESCR 299"},
      {DescriptionKind::CreatureDescr, "CREATURE_DESCR 40000"},
  };
  for (const auto& [table, keywordLine] : cases) {
    LineReader& block = source("kept\nEND_\n");
    readDescriptionBlock(*c, block, keywordLine, table);
  }
  EXPECT_EQ(console.text(),
            "\n  ROOM_DESCR 300 <-- ROOMS have only been defined for 2 to 299\n"
            "\n  NOUN_DESCR 299 <-- NOUNS have only been defined for 300 to 499\n"
            "\n  CREATURE_DESCR 40000 <-- CREATURES have only been defined for 500 to 699\n");
  EXPECT_EQ(screen.diagnosticCount(), 3);
  // A bad number is not moved to the nearest valid one, so the entries at the edges stay unset.
  EXPECT_EQ(c->game.roomDescr(299).room, (DescrPtr{-1, 0}));
  EXPECT_EQ(c->game.creatureDescr(500), (DescrPtr{-1, 0}));
  // The header and three "kept" lines take records 0 to 3. Reading each block to its end keeps its
  // text from being taken for further keyword lines.
  EXPECT_EQ(c->nextStringRecord, 4);
}

TEST_F(DescriptionStore, LaterBlockReplacesTheEntry) {
  readDescriptionBlock(*c, source("one\ntwo\nthree\nEND_\n"), "ROOM_DESCR 5",
                       DescriptionKind::RoomDescr);
  readDescriptionBlock(*c, source("four\nEND_\n"), "ROOM_DESCR 5", DescriptionKind::RoomDescr);
  // The first block took records 1 to 3, so the second starts at 4. The old lines stay in the
  // file, which makes 5 records with the header, but no entry points at them.
  EXPECT_EQ(c->game.roomDescr(5).room, (DescrPtr{4, 1}));
  EXPECT_EQ(records().size(), 5u);
}

TEST_F(DescriptionStore, IntroductionHasNoNumberAndNoCheck) {
  appendDescriptionLine(*c, "x");
  // The 999 in the keyword line and in the text is ignored, where a numbered block would have
  // looked it up and reported it.
  EXPECT_EQ(readIntroduction(*c, source("Welcome 999\nto the game.\nEND_INTRO\n"), "INTRO 999"),
            "END_INTRO");
  EXPECT_EQ(c->game.introDescr, (DescrPtr{2, 2}));
  EXPECT_EQ(console.text(), "");
}

TEST_F(DescriptionStore, BlockEndingWithTheFileIsReportedAndKeepsTheLastLine) {
  // The file ends without a line end, with one, and at a 0x1A byte, after which END_ is no longer
  // read. The last literal is split because the E of END_ would otherwise be taken as a further
  // hex digit of \x1a.
  const std::string endings[] = {"first\nlast line", "first\nlast line\n",
                                 "first\nlast line\x1a"
                                 "END_\n"};
  for (const auto& text : endings) {
    CapturedConsole out;
    Screen s(out);
    // A new compilation for each ending restarts the records at 1 and the diagnostic count at 0,
    // so the same expectations hold for all three.
    Compilation fresh(s, files);
    fresh.names.stringFile = "OTHER.D$$";
    createStringFile(fresh);
    files.put("IN.DAT", text);
    LineReader in(files.openForReading("IN.DAT"), "IN.DAT", s);
    EXPECT_EQ(readDescriptionBlock(fresh, in, "  Room_Descr 9 ", DescriptionKind::RoomDescr), "");
    EXPECT_EQ(fresh.game.roomDescr(9).room, (DescrPtr{1, 2}));
    // The keyword line is shown as it was typed, with its case and outer blanks.
    EXPECT_EQ(out.text(), "Missing END_ line for:   Room_Descr 9 \n");
    EXPECT_EQ(s.diagnosticCount(), 1);
  }
}

TEST_F(DescriptionStore, IntroductionEndingWithTheFileIsReported) {
  EXPECT_EQ(readIntroduction(*c, source(""), "INTRODUCTION"), "");
  EXPECT_EQ(c->game.introDescr, (DescrPtr{1, 0}));
  EXPECT_EQ(console.text(), "Missing END_ line for: INTRODUCTION\n");
}

TEST_F(DescriptionStore, NoLineIsStoredBeyondTheLastRecordA16BitPointerReaches) {
  // Setting the counter directly saves writing thousands of lines. The two lines take records
  // 32766 and 32767, the largest signed 16-bit number; the next line would need 32768, so it stops
  // the run.
  c->nextStringRecord = 32766;
  readDescriptionBlock(*c, source("a\nb\nEND_\n"), "ROOM_DESCR 2", DescriptionKind::RoomDescr);
  EXPECT_EQ(c->game.roomDescr(2).room, (DescrPtr{32766, 2}));
  try {
    readDescriptionBlock(*c, source("c\nEND_\n"), "ROOM_DESCR 3", DescriptionKind::RoomDescr);
    FAIL() << "a line at record 32768 was stored";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, EXIT_STOPPED);
  }
  EXPECT_EQ(console.text(), "Cannot write GAME.D$$\n");
}

}  // namespace
}  // namespace zorq
