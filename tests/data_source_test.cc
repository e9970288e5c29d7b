// The data source reader through the built compiler: the record files it
// leads to and the reports it shows.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/string_file.h"
#include "tests/run_program.h"

namespace zorq {
namespace {

using testing::RunResult;
using testing::TemporaryFolder;

// Feeds small .DAT texts to the built compiler and checks the exit status, the screen text and the
// bytes of the files it leaves. compile() puts the text in a fresh folder and runs the program
// there, and records() then cuts a result file into fixed-size images. Tests compare an image with
// an encoded expected record, decode it, or read one word at a fixed offset. The run result and
// its folder travel together because the files are read from the folder after the run.
struct Compiled {
  RunResult run;
  TemporaryFolder folder;
};

// Compiles GAME from the given .DAT text in a fresh folder.
std::unique_ptr<Compiled> compile(const std::string& dat) {
  // Built on the heap, so returning it passes on a pointer and the folder is neither copied nor
  // moved.
  auto result = std::make_unique<Compiled>();
  result->folder.write("GAME.DAT", dat);
  result->run = testing::runProgram(QUORLEXB_PATH, {"GAME"}, result->folder.path());
  return result;
}

// The records of a record file, each as its byte image.
std::vector<std::string> records(const Compiled& compiled, const std::string& name,
                                 std::size_t size) {
  std::string bytes = compiled.folder.read(name);
  // EXPECT rather than ASSERT, because ASSERT returns from a void function and this one has a
  // result. The size must not be zero.
  EXPECT_EQ(bytes.size() % size, 0u) << name;
  std::vector<std::string> result;
  // The bound drops an incomplete tail: 400 bytes at size 174 give the images at 0 and 174, and
  // the last 52 bytes are left out.
  for (std::size_t at = 0; at + size <= bytes.size(); at += size)
    result.push_back(bytes.substr(at, size));
  return result;
}

template <std::size_t N>
std::string bytesOf(const std::array<std::uint8_t, N>& image) {
  // Copies by iterators, so zero bytes inside a record stay in the string and the comparison
  // covers the full N bytes.
  return std::string(image.begin(), image.end());
}

// Gives a view, not a copy, and does not check the length: the string must hold at least N bytes
// and outlive the span.
template <std::size_t N>
std::span<const std::uint8_t, N> imageOf(const std::string& bytes) {
  return std::span<const std::uint8_t, N>(reinterpret_cast<const std::uint8_t*>(bytes.data()), N);
}

// A little-endian 16-bit value at an offset of a record image.
int wordAt(const std::string& image, std::size_t offset) {
  // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended and spoiling
  // the high half. The final cast restores the sign of the word: FF FF gives -1, 0A 00 gives 10.
  auto low = static_cast<unsigned char>(image[offset]);
  auto high = static_cast<unsigned char>(image[offset + 1]);
  return static_cast<std::int16_t>(low | (high << 8));
}

bool shows(const RunResult& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

TEST(DataSource, RoomsTwoAndTenOnlyGiveNineRoomRecords) {
  auto game = compile(
      "ROOM 2\n   Hall\nNE 10\nKILLPLAYER NOW\nGAME-WON\nROOM_SYNONYMS GET TAKE\nEND_ROOM\n"
      "ROOM 10\nAttic\nSOUTHWEST 2\nEND_ROOM\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  std::vector<std::string> rooms = records(*game, "GAME.DA2", ROOM_RECORD_SIZE);
  // Records run without gaps from room 2 to the highest room defined: 10 - 2 + 1 = 9. Room r is at
  // index r - 2.
  ASSERT_EQ(rooms.size(), 9u);
  // The whole image is compared below, so a field not set here must have come out at its default,
  // whatever other lines the block holds.
  RoomRecord hall;
  hall.name = "Hall";
  hall.exits[4] = 10;
  hall.gameWon = true;
  hall.roomVerb = "GET";
  // The first word of ROOM_SYNONYMS becomes the verb; the rest is kept with two blanks on either
  // side.
  hall.roomSynonyms = "  TAKE  ";
  EXPECT_EQ(rooms[0], bytesOf(encodeRoom(hall)));
  EXPECT_EQ(wordAt(rooms[0], 143), 10);  // northeast
  EXPECT_EQ(wordAt(rooms[0], 147), 0);   // southeast
  // Indexes 1 to 7 are rooms 3 to 9, which the source does not define; they are filled with
  // default records.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(rooms[r], bytesOf(encodeRoom(RoomRecord{}))) << r;
  RoomRecord attic = decodeRoom(imageOf<ROOM_RECORD_SIZE>(rooms[8]));
  EXPECT_EQ(attic.name, "Attic");
  EXPECT_EQ(attic.exits[7], 2);
}

TEST(DataSource, NounAndCreatureRecordsHoldWhatTheirBlocksSet) {
  auto game = compile(
      "ROOM 2\nHall\nEND_ROOM\n"
      "NOUN 301\nBrass Lantern\nold\nA brass lantern.\nNOUN_SYNONYMS lamp\nLOCATION 1\n"
      "POSITION ON THE TABLE\nUNMOVABLE\nIS_LIGHT\nEND_NOUN\n"
      "NOUN 302\nbox\n\nA box.\nLOCATION 2\nEND_NOUN\n"
      "CREATURE 500\ntroll\nugly\nA troll.\nLOCATION 2\nTIMETHRESH 20\nSCORE 10\nMAN\n"
      "END_CREATURE\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  std::vector<std::string> nouns = records(*game, "GAME.DA3", NOUN_RECORD_SIZE);
  // Noun records start at 300, so defining 301 and 302 gives three, with a default record for 300
  // in front.
  ASSERT_EQ(nouns.size(), 3u);
  NounRecord lantern;
  // Name and adjective are stored in capitals, while the short description keeps its case.
  lantern.name = "BRASS LANTERN";
  lantern.adjective = "OLD";
  lantern.shortDescription = "A brass lantern.";
  // The name with one blank on either side is followed by the synonyms with two, which makes three
  // blanks between LANTERN and LAMP.
  lantern.synonyms = " BRASS LANTERN   LAMP  ";
  lantern.useSynonyms = true;
  lantern.location = 1;
  // The position is the reverse case: lowered, with a blank on either side.
  lantern.position = " on the table ";
  lantern.movable = false;
  lantern.isLight = true;
  EXPECT_EQ(nouns[1], bytesOf(encodeNoun(lantern)));
  EXPECT_EQ(decodeNoun(imageOf<NOUN_RECORD_SIZE>(nouns[2])).location, 2);
  EXPECT_EQ(nouns[0], bytesOf(encodeNoun(NounRecord{})));
  std::vector<std::string> creatures = records(*game, "GAME.DA4", CREATURE_RECORD_SIZE);
  ASSERT_EQ(creatures.size(), 1u);
  CreatureRecord troll;
  troll.name = "TROLL";
  troll.adjective = "UGLY";
  troll.shortDescription = "A troll.";
  troll.synonyms = " TROLL ";
  troll.location = 2;
  troll.timeThreshold = 20;
  troll.gender = 2;
  EXPECT_EQ(creatures[0], bytesOf(encodeCreature(troll)));
  // These words are read at fixed offsets, so they check the byte layout without relying on
  // encodeCreature.
  EXPECT_EQ(wordAt(creatures[0], 221), 3);
  EXPECT_EQ(wordAt(creatures[0], 223), 20);
  EXPECT_EQ(wordAt(creatures[0], 215), 0);  // SCORE is no creature keyword
}

TEST(DataSource, ContentsCountsReachTheRecordFiles) {
  auto game = compile(
      "ROOM 2\nHall\nEND_ROOM\n"
      "NOUN 300\nbox\n\n\nLOCATION 2\nOPEN\nEND_NOUN\n"
      "NOUN 301\npearl\n\n\nLOCATION 300\nEND_NOUN\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  std::vector<std::string> rooms = records(*game, "GAME.DA2", ROOM_RECORD_SIZE);
  std::vector<std::string> nouns = records(*game, "GAME.DA3", NOUN_RECORD_SIZE);
  ASSERT_EQ(rooms.size(), 1u);
  ASSERT_EQ(nouns.size(), 2u);
  // The pearl lies in the box, not in the room, so the room counts the box alone even though the
  // box is open.
  EXPECT_EQ(decodeRoom(imageOf<ROOM_RECORD_SIZE>(rooms[0])).contentsCount, 1);
  EXPECT_EQ(wordAt(nouns[0], 265), 1);
  EXPECT_EQ(wordAt(nouns[1], 265), 0);
}

TEST(DataSource, ReportsWhileReadingAreShownAndEndWithStatusOne) {
  auto game = compile(
      "ROOM 2\nHall\nEND_ROOM\n"
      "noun 305 ; lamp\nlamp\n\n\n  location 700\nKEY 250\nEND_NOUN\n"
      "CREATURE 500\ntroll\n\n\nlocation 1\nEND_CREATURE\n"
      "QUESTION 26 Why?\n"
      "VERB\nFROB ZAP\nANY THING\nEND_\n");
  EXPECT_EQ(game->run.status, 1);
  const std::string& out = game->run.output;
  // The report quotes header and line as typed, comment included. Two blanks go in front of the
  // line's own two, hence four before location.
  EXPECT_TRUE(shows(game->run,
                    "\nnoun 305 ; lamp\n    location 700 <-- Locations must be 0, 1, 1000 or in a "
                    "ROOM (2 to 299)\nLocations may also be inside a NOUN (300 to 499)\n"))
      << out;
  EXPECT_TRUE(shows(game->run, "\nnoun 305 ; lamp\n  KEY 250 <-- \n")) << out;
  // Unlike the noun's report, this one shows the keyword in capitals although the source has it in
  // small letters. Location 1 is accepted for a noun but not for a creature.
  EXPECT_TRUE(shows(game->run,
                    "\nCREATURE 500\n  LOCATION 1 <-- Valid locations have only been defined "
                    "for 0 and 2 to 299\n"))
      << out;
  EXPECT_TRUE(
      shows(game->run, "\n  QUESTION 26 Why? <-- QUESTIONS have only been defined for 1 to 25\n"))
      << out;
  // The two ignored lines must follow one another directly, so ANY THING gets no verb report of
  // its own in between.
  EXPECT_TRUE(shows(game->run,
                    "ERROR: \"FROB\" is not a valid verb!\n >>> Ignored: \"FROB ZAP\"\n"
                    " >>> Ignored: \"ANY THING\"\n"))
      << out;
  // Reports of this kind do not stop the run; the record files are still written.
  EXPECT_TRUE(game->folder.exists("GAME.DA3"));
}

TEST(DataSource, InvalidVerbAloneStillEndsWithStatusOne) {
  auto game = compile("ROOM 2\nHall\nROOM_SYNONYMS FROB ZAP\nEND_ROOM\n");
  EXPECT_EQ(game->run.status, 1);
  EXPECT_TRUE(shows(game->run, "\nERROR: \"FROB\" is not a valid verb!\n")) << game->run.output;
  RoomRecord hall = decodeRoom(
      imageOf<ROOM_RECORD_SIZE>(records(*game, "GAME.DA2", ROOM_RECORD_SIZE).at(0)));
  // The unknown verb is reported but still stored in the room's record.
  EXPECT_EQ(hall.roomVerb, "FROB");
}

TEST(DataSource, BlockHeaderOutsideItsRangeStopsBeforeAnyFileIsWritten) {
  auto game = compile("ROOM 2\nHall\nEND_ROOM\nROOM 300 ; too far\nAttic\nEND_ROOM\n");
  EXPECT_EQ(game->run.status, 2);
  EXPECT_TRUE(shows(game->run,
                    "\n  ROOM 300 ; too far <-- ROOMS have only been defined for 2 to 299\n"
                    "This is a FATAL error!!!  Fix it, then QUORLEX again.\n"))
      << game->run.output;
  // Room 2 was read without trouble before the stop, yet neither its record file nor the string
  // file appears.
  EXPECT_FALSE(game->folder.exists("GAME.DA2"));
  EXPECT_FALSE(game->folder.exists("GAME.D$$"));
}

TEST(DataSource, EndOfFileLineStopsReadingAndTheStringFileIsClosed) {
  auto game = compile(
      "ROOM 2\nHall\nEND_ROOM\nROOM_DESCR 2\nThe END OF FILE is near.\nEND_\n"
      "  end of file\nROOM 3\nCellar\nEND_ROOM\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  // The phrase inside a description is plain text. On a line by itself, in small letters and
  // indented, it ends the reading, so room 3 is not stored.
  EXPECT_EQ(records(*game, "GAME.DA2", ROOM_RECORD_SIZE).size(), 1u);
  std::vector<std::string> lines = records(*game, "GAME.D$$", STRING_RECORD_SIZE);
  // Header, one description line and the closing mark. The closing mark is compared as stored,
  // without unscrambling.
  ASSERT_EQ(lines.size(), 3u);
  std::string stored = Str80::readImage(imageOf<STRING_RECORD_SIZE>(lines[1])).str();
  EXPECT_EQ(unscrambleLine(stored).substr(0, 24), "The END OF FILE is near.");
  EXPECT_EQ(Str80::readImage(imageOf<STRING_RECORD_SIZE>(lines[2])).str(), END_OF_FILE_MARK);
}

TEST(DataSource, BlockReachingTheEndOfTheFileIsReportedAndTheRunCompletes) {
  auto game = compile("ROOM 2\nHall\nEND_ROOM\nNOUN 300\nlamp\n\n\nLOCATION 2");
  EXPECT_EQ(game->run.status, 1);
  EXPECT_TRUE(shows(game->run, "Missing END_ line for: NOUN 300\n")) << game->run.output;
  std::vector<std::string> nouns = records(*game, "GAME.DA3", NOUN_RECORD_SIZE);
  ASSERT_EQ(nouns.size(), 1u);
  // The last line has no line end and its block no END_ line, but its location still reaches the
  // record.
  EXPECT_EQ(wordAt(nouns[0], 236), 2);
}

TEST(DataSource, GlobalsQuestionsAndVerbSynonymsReachTheSettingsFile) {
  auto game = compile(
      "ROOM 2\nHall\nEND_ROOM\nROOM 7\nYard\nEND_ROOM\nSTARTING_ROOM 7\nMAX_LIVES 5\n"
      "QUESTION 1 What is it?\nANSWER 1 a lamp\nVERBS\nget take grab\nEND_VERBS\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  std::string da1 = game->folder.read("GAME.DA1");
  // Starting room, treasure room, resurrection room (following the start), lives.
  EXPECT_EQ(da1.rfind("7\r\n3000\r\n7\r\n5\r\n", 0), 0u) << da1.substr(0, 40);
  EXPECT_NE(da1.find("\r\n WHAT IS IT?  \r\n A LAMP  \r\nNONE\r\n"), std::string::npos);
  // GET heads the verb line and is left out of the synonyms stored for it.
  EXPECT_NE(da1.find("\r\n  TAKE GRAB  * \r\n"), std::string::npos);
}

// Input that is no game at all still gets a complete run or a documented stop.
TEST(DataSource, GarbageInputEndsWithADocumentedStatus) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string garbage;
  for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>(random() % 256));
  auto game = compile(garbage);
  EXPECT_TRUE(game->run.status == 0 || game->run.status == 1 || game->run.status == 2)
      << "status " << game->run.status;
}

TEST(DataSource, LineOfTenMegabytesIsReadAsItsFirstCharacters) {
  auto game = compile("ROOM 2\nHall" + std::string(10 * 1024 * 1024, 'x') + "\nEND_ROOM\n");
  EXPECT_EQ(game->run.status, 0) << game->run.output.substr(0, 400);
  RoomRecord hall = decodeRoom(
      imageOf<ROOM_RECORD_SIZE>(records(*game, "GAME.DA2", ROOM_RECORD_SIZE).at(0)));
  // The name keeps 30 characters, 4 + 26. The rest of the long line is dropped and not taken as
  // further lines, so END_ROOM still closes the block.
  EXPECT_EQ(hall.name, "Hall" + std::string(26, 'x'));
}

TEST(DataSource, NulBytesInLinesAreKeptAsBytes) {
  using namespace std::string_literals;
  // The s suffix keeps the literal's full length; a plain literal would end at its first NUL.
  auto game =
      compile("ROOM 2\nHall\nEND_ROOM\nNOUN 300\n\0lamp\0\n\0\nA\0lamp\nLOCATION\0 1\nEND_NOUN\n"s);
  EXPECT_EQ(game->run.status, 0) << game->run.output;
  NounRecord lamp = decodeNoun(
      imageOf<NOUN_RECORD_SIZE>(records(*game, "GAME.DA3", NOUN_RECORD_SIZE).at(0)));
  EXPECT_EQ(lamp.name, "\0LAMP\0"s);
  EXPECT_EQ(lamp.adjective, "\0"s);
  EXPECT_EQ(lamp.shortDescription, "A\0lamp"s);
  EXPECT_EQ(lamp.location, 1);
}

}  // namespace
}  // namespace zorq
