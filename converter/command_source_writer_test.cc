/*
 * Checks the text that command records become: the sentence header, one line per token with its
 * comment, the closing lists of used numbers and the console messages. A fixture builds a tiny
 * game in memory. Tests of a single block store one record and call writeCommandSource directly;
 * tests of a whole file go through writeCommandFile, which adds the title, the lists and the
 * progress lines. Expected text is compared byte for byte, with trailing blanks and CR LF line
 * ends. The game and its marks are shared by all calls within one test, so a later call overwrites
 * the records of an earlier one.
 */
#include "converter/command_source_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "converter/conversion_test_fixture.h"
#include "testing/captured_console.h"
#include "testing/string_file_images.h"

namespace zorq {
namespace {

using zorq::testing::stringRecord;

// Builds a record from a sentence and the leading token words. The words not given keep the
// record's initial value, which must end the token walk: tests that pass no words expect a block
// with nothing between header and END_COMMAND.
CommandRecord command(std::string_view verb, std::string_view noun, std::string_view object,
                      const std::vector<std::int16_t>& words) {
  CommandRecord result;
  result.verb = verb;
  result.noun = noun;
  result.object = object;
  // Both bounds are needed: the first leaves the unused tail of the record in its initial state,
  // the second drops words that would run past the fixed array.
  for (std::size_t k = 0; k < words.size() && k < result.words.size(); ++k)
    result.words[k] = words[k];
  return result;
}

// The end of a file whose commands marked nothing. The three headings and the blank lines between
// them are written even when no number stands under them, so this text also closes a file without
// commands.
const std::string kClosingLists =
    "\r\n"
    "REM  ----  Flags, Counters, and Variables Used\r\n"
    "\r\n"
    "REM  ----  Flags Used\r\n"
    "\r\n"
    "REM  ----  Counters Used\r\n"
    "\r\n"
    "REM  ----  Variables Used\r\n"
    "\r\n";

// The start of a whole command file. Blocks made by written() lack it, because they go to a plain
// OutputWriter and not through createSourceFile.
const std::string kTitle = "\r\nREM  ----  The TARSELL Adventure  *.CMD file\r\n\r\n";

// A small game: rooms 2..5, the brass lamp (200) and the wooden box (201),
// the old troll (300), and message 7 with one line of text.
class CommandSourceWriterTest : public testing::ConversionTest {
 protected:
  // The documented form, unless a test turns it off.
  CommandSourceWriterTest() {
    // Makes writeCommands take the branch that calls writeCommandSource for each command, the form
    // whose lines carry the comments checked below.
    conversion.originalForm = true;
    // Rooms above 5 name nothing, which the cases with rooms 7 and 150 rely on to get "Location
    // Error ***".
    game.maxRoom = 5;
    game.room(2).name = "Hall";
    game.room(3).name = "Kitchen";
    game.room(4).name = "Cellar";
    game.room(5).name = "Attic";
    // The last noun is 201, so 202 and 250 lie between the nouns and the creature and have no
    // name. In the written lines noun numbers come out 100 higher: 200 shows as 300 and 201 as
    // 301.
    game.maxNoun = 201;
    game.noun(200).adjective = "brass";
    game.noun(200).name = "lamp";
    game.noun(201).adjective = "wooden";
    game.noun(201).name = "box";
    // The one creature. Its number moves by 200 and not by 100 when written, so the NameIsNumber
    // case stores 300 and expects 500.
    game.maxCreature = 300;
    game.creature(300).adjective = "old";
    game.creature(300).name = "troll";
    // Gives each verb a known synonym line, so that a dummy verb a test does not set up reads as
    // "none" and not as whatever an empty line would give.
    for (Str80& synonyms : game.verbSynonyms) synonyms = "none";
    // Message text is read from the string file, so PrintMessage needs one. It holds a header, one
    // scrambled and padded line, and the end mark; the padding is why the expected comment for
    // message 7 ends in blanks.
    useStringFile(stringRecord(STRING_FILE_HEADER) +
                  stringRecord(scrambleLine(padLine("You see a lamp."))) +
                  stringRecord(END_OF_FILE_MARK));
    // Ties message 7 to the single text line stored above. Messages 0, 9 and 251 get no such
    // entry, and their PrintMessage lines are expected to have an empty comment.
    game.messageDescr(7) = {1, 1};
  }

  // The block that writeCommandSource writes for a game whose only command
  // is the given record.
  std::string written(const CommandRecord& record) {
    // The record always goes in slot 1, so a test may call this in a loop; each call replaces the
    // record and the output of the call before.
    game.command(1) = record;
    // With a count of 1, commandAt returns the stored record for 1 and an initial record for 2,
    // even if an earlier call left something in slot 2.
    game.commandCount = 1;
    OutputWriter out(files, screen, "OUT.CMB");
    int i = 1;
    // The index is passed by reference because a redirect moves it on to the target record. The
    // value it ends with is not looked at here.
    writeCommandSource(conversion, i, out);
    // Must come before the read below, since the text is fetched from the file store and not from
    // the writer.
    out.commit();
    // Assumes the commit above made the file; there is no fallback for a missing one, unlike in
    // commandFile.
    return *files.get("OUT.CMB");
  }

  // The whole .CMB file for the given commands.
  std::string commandFile(const std::vector<CommandRecord>& records) {
    // Commands are numbered from 1 while the vector starts at 0, so records[0] becomes command 1.
    // Slots past the given records are left alone and are kept out of reach by the count set next.
    for (std::size_t i = 0; i < records.size(); ++i)
      game.command(static_cast<int>(i + 1)) = records[i];
    // The count decides how far writeCommands loops and which redirect targets exist: a target
    // above it reads as an initial record.
    game.commandCount = static_cast<std::int16_t>(records.size());
    writePlannedCommandFile();
    // The fallback turns a missing file into an ordinary text mismatch in the caller's comparison,
    // where reading an empty optional would be undefined.
    return files.get("TARSELL.CMB").value_or("(no file)");
  }

  // writeCommandFile with the headers planned as the driver plans them.
  void writePlannedCommandFile() {
    // The documented form takes its headers straight from the records, so it gets an empty plan.
    // The lossless form looks up a planned sentence for each record it writes and needs the full
    // plan.
    writeCommandFile(conversion, conversion.originalForm ? std::vector<PlannedSentence>{}
                                                         : planSentences(conversion));
  }
};

// One token and the single line it must give. The numbers are those stored in the record, before
// renumbering: code 13 with 200 in a is expected as "Present 300 ; brass lamp is here?".
struct TokenCase {
  // Puts a NOT word in front of the token. The line then starts with "NOT ", and in most rows the
  // comment is negated too; a few comments, such as the one for Chance, stay as they are.
  bool negated;
  int code;
  // First argument, used only if the token takes one. Rows for tokens without arguments still
  // carry 200 and 201 here as filler, which never reaches the record.
  std::int16_t a;
  // Second argument, used only by tokens that take two; for the others its value has no effect.
  std::int16_t b;
  // The complete line without its line end, including odd spacing and spelling, since the
  // comparison is exact.
  const char* line;
};

// Every token with a line, in the command GET LAMP IN BOX; with NOT in front
// for every condition.
const TokenCase kTokenCases[] = {
    {false, 13, 200, 201, "Present 300 ; brass lamp is here?"},
    {true, 13, 200, 201, "NOT Present 300 ; brass lamp is NOT here?"},
    {false, 14, 200, 201, "IsWearing 300 ; brass lamp is being worn?"},
    {true, 14, 200, 201, "NOT IsWearing 300 ; brass lamp is NOT being worn?"},
    {false, 15, 200, 201, "IsCarrying 300 ; brass lamp is being carried?"},
    {true, 15, 200, 201, "NOT IsCarrying 300 ; brass lamp is NOT being carried?"},
    {false, 16, 200, 201, "IsNoWhere 300 ; brass lamp is in Room Zero?"},
    {true, 16, 200, 201, "NOT IsNoWhere 300 ; brass lamp is NOT in Room Zero?"},
    {false, 17, 200, 201, "IsSomewhere 300 ; brass lamp is somewhere?"},
    {true, 17, 200, 201, "NOT IsSomewhere 300 ; brass lamp is NOT somewhere?"},
    {false, 18, 200, 201, "InRoom 300 ; brass lamp is here?"},
    {true, 18, 200, 201, "NOT InRoom 300 ; brass lamp is NOT here?"},
    {false, 21, 200, 201, "IsON 300 ; brass lamp is ON?"},
    {true, 21, 200, 201, "NOT IsON 300 ; brass lamp is NOT ON?"},
    {false, 22, 200, 201, "IsOFF 300 ; brass lamp is OFF?"},
    {true, 22, 200, 201, "NOT IsOFF 300 ; brass lamp is NOT OFF?"},
    {false, 23, 200, 201, "IsGroupMember 300 ; brass lamp is a group member?"},
    {true, 23, 200, 201, "NOT IsGroupMember 300 ; brass lamp is NOT a group member?"},
    {false, 24, 200, 201, "IsOpen 300 ; brass lamp is OPEN?"},
    {true, 24, 200, 201, "NOT IsOpen 300 ; brass lamp is NOT OPEN?"},
    {false, 25, 200, 201, "IsClosed 300 ; brass lamp is CLOSED?"},
    {true, 25, 200, 201, "NOT IsClosed 300 ; brass lamp is NOT CLOSED?"},
    {false, 26, 200, 201, "IsLocked 300 ; brass lamp is LOCKED?"},
    {true, 26, 200, 201, "NOT IsLocked 300 ; brass lamp is NOT LOCKED?"},
    {false, 27, 200, 201, "IsUnLocked 300 ; brass lamp is UNLOCKED?"},
    {true, 27, 200, 201, "NOT IsUnLocked 300 ; brass lamp is NOT UNLOCKED?"},
    {false, 28, 200, 201, "IsEdible 300 ; brass lamp is EDIBLE?"},
    {true, 28, 200, 201, "NOT IsEdible 300 ; brass lamp is NOT EDIBLE?"},
    {false, 29, 200, 201, "IsDrinkable 300 ; brass lamp is DRINKABLE?"},
    {true, 29, 200, 201, "NOT IsDrinkable 300 ; brass lamp is NOT DRINKABLE?"},
    {false, 30, 200, 201, "IsPoisonous 300 ; brass lamp is POISONOUS?"},
    {true, 30, 200, 201, "NOT IsPoisonous 300 ; brass lamp is NOT POISONOUS?"},
    {false, 31, 200, 201, "IsMovable 300 ; brass lamp is MOVABLE?"},
    {true, 31, 200, 201, "NOT IsMovable 300 ; brass lamp is NOT MOVABLE?"},
    {false, 4, 200, 201, "NewLife ; Player is starting over?"},
    {true, 4, 200, 201, "NOT NewLife ; Player is NOT starting over?"},
    {false, 5, 200, 201, "IsCarryingSomething ; Player is carrying something?"},
    {true, 5, 200, 201, "NOT IsCarryingSomething ; Player is NOT carrying something?"},
    {false, 6, 200, 201, "IsCarryingNothing ; Player is carrying nothing?"},
    {true, 6, 200, 201, "NOT IsCarryingNothing ; Player is NOT carrying nothing?"},
    {false, 7, 200, 201, "IsWearingSomething ; Player is wearing something?"},
    {true, 7, 200, 201, "NOT IsWearingSomething ; Player is NOT wearing something?"},
    {false, 9, 200, 201, "IsWearingNothing ; Player is wearing nothing?"},
    {true, 9, 200, 201, "NOT IsWearingNothing ; Player is NOT wearing nothing?"},
    {false, 32, 200, 201, "NOUNPresent ; $NOUN$ is here?"},
    {true, 32, 200, 201, "NOT NOUNPresent ; $NOUN$ is NOT here?"},
    {false, 33, 200, 201, "NOUNisWearing ; $NOUN$ is being worn?"},
    {true, 33, 200, 201, "NOT NOUNisWearing ; $NOUN$ is NOT being worn?"},
    {false, 34, 200, 201, "NOUNisCarrying ; $NOUN$ is being carried?"},
    {true, 34, 200, 201, "NOT NOUNisCarrying ; $NOUN$ is NOT being carried?"},
    {false, 35, 200, 201, "NOUNisNowhere ; $NOUN$ is in Room Zero?"},
    {true, 35, 200, 201, "NOT NOUNisNowhere ; $NOUN$ is NOT in Room Zero?"},
    {false, 36, 200, 201, "NOUNisSomewhere ; $NOUN$ is somewhere?"},
    {true, 36, 200, 201, "NOT NOUNisSomewhere ; $NOUN$ is NOT somewhere?"},
    {false, 37, 200, 201, "NOUNinRoom ; $NOUN$ is in current room?"},
    {true, 37, 200, 201, "NOT NOUNinRoom ; $NOUN$ is NOT in current room?"},
    {false, 39, 200, 201, "NOUNisON ; $NOUN$ is ON?"},
    {true, 39, 200, 201, "NOT NOUNisON ; $NOUN$ is NOT ON?"},
    {false, 40, 200, 201, "NOUNisOFF ; $NOUN$ is OFF?"},
    {true, 40, 200, 201, "NOT NOUNisOFF ; $NOUN$ is NOT OFF?"},
    {false, 41, 200, 201, "NOUNisOpen ; $NOUN$ is open?"},
    {true, 41, 200, 201, "NOT NOUNisOpen ; $NOUN$ is NOT open?"},
    {false, 42, 200, 201, "NOUNisClosed ; $NOUN$ is closed?"},
    {true, 42, 200, 201, "NOT NOUNisClosed ; $NOUN$ is NOT closed?"},
    {false, 43, 200, 201, "NOUNisLocked ; $NOUN$ is locked?"},
    {true, 43, 200, 201, "NOT NOUNisLocked ; $NOUN$ is NOT locked?"},
    {false, 44, 200, 201, "NOUNisUnLocked ; $NOUN$ is unlocked?"},
    {true, 44, 200, 201, "NOT NOUNisUnLocked ; $NOUN$ is NOT unlocked?"},
    {false, 45, 200, 201, "NOUNisEdible ; $NOUN$ is edible?"},
    {true, 45, 200, 201, "NOT NOUNisEdible ; $NOUN$ is NOT edible?"},
    {false, 46, 200, 201, "NOUNisDrinkable ; $NOUN$ is drinkable?"},
    {true, 46, 200, 201, "NOT NOUNisDrinkable ; $NOUN$ is NOT drinkable?"},
    {false, 47, 200, 201, "NOUNisPoisonous ; $NOUN$ is poisonous?"},
    {true, 47, 200, 201, "NOT NOUNisPoisonous ; $NOUN$ is NOT poisonous?"},
    {false, 48, 200, 201, "NOUNisMovable ; $NOUN$ is movable?"},
    {true, 48, 200, 201, "NOT NOUNisMovable ; $NOUN$ is NOT movable?"},
    {false, 0, 3, 0, "AtLocation 3 ; Player is located at Kitchen"},
    {false, 1, 3, 0, "AtLocationGT 3 ; Player is at location greater than Kitchen"},
    {false, 2, 3, 0, "AtLocationLT 3 ; Player is at location less than Kitchen"},
    {true, 0, 3, 0, "NOT AtLocation 3 ; Player is NOT located at Kitchen"},
    {true, 1, 3, 0, "NOT AtLocationGT 3 ; Player is NOT at location greater than Kitchen"},
    {true, 2, 3, 0, "NOT AtLocationLT 3 ; Player is NOT at location less than Kitchen"},
    {false, 10, 25, 0, "LoadWeightEquals 25 ; Playing is carrying load of 25 pounds?"},
    {false, 11, 25, 0, "LoadWeightGT 25 ; Playing is carrying load more than 25 pounds?"},
    {false, 12, 25, 0, "LoadWeightLT 25 ; Playing is carrying load less than 25 pounds?"},
    {true, 10, 25, 0, "NOT LoadWeightEquals 25 ; Playing is NOT carrying load of 25 pounds?"},
    {true, 11, 25, 0, "NOT LoadWeightGT 25 ; Playing is NOT carrying load more than 25 pounds?"},
    {true, 12, 25, 0, "NOT LoadWeightLT 25 ; Playing is NOT carrying load less than 25 pounds?"},
    {false, 49, 10, 0, "NOUNpointsEquals 10 ; $NOUN$ is worth 10 points?"},
    {false, 50, 10, 0, "NOUNpointsGT 10 ; $NOUN$ is worth more than 10 points?"},
    {false, 51, 10, 0, "NOUNpointsLT 10 ; $NOUN$ is worth less than 10 points?"},
    {true, 49, 10, 0, "NOT NOUNpointsEquals 10 ; $NOUN$ is NOT worth 10 points?"},
    {true, 50, 10, 0, "NOT NOUNpointsGT 10 ; $NOUN$ is NOT worth more than 10 points?"},
    {true, 51, 10, 0, "NOT NOUNpointsLT 10 ; $NOUN$ is NOT worth less than 10 points?"},
    {false, 52, 5, 0, "NOUNweightEquals 5 ; $NOUN$ is equal to5 pounds in weight?"},
    {false, 53, 5, 0, "NOUNweightGT 5 ; $NOUN$ is more than 5 pounds in weight?"},
    {false, 54, 5, 0, "NOUNweightLT 5 ; $NOUN$ is less than 5 pounds in weight?"},
    {true, 52, 5, 0, "NOT NOUNweightEquals 5 ; $NOUN$ is NOT equal to5 pounds in weight?"},
    {true, 53, 5, 0, "NOT NOUNweightGT 5 ; $NOUN$ is NOT more than 5 pounds in weight?"},
    {true, 54, 5, 0, "NOT NOUNweightLT 5 ; $NOUN$ is NOT less than 5 pounds in weight?"},
    {false, 59, 100, 0, "ScoreEquals 100 ; Score of game is equal to 100 points?"},
    {false, 60, 100, 0, "ScoreGT 100 ; Score of game is greater than 100 points?"},
    {false, 61, 100, 0, "ScoreLT 100 ; Score of game is less than 100 points?"},
    {true, 59, 100, 0, "NOT ScoreEquals 100 ; Score of game is NOT equal to 100 points?"},
    {true, 60, 100, 0, "NOT ScoreGT 100 ; Score of game is NOT greater than 100 points?"},
    {true, 61, 100, 0, "NOT ScoreLT 100 ; Score of game is NOT less than 100 points?"},
    {false, 62, 42, 0, "NumberEquals 42 ; Input number is equal to 42?"},
    {false, 63, 42, 0, "NumberGT 42 ; Input number is greater than 42?"},
    {false, 64, 42, 0, "NumberLT 42 ; Input number is less than 42?"},
    {true, 62, 42, 0, "NOT NumberEquals 42 ; Input number is NOT equal to 42?"},
    {true, 63, 42, 0, "NOT NumberGT 42 ; Input number is NOT greater than 42?"},
    {true, 64, 42, 0, "NOT NumberLT 42 ; Input number is NOT less than 42?"},
    {false, 67, 9, 0, "TurnsEquals 9 ; Number of game turns is equal to 9?"},
    {false, 68, 9, 0, "TurnsGT 9 ; Number of game turns is greater than 9?"},
    {false, 69, 9, 0, "TurnsLT 9 ; Number of game turns is less than 9?"},
    {true, 67, 9, 0, "NOT TurnsEquals 9 ; Number of game turns is NOT equal to 9?"},
    {true, 68, 9, 0, "NOT TurnsGT 9 ; Number of game turns is NOT greater than 9?"},
    {true, 69, 9, 0, "NOT TurnsLT 9 ; Number of game turns is NOT less than 9?"},
    {false, 70, 3, 4, "CounterEquals 3 4 ; Counter number 3 is equal to 4?"},
    {false, 71, 3, 4, "CounterGT 3 4 ; Counter number 3 is greater than 4?"},
    {false, 72, 3, 4, "CounterLT 3 4 ; Counter number 3 is less than 4?"},
    {true, 70, 3, 4, "NOT CounterEquals 3 4 ; Counter number 3 is NOT equal to 4?"},
    {true, 71, 3, 4, "NOT CounterGT 3 4 ; Counter number 3 is NOT greater than 4?"},
    {true, 72, 3, 4, "NOT CounterLT 3 4 ; Counter number 3 is NOT less than 4?"},
    {false, 73, 7, 8, "VariableEquals 7 8 ; Variable number 7 is equal to 8?"},
    {false, 74, 7, 8, "VariableGT 7 8 ; Variable number 7 is greater than 8?"},
    {false, 75, 7, 8, "VariableLT 7 8 ; Variable number 7 is less than 8?"},
    {true, 73, 7, 8, "NOT VariableEquals 7 8 ; Variable number 7 is NOT equal to 8?"},
    {true, 74, 7, 8, "NOT VariableGT 7 8 ; Variable number 7 is NOT greater than 8?"},
    {true, 75, 7, 8, "NOT VariableLT 7 8 ; Variable number 7 is NOT less than 8?"},
    {false, 3, 200, 201, "FirstVisitToRoom ; is Player's first visit to current location?"},
    {true, 3, 200, 201, "NOT FirstVisitToRoom ; is NOT Player's first visit to current location?"},
    {false, 8, 10, 0,
     "IsCarryingTreasure 10 ; Player is carrying treasure worth at least 10 points?"},
    {true, 8, 10, 0,
     "NOT IsCarryingTreasure 10 ; Player is NOT carrying treasure worth at least 10 points?"},
    {false, 19, 200, 3, "IsLocated 300 3 ; brass lamp is located at Kitchen?"},
    {true, 19, 200, 3, "NOT IsLocated 300 3 ; brass lamp is NOT located at Kitchen?"},
    {false, 20, 200, 201, "Together 300 301 ; brass lamp is with wooden box?"},
    {true, 20, 200, 201, "NOT Together 300 301 ; brass lamp is NOT with wooden box?"},
    {false, 38, 1000, 0, "NOUNisLocated 1000 ; $NOUN$ is in/at Wearing it?"},
    {true, 38, 1000, 0, "NOT NOUNisLocated 1000 ; $NOUN$ is NOT in/at Wearing it?"},
    {false, 55, 200, 201, "LightPresent ; current location is lighted?"},
    {true, 55, 200, 201, "NOT LightPresent ; current location is NOT lighted?"},
    {false, 56, 200, 201, "RoomNeedsLight ; current location does need a light?"},
    {true, 56, 200, 201, "NOT RoomNeedsLight ; current location does NOT need a light?"},
    {false, 57, 5, 0, "FlagON 5 ; Flag number 5 is ON?"},
    {true, 57, 5, 0, "NOT FlagON 5 ; Flag number 5 is NOT ON?"},
    {false, 58, 6, 0, "FlagOFF 6 ; Flag number 6 is OFF?"},
    {true, 58, 6, 0, "NOT FlagOFF 6 ; Flag number 6 is NOT OFF?"},
    {false, 65, 200, 201, "AnswerIsCorrect ; last answer to question is correct?"},
    {true, 65, 200, 201, "NOT AnswerIsCorrect ; last answer to question is NOT correct?"},
    {false, 66, 200, 201, "AnswerIsWrong ; last answer to question is incorrect?"},
    {true, 66, 200, 201, "NOT AnswerIsWrong ; last answer to question is NOT incorrect?"},
    {false, 76, 1, 2,
     "CompareVariables 1 2 ; TRUE if variable number 1 is less than variable number 2?"},
    {true, 76, 1, 2,
     "NOT CompareVariables 1 2 ; TRUE if variable number 1 is less than variable number 2?"},
    {false, 77, 2, 6, "VariableChance 2 6 ; TRUE if variable number 2 is less than RANDOM[1..6]?"},
    {true, 77, 2, 6,
     "NOT VariableChance 2 6 ; TRUE if variable number 2 is NOT less than RANDOM[1..6]?"},
    {false, 78, 200, 201, "NamePresent ; TRUE if Name being addressed is at current location?"},
    {true, 78, 200, 201,
     "NOT NamePresent ; TRUE if Name being addressed is NOT at current location?"},
    {false, 79, 300, 0,
     "NameIsNumber 500 ; TRUE if Name being addressed is NOUN/CREATURE number 500?"},
    {true, 79, 300, 0,
     "NOT NameIsNumber 500 ; TRUE if Name being addressed is NOT NOUN/CREATURE number 500?"},
    {false, 80, 201, 0, "NOUNIsNumber 301 ; TRUE if $NOUN$ is NOUN/CREATURE number 301?"},
    {true, 80, 201, 0, "NOT NOUNIsNumber 301 ; TRUE if $NOUN$ is NOT NOUN/CREATURE number 301?"},
    {false, 81, 200, 0, "ObjectIsNumber 300 ; TRUE if $OBJECT$ is NOUN/CREATURE number 300?"},
    {true, 81, 200, 0,
     "NOT ObjectIsNumber 300 ; TRUE if $OBJECT$ is NOT NOUN/CREATURE number 300?"},
    {false, 82, 201, 0, "SomethingInside 301 ; TRUE if there is something inside Noun number 301?"},
    {true, 82, 201, 0,
     "NOT SomethingInside 301 ; TRUE if there is NOT something inside Noun number 301?"},
    {false, 83, 50, 0, "Chance 50 ; 50% of returning TRUE?"},
    {true, 83, 50, 0, "NOT Chance 50 ; 50% of returning TRUE?"},
    {false, 84, 200, 201, "PromptForYES ; Prompts of Y or N, return TRUE if reply is Y?"},
    {true, 84, 200, 201, "NOT PromptForYES ; Prompts of Y or N, return TRUE if reply is NOT Y?"},
    {false, 85, 200, 201, "PromptForNO ; Prompts of Y or N, return TRUE if reply is N?"},
    {true, 85, 200, 201, "NOT PromptForNO ; Prompts of Y or N, return TRUE if reply is NOT N?"},
    {false, 86, 200, 201, "VerbIsDirection ; is trying to leave?"},
    {true, 86, 200, 201, "NOT VerbIsDirection ; is NOT trying to leave?"},
    {false, 87, 200, 201, "NounIsCreature ; LAMP is a creature?"},
    {true, 87, 200, 201, "NOT NounIsCreature ; LAMP is NOT a creature?"},
    {false, 88, 200, 201, "ObjectIsCreature ; IN BOX is a creature?"},
    {true, 88, 200, 201, "NOT ObjectIsCreature ; IN BOX is NOT a creature?"},
    {false, 89, 200, 201, "ObjectPresent ; IN BOX is here?"},
    {true, 89, 200, 201, "NOT ObjectPresent ; IN BOX is NOT here?"},
    {false, 92, 4, 0, "GoToRoom 4 ; Go to location 4 -- Cellar"},
    {false, 93, 2, 5, "GoToRandomRoom 2 5 ; Go to random location between Hall and Attic"},
    {false, 94, 11, 0, "MakeVarRoomNum 11 ; Set variable number 11 to current room number"},
    {false, 95, 12, 0, "MakeVarNounNum 12 ; Set variable number 12 to current $NOUN$ number"},
    {false, 96, 13, 0, "MakeVarObjectNum 13 ; Set variable number 13 to current $OBJECT$ number"},
    {false, 97, 14, 0,
     "GoToVariableRoom 14 ; Send Player to room number given by variable number 14"},
    {false, 98, 200, 15,
     "SendToVariableRoom 300 15 ; Send item (brass lamp) to Room number given by Variable number "
     "15"},
    {false, 101, 200, 201, "GetIt 300 ; Get noun 300 -- brass lamp"},
    {false, 102, 200, 201, "WearIt 300 ; Wear noun 300 -- brass lamp"},
    {false, 103, 200, 201, "DropIt 300 ; Drop noun 300 -- brass lamp"},
    {false, 104, 200, 201, "RemoveIt 300 ; Remove noun 300 -- brass lamp"},
    {false, 105, 200, 201, "GetNOUN ; Get $NOUN$"},
    {false, 106, 200, 201, "WearNOUN ; Wear $NOUN$"},
    {false, 107, 200, 201, "DropNOUN ; Drop $NOUN$"},
    {false, 108, 200, 201, "RemoveNOUN ; Remove $NOUN$"},
    {false, 109, 200, 201, "DropEverything ; Drop everything!"},
    {false, 110, 200, 201, "RemoveEverything ; Remove everything!"},
    {false, 111, 200, 201, "KillPlayer ; Kill Player at end of turn!"},
    {false, 112, 200, 0, "PutInCurrentRoom 300 ; Put noun (brass lamp) in current room"},
    {false, 113, 250, 1000,
     "SendToRoom 350 1000 ; Put item (Location Error ***) in room 1000 (Wearing it)"},
    {false, 114, 200, 201, "PutNOUNInCurrentRoom ; Put $NOUN$ in current location "},
    {false, 115, 4, 0, "SendNOUNToRoom 4 ; Send $NOUN$ to room 4 (Cellar)"},
    {false, 116, 5, 0, "SendAllToRoom 5 ; Send everything to room 5 (Attic)"},
    {false, 117, 3, 50,
     "SendTreasuresToRoom 3 50 ; Send treasures worth more than 50 to room 3 (Kitchen)"},
    {false, 119, 200, 201, "Destroy 300 ; Destroy noun (brass lamp)"},
    {false, 120, 200, 201, "DestroyNOUN ; Destroy $NOUN$"},
    {false, 121, 200, 201,
     "SwapLocations 300 301 ; Swap locations of nouns  (brass lamp) and (wooden box)"},
    {false, 122, 200, 201,
     "SendToItem 300 301 ; Send item (brass lamp) to location of (wooden box)"},
    {false, 123, 200, 201, "SendNOUNToItem 300 ; Send $NOUN$ to location of (brass lamp)"},
    {false, 124, 200, 201, "AddToGroup 300 ; Add item 300 (brass lamp) to group"},
    {false, 125, 200, 201, "RemoveFromGroup 300 ; Remove item 300 (brass lamp) from group"},
    {false, 126, 2, 0, "MoveTheGroup 2 ; Move the groupt to location 2 (Hall)"},
    {false, 128, 7, 9, "RandomMessage 7 9 ; Print random message between 7 and 9"},
    {false, 129, 200, 201, "ShowContents 300 ; Show contents of noun (brass lamp)"},
    {false, 130, 200, 201, "OpenIt 300 ; Open noun (brass lamp)"},
    {false, 131, 200, 201, "CloseIt 300 ; Close noun (brass lamp)"},
    {false, 132, 200, 201, "LockIt 300 ; Lock noun (brass lamp)"},
    {false, 133, 200, 201, "UnLockIt 300 ; Unlock noun (brass lamp)"},
    {false, 134, 200, 201, "OpenNOUN ; Open $NOUN$"},
    {false, 135, 200, 201, "CloseNOUN ; Close $NOUN$"},
    {false, 136, 200, 201, "LockNOUN ; Lock $NOUN$"},
    {false, 137, 200, 201, "UnlockNOUN ; Unlock $NOUN$"},
    {false, 138, 200, 201, "ShowScore ; Display score and game status"},
    {false, 139, 10, 0, "PlusScore 10 ; Add 10 to game score"},
    {false, 140, 5, 0, "MinusScore 5 ; Subtract 5 from game score"},
    {false, 141, 200, 201, "ShowInventory ; Display itmes being carried and worn"},
    {false, 142, 200, 201, "WaitForReturn ; Display \"Hit RETURN\" message"},
    {false, 143, 200, 201, "TimePasses ; Display \"Time passes...\" message"},
    {false, 144, 3, 0, "Delay 3 ; wait for 3 seconds"},
    {false, 145, 200, 201, "ClearScreen ; clear the screen"},
    {false, 146, 200, 201, "DescribeThing 300 ; Describe item 300 (brass lamp)"},
    {false, 147, 200, 201, "LookAtRoom ; Give verbose description of current room"},
    {false, 148, 7, 0, "PrintMessage 7 ; You see a lamp.                                   "},
    {false, 149, 200, 201, "BlankLine ; print blank line"},
    {false, 150, 440, 500, "Tone 440 500 ; make a sount of 440 hertz for 500 milliseconds"},
    {false, 151, 1, 10, "GetNumberInput 1 10 ; input number >= 1 and <= 10"},
    {false, 152, 3, 0, "AskQuestion 3 ; Ask question number 3"},
    {false, 154, 20, 0, "TurnFlagON 20 ; Turn flag number 20 ON"},
    {false, 155, 21, 0, "TurnFlagOFF 21 ; Turn flag number 21 OFF"},
    {false, 156, 22, 0, "ToggleFlag 22 ; Toggle flag number 22"},
    {false, 157, 1, 0, "TurnCounterON 1 ; Turn counter number 1 ON"},
    {false, 158, 2, 0, "TurnCounterOFF 2 ; Turn counter number 2 OFF"},
    {false, 159, 18, 5, "SetVariableTo 18 5 ; Set variable number 18 to 5"},
    {false, 160, 19, 2, "AddToVariable 19 2 ; Increase variable number 19 by 2"},
    {false, 161, 20, 3, "SubtractFromVariable 20 3 ; Decrease variable number 20 by 3"},
    {false, 162, 21, 22, "AddVariables 21 22 ; Add variable number 22 to variable number 21"},
    {false, 163, 23, 24,
     "SubtractVariables 23 24 ; Subtract variable number 24 from variable number 23"},
    {false, 164, 5, 10,
     "RandomVariable 5 10 ; Set variable number 5 to a random number from 1 to 10"},
    {false, 167, 200, 201, "WinGame ; Player wins game at end of turn"},
    {false, 168, 200, 201, "EndGame ; Game ends at end of turn"},
    {false, 170, 200, 201, "QuitAllCMDs"},
    {false, 171, 200, 201, "DoneWithTurn"},
    {false, 99, 16, 0, " GetVariableIt    16; Get item number given by Variable number 16"},
    {false, 100, 17, 0,
     " PrintVariableMessage    17; Print message number given by Variable number 17"},
    {false, 153, 3, 4, " ChangePassageway    3   4; Change WEST passage TO Room number 4 (Cellar)"},
    {false, 165, 25, 0, " NounToVariable    25; SET Variable number 25 TO Value OF $NOUN$ "},
    {false, 166, 0, 0, " ObjectToVariable    0; SET Variable number 0 TO Value OF $OBJECT$ "},
};

// Runs each row of the table as a one-token command under the same sentence, GET LAMP IN BOX. That
// sentence matters to the rows whose comment quotes the noun or object, such as "LAMP is a
// creature?" and "IN BOX is here?".
TEST_F(CommandSourceWriterTest, EveryTokenIsWrittenWithItsNameArgumentsAndComment) {
  for (const TokenCase& c : kTokenCases) {
    std::vector<std::int16_t> words;
    // NOT is a word of its own in the record, so it has to come first; the walk reads it,
    // remembers the negation and then takes the next word as the token.
    if (c.negated) words.push_back(TOKEN_NOT);
    words.push_back(static_cast<std::int16_t>(c.code));
    // The argument count comes from the token table, so only real arguments are stored. A filler
    // 200 or 201 in the record would be read as a further token, by its low 8 bits.
    if (argCount(c.code) >= 1) words.push_back(c.a);
    // Stored straight after the first argument, as the walk reads the two from the words at k + 1
    // and k + 2.
    if (argCount(c.code) == 2) words.push_back(c.b);
    // END_COMMAND following directly also proves that the walk skipped the right number of
    // arguments: one too few and a leftover argument would be written as another token.
    EXPECT_EQ(written(command("GET", "LAMP", "BOX", words)),
              "COMMAND GET LAMP IN BOX\r\n" + std::string(c.line) + "\r\nEND_COMMAND\r\n\r\n")
        << "code " << c.code;
  }
}

// Covers the header alone: where ANY turns into blanks, how the object part is cut, and which word
// stands for a dummy verb.
TEST_F(CommandSourceWriterTest, HeaderLeavesOutAnyAndNamesDummyVerbsByTheirFirstSynonym) {
  // The leading blank is skipped and the word ends at the next blank, which sorts below '0', so
  // the header shows JUMP and leaves out LEAP.
  game.verbSynonyms[60] = " JUMP LEAP ";                    // DUMMY_VERB3
  game.verbSynonyms[62] = "none";                           // DUMMY_VERB4
  // Checks both ends of the scan: the star, blank and comma in front are skipped, and the 26
  // letters are cut to the word capacity, giving the 22 letters A to V.
  game.verbSynonyms[64] = "* ,ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // DUMMY_VERB5
  struct Case {
    const char* verb;
    const char* noun;
    const char* object;
    const char* header;
  };
  // With both parts ANY, GET is followed by eight blanks: two separators and two blank parts of
  // three. ANY stays as the noun when an object is named, as in PUT ANY IN BOX. The object is cut
  // to 22 characters after "IN " is added, so of its 22 letters only the 19 up to S remain.
  // DUMMY_VERB51 is not a known verb, so its own name is kept.
  const Case cases[] = {
      {"GET", "LAMP", "ANY", "COMMAND GET LAMP    "},
      {"GET", "ANY", "ANY", "COMMAND GET        "},
      {"PUT", "ANY", "BOX", "COMMAND PUT ANY IN BOX"},
      {"PUT", "COIN", "ABCDEFGHIJKLMNOPQRSTUV", "COMMAND PUT COIN IN ABCDEFGHIJKLMNOPQRS"},
      {"DUMMY_VERB3", "ANY", "ANY", "COMMAND JUMP        "},
      {"DUMMY_VERB4", "ROPE", "ANY", "COMMAND none ROPE    "},
      {"DUMMY_VERB5", "ANY", "ANY", "COMMAND ABCDEFGHIJKLMNOPQRSTUV        "},
      {"DUMMY_VERB51", "ANY", "ANY", "COMMAND DUMMY_VERB51        "},
  };
  for (const Case& c : cases) {
    // No token words are given, so the block is just the header and the end line, and a mismatch
    // can only come from the sentence.
    EXPECT_EQ(written(command(c.verb, c.noun, c.object, {})),
              std::string(c.header) + "\r\nEND_COMMAND\r\n\r\n")
        << c.verb << " " << c.noun << " " << c.object;
  }
}

// These three tokens quote the noun or object part as the header shows it. For ANY that is three
// blanks, so five blanks stand between the semicolon and the verb of the comment: one, the three
// of the part, and one more. None of the tokens takes an argument, so the three words are three
// tokens.
TEST_F(CommandSourceWriterTest, CreatureConditionsCommentOnTheHeaderAsWritten) {
  EXPECT_EQ(written(command("GET", "ANY", "ANY", {87, 88, 89})),
            "COMMAND GET        \r\n"
            "NounIsCreature ;     is a creature?\r\n"
            "ObjectIsCreature ;     is a creature?\r\n"
            "ObjectPresent ;     is here?\r\n"
            "END_COMMAND\r\n\r\n");
}

// The given line as often as asked, each with its CR LF; zero times gives an empty text.
std::string repeated(std::string_view line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += std::string(line) + "\r\n";
  return text;
}

// A run of one word followed by a chosen ending, for placing a token at an exact position in the
// record. The total must stay within 30, because command() silently drops what lies beyond.
std::vector<std::int16_t> repeatedWord(std::int16_t w, int times, std::vector<std::int16_t> end) {
  // The parentheses ask for that many copies of the word; braces would mean a list of two
  // elements.
  std::vector<std::int16_t> words(times, w);
  words.insert(words.end(), end.begin(), end.end());
  return words;
}

// Follows the walk through its special words: 90 is NOT, 91 is OR and 169 ends the command. It
// also checks both ways of reaching the end of a record, by 169 and by running out of words.
TEST_F(CommandSourceWriterTest, TokenWalkFollowsNotOrAndTheThirtyWordBound) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> words;
    // The text between header and END_COMMAND with its own line ends. A body that stops after "NOT
    // " has none, so END_COMMAND follows on the same line.
    std::string body;
  };
  // Token 105 takes no argument, so each copy fills exactly one word and the position of what
  // follows is easy to count.
  const std::string getNoun = "GetNOUN ; Get $NOUN$";
  // In NOT NOT X the second 90 writes nothing and the next round clears the negation, so one NOT
  // remains in front and the comment is plain. Words count by their low 8 bits: 256 + 13 is 269
  // and reads as 13. With 28 words of 111, token 164 is word 29 and its first argument word 30, so
  // the second would be word 31 and reads as 0. A noun number without a name is still renumbered:
  // 202 becomes 302.
  const std::vector<Case> cases = {
      {"first word 169", {169, 13, 200}, ""},
      {"NOT NOT X", {90, 90, 13, 200}, "NOT Present 300 ; brass lamp is here?\r\n"},
      {"NOT 169", {90, 169}, "NOT "},
      {"NOT as word 30", repeatedWord(105, 29, {90}), repeated(getNoun, 29) + "NOT "},
      {"OR between conditions",
       {15, 200, 91, 13, 201, 169},
       "IsCarrying 300 ; brass lamp is being carried?\r\n"
       " OR \r\n"
       "Present 301 ; wooden box is here?\r\n"},
      {"OR after NOT X",
       {90, 57, 3, 91, 58, 4},
       "NOT FlagON 3 ; Flag number 3 is NOT ON?\r\n"
       " OR \r\n"
       "FlagOFF 4 ; Flag number 4 is OFF?\r\n"},
      {"codes are the low 8 bits",
       {256 + 13, 200, 256 + 91, 512 + 105, 256 + 169, 105},
       "Present 300 ; brass lamp is here?\r\n"
       " OR \r\n" +
           getNoun + "\r\n"},
      {"negative arguments",
       {139, -5, 92, -3},
       "PlusScore -5 ; Add -5 to game score\r\n"
       "GoToRoom -3 ; Go to location -3 -- Location Error ***\r\n"},
      {"thirty words and no 169", repeatedWord(105, 30, {}), repeated(getNoun, 30)},
      {"arguments beyond word 30 read as 0", repeatedWord(111, 28, {164, 5}),
       repeated("KillPlayer ; Kill Player at end of turn!", 28) +
           "RandomVariable 5 0 ; Set variable number 5 to a random number from 1 to 0\r\n"},
      {"QuitThisCmd ends the list", {105, 169, 106}, getNoun + "\r\n"},
      {"PrintMessage without text",
       {148, 9, 148, 0, 148, 251},
       "PrintMessage 9 ; \r\nPrintMessage 0 ; \r\nPrintMessage 251 ; \r\n"},
      {"numbers that name nothing",
       {92, 150, 115, 299, 113, 202, 7},
       "GoToRoom 150 ; Go to location 150 -- Location Error ***\r\n"
       "SendNOUNToRoom 399 ; Send $NOUN$ to room 399 (Location Error ***)\r\n"
       "SendToRoom 302 7 ; Put item (Location Error ***) in room 7 (Location Error ***)\r\n"},
  };
  for (const Case& c : cases) {
    // The sentence is the same for all cases, so a difference lies in the body, and the case's
    // description names it.
    EXPECT_EQ(written(command("GET", "LAMP", "BOX", c.words)),
              "COMMAND GET LAMP IN BOX\r\n" + c.body + "END_COMMAND\r\n\r\n")
        << c.what;
  }
}

// A redirect uses up two records. Command 1 takes record 2 as its target and command 3 takes
// record 4, so four records give two blocks. The 105 in record 2 and the one after the redirect in
// record 3 are not written, because the block ends at the redirect.
TEST_F(CommandSourceWriterTest, RedirectTakesTheNextRecordAsItsTarget) {
  // Only the COMMAND line replaces a dummy verb by its synonym. The same verb as a redirect target
  // keeps its name, so JUMP and DUMMY_VERB3 both appear in the expected text.
  game.verbSynonyms[60] = " JUMP ";
  std::string file = commandFile({
      command("PUSH", "BUTTON", "ANY", {57, 1, 127}),
      command("GET", "LAMP", "ANY", {105}),
      command("DUMMY_VERB3", "ANY", "ANY", {90, 127, 105}),
      command("DUMMY_VERB3", "ANY", "ANY", {}),
  });
  // Flag 1 in the closing list shows that tokens before a redirect still leave their marks.
  EXPECT_EQ(file, kTitle +
                      "COMMAND PUSH BUTTON    \r\n"
                      "FlagON 1 ; Flag number 1 is ON?\r\n"
                      "ReDirectTo GET LAMP    \r\n"
                      "END_COMMAND\r\n"
                      "\r\n"
                      "COMMAND JUMP        \r\n"
                      "NOT ReDirectTo DUMMY_VERB3        \r\n"
                      "END_COMMAND\r\n"
                      "\r\n"
                      "\r\n"
                      "REM  ----  Flags, Counters, and Variables Used\r\n"
                      "\r\n"
                      "REM  ----  Flags Used\r\n"
                      "REM  Flag 1\r\n"
                      "\r\n"
                      "REM  ----  Counters Used\r\n"
                      "\r\n"
                      "REM  ----  Variables Used\r\n"
                      "\r\n");
  // The number is shown after the command is written, when the index already stands at the target;
  // hence 2 and 4, with 1 and 3 missing.
  EXPECT_EQ(console.text(), "Writing TARSELL.CMD file\nMeta-command 2\nMeta-command 4\n");
}

// The target would be command 2 of a game with one command, so an initial record takes its place.
// Its verb, noun and object are empty, and as an empty object is not ANY, "IN " is still put in
// front: three blanks, then IN and a blank.
TEST_F(CommandSourceWriterTest, RedirectInTheLastCommandHasAnEmptyTarget) {
  std::string file = commandFile({command("GET", "ANY", "ANY", {127})});
  EXPECT_EQ(file, kTitle +
                      "COMMAND GET        \r\n"
                      "ReDirectTo   IN \r\n"
                      "END_COMMAND\r\n"
                      "\r\n" +
                      kClosingLists);
  // The index moved past the last command, so 2 is shown although the game has one command, and
  // the loop ends there.
  EXPECT_EQ(console.text(), "Writing TARSELL.CMD file\nMeta-command 2\n");
}

// A token without a line must leave a readable file that ends in the error line, show the same
// line on the console and stop the run with EXIT_STOPPED.
TEST_F(CommandSourceWriterTest, IllegalTokenEndsTheFileAndStopsTheRun) {
  struct Case {
    std::vector<std::int16_t> words;
    std::string before;  // what the command writes before the error line
    // The error line with its leading blank. After a NOT it continues the line already begun, so
    // "NOT " and the error stand together.
    std::string error;
  };
  // An OR is accepted only right after a token. At the start, or after a NOT, it has no line of
  // its own; in {105, 91, 91} the first OR is taken and the second fails. The message gives the
  // whole word and not its low 8 bits, so -1 is reported as -1 and not as 255.
  const std::vector<Case> cases = {
      {{91}, "", " ERROR:Illegal Token #91 IN CMD # 2"},
      {{90, 91}, "NOT ", " ERROR:Illegal Token #91 IN CMD # 2"},
      {{105, 91, 91}, "GetNOUN ; Get $NOUN$\r\n OR \r\n", " ERROR:Illegal Token #91 IN CMD # 2"},
      {{118, 1, 2}, "", " ERROR:Illegal Token #118 IN CMD # 2"},
      {{172}, "", " ERROR:Illegal Token #172 IN CMD # 2"},
      {{-1}, "", " ERROR:Illegal Token #-1 IN CMD # 2"},
  };
  for (const Case& c : cases) {
    // An existing file of the same name shows that the commit on the error path replaces the old
    // contents.
    files.put("TARSELL.CMB", "old file");
    // Each case compares the whole console text, so the output of the case before has to go.
    console = CapturedConsole();
    // A good command first, so that the error is reported for command 2 and the text written
    // before it is seen to survive.
    game.command(1) = command("LOOK", "ANY", "ANY", {105});
    game.command(2) = command("GET", "LAMP", "ANY", c.words);
    // A command after the bad one; it must show up neither in the file nor on the console.
    game.command(3) = command("DROP", "ANY", "ANY", {});
    game.commandCount = 3;
    try {
      writePlannedCommandFile();
      // Reached only if no exception came. It records the failure without leaving the test, so the
      // checks below and the remaining cases still run.
      ADD_FAILURE() << "no stop for " << c.error;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.status, EXIT_STOPPED);
    }
    // The text ends with the error: no END_COMMAND, no third command and no closing lists, since
    // the exception leaves the writer before any of them.
    EXPECT_EQ(files.get("TARSELL.CMB"), kTitle +
                                            "COMMAND LOOK        \r\n"
                                            "GetNOUN ; Get $NOUN$\r\n"
                                            "END_COMMAND\r\n"
                                            "\r\n"
                                            "COMMAND GET LAMP    \r\n" +
                                            c.before + c.error + "\r\n");
    // Command 2 has no progress line because that is shown only after a command has been written
    // in full.
    EXPECT_EQ(console.text(), "Writing TARSELL.CMD file\nMeta-command 1\n" + c.error + "\n");
  }
}

// Picks tokens so that flags, counters and variables appear as first and second arguments, twice,
// out of order and out of range. Flags 256 and -1 and the 26 given to tokens 158 and 165 must not
// be listed, while 255, 25 and variable 0 must.
TEST_F(CommandSourceWriterTest, UsedFlagsCountersAndVariablesAreListedAtTheEnd) {
  std::string file = commandFile({
      command("GET", "ANY", "ANY",
              {57, 5, 155, 255, 154, 256, 154, -1, 157, 25, 158, 26, 70, 3, 4, 169}),
      command("DROP", "ANY", "ANY", {162, 21, 22, 98, 200, 15, 76, 1, 2, 77, 2, 6, 73, 9, 99}),
      command("LOOK", "ANY", "ANY", {94, 25, 165, 26, 159, 0, 7, 120}),
  });
  // Plain values stay out: in 70 3 4 only the 3 is a counter, and in 77 2 6 only the 2 is a
  // variable. In 98 200 15 the variable is the second argument. Variable 2 is used by two tokens
  // but listed once, and the order is by number, not by first use.
  const std::string lists =
      "\r\n"
      "REM  ----  Flags, Counters, and Variables Used\r\n"
      "\r\n"
      "REM  ----  Flags Used\r\n"
      "REM  Flag 5\r\n"
      "REM  Flag 255\r\n"
      "\r\n"
      "REM  ----  Counters Used\r\n"
      "REM  Counter 3\r\n"
      "REM  Counter 25\r\n"
      "\r\n"
      "REM  ----  Variables Used\r\n"
      "REM  Variable 0\r\n"
      "REM  Variable 1\r\n"
      "REM  Variable 2\r\n"
      "REM  Variable 9\r\n"
      "REM  Variable 15\r\n"
      "REM  Variable 21\r\n"
      "REM  Variable 22\r\n"
      "REM  Variable 25\r\n"
      "\r\n";
  // Has to stop the test when it fails: the subtraction below is unsigned and would wrap to a huge
  // start position, for which substr throws.
  ASSERT_GE(file.size(), lists.size());
  // Compares only the tail, as the command blocks before it are not the subject here.
  EXPECT_EQ(file.substr(file.size() - lists.size()), lists);
}

// With a count of 0 the command loop does not run, yet the title and the empty lists are still
// written and the file is committed.
TEST_F(CommandSourceWriterTest, GameWithoutCommandsHasTheTitleAndEmptyLists) {
  EXPECT_EQ(commandFile({}), kTitle + kClosingLists);
  EXPECT_EQ(console.text(), "Writing TARSELL.CMD file\n");
}

// The plain case without redirects: commands come out in record order, a command without tokens
// still gets its header and end line, and IsCarrying and WinGame leave nothing in the lists.
TEST_F(CommandSourceWriterTest, EveryCommandIsWrittenAndShown) {
  EXPECT_EQ(commandFile({
                command("GET", "LAMP", "ANY", {15, 200, 167}),
                command("TROLL", "ANY", "ANY", {}),
            }),
            kTitle +
                "COMMAND GET LAMP    \r\n"
                "IsCarrying 300 ; brass lamp is being carried?\r\n"
                "WinGame ; Player wins game at end of turn\r\n"
                "END_COMMAND\r\n"
                "\r\n"
                "COMMAND TROLL        \r\n"
                "END_COMMAND\r\n"
                "\r\n" +
                kClosingLists);
  // Without a redirect the index moves by one each time, so both numbers are shown.
  EXPECT_EQ(console.text(), "Writing TARSELL.CMD file\nMeta-command 1\nMeta-command 2\n");
}

}  // namespace
}  // namespace zorq
