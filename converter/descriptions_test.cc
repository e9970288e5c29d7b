/*
 * Checks that descriptions come back from a string file as readable text, both copied to a source
 * file and cut down to a headline. A test installs a string file image, points an entry of the
 * game's tables at a first record and a line count, then compares the output or the console.
 * Record 0 is the header, so text starts at record 1. The image has to be in place before the
 * first read, because the conversion keeps the bytes it has loaded.
 */
#include "converter/descriptions.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "converter/conversion_test_fixture.h"
#include "testing/string_file_images.h"

namespace zorq {
namespace {

using zorq::testing::stringRecord;
using zorq::testing::stringFileOf;

class DescriptionsTest : public testing::ConversionTest {
 protected:
  // What copyDescription writes for one description.
  std::string copied(DescriptionKind kind, std::int16_t number) {
    OutputWriter out(files, screen, "OUT.TXT");
    copyDescription(conversion, kind, number, out);
    // The text is looked up in the file system only after the commit; a FatalStop from the copy
    // leaves before this point.
    out.commit();
    return *files.get("OUT.TXT");
  }
};

const std::string kPadded79(79, ' ');

TEST_F(DescriptionsTest, StoredLineIsUnscrambled) {
  // The expected letters lie before the stored ones by their position in the line: B less 1 is A,
  // D less 2 is B, G less 4 is C, and the blank in third place stays.
  useStringFile(stringRecord(STRING_FILE_HEADER) + stringRecord("BD G"));
  game.messageDescr(1) = {1, 1};
  EXPECT_EQ(copied(DescriptionKind::Message, 1), "AB C\r\n");
}

TEST_F(DescriptionsTest, LineEndingInBlanksIsWrittenWithAll79Characters) {
  useStringFile(stringFileOf({"AB C"}));
  game.messageDescr(1) = {1, 1};
  std::string expected = "AB C" + std::string(75, ' ') + "\r\n";
  EXPECT_EQ(copied(DescriptionKind::Message, 1), expected);
}

TEST_F(DescriptionsTest, EndLineInsideADescriptionIsCopiedUnchanged) {
  useStringFile(stringFileOf({"first", "end_of it", "last"}));
  // Three records are copied because the count says 3; the words in a line do not end the loop.
  game.roomDescr(2).room = {1, 3};
  EXPECT_EQ(copied(DescriptionKind::RoomDescr, 2),
            padLine("first") + "\r\n" + padLine("end_of it") + "\r\n" + padLine("last") + "\r\n");
}

TEST_F(DescriptionsTest, EachKindSelectsItsOwnTable) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 12; ++i) lines.push_back("line " + std::to_string(i));
  useStringFile(stringFileOf(lines));
  game.maxRoom = 5;
  game.maxNoun = 210;
  game.maxCreature = 305;
  // No two entries share a record, so a kind that picked a neighbouring field would print a
  // different line number.
  game.roomDescr(5) = {{1, 1}, {2, 1}, {3, 1}};
  NounDescriptions& noun = game.nounDescr(210);
  noun.noun = {4, 1};
  noun.text = {5, 1};
  noun.play = {6, 1};
  noun.push = {7, 1};
  noun.pull = {8, 1};
  noun.turn = {9, 1};
  game.creatureDescr(305) = {10, 1};
  game.messageDescr(250) = {11, 1};
  game.introDescr = {12, 1};
  struct Case {
    DescriptionKind kind;
    std::int16_t number;
    int line;
  };
  const std::vector<Case> cases = {
      {DescriptionKind::RoomDescr, 5, 1},   {DescriptionKind::Help, 5, 2},
      {DescriptionKind::Special, 5, 3},     {DescriptionKind::NounDescr, 210, 4},
      {DescriptionKind::Text, 210, 5},      {DescriptionKind::PlayDescr, 210, 6},
      {DescriptionKind::PushDescr, 210, 7}, {DescriptionKind::PullDescr, 210, 8},
      {DescriptionKind::TurnDescr, 210, 9}, {DescriptionKind::CreatureDescr, 305, 10},
      {DescriptionKind::Message, 250, 11},  {DescriptionKind::Intro, 0, 12},
  };
  // The first case loads the string file and the other eleven reuse the bytes held in the
  // conversion.
  for (const Case& c : cases) {
    EXPECT_EQ(copied(c.kind, c.number), padLine("line " + std::to_string(c.line)) + "\r\n")
        << "line " << c.line;
  }
}

TEST_F(DescriptionsTest, NumberOutsideItsTableOrWithoutFirstRecordWritesNothing) {
  useStringFile(stringFileOf({"text"}));
  // First record 0 would be the header; the copy returns before reading, although the count is 1.
  game.messageDescr(3) = {0, 1};
  EXPECT_EQ(copied(DescriptionKind::Message, 3), "");
  EXPECT_EQ(copied(DescriptionKind::Message, 251), "");
  EXPECT_EQ(copied(DescriptionKind::RoomDescr, 200), "");
  EXPECT_EQ(copied(DescriptionKind::NounDescr, 199), "");
  EXPECT_EQ(copied(DescriptionKind::CreatureDescr, 400), "");
}

TEST_F(DescriptionsTest, RecordBeyondTheStringFileStopsTheRun) {
  useStringFile(stringFileOf({"one"}));
  // The image holds records 0 and 1 only, so the first line asked for, record 2, already fails.
  game.messageDescr(1) = {2, 2};
  OutputWriter out(files, screen, "OUT.TXT");
  try {
    copyDescription(conversion, DescriptionKind::Message, 1, out);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, EXIT_STOPPED);
  }
  EXPECT_EQ(console.text(), "Cannot read TARSELL.D$$\n");
}

TEST_F(DescriptionsTest, PartialRecordAtTheEndStopsTheRun) {
  // One byte short of two records: record 1 is refused as a whole, even though the missing byte is
  // at its far end.
  useStringFile(stringFileOf({"one"}).substr(0, 2 * STRING_RECORD_SIZE - 1));
  game.messageDescr(1) = {1, 1};
  EXPECT_THROW(copied(DescriptionKind::Message, 1), FatalStop);
  EXPECT_EQ(console.text(), "Cannot read TARSELL.D$$\n");
}

TEST_F(DescriptionsTest, HeadlineOfA79CharacterLineHasExactly50Characters) {
  RecordText buffer;
  std::string line = "A long first line with words " + std::string(50, 'x');
  // The words take 29 characters and the x's 50, so the headline ends after 21 of the x's.
  ASSERT_EQ(line.size(), 79u);
  useStringFile(stringFileOf({line}));
  game.messageDescr(4) = {1, 1};
  EXPECT_EQ(messageHeadline(conversion, 4, buffer), line.substr(0, 50));
}

TEST_F(DescriptionsTest, HeadlineKeepsBlanksUpTo50Characters) {
  RecordText buffer;
  useStringFile(stringFileOf({"Short"}));
  game.messageDescr(4) = {1, 1};
  // Stored padding counts towards the cut: 5 letters and 45 blanks.
  EXPECT_EQ(messageHeadline(conversion, 4, buffer), "Short" + std::string(45, ' '));
}

TEST_F(DescriptionsTest, HeadlineOfAMessageWithoutTextIsEmpty) {
  RecordText buffer;
  useStringFile(stringFileOf({"text"}));
  // Messages 1 and 2 are in the table but have a first record below 1, while 0 and 251 lie outside
  // it; both ways lead to an empty view.
  game.messageDescr(1) = {-1, 0};
  game.messageDescr(2) = {0, 0};
  EXPECT_EQ(messageHeadline(conversion, 1, buffer), "");
  EXPECT_EQ(messageHeadline(conversion, 2, buffer), "");
  EXPECT_EQ(messageHeadline(conversion, 0, buffer), "");
  EXPECT_EQ(messageHeadline(conversion, 251, buffer), "");
  EXPECT_EQ(console.text(), "");
}

}  // namespace
}  // namespace zorq
