// The compiler's warnings, each from a small source that shows it, run on the
// built program: the line, the text, and that the screen and the status stay
// as they are. The clean sources beside them must raise none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/game_data.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "tests/normal_game_fixture.h"
#include "tests/example_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

namespace fs = std::filesystem;

// The source texts of one game. An empty messages or commands text means that the file is not
// written at all, so a case names only the files it needs.
struct Sources {
  std::string data;
  std::string messages = "";
  std::string commands = "";
};

// Writes the sources as G.DAT, G.MSG and G.CMD, which is why the expected diagnostics name these
// files, and runs the compiler without a terminal. Give each call its own folder: an empty text
// leaves a file from an earlier call in place.
RunResult compile(const TemporaryFolder& folder, const Sources& s) {
  folder.write("G.DAT", s.data);
  if (!s.messages.empty()) folder.write("G.MSG", s.messages);
  if (!s.commands.empty()) folder.write("G.CMD", s.commands);
  return runProgram(QUORLEXB_PATH, {"G"}, folder.path());
}

// The screen without its free-space line, which changes from run to run.
std::string steadyScreen(std::string screen) {
  // Erases up to the line's \n but keeps the \n itself, so both screens still have the same number
  // of lines.
  std::size_t at = screen.find("There are currently ");
  if (at != std::string::npos) screen.erase(at, screen.find('\n', at) - at);
  return screen;
}

// The diagnostics of a run without its summary line.
std::string diagnostics(const RunResult& run) {
  std::string errors = run.errors;
  // Searches from the end, because the summary comes last. "G.DAT:7: warning: ...\nquorlexb: 0
  // errors, 1 warning\n" leaves just the first line, with its \n. A run without diagnostics has no
  // summary and comes back as it is.
  std::size_t last = errors.rfind("quorlexb: ");
  return last == std::string::npos ? errors : errors.substr(0, last);
}

const std::string ROOMS = "ROOM 2\nHall\nEND_ROOM\nROOM 3\nCellar\nEND_ROOM\n";
// Also six lines, defining noun 300 in room 2, which ROOMS must define or the location itself
// would raise a warning.
const std::string LAMP = "NOUN 300\nLAMP\nBRASS\nA brass lamp\nLOCATION 2\nEND_NOUN\n";

// Pairs a faulty source with a near twin that stays silent. The twin guards against a warning that
// is raised too readily, for instance on comments or prose that resemble a keyword.
struct WarningCase {
  const char* name;
  Sources faulty;
  // Compared in full, so an extra diagnostic fails the case as surely as an absent one. The
  // summary line is left out, and error lines that follow from the same slip belong here too.
  std::string expected;  // the diagnostics, each line FILE:LINE: ...
  Sources clean;
};

// Makes GoogleTest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class Warning : public ::testing::TestWithParam<WarningCase> {};

// The two sources are compiled in separate folders so that no file of one run can reach the other.
TEST_P(Warning, IsRaisedAtItsLineAndNotForTheCleanSource) {
  TemporaryFolder faultyFolder, cleanFolder;
  RunResult faulty = compile(faultyFolder, GetParam().faulty);
  EXPECT_EQ(diagnostics(faulty), GetParam().expected);
  // Some faulty sources also cause errors, so both 0 and 1 are allowed; 2 would mean that the run
  // stopped early.
  EXPECT_NE(faulty.status, 2);
  RunResult clean = compile(cleanFolder, GetParam().clean);
  // The raw error text is compared here, not the trimmed one: a clean run must not even print the
  // summary line.
  EXPECT_EQ(clean.errors, "");
  EXPECT_EQ(clean.status, 0);
}

// A warning changes neither the screen nor the status: the same source with
// the warned line left out gives the same screen.
TEST(Warnings, ChangeNeitherTheScreenNorTheStatus) {
  TemporaryFolder warned, plain;
  RunResult a = compile(warned, {ROOMS + "STARTNG_ROOM 3\n" + LAMP});
  // REM holds the place of the misspelt line. Both sources then have the same number of lines, and
  // all that follows stands at the same line in each.
  RunResult b = compile(plain, {ROOMS + "REM\n" + LAMP});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(steadyScreen(a.output), steadyScreen(b.output));
  EXPECT_EQ(a.errors,
            "G.DAT:7: warning: STARTNG_ROOM is no keyword here, so the line is ignored; did you "
            "mean STARTING_ROOM?\nquorlexb: 0 errors, 1 warning\n");
  // The compiled files are compared as well: an ignored line must leave no trace in the game
  // itself.
  for (std::string file : {"G.DA1", "G.DA2", "G.DA3", "G.D$$"})
    EXPECT_EQ(warned.read(file), plain.read(file)) << file;
}

// The numbers in the expected texts follow from the sources. A number that does not fit loses
// 65536: 65539 becomes 3 and 40000 becomes -25536. A cut text reports what lies beyond its limit:
// 34 letters in a room name of at most 30 lose 4, and "NORTH 3 " with 80 x's is 88 characters and
// loses 8. In Utf8Text, 78 letters and a three-byte dash make 81 bytes; the cut at 79 keeps the
// dash's first byte and loses the other two, hence the remark about a split character.
INSTANTIATE_TEST_SUITE_P(
    Slips, Warning,
    ::testing::Values(
        WarningCase{"ExitKeywordSlip",
                    {"ROOM 2\nHall\nNOTRH 3\nEND_ROOM\nROOM 3\nCellar\nEND_ROOM\n"},
                    "G.DAT:3: warning: NOTRH is no keyword here, so the line is ignored; did you "
                    "mean NORTH?\n",
                    {"ROOM 2\nHall\nNORTH 3\nA comment\n; NOTRH\nREM NOTRH\nRight of the door\n"
                     "EXITS LEAD AWAY\nEND_ROOM\nROOM 3\nCellar\nEND_ROOM\n"}},
        WarningCase{"TopLevelSlip",
                    {ROOMS + "STARTNG_ROOM 3\n"},
                    "G.DAT:7: warning: STARTNG_ROOM is no keyword here, so the line is ignored; "
                    "did you mean STARTING_ROOM?\n",
                    {ROOMS + "STARTING_ROOM 3\nThe rooms end here.\nRooms come first.\n"}},
        WarningCase{"NounKeywordSlip",
                    {ROOMS + "NOUN 300\nLAMP\nBRASS\nA lamp\nLOCATON 3\nEND_NOUN\n"},
                    "G.DAT:11: warning: LOCATON is no keyword here, so the line is ignored; did "
                    "you mean LOCATION?\n",
                    {ROOMS + LAMP}},
        WarningCase{"CreatureKeywordSlip",
                    {ROOMS + "CREATURE 500\nOWL\nGREY\nAn owl\nHOSTLE\nLOCATION 2\nEND_CREATURE\n"},
                    "G.DAT:11: warning: HOSTLE is no keyword here, so the line is ignored; did "
                    "you mean HOSTILE?\n",
                    {ROOMS + "CREATURE 500\nOWL\nGREY\nAn owl\nHOSTILE\nLOCATION 2\nEND_CREATURE\n"}},
        WarningCase{"EndRoomWithABlank",
                    {"ROOM 2\nHall\nEND ROOM\nROOM 3\nCellar\nEND_ROOM\n"},
                    "G.DAT:4: warning: \"ROOM 3\" inside a block still open is not read as its "
                    "own block: likely a missing END_ROOM before it\n"
                    "G.DAT:1: note: the block still open began here: ROOM 2\n",
                    {ROOMS}},
        WarningCase{"VerbBlockSwallowsARoom",
                    {"VERBS\nGET TAKE GRAB\nROOM 2\nHall\nEND_ROOM\nEND_VERB\n"},
                    "G.DAT:3: warning: \"ROOM 2\" inside a block still open is not read as its "
                    "own block: likely a missing END_VERB before it\n"
                    "G.DAT:1: note: the block still open began here: VERBS\n"
                    "G.DAT:3: error: ERROR: \"ROOM\" is not a valid verb!\n"
                    "G.DAT:3: error: >>> Ignored: \"ROOM 2\"\n"
                    "G.DAT:4: error: ERROR: \"HALL\" is not a valid verb!\n"
                    "G.DAT:4: error: >>> Ignored: \"HALL\"\n"
                    "G.DAT: error: STARTING_ROOM 2 <-- ROOMS have only been defined for 2 to 0\n"
                    "G.DAT: error: RESURRECTION_ROOM 2 <-- Valid locations have only been defined "
                    "for 0 and 2 to 0\n",
                    {"VERBS\nGET TAKE GRAB\nEND_VERB\nROOM 2\nHall\nEND_ROOM\n"}},
        WarningCase{"QuestionInUtf8AndWrapped",
                    {ROOMS + "QUESTION 65537 Caf\xc3\xa9?\n"},
                    "G.DAT:7: warning: 65537 does not fit 16 bits and is taken as 1\n"
                    "G.DAT:7: warning: UTF-8 text such as \"\xc3\xa9\" shows as other characters in "
                    "the game's 8-bit character set\n",
                    {ROOMS + "QUESTION 1 Cafe?\nANSWER 1 Yes\n"}},
        WarningCase{"DescriptionSwallowsARoom",
                    {"ROOM_DESCR 2\nA hall.\nROOM 3\nCellar\nEND_ROOM\nEND_ROOM_DESCR\n" + ROOMS},
                    "G.DAT:3: warning: \"ROOM 3\" is read as text of the block still open: likely "
                    "a missing END_ line before it\n"
                    "G.DAT:1: note: the block still open began here: ROOM_DESCR 2\n",
                    {"ROOM_DESCR 2\nA hall.\nRoom 3 lies below.\nEND_ROOM_DESCR\n" + ROOMS}},
        WarningCase{"IndentedEndLine",
                    {"ROOM_DESCR 2\nA hall.\n  END_ROOM_DESCR\nEND_\n" + ROOMS},
                    "G.DAT:3: warning: an END_ line with blanks or tabs in front is read as text, "
                    "and the block goes on; begin the line with END_\n",
                    {"ROOM_DESCR 2\nA hall.\nEND_ROOM_DESCR\n" + ROOMS}},
        WarningCase{"MessageSwallowsAMessage",
                    {ROOMS, "MESSAGE 1\nOne.\nMESSAGE 2\nTwo.\nEND_MESSAGE\n"},
                    "G.MSG:3: warning: \"MESSAGE 2\" is read as text of the block still open: "
                    "likely a missing END_ line before it\n"
                    "G.MSG:1: note: the block still open began here: MESSAGE 1\n",
                    {ROOMS, "MESSAGE 1\nOne.\nEND_MESSAGE\nMESSAGE 2\nTwo.\nEND_MESSAGE\n"}},
        WarningCase{"CommandSwallowsACommand",
                    {ROOMS + LAMP, "", "COMMAND LOOK\nQUITTHISCMD\nCOMMAND JUMP\nQUITTHISCMD\nEND_\n"},
                    "G.CMD:3: warning: \"COMMAND JUMP\" inside a block still open is not read as "
                    "its own block: likely a missing END_COMMAND before it\n"
                    "G.CMD:1: note: the block still open began here: COMMAND LOOK\n"
                    "G.CMD:3: error: Illegal Token: COMMAND JUMP; For Command: LOOK ANY ANY\n"
                    "G.CMD:1: note: in the command COMMAND LOOK\n",
                    {ROOMS + LAMP, "", "COMMAND LOOK\nQUITTHISCMD\nEND_\nC_ GET LAMP\nQUITTHISCMD\nEND_\n"}},
        WarningCase{"RoomNumberWraps",
                    {ROOMS + "ROOM 65539\nVault\nEND_ROOM\nSTARTING_ROOM 40000\n"},
                    "G.DAT:7: warning: 65539 does not fit 16 bits and is taken as 3\n"
                    "G.DAT:10: error: STARTING_ROOM 40000 <-- ROOMS have only been defined for 2 "
                    "to 299\n"
                    "G.DAT:10: warning: 40000 does not fit 16 bits and is taken as -25536\n"
                    "G.DAT:10: error: STARTING_ROOM -25536 <-- ROOMS have only been defined for 2 "
                    "to 3\n"
                    "G.DAT:10: error: RESURRECTION_ROOM -25536 <-- Valid locations have only been "
                    "defined for 0 and 2 to 3\n",
                    {ROOMS + "ROOM 32\nVault\nEND_ROOM\nSTARTING_ROOM 3\nREM 65539 is a comment\n"}},
        WarningCase{"LongLines",
                    {"ROOM 2\n" + std::string(34, 'H') + "\nNORTH 3 " + std::string(80, 'x') +
                     "\nEND_ROOM\nROOM_DESCR 2\n" + std::string(79, 'd') + "LOST\nEND_\nROOM 3\n"
                     "Cellar\nEND_ROOM\n"},
                    "G.DAT:2: warning: room name over 30 characters is cut; lost: \"HHHH\"\n"
                    "G.DAT:3: warning: line over 80 characters is cut; lost: \"xxxxxxxx\"\n"
                    "G.DAT:6: warning: text line over 79 characters is cut; lost: \"LOST\"\n",
                    {"ROOM 2\n" + std::string(30, 'H') + "\nNORTH 3 ; " + std::string(80, 'x') +
                     "\nEND_ROOM\nROOM_DESCR 2\n" + std::string(79, 'd') + "\nEND_\nROOM 3\n"
                     "Cellar\nEND_ROOM\n"}},
        WarningCase{"LongNamesAndLists",
                    {ROOMS + "NOUN 300\nLAMPLIGHTERSLANTERNLAMP\nBRASSYBRASSYBRASSYBRASS\nA lamp\n"
                     "NOUN_SYNONYMS " + std::string(45, 'S') + " " + std::string(10, 'T') +
                     "\nLOCATION 2\nEND_NOUN\n"},
                    "G.DAT:8: warning: name over 22 characters is cut; lost: \"P\"\n"
                    "G.DAT:9: warning: adjective over 22 characters is cut; lost: \"S\"\n"
                    "G.DAT:11: warning: synonym list over 80 characters is cut; lost: \"TTT  \"\n",
                    {ROOMS + "NOUN 300\nLAMPLIGHTERSLANTERNLAM\nBRASSYBRASSYBRASSYBRAS\nA lamp\n"
                     "NOUN_SYNONYMS LAMP\nLOCATION 2\nEND_NOUN\n"}},
        WarningCase{"Utf8Text",
                    {"ROOM_DESCR 2\nA caf\xc3\xa9 \xe2\x80\x94 and \xc3\xa9 again.\n" +
                     std::string(78, 'd') + "\xe2\x80\x94\nEND_\n" + ROOMS},
                    "G.DAT:2: warning: UTF-8 text such as \"\xc3\xa9\" shows as other characters in "
                    "the game's 8-bit character set\n"
                    "G.DAT:3: warning: text line over 79 characters is cut; lost: \"\x80\x94\"; the "
                    "cut splits a UTF-8 character\n",
                    {"ROOM_DESCR 2\nA cafe \xb0 in code page 437.\nEND_\n" + ROOMS}},
        WarningCase{"UndefinedRoomsAndNouns",
                    {"ROOM 2\nHall\nNORTH 4\nKEY 301\nEND_ROOM\nROOM 5\nVault\nEND_ROOM\n"
                     "NOUN 302\nLAMP\nBRASS\nA lamp\nLOCATION 3\nEND_NOUN\n"},
                    "G.DAT:3: warning: NORTH 4 in ROOM 2 names room 4, which no block defines\n"
                    "G.DAT:4: warning: KEY 301 in ROOM 2 names noun 301, which no block defines\n"
                    "G.DAT:13: warning: LOCATION 3 in NOUN 302 names room 3, which no block "
                    "defines\n",
                    {ROOMS + LAMP + "ROOM 4\nVault\nKEY 300\nUP 2\nEND_ROOM\n"}},
        WarningCase{"TokenArguments",
                    {ROOMS + LAMP, "MESSAGE 1\nHello.\nEND_MESSAGE\n",
                     "COMMAND LOOK\nPRINTMESSAGE 99\nATLOCATION 700\nPRESENT 1000\nFLAGON 256\n"
                     "ATLOCATION 4\nEND_\n"},
                    "G.CMD:2: warning: PRINTMESSAGE 99: message 99 has no text\n"
                    "G.CMD:3: warning: ATLOCATION 700: a room is 2 to 299\n"
                    "G.CMD:4: warning: PRESENT 1000: a thing is 300 to 699\n"
                    "G.CMD:5: warning: FLAGON 256: a flag is 1 to 255\n"
                    "G.CMD:6: warning: ATLOCATION 4: no block defines 4\n",
                    {ROOMS + LAMP, "MESSAGE 1\nHello.\nEND_MESSAGE\n",
                     "COMMAND LOOK\nPRINTMESSAGE 1\nATLOCATION 3\nPRESENT 300\nFLAGON 255\n"
                     "ISLOCATED 300 1000\nEND_\n"}},
        WarningCase{"SentenceWordCut",
                    {ROOMS + LAMP, "", "COMMAND LOOK ABCDEFGHIJKLMNOPQRSTUVWXYZ\nEND_\n"},
                    "G.CMD:1: warning: sentence word over 22 characters is cut; lost: \"WXYZ\"\n"
                    "G.CMD:1: error: I don't understand ABCDEFGHIJKLMNOPQRSTUV as a noun.\n",
                    {ROOMS + LAMP, "", "COMMAND LOOK LAMP\nEND_\n"}},
        WarningCase{"FixedLineLeftOut",
                    {ROOMS + "NOUN 300\nLAMP\nA brass lamp\nLOCATION 2\nEND_NOUN\n"},
                    "G.DAT:10: warning: the short description line is the keyword line "
                    "\"LOCATION 2\": a fixed line (name, adjective, short description) is likely "
                    "left out\n",
                    {ROOMS + "NOUN 300\nKEY\nLIGHT\nA key\nLOCATION 2\nEND_NOUN\n"}}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Where a number line stands: the sources with the line put in, and the file
// and line that then hold it.
struct NumberPlace {
  // Builds complete sources around the line, so that the rest of the game raises no diagnostic of
  // its own. The lambdas below capture nothing and therefore convert to this plain function
  // pointer.
  Sources (*sources)(const std::string& line);
  // File and line as a diagnostic begins with them. It has to be changed together with the text
  // that sources puts before the line.
  const char* at;
};

const NumberPlace TOP_LEVEL{[](const std::string& line) { return Sources{ROOMS + line + "\n"}; },
                            "G.DAT:7"};
const NumberPlace IN_ROOM{[](const std::string& line) {
                            return Sources{"ROOM 2\nHall\n" + line +
                                           "\nEND_ROOM\nROOM 3\nCellar\nEND_ROOM\n"};
                          },
                          "G.DAT:3"};
// Six lines of ROOMS and five of the noun's block come first, so the line is the twelfth. It
// follows the fixed lines for name, adjective and short description, which are read by their
// position.
const NumberPlace IN_NOUN{[](const std::string& line) {
                            return Sources{ROOMS + "NOUN 300\nLAMP\nBRASS\nA lamp\nLOCATION 2\n" +
                                           line + "\nEND_NOUN\n"};
                          },
                          "G.DAT:12"};
const NumberPlace IN_CREATURE{[](const std::string& line) {
                                return Sources{ROOMS + "CREATURE 500\nOWL\nGREY\nAn owl\n"
                                                       "LOCATION 2\n" + line + "\nEND_CREATURE\n"};
                              },
                              "G.DAT:12"};
// Here the tested line is itself the header of the message block, the first line of G.MSG.
const NumberPlace MESSAGE_HEADER{[](const std::string& line) {
                                   return Sources{ROOMS, line + "\nHello.\nEND_MESSAGE\n"};
                                 },
                                 "G.MSG:1"};
// The game has a noun and a message with text, and the tested line is the first one inside the
// command, below its COMMAND header.
const NumberPlace IN_COMMAND{[](const std::string& line) {
                               return Sources{ROOMS + LAMP, "MESSAGE 1\nHello.\nEND_MESSAGE\n",
                                              "COMMAND LOOK\n" + line + "\nEND_\n"};
                             },
                             "G.CMD:2"};

// A line with a number in it: # stands for the number. Numbers from 32768 to
// 65535 are how a negative 16-bit number is written (65531 for -5): taken
// silently where the number is a quantity, warned where it names something.
// A number above 65535 does not fit 16 bits at all: warned wherever it stands.
struct NumberCase {
  // Becomes part of the test's name, so it must be unique in the list and made of letters and
  // digits.
  const char* name;
  const NumberPlace* place;
  // Holds one #. The text may run over several lines, as for a description header, but the # must
  // be in the first of them, because the place's line number refers to that one.
  std::string line;
  // True for an amount such as a score or a weight, false for the number of a room, noun, message,
  // flag or the like. It decides whether 65531 may pass in silence.
  bool quantity;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

// Replaces the first # only. A line without one makes find return npos, and replace then throws
// std::out_of_range, so a badly written case fails instead of testing nothing.
std::string withNumber(std::string line, const std::string& number) {
  return line.replace(line.find('#'), 1, number);
}

// Gives the full diagnostic with its \n. For a line at top level, written as 65541 and taken as 5,
// that is "G.DAT:7: warning: 65541 does not fit 16 bits and is taken as 5".
std::string wrapWarning(const NumberCase& k, const std::string& written, const std::string& taken) {
  return std::string(k.place->at) + ": warning: " + written +
         " does not fit 16 bits and is taken as " + taken + "\n";
}

class NumberLine : public ::testing::TestWithParam<NumberCase> {};

// Tries each line with one number on either side of 65536. 65531 is 65536 - 5 and so the 16-bit
// form of -5; 65541 is 65536 + 5 and wraps to 5.
TEST_P(NumberLine, IsWarnedUnlessItIsTheNegativeFormOfAQuantity) {
  const NumberCase& k = GetParam();
  TemporaryFolder twinFolder, largeFolder;
  RunResult twin = compile(twinFolder, k.place->sources(withNumber(k.line, "65531")));
  RunResult large = compile(largeFolder, k.place->sources(withNumber(k.line, "65541")));
  // Diagnostics are expected, but the compiler must get through the source in both runs.
  EXPECT_NE(twin.status, 2);
  EXPECT_NE(large.status, 2);
  if (k.quantity) {
    // For a quantity the whole error text is fixed: nothing at all for the negative form, and
    // exactly one warning with its summary for the number that is too large.
    EXPECT_EQ(twin.errors, "");
    EXPECT_EQ(large.errors, wrapWarning(k, "65541", "5") + "quorlexb: 0 errors, 1 warning\n");
  } else {
    // Where the number names something, -5 or 5 may also be out of range or undefined and bring
    // further diagnostics. The test therefore looks for the wrap warning among them instead of
    // comparing the whole text.
    EXPECT_NE(twin.errors.find(wrapWarning(k, "65531", "-5")), std::string::npos) << twin.errors;
    EXPECT_NE(large.errors.find(wrapWarning(k, "65541", "5")), std::string::npos)
        << large.errors;
  }
}

// The keyword alone does not settle the group. VARIABLEEQUALS stands in both: its second argument
// is a value, so 65531 passes there, while its first names a variable and is warned. Keywords that
// several blocks share, such as POINTS, KEY and LOCATION, are listed for each of these blocks.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberLine,
    ::testing::Values(
        // Quantities.
        NumberCase{"MaxLives", &TOP_LEVEL, "MAX_LIVES #", true},
        NumberCase{"MaximumScore", &TOP_LEVEL, "MAXIMUM_SCORE #", true},
        NumberCase{"RoomScore", &IN_ROOM, "SCORE #", true},
        NumberCase{"RoomPoints", &IN_ROOM, "POINTS #", true},
        NumberCase{"NounWeight", &IN_NOUN, "WEIGHT #", true},
        NumberCase{"NounSize", &IN_NOUN, "SIZE #", true},
        NumberCase{"NounPoints", &IN_NOUN, "POINTS #", true},
        NumberCase{"NounShots", &IN_NOUN, "NUM_SHOTS #", true},
        NumberCase{"CreaturePoints", &IN_CREATURE, "POINTS #", true},
        NumberCase{"Threshold", &IN_CREATURE, "THRESHOLD #", true},
        NumberCase{"TimeThreshold", &IN_CREATURE, "TIMETHRESH #", true},
        NumberCase{"PointsArgument", &IN_COMMAND, "PLUSSCORE #", true},
        NumberCase{"ValueArgument", &IN_COMMAND, "VARIABLEEQUALS 3 #", true},
        NumberCase{"WeightArgument", &IN_COMMAND, "LOADWEIGHTGT #", true},
        // Numbers that name something.
        NumberCase{"StartingRoom", &TOP_LEVEL, "STARTING_ROOM #", false},
        NumberCase{"TreasureRoom", &TOP_LEVEL, "TREASURE_ROOM #", false},
        NumberCase{"QuestionNumber", &TOP_LEVEL, "QUESTION # Who?", false},
        NumberCase{"DescriptionHeader", &TOP_LEVEL, "ROOM_DESCR #\nA hall.\nEND_ROOM_DESCR", false},
        NumberCase{"MessageHeader", &MESSAGE_HEADER, "MESSAGE #", false},
        NumberCase{"Exit", &IN_ROOM, "NORTH #", false},
        NumberCase{"SpecialExit", &IN_ROOM, "SPECIAL #", false},
        NumberCase{"RoomKey", &IN_ROOM, "KEY #", false},
        NumberCase{"RoomLight", &IN_ROOM, "LIGHT #", false},
        NumberCase{"NounLocation", &IN_NOUN, "LOCATION #", false},
        NumberCase{"NounKey", &IN_NOUN, "KEY #", false},
        NumberCase{"CreatureLocation", &IN_CREATURE, "LOCATION #", false},
        NumberCase{"Weapon", &IN_CREATURE, "WEAPON #", false},
        NumberCase{"FlagArgument", &IN_COMMAND, "FLAGON #", false},
        NumberCase{"MessageArgument", &IN_COMMAND, "PRINTMESSAGE #", false},
        NumberCase{"VariableArgument", &IN_COMMAND, "VARIABLEEQUALS # 1", false},
        NumberCase{"RoomArgument", &IN_COMMAND, "ATLOCATION #", false}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// Needs a file system that tells upper from lower case; elsewhere the first two names would be one
// file.
TEST(Warnings, NameTheFileFoundAndTheOthersThatMatchIgnoringCase) {
  TemporaryFolder folder;
  // Only this file has the misspelt keyword. As the expected text has no warning about it, the
  // test also proves that G.Dat was the file read.
  folder.write("games/g.dat", ROOMS + "STARTNG_ROOM 3\n");
  folder.write("games/G.Dat", ROOMS);
  // A single file whose name differs only in case is simply used, so G.msg must not be reported.
  folder.write("games/G.msg", "MESSAGE 1\nOne.\nEND_MESSAGE\n");
  RunResult run = runProgram(QUORLEXB_PATH, {"games/G"}, folder.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors,
            "games/G.Dat: warning: G.Dat and g.dat match G.DAT when letter case is ignored; "
            "G.Dat was used\n"
            "quorlexb: 0 errors, 1 warning\n");
  // With just one candidate there is no choice to warn about, and the diagnostic gives the name as
  // it is on disk, g.dat, not the G.DAT that was looked for.
  TemporaryFolder single;
  single.write("g.dat", ROOMS + "STARTNG_ROOM 3\n");
  EXPECT_EQ(runProgram(QUORLEXB_PATH, {"G"}, single.path()).errors,
            "g.dat:7: warning: STARTNG_ROOM is no keyword here, so the line is ignored; did you "
            "mean STARTING_ROOM?\nquorlexb: 0 errors, 1 warning\n");
}

// A complete game with all three source files serves as a check against false warnings that the
// small sources above could not show.
TEST(Warnings, TheBundledExampleHasNone) {
  TemporaryFolder folder;
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    folder.write("LANTERN" + extension, exampleFile("LANTERN" + extension));
  RunResult result = runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
}

// Goes full circle: compile the example, convert the result back to sources, and compile those
// again. The converter must not write anything that the compiler would warn about.
TEST(Warnings, TheBundledExampleConvertedBackHasNone) {
  TemporaryFolder folder;
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    folder.write("compiled/LANTERN" + extension, exampleFile("LANTERN" + extension));
  ASSERT_EQ(runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path() / "compiled").status, 0);
  // With the sources gone, the converter has only the compiled files to work from.
  for (std::string extension : {".DAT", ".MSG", ".CMD"})
    fs::remove(folder.path() / "compiled" / ("LANTERN" + extension));
  RunResult converted = runProgram(KALDROV_PATH, {"LANTERN"}, folder.path() / "compiled");
  ASSERT_EQ(converted.status, 0) << converted.output;
  EXPECT_EQ(converted.errors, "");
  // The converter writes its sources as .DAB, .MSB and .CMB. They are copied to a fresh folder
  // under the extensions the compiler reads, so nothing from the first round is there to be picked
  // up.
  for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}})
    folder.write("again/LANTERN" + std::string(to),
                 folder.read("compiled/LANTERN" + std::string(from)));
  RunResult compiled = runProgram(QUORLEXB_PATH, {"LANTERN"}, folder.path() / "again");
  EXPECT_EQ(compiled.status, 0);
  EXPECT_EQ(compiled.errors, "");
}

// A normal-edition game with a little of everything, as its compiler wrote it.
GameData cleanNormalGame(StringFileBuilder& s) {
  // Every number that refers to something must have its definition here, or the converted source
  // would rightly raise a warning. This edition's nouns start at 200 and its creatures at 300 in
  // this game, unlike the 300 and 500 in the sources above.
  GameData g(NORMAL_EDITION);
  g.startingRoom = g.resurrectionRoom = 2;
  // A question's text is stored with the blanks its line reading adds.
  g.questions[1] = " WHAT IS THE WORD?  ";
  // Shares index 1 with the question, so neither stands without the other.
  g.answers[1] = " XYZZY  ";
  // The text itself goes into the string builder and the game keeps only what add returns. The
  // caller must therefore hand this same builder to finalFiles together with the game.
  g.introDescr = s.add({"Welcome."});
  // The highest room in use; rooms 2 and 3 are both filled in below, so there is no gap up to it.
  g.maxRoom = 3;
  g.room(2).name = "Hall";
  // An exit's index is its direction and its value the room it leads to. Room 3 leads back to 2
  // through index 8, so both targets exist.
  g.room(2).exits[9] = 3;
  // Names noun 201, the key defined further down, as the light of room 3 names noun 200, the lamp.
  g.room(2).key = 201;
  g.roomDescr(2).room = s.add({"A wide hall."});
  g.room(3).name = "Cellar";
  g.room(3).exits[8] = 2;
  g.room(3).light = 200;
  g.maxNoun = 201;
  g.noun(200).name = "LAMP";
  g.noun(200).synonyms = " LAMP ";
  // The lamp is carried and so in no room; carriedCount at the end has to account for it.
  g.noun(200).location = LOC_CARRIED;
  g.noun(200).isLight = true;
  g.noun(201).name = "KEY";
  g.noun(201).synonyms = " KEY ";
  // Puts the key in room 2, which the room's contentsCount has to reflect.
  g.noun(201).location = 2;
  g.maxCreature = 300;
  g.creature(300).name = "OWL";
  g.creature(300).synonyms = " OWL ";
  g.creature(300).location = 3;
  // The text that the command's PRINTMESSAGE 1 refers to. Without it the compiler would warn that
  // message 1 has no text.
  g.messageDescr(1) = s.add({"Hoot."});
  g.commandsPresent = true;
  g.commandCount = 1;
  CommandRecord& c = g.command(1);
  c.verb = "LOOK";
  c.noun = c.object = "ANY";
  // The code is looked up from the same word as the verb's text, so the two cannot disagree. It
  // also serves as the index into the tables of first and last commands below.
  c.verbCode = static_cast<std::int16_t>(verbNumber("LOOK"));
  std::vector<std::int16_t> tokens = {0, 3, 13, 300, TOKEN_PRINTMESSAGE, 1, TOKEN_QUITTHISCMD};
  // Copies the seven words to the front of the record and leaves the rest of it as it was
  // constructed.
  std::copy(tokens.begin(), tokens.end(), c.words.begin());
  // Both tables have one entry for each verb. All are first marked as having no command, and only
  // then is LOOK's entry set; the other order would wipe it out again. As the only command, number
  // 1 is both LOOK's first and its last.
  std::fill(g.firstCommand.begin(), g.firstCommand.end(), NO_FIRST_COMMAND);
  std::fill(g.lastCommand.begin(), g.lastCommand.end(), NO_LAST_COMMAND);
  g.firstCommand[c.verbCode] = g.lastCommand[c.verbCode] = 1;
  // The counts are stored apart from the locations and have to agree with them: one noun carried,
  // the lamp, and one in room 2, the key. Moving a noun above means changing these too.
  ++g.carriedCount;
  ++g.room(2).contentsCount;
  return g;
}

// Covers the way from the normal edition to the big one: the finished files of a game built in
// memory are converted, and the resulting sources compiled.
TEST(Warnings, TheConvertersOutputForACleanGameHasNone) {
  TemporaryFolder folder;
  // Filled by cleanNormalGame and read by finalFiles, so it has to live across both calls.
  StringFileBuilder strings;
  GameData game = cleanNormalGame(strings);
  for (const auto& [name, content] : finalFiles(game, "GAME", strings))
    folder.write("normal/" + name, content);
  // Runs the converter without and with /O, since the sources have to compile without warnings
  // either way.
  for (std::vector<std::string> parameters : {std::vector<std::string>{"GAME"}, {"GAME", "/O"}}) {
    RunResult converted = runProgram(KALDROV_PATH, parameters, folder.path() / "normal");
    ASSERT_EQ(converted.status, 0) << converted.output;
    EXPECT_EQ(converted.errors, "");
    // Clears the compiler's folder so that the second pass cannot find sources or compiled files
    // of the first. The writes below create it anew.
    fs::remove_all(folder.path() / "big");
    for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}})
      folder.write("big/GAME" + std::string(to), folder.read("normal/GAME" + std::string(from)));
    RunResult compiled = runProgram(QUORLEXB_PATH, {"GAME"}, folder.path() / "big");
    // The number of parameters, 1 or 2, tells in a failure message which of the two passes it was.
    EXPECT_EQ(compiled.status, 0) << parameters.size();
    EXPECT_EQ(compiled.errors, "") << parameters.size() << "\n" << folder.read("big/GAME.DAT");
  }
}

}  // namespace
}  // namespace zorq::testing
