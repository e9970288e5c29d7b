/*
 * Checks the data source text line by line against small games built in memory. A test sets fields
 * of the game in WriterRun, then has either the whole file written or the block of a single room,
 * noun or creature, and compares the resulting lines. Both paths normalise the game first and read
 * the text back from the in-memory file system. The console's messages serve as a second result:
 * they name the blocks in the order they were written. Tests with descriptions also build a string
 * file, which has to be in place before the writing starts.
 */
#include "converter/data_source_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/text_utilities.h"
#include "converter/normalise.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"
#include "tests/normal_game_fixture.h"

namespace zorq {
namespace {

using Lines = std::vector<std::string>;

// One conversion with its console and files in memory. The members are initialised in the order
// they are declared, so console, screen and files must stay above conversion, which is built from
// them, and game must stay below it.
struct WriterRun {
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Conversion conversion{screen, files};
  // A reference into the conversion and not a copy: what a test sets here is what the writer
  // reads, and changes made during a run can be checked here afterwards.
  NormalGame& game = conversion.game;

  // The documented form unless a test turns it off; the normalising step
  // runs before every write, as in the driver.
  WriterRun() {
    // The name appears in the heading line and gives the output its file name, GAME.DAB.
    conversion.gameName = "GAME";
    conversion.originalForm = true;
  }

  // Makes the string file's records readable by the description copier.
  void useStrings(const testing::StringFileBuilder& strings) {
    // The bytes are taken at this moment, so a test adds all its texts to the builder before it
    // calls this.
    files.put("GAME.D$$", strings.bytes());
    conversion.stringFile = files.openForReading("GAME.D$$");
  }

  // Runs the whole conversion step and returns GAME.DAB as lines. The heading and the console
  // message say GAME.DAT, but the file to read back is the .DAB one. The member `written` is not
  // touched here; it is filled by block().
  Lines dataSource() {
    normaliseGame(game, conversion.originalForm);
    writeDataSource(conversion);
    return testing::textLines(*files.get("GAME.DAB"));
  }
  // Runs one block function on a writer of its own and returns the lines it wrote. The game is
  // normalised before the writer is built, because the writer keeps labels and location lists
  // taken from the game, and these would not follow a later change.
  template <typename Write>
  Lines block(Write write) {
    normaliseGame(game, conversion.originalForm);
    OutputWriter out(files, screen, "BLOCK");
    DataSourceWriter writer(conversion, out);
    write(writer);
    // The writer ends with this call, so its marks are copied out for isWritten().
    written = writer.written;
    out.commit();
    return testing::textLines(*files.get("BLOCK"));
  }
  Lines noun(std::int16_t n) {
    return block([&](DataSourceWriter& w) { writeNounBlock(w, n); });
  }
  Lines creature(std::int16_t c) {
    return block([&](DataSourceWriter& w) { writeCreatureBlock(w, c); });
  }
  Lines room(std::int16_t r) {
    return block([&](DataSourceWriter& w) { writeRoomBlock(w, r); });
  }
  // The nouns and creatures the last block wrote.
  std::vector<bool> written;
  // Takes a normal-edition number, as in noun(205), not the renumbered 305. Call it after noun(),
  // creature() or room(): until then the vector is empty and the index would be out of range.
  bool isWritten(int n) const { return written[n - NORMAL_EDITION.firstNoun]; }
};

// The lines from the one equal to `first` up to the next empty line.
Lines statement(const Lines& lines, const std::string& first) {
  // If no line matches, both searches stop at the end and the result is empty, so a comparison
  // with expected lines fails without reading past the vector.
  auto begin = std::find(lines.begin(), lines.end(), first);
  auto end = std::find(begin, lines.end(), "");
  return Lines(begin, end);
}

// Compares whole lines, so a search for "MAN" does not find "WOMAN", and trailing blanks count.
bool hasLine(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Settings at their defaults, questions, introduction and synonyms leave no line behind, while the
// limits and counts are written even at 0. The other tests find their lines by offsets into this
// frame: settings begin at index 3 and questions at index 11.
TEST(DataSourceWriter, EmptyGameWithDefaultsWritesOnlyTheFrame) {
  WriterRun run;
  EXPECT_EQ(run.dataSource(), (Lines{
                                  "",
                                  "REM  ----  The GAME Adventure  *.DAT file",
                                  "",
                                  "",
                                  "REM -- MAXIMUM ROOMS 0",
                                  "REM -- MAXIMUM NOUNS 0",
                                  "REM -- MAXIMUM CREATURES 0",
                                  "REM -- LAST META-COMMAND 0",
                                  "REM -- ITEMS BEING CARRIED 0",
                                  "REM -- ITEMS BEING WORN 0",
                                  "",
                                  "",
                                  "VERB",
                                  "END_VERB",
                                  "",
                                  "",
                                  "REM LISTING ROOMS AND ITEMS AND CREATURES IN THEM",
                                  "",
                                  "",
                                  "REM NOW LIST NOWHERE ITEMS AND CREATURES",
                                  "",
                              }));
  EXPECT_EQ(run.console.text(), "Writing GAME.DAT file\n");
}

// Rooms keep their numbers, while the noun limit moves up by 100 (250 to 350) and the creature
// limit by 200 (301 to 501). The lives, score and counts are not numbers of things and come out as
// they are.
TEST(DataSourceWriter, GlobalSettingsAwayFromTheirDefaultsAreWrittenAsRead) {
  WriterRun run;
  run.game.startingRoom = 5;
  run.game.treasureRoom = 7;
  run.game.resurrectionRoom = 7;
  run.game.maxLives = 1;
  run.game.maximumScore = 250;
  run.game.maxNoun = 250;
  run.game.maxCreature = 301;
  run.game.commandCount = 12;
  run.game.carriedCount = 2;
  run.game.wornCount = 1;
  Lines lines = run.dataSource();
  // Twelve lines from index 3, just after the heading: five settings, the empty line that ends
  // them, and six REM lines.
  EXPECT_EQ(Lines(lines.begin() + 3, lines.begin() + 15),
            (Lines{"STARTING_ROOM 5", "TREASURE_ROOM 7", "RESURRECTION_ROOM 7", "MAX_LIVES 1",
                   "MAXIMUM_SCORE 250", "", "REM -- MAXIMUM ROOMS 0", "REM -- MAXIMUM NOUNS 350",
                   "REM -- MAXIMUM CREATURES 501", "REM -- LAST META-COMMAND 12",
                   "REM -- ITEMS BEING CARRIED 2", "REM -- ITEMS BEING WORN 1"}));
}

TEST(DataSourceWriter, QuestionsAndAnswersThatAreNotNone) {
  WriterRun run;
  run.game.questions[3] = "Who goes there?";
  run.game.answers[3] = "FRIEND";
  run.game.questions[25] = "Last one?";
  Lines lines = run.dataSource();
  // Question 25 has no answer, so the empty line follows it directly in place of an ANSWER line.
  EXPECT_EQ(Lines(lines.begin() + 11, lines.begin() + 15),
            (Lines{"QUESTION 3  Who goes there?", "ANSWER 3  FRIEND", "QUESTION 25  Last one?",
                   ""}));
}

// The cut starts at the asterisk, so " TAKE GRAB * " becomes " TAKE GRAB " and keeps the blank
// before it. An asterisk in first place cuts nothing: "* JUMP " stays whole.
TEST(DataSourceWriter, VerbSynonymsAreCutBeforeTheirAsteriskInTheGameToo) {
  WriterRun run;
  run.game.verbSynonyms[33] = " TAKE GRAB * ";
  run.game.verbSynonyms[19] = " PEER GAZE ";
  run.game.verbSynonyms[56] = "* JUMP ";
  Lines lines = run.dataSource();
  // The verbs follow their numbers (19, 33, 56), not the order in which the test sets them. Two
  // blanks are written after the verb, and the list's own leading blank makes the third.
  EXPECT_EQ(statement(lines, "VERB"),
            (Lines{"VERB", "LOOK   PEER GAZE ", "GET   TAKE GRAB ", "DUMMY_VERB1  * JUMP ",
                   "END_VERB"}));
  // The game's own list has been shortened too, not just the text written from it.
  EXPECT_EQ(run.game.verbSynonyms[33].view(), " TAKE GRAB ");
  EXPECT_EQ(run.game.verbSynonyms[56].view(), "* JUMP ");
}

TEST(DataSourceWriter, NounNumbersAndLocationsAreRenumbered) {
  WriterRun run;
  run.game.maxRoom = 2;
  run.game.room(2).name = "Hall";
  run.game.maxNoun = 205;
  run.game.noun(205).name = "LAMP";
  run.game.noun(205).adjective = "BRASS";
  run.game.noun(205).shortDescription = "A brass lamp";
  run.game.noun(205).location = 2;
  // Noun 205 becomes 305, but its location 2 is a room and stays 2.
  EXPECT_EQ(run.noun(205), (Lines{"NOUN 305  ; BRASS LAMP", "LAMP", "BRASS", "A brass lamp",
                                  "LOCATION 2  ; Hall", "END_NOUN", ""}));
  EXPECT_EQ(run.console.text(), "Noun 305\n");
  EXPECT_TRUE(run.isWritten(205));
}

// A location shares one number space with rooms, nouns, creatures and the special places, so its
// range decides both the renumbering and the comment. Noun 200 becomes 300 and creature 300
// becomes 500. 150 lies beyond the game's rooms and -3 below every range: both keep their number
// and are marked as errors.
TEST(DataSourceWriter, LocationCommentsNameTheHolder) {
  struct Case {
    std::int16_t location;
    const char* line;
  };
  for (Case c : {Case{1000, "LOCATION 1000  ; Wearing it"}, Case{1, "LOCATION 1  ; Carrying it"},
                 Case{0, "LOCATION 0  ; Nowhere"}, Case{200, "LOCATION 300  ; BIG BOX"},
                 Case{300, "LOCATION 500  ;  TROLL"},
                 Case{150, "LOCATION 150  ; Location Error ***"},
                 Case{-3, "LOCATION -3  ; Location Error ***"}}) {
    WriterRun run;
    run.game.maxNoun = 201;
    run.game.noun(200).name = "BOX";
    run.game.noun(200).adjective = "BIG";
    run.game.maxCreature = 300;
    run.game.creature(300).name = "TROLL";
    run.game.noun(201).location = c.location;
    // Index 4 is the location line, after the heading, name, adjective and short description.
    // TROLL has no adjective, and the blank that would follow one remains, hence the two blanks
    // before it.
    EXPECT_EQ(run.noun(201).at(4), c.line);
  }
}

TEST(DataSourceWriter, NounPropertiesInTheirOrder) {
  WriterRun run;
  run.game.maxNoun = 201;
  run.game.noun(201).name = "KEY";
  NounRecord& n = run.game.noun(200);
  n.name = "GUN";
  n.position = "on the table";
  n.points = 5;
  // Zero is written like other weights. The lamp in the renumbering test, whose weight is left
  // alone, gets no WEIGHT line.
  n.weight = 0;
  n.size = 3;
  // The one flag here that is written when it is false, as UNMOVABLE.
  n.movable = false;
  n.wearable = n.readable = n.closable = n.isOpen = n.lockable = n.isLocked = true;
  n.key = 201;
  n.edible = n.drinkable = n.poisonous = n.isLight = n.isOn = true;
  n.pushable = n.turnable = n.pullable = n.playable = true;
  n.isGun = true;
  n.numShots = 6;
  n.gameWin = n.plural = true;
  n.useSynonyms = true;
  n.synonyms = " GUN PISTOL ";
  // The flags come out in a fixed order, with the numbers that belong to them close by: KEY after
  // LOCKED, NUM_SHOTS after CAN_SHOOT. The key is renumbered like any noun, 201 to 301.
  EXPECT_EQ(run.noun(200),
            (Lines{"NOUN 300  ;  GUN", "GUN", "", "", "LOCATION 0  ; Nowhere",
                   "POSITION on the table", "POINTS 5", "WEIGHT 0", "SIZE 3", "UNMOVABLE",
                   "WEARABLE", "READABLE", "CLOSABLE", "OPEN", "LOCKABLE", "LOCKED",
                   "KEY 301  ;  KEY", "EDIBLE", "DRINKABLE", "POISONOUS", "IS_LIGHT", "ON",
                   "PUSHABLE", "TURNABLE", "PULLABLE", "PLAYABLE", "CAN_SHOOT", "NUM_SHOTS 6",
                   "GAME_WIN", "PLURAL", "NOUN_SYNONYMS  GUN PISTOL ", "END_NOUN", ""}));
}

TEST(DataSourceWriter, NounKeyThatNamesNoNounIsALocationError) {
  WriterRun run;
  run.game.maxNoun = 200;
  run.game.noun(200).name = "DOOR";
  // 260 lies in the noun range but above the last noun, 200. It is still moved up by 100, and the
  // comment alone shows that there is no such noun.
  run.game.noun(200).key = 260;
  EXPECT_TRUE(hasLine(run.noun(200), "KEY 360  ; Location Error ***"));
}

TEST(DataSourceWriter, CreatureBlockWithEveryLine) {
  WriterRun run;
  run.game.maxRoom = 4;
  run.game.room(4).name = "Cave";
  run.game.maxNoun = 202;
  run.game.noun(202).name = "CLUB";
  run.game.maxCreature = 310;
  CreatureRecord& c = run.game.creature(310);
  c.name = "OGRE";
  c.adjective = "UGLY";
  c.shortDescription = "An ugly ogre";
  c.location = 4;
  c.points = 10;
  c.hostile = true;
  c.weapon = 202;
  c.threshold = 5;
  c.timeThreshold = 2;
  c.groupMember = true;
  c.gender = 2;
  c.useSynonyms = true;
  c.synonyms = " OGRE BRUTE ";
  // The weapon is a noun and moves by 100 (202 to 302), while the creature itself moves by 200
  // (310 to 510).
  EXPECT_EQ(run.creature(310),
            (Lines{"CREATURE 510  ; UGLY OGRE", "OGRE", "UGLY", "An ugly ogre",
                   "LOCATION 4  ; Cave", "POINTS 10", "HOSTILE", "WEAPON 302  ;  CLUB",
                   "THRESHOLD 5", "TIMETHRESH 2", "GROUPMEMBER", "MAN",
                   "CREATURE_SYNONYMS  OGRE BRUTE ", "END_CREATURE", ""}));
  EXPECT_EQ(run.console.text(), "Creature 510\n");
  EXPECT_TRUE(run.isWritten(310));
}

// 0 writes no gender line and 2 writes MAN. The other values tried, 1 and the out-of-range 7, both
// write WOMAN.
TEST(DataSourceWriter, CreatureGenderLines) {
  struct Case {
    std::uint8_t gender;
    const char* line;
  };
  for (Case c : {Case{0, ""}, Case{1, "WOMAN"}, Case{2, "MAN"}, Case{7, "WOMAN"}}) {
    WriterRun run;
    run.game.maxCreature = 300;
    run.game.creature(300).gender = c.gender;
    Lines lines = run.creature(300);
    EXPECT_EQ(hasLine(lines, "MAN"), std::string(c.line) == "MAN") << int{c.gender};
    EXPECT_EQ(hasLine(lines, "WOMAN"), std::string(c.line) == "WOMAN") << int{c.gender};
  }
}

TEST(DataSourceWriter, RoomBlockWithEveryLine) {
  WriterRun run;
  run.game.maxRoom = 3;
  run.game.maxNoun = 201;
  run.game.noun(201).name = "LAMP";
  run.game.noun(201).adjective = "BRASS";
  run.game.noun(200).name = "KEY";
  RoomRecord& r = run.game.room(2);
  r.name = "Hall";
  run.game.room(3).name = "Cellar";
  // The place in the array decides the direction: index 0 is NORTH, 2 EAST, 4 NORTHEAST, 9 DOWN
  // and 11 EXIT. An exit of 0 leads nowhere and gets no line.
  r.exits = {3, 0, 2, 0, 0, 0, 0, 0, 0, 3, 0, 2};
  // An exit can name just a room, so 250 is not taken for a noun: it keeps its number and is
  // marked as an error, where a noun's location in that range would be moved up by 100.
  r.exits[4] = 250;
  r.specialExit = 3;
  r.key = 200;
  r.light = 201;
  r.points = 4;
  r.lockedDoor = r.gameEnd = r.gameWon = r.playerDead = true;
  r.roomVerb = "JUMP";
  r.roomSynonyms = " LEAP HOP ";
  // Key and light are commented with the noun's name alone, LAMP without its BRASS and KEY without
  // the leading blank that a noun's heading shows.
  EXPECT_EQ(run.room(2),
            (Lines{"ROOM 2  ; Hall", "Hall", "NORTH 3  ; Cellar", "EAST 2  ; Hall",
                   "NORTHEAST 250  ; Location Error ***", "DOWN 3  ; Cellar", "EXIT 2  ; Hall",
                   "SPECIAL 3  ; Cellar", "KEY 300  ; KEY", "LIGHT 301  ; LAMP", "POINTS 4",
                   "LOCKED_DOOR", "GAME_END", "GAME_WIN", "PLAYER_DEAD",
                   "ROOM_SYNONYMS JUMP  LEAP HOP ", "END_ROOM", ""}));
  EXPECT_EQ(run.console.text(), "Room 2\n");
}

// A light of 1 stands for any light and is no noun number. 240 is in the noun range and becomes
// 340 although the game has no such noun, while 7 is below that range and stays 7.
TEST(DataSourceWriter, RoomLightAndKeyComments) {
  struct Case {
    std::int16_t light, key;
    Lines lines;
  };
  for (const Case& c : {Case{1, 0, {"LIGHT 1  ; Any light will do"}},
                        Case{0, 240, {"KEY 340  ; Location Error ***"}},
                        Case{7, 0, {"LIGHT 7  ; Location Error ***"}},
                        Case{0, 0, {}}}) {
    WriterRun run;
    run.game.maxRoom = 2;
    run.game.room(2).name = "Hall";
    run.game.room(2).light = c.light;
    run.game.room(2).key = c.key;
    Lines lines = run.room(2);
    // Leaves out the heading and name in front and END_ROOM with its empty line behind, so a room
    // with neither light nor key gives an empty list.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end() - 2), c.lines);
  }
}

// The verb loses its final S, and the synonym equal to the old verb is removed from the list with
// its blank, so " CHANGE_LOCATIONS HALL " becomes " HALL ". Both changes are made in the game as
// well as in the text.
TEST(DataSourceWriter, ChangeLocationsRoomVerbBecomesSingularAndLosesItsSynonym) {
  WriterRun run;
  run.game.maxRoom = 2;
  run.game.room(2).name = "Hall";
  run.game.room(2).roomVerb = "CHANGE_LOCATIONS";
  run.game.room(2).roomSynonyms = " CHANGE_LOCATIONS HALL ";
  EXPECT_TRUE(hasLine(run.room(2), "ROOM_SYNONYMS CHANGE_LOCATION  HALL "));
  EXPECT_EQ(run.game.room(2).roomVerb.view(), "CHANGE_LOCATION");
  EXPECT_EQ(run.game.room(2).roomSynonyms.view(), " HALL ");
}

// Here the word ends the list with no blank after it, so nothing remains. The line is still
// written, with the verb and the blank that would separate it from the list.
TEST(DataSourceWriter, RoomSynonymsEndingInChangeLocationBecomeEmpty) {
  WriterRun run;
  run.game.maxRoom = 2;
  run.game.room(2).roomVerb = "GO";
  run.game.room(2).roomSynonyms = " CHANGE_LOCATION";
  EXPECT_TRUE(hasLine(run.room(2), "ROOM_SYNONYMS GO "));
}

// A noun's contents follow it at once, to any depth tested: the box (301) in room 2 holds the coin
// (300), which holds the gem (303). The coin therefore comes after the box despite its lower
// number. A room's creatures come after all its nouns.
TEST(DataSourceWriter, ContainersAreFollowedByTheirContentsDepthFirst) {
  WriterRun run;
  NormalGame& g = run.game;
  g.maxRoom = 3;
  g.room(2).name = "Hall";
  g.room(3).name = "Cellar";
  g.maxNoun = 203;
  g.noun(200).name = "COIN";
  g.noun(200).location = 201;
  g.noun(201).name = "BOX";
  g.noun(201).location = 2;
  g.noun(202).name = "BARREL";
  g.noun(202).location = 3;
  g.noun(203).name = "GEM";
  g.noun(203).location = 200;
  g.maxCreature = 300;
  g.creature(300).name = "RAT";
  g.creature(300).location = 2;
  run.dataSource();
  EXPECT_EQ(run.console.text(),
            "Writing GAME.DAT file\nRoom 2\nNoun 301\nNoun 300\nNoun 303\nCreature 500\n"
            "Room 3\nNoun 302\n");
}

TEST(DataSourceWriter, CarriedAndWornSectionsComeBeforeTheRooms) {
  WriterRun run;
  NormalGame& g = run.game;
  g.maxRoom = 2;
  g.room(2).name = "Hall";
  g.maxNoun = 202;
  g.noun(200).name = "HAT";
  g.noun(200).location = LOC_WORN;
  g.noun(201).name = "BAG";
  g.noun(201).location = LOC_CARRIED;
  g.noun(202).name = "APPLE";
  g.noun(202).location = 201;
  g.carriedCount = 1;
  g.wornCount = 1;
  Lines lines = run.dataSource();
  // A line that is not found gets the position past the last line, so it fails as the left side of
  // a comparison.
  auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("REM LISTING ITEMS BEING CARRIED"), at("NOUN 301  ;  BAG"));
  EXPECT_LT(at("NOUN 301  ;  BAG"), at("NOUN 302  ;  APPLE"));
  EXPECT_LT(at("NOUN 302  ;  APPLE"), at("REM LISTING ITEMS BEING WORN"));
  EXPECT_LT(at("REM LISTING ITEMS BEING WORN"), at("NOUN 300  ;  HAT"));
  EXPECT_LT(at("NOUN 300  ;  HAT"), at("REM LISTING ROOMS AND ITEMS AND CREATURES IN THEM"));
  EXPECT_EQ(lines[at("REM LISTING ITEMS BEING CARRIED") - 1], "");
  EXPECT_EQ(lines[at("REM LISTING ITEMS BEING CARRIED") + 1], "");
}

// A room counts as unused when its name contains "none" anywhere, as "nonexistent" does. Its block
// is left out, but the lamp and the rat in it are not lost: they come out in the last section,
// after the rooms.
TEST(DataSourceWriter, RoomNamedWithNoneIsSkippedAndItsThingsListedAsNowhere) {
  WriterRun run;
  NormalGame& g = run.game;
  g.maxRoom = 3;
  g.room(2).name = "A nonexistent hall";
  g.room(3).name = "Cellar";
  g.maxNoun = 201;
  g.noun(200).name = "LAMP";
  g.noun(200).location = 2;
  g.noun(201).name = "BOX";
  g.noun(201).location = 3;
  g.maxCreature = 301;
  g.creature(300).name = "RAT";
  g.creature(300).location = 2;
  g.creature(301).name = "CAT";
  // The cat is inside the lamp. Containers are followed by the nouns in them but not by creatures,
  // so it is listed in the last section.
  g.creature(301).location = 200;
  Lines lines = run.dataSource();
  EXPECT_FALSE(hasLine(lines, "ROOM 2  ; A nonexistent hall"));
  EXPECT_EQ(run.console.text(),
            "Writing GAME.DAT file\nRoom 3\nNoun 301\nNoun 300\nCreature 500\nCreature 501\n");
  // The location keeps the skipped room's number, but the comment says "none" and not the room's
  // name.
  EXPECT_TRUE(hasLine(lines, "LOCATION 2  ; none"));
  EXPECT_TRUE(hasLine(lines, "LOCATION 300  ;  LAMP"));
}

// The label is adjective and name together, so the adjective "nonesuch" is enough to keep creature
// 300 out although it has a name. Noun 200, which was never given a name, is left out as well.
TEST(DataSourceWriter, ThingsLabelledNoneAreNotListedAsNowhere) {
  WriterRun run;
  NormalGame& g = run.game;
  g.maxNoun = 201;
  g.noun(201).name = "PEBBLE";
  g.maxCreature = 301;
  g.creature(301).name = "MOUSE";
  g.creature(300).adjective = "nonesuch";
  g.creature(300).name = "BIRD";
  run.dataSource();
  EXPECT_EQ(run.console.text(), "Writing GAME.DAT file\nNoun 301\nCreature 501\n");
}

// A description line as the copier gives it back: 79 characters.
std::string stored(const std::string& line) { return padLine(line); }

// The special text stands before the room's block, and the description and help follow it. The
// blank at the end of "END_HELP_DESCR " belongs to the expected line.
TEST(DataSourceWriter, RoomDescriptionsAroundTheRoomBlock) {
  WriterRun run;
  testing::StringFileBuilder strings;
  NormalGame& g = run.game;
  g.maxRoom = 2;
  g.room(2).name = "Hall";
  g.roomDescr(2).special = strings.add({"Something special."});
  g.roomDescr(2).room = strings.add({"A long hall.", "Dusty."});
  g.roomDescr(2).help = strings.add({"Try north."});
  run.useStrings(strings);
  EXPECT_EQ(run.room(2),
            (Lines{"SPECIAL 2  ; Hall", stored("Something special."), "END_SPECIAL", "",
                   "ROOM 2  ; Hall", "Hall", "END_ROOM", "", "ROOM_DESCR 2  ; Hall",
                   stored("A long hall."), stored("Dusty."), "END_ROOM_DESCR", "",
                   "HELP 2  ; Hall", stored("Try north."), "END_HELP_DESCR ", ""}));
}

// Without the documented form every description line is kept as stored; a line
// the compiler would read as another line (an END_ line) gets a blank in front
// and a note before the block, by its number and its text.
TEST(DataSourceWriter, DescriptionLinesThatDoNotStoreBackAreNotedByNumber) {
  WriterRun run;
  run.conversion.originalForm = false;
  testing::StringFileBuilder strings;
  NormalGame& g = run.game;
  g.maxRoom = 2;
  g.room(2).name = "Hall";
  g.roomDescr(2).room = strings.add({"A long hall.", "End_of the hall.", "Dusty.", "END_ here."});
  g.roomDescr(2).help = strings.add({"Try north."});
  run.useStrings(strings);
  Lines room = run.room(2);
  auto at = std::find(room.begin(), room.end(), "ROOM_DESCR 2  ; Hall");
  // Stops the test here if the heading is missing, since the next steps count back from its
  // position.
  ASSERT_NE(at, room.end());
  const std::string note = "REM  ----  Not carried over exactly: line ";
  // The notes stand before the heading, and their numbers count the lines of the text from 1.
  // "End_of" is caught as well as "END_", so upper and lower case are treated alike. The blank
  // goes in front of the full 79 characters, which gives a line of 80.
  EXPECT_EQ(Lines(at - 2, at + 6),
            (Lines{note + "2 of the text below \"" + stored("End_of the hall.") + "\"",
                   note + "4 of the text below \"" + stored("END_ here.") + "\"",
                   "ROOM_DESCR 2  ; Hall", stored("A long hall."), " " + stored("End_of the hall."),
                   stored("Dusty."), " " + stored("END_ here."), "END_ROOM_DESCR"}));
  EXPECT_EQ(statement(room, "HELP 2  ; Hall"),
            (Lines{"HELP 2  ; Hall", stored("Try north."), "END_HELP_DESCR "}));
  EXPECT_FALSE(hasLine(Lines(room.begin(), at - 2), note + "1"));
}

// The texts are stored in the reverse of the order expected, which shows that the documented form
// follows its own fixed order and not that of the string file.
TEST(DataSourceWriter, NounDescriptionsInTheirOrderAndTextOnlyWhenReadable) {
  WriterRun run;
  testing::StringFileBuilder strings;
  NormalGame& g = run.game;
  g.maxNoun = 201;
  g.noun(200).name = "BOOK";
  g.noun(200).adjective = "RED";
  g.noun(200).readable = true;
  NounDescriptions& d = g.nounDescr(200);
  d.turn = strings.add({"It turns."});
  d.push = strings.add({"It moves."});
  d.pull = strings.add({"It gives."});
  d.play = strings.add({"It sings."});
  d.text = strings.add({"Words."});
  d.noun = strings.add({"A red book."});
  g.noun(201).name = "SIGN";
  // The sign has a text but is not readable, so its output must end with its noun block.
  g.nounDescr(201).text = strings.add({"Not to be read."});
  run.useStrings(strings);
  Lines book = run.noun(200);
  // Skips the noun block's eight lines: heading, name, adjective, short description, location,
  // READABLE, END_NOUN and the empty line.
  EXPECT_EQ(Lines(book.begin() + 8, book.end()),
            (Lines{"NOUN_DESCR 300  ; RED BOOK", stored("A red book."), "END_NOUN_DESCR", "",
                   "TEXT 300  ; RED BOOK", stored("Words."), "END_TEXT", "",
                   "PLAY_DESCR 300  ; RED BOOK", stored("It sings."), "END_PLAY_DESCR", "",
                   "PULL_DESCR 300  ; RED BOOK", stored("It gives."), "END_PULL_DESCR", "",
                   "PUSH_DESCR 300  ; RED BOOK", stored("It moves."), "END_PUSH_DESCR", "",
                   "TURN_DESCR 300  ; RED BOOK", stored("It turns."), "END_TURN_DESCR", ""}));
  Lines sign = run.noun(201);
  EXPECT_EQ(sign.back(), "");
  EXPECT_EQ(sign[sign.size() - 2], "END_NOUN");
}

// The other half of the condition for a TEXT block: being readable is not enough, there must be a
// stored text too. No string file is set up, as nothing has to be copied from one.
TEST(DataSourceWriter, ReadableNounWithoutTextGetsNoTextBlock) {
  WriterRun run;
  run.game.maxNoun = 200;
  run.game.noun(200).readable = true;
  Lines lines = run.noun(200);
  EXPECT_EQ(lines[lines.size() - 2], "END_NOUN");
}

TEST(DataSourceWriter, CreatureDescriptionAndIntroduction) {
  WriterRun run;
  testing::StringFileBuilder strings;
  NormalGame& g = run.game;
  g.maxCreature = 301;
  g.creature(301).name = "TROLL";
  // The second line is empty but is padded to 79 blanks when it is copied, so it stays part of the
  // text and is not taken for the empty line that ends a block.
  g.creatureDescr(301) = strings.add({"A troll.", ""});
  g.introDescr = strings.add({"Welcome, traveller."});
  run.useStrings(strings);
  Lines lines = run.dataSource();
  EXPECT_EQ(statement(lines, "INTRODUCTION"),
            (Lines{"INTRODUCTION", stored("Welcome, traveller."), "END_INTRODUCTION"}));
  // The same game is written a second time, now for one block, so it goes through the normalising
  // step twice.
  Lines creature = run.creature(301);
  EXPECT_EQ(Lines(creature.begin() + 7, creature.end()),
            (Lines{"CREATURE_DESCR 501  ;  TROLL", stored("A troll."), stored(""),
                   "END_CREATURE_DESCR", ""}));
}

TEST(DataSourceWriter, IntroductionWithoutLinesKeepsItsBlock) {
  WriterRun run;
  testing::StringFileBuilder strings;
  // A stored text with no lines differs from having no text: the empty game writes no introduction
  // at all, while this one writes the heading and its end line with nothing between them.
  run.game.introDescr = strings.add({});
  run.useStrings(strings);
  EXPECT_EQ(statement(run.dataSource(), "INTRODUCTION"),
            (Lines{"INTRODUCTION", "END_INTRODUCTION"}));
}

}  // namespace
}  // namespace zorq
