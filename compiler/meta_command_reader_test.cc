/*
 * Tests readMetaCommands, which turns a command file into numbered records and an index from verb
 * code to record numbers. Most tests give a source text to the fixture's compile(), which stores
 * it in memory, runs the reader and returns the screen text; they then look at the records,
 * commandCount and the index. The fixture's small game supplies the nouns and the creature that
 * header sentences can name. Expected word lists hold a token's code followed by its arguments.
 * The last tests call storeToken directly and compare its words with those the reader stores.
 */
#include "compiler/meta_command_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

constexpr std::string_view PATIENCE = "\nPlease be patient, just a minute or two longer!\n";

// A lamp (also LANTERN) and a box; BOB the creature.
class MetaCommandReaderTest : public ::testing::Test {
 protected:
  MetaCommandReaderTest() {
    c.names.metaCommands = "GAME.CMD";
    GameDatabase& game = c.game;
    game.maxRoom = 5;
    game.noun(300).name = "BOX";
    game.noun(301).name = "LAMP";
    // With the synonyms in use, LANTERN in a header is stored as LAMP, the noun's own name.
    game.noun(301).useSynonyms = true;
    game.noun(301).synonyms = " LAMP LANTERN ";
    game.maxNoun = 301;
    game.creature(500).name = "BOB";
    game.maxCreature = 500;
  }

  // Compiles a .CMD text and answers the screen text after the opening lines.
  std::string compile(const std::string& source) {
    files.put("GAME.CMD", source);
    readMetaCommands(c);
    std::string text = console.text();
    // The opening text is the same for any file that exists, so it is taken off here and tests
    // state just the reports they expect.
    if (text.starts_with(PATIENCE)) text.erase(0, PATIENCE.size());
    return text;
  }

  const CommandRecord& command(int n) const { return c.game.command(n); }

  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Compilation c{screen, files};
};

// The words of a record up to the last one that is not 169.
std::vector<int> usedWords(const CommandRecord& record) {
  std::vector<int> words(record.words.begin(), record.words.end());
  while (!words.empty() && words.back() == EMPTY_WORD) words.pop_back();
  // Empty words before a used one stay, so a redirect target shows the gap in front of its first
  // token.
  return words;
}

// A discarded command has its records set back to this state, so nothing of it can show up in the
// command that takes the number next.
void expectInitial(const CommandRecord& record) {
  EXPECT_EQ(record.verbCode, 0);
  EXPECT_TRUE(record.verb.empty());
  EXPECT_TRUE(record.noun.empty());
  EXPECT_TRUE(record.object.empty());
  EXPECT_EQ(record.words, CommandRecord::initialWords());
}

void expectHeader(const CommandRecord& record, int verbCode, std::string_view verb,
                  std::string_view noun, std::string_view object) {
  EXPECT_EQ(record.verbCode, verbCode);
  EXPECT_EQ(record.verb, verb);
  EXPECT_EQ(record.noun, noun);
  EXPECT_EQ(record.object, object);
}

TEST_F(MetaCommandReaderTest, AMissingFileMeansNoCommandsAndNoScreenText) {
  // Set beforehand, so the test sees the reader clear it and not just leave a default alone.
  c.game.commandsPresent = true;
  readMetaCommands(c);
  EXPECT_FALSE(c.game.commandsPresent);
  EXPECT_EQ(c.game.commandCount, 0);
  EXPECT_EQ(console.text(), "");
}

TEST_F(MetaCommandReaderTest, AnEmptyFileHasCommandsPresentButNone) {
  EXPECT_EQ(compile(""), "");
  EXPECT_EQ(console.text(), PATIENCE);
  EXPECT_TRUE(c.game.commandsPresent);
  EXPECT_EQ(c.game.commandCount, 0);
  // These are the start values of the index. Record numbers go up to 900, so 910 gives way to the
  // first command in a minimum and -1 in a maximum.
  for (int v = 0; v < 700; ++v) {
    EXPECT_EQ(c.game.firstCommand[v], 910);
    EXPECT_EQ(c.game.lastCommand[v], -1);
  }
}

TEST_F(MetaCommandReaderTest, ACommandStoresItsHeaderAndTokens) {
  EXPECT_EQ(compile("REM a comment line\r\n"
                    "COMMAND GET THE LANTERN\r\n"
                    "  IsCarrying 301\r\n"
                    "SENDTOROOM 301 25 and a comment\r\n"
                    "SENDTOROOM -7\r\n"
                    "printmessage 12\r\n"
                    "END_COMMAND\r\n"),
            "");
  EXPECT_EQ(c.game.commandCount, 1);
  expectHeader(command(1), 33, "GET", "LAMP", "ANY");
  // The tokens are 15 301, then 113 301 25, then 113 7 0, then 148 12. Words after the needed
  // numbers are ignored, the sign of -7 is dropped here and a missing second number is stored as
  // 0.
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{15, 301, 113, 301, 25, 113, 7, 0, 148, 12}));
  EXPECT_EQ(c.game.firstCommand[33], 1);
  EXPECT_EQ(c.game.lastCommand[33], 1);
  EXPECT_EQ(screen.diagnosticCount(), 0);
}

// A header of punctuation has no word either, so both skip the sentence analysis, get verb code 0
// and share one index entry.
TEST_F(MetaCommandReaderTest, HeadersWithoutWordsMatchAnything) {
  compile("COMMAND\nPRINTMESSAGE 1\nEND_\nCOMMAND ,.;!\nPRINTMESSAGE 2\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 2);
  expectHeader(command(1), 0, "ANY", "ANY", "ANY");
  expectHeader(command(2), 0, "ANY", "ANY", "ANY");
  EXPECT_EQ(c.game.firstCommand[0], 1);
  EXPECT_EQ(c.game.lastCommand[0], 2);
}

// The first word must match as a whole. COMMANDS and C_SOUTH open nothing, and the lines below
// them are passed over as lines outside a command.
TEST_F(MetaCommandReaderTest, CUnderscoreIsAHeaderAndCommandsIsNot) {
  compile("C_ NORTH\nGOTOROOM 3\nEND_\nCOMMANDS SOUTH\nGOTOROOM 4\nEND_\nC_SOUTH\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 1);
  expectHeader(command(1), 1, "NORTH", "ANY", "ANY");
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{92, 3}));
}

// The reader leaves its loop at the end of the file before it looks at the line just read, so a
// header there opens no command and gets no report.
TEST_F(MetaCommandReaderTest, TheLastLineOfTheFileIsNeverAHeader) {
  EXPECT_EQ(compile("COMMAND NORTH\nEND_\nCOMMAND SOUTH"), "");
  EXPECT_EQ(c.game.commandCount, 1);
  expectInitial(command(2));
}

// The END_ line is recognised before the end of the file is asked about, so the command closes in
// the normal way.
TEST_F(MetaCommandReaderTest, TheEndLineMayBeTheLastLine) {
  compile("COMMAND NORTH\nGOTOROOM 3\nEND_");
  EXPECT_EQ(c.game.commandCount, 1);
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{92, 3}));
}

TEST_F(MetaCommandReaderTest, EndOfFileStopsTheReading) {
  compile("COMMAND NORTH\nEND_\nthe end of file\nCOMMAND SOUTH\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 1);
  c.game.commandCount = 0;
  // Here the stop text stands on the END_ line itself: the command is kept first, and then its
  // last line ends the reading.
  compile("COMMAND NORTH\nEND_ END OF FILE\nCOMMAND SOUTH\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 1);
}

TEST_F(MetaCommandReaderTest, ACommandFillingThirtyWordsIsKept) {
  std::string source = "COMMAND LOOK\n";
  // Ten tokens of three words fill all 30. The tenth begins at position 28, and 28 + 2 arguments
  // is exactly 30, which still fits; its code is words[27] and its last argument words[29].
  for (int i = 1; i <= 10; ++i) source += "COUNTEREQUALS " + std::to_string(i) + " 9\n";
  EXPECT_EQ(compile(source + "END_\n"), "");
  EXPECT_EQ(c.game.commandCount, 1);
  EXPECT_EQ(command(1).words[29], 9);
  EXPECT_EQ(command(1).words[27], 70);
}

// BLANKLINE has no arguments but would stand at position 31. From then on known tokens are dropped
// without a report, while an unknown word such as FROB is still reported.
TEST_F(MetaCommandReaderTest, OneWordMoreThanThirtyDiscardsTheCommand) {
  std::string source = "COMMAND LOOK\n";
  for (int i = 1; i <= 10; ++i) source += "COUNTEREQUALS " + std::to_string(i) + " 9\n";
  EXPECT_EQ(compile(source + "BLANKLINE\nFROB\nEND_\n"),
            "For Command # 1  LOOK ANY ANY\n"
            "Maximum DATA size exceeded\n"
            "Illegal Token: FROB\n"
            "For Command: LOOK ANY ANY\n"
            "\n");
  EXPECT_EQ(c.game.commandCount, 0);
  expectInitial(command(1));
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

TEST_F(MetaCommandReaderTest, ATokenWhoseArgumentsDoNotFitDiscardsTheCommand) {
  std::string source = "COMMAND LOOK\n";
  // These lines use 14 + 7 * 2 = 28 words, so TONE would begin at 29 and its two arguments would
  // reach 31. The whole token is refused before any of it is stored.
  for (int i = 1; i <= 14; ++i) source += "BLANKLINE\n";
  for (int i = 1; i <= 7; ++i) source += "FLAGON 3\n";
  EXPECT_EQ(compile(source + "TONE 1 2\nEND_\n"),
            "For Command # 1  LOOK ANY ANY\nMaximum DATA size exceeded\n");
  EXPECT_EQ(c.game.commandCount, 0);
}

// A missing number reads as 0, so both forms are refused alike. Both reports name command 1
// because the first discarded command gave its number back.
TEST_F(MetaCommandReaderTest, PrintMessageNeedsAMessageNumber) {
  EXPECT_EQ(compile("COMMAND EXAMINE BOX\nPRINTMESSAGE\nEND_\n"
                    "COMMAND EXAMINE BOX\nPRINTMESSAGE 0\nEND_\n"),
            "For Command # 1  EXAMINE BOX ANY\nPrintMessage 0\n"
            "For Command # 1  EXAMINE BOX ANY\nPrintMessage 0\n");
  EXPECT_EQ(c.game.commandCount, 0);
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

// FLAGON 7 was already stored in record 2 when the error came. Without the reset its words would
// remain behind the two of EAST, which takes the record over.
TEST_F(MetaCommandReaderTest, ADiscardedCommandsNumberIsReused) {
  EXPECT_EQ(compile("COMMAND NORTH\nGOTOROOM 2\nEND_\n"
                    "COMMAND SOUTH\nGOTOROOM 3\nFLAGON 7\nPRINTMESSAGE 0\nFLAGON 8\nEND_\n"
                    "COMMAND EAST\nGOTOROOM 4\nEND_\n"),
            "For Command # 2  SOUTH ANY ANY\nPrintMessage 0\n");
  EXPECT_EQ(c.game.commandCount, 2);
  expectHeader(command(2), 3, "EAST", "ANY", "ANY");
  EXPECT_EQ(usedWords(command(2)), (std::vector<int>{92, 4}));
  expectInitial(command(3));
  // The index is built from the kept records after reading, so SOUTH, with code 2, leaves no trace
  // in it.
  EXPECT_EQ(c.game.firstCommand[2], 910);
  EXPECT_EQ(c.game.firstCommand[3], 2);
}

// The quoted text keeps the blank before its first word and gets one at its end, hence the two
// blanks after COMMAND. The token lines of a rejected header are still read up to END_, but not
// stored.
TEST_F(MetaCommandReaderTest, ARejectedHeaderIsNamedAndTheCommandDiscarded) {
  EXPECT_EQ(compile("COMMAND GO NORTH\nGOTOROOM 2\nEND_\nCOMMAND GET LAMP AND BOX\nEND_\n"),
            "I don't understand GO as a verb.\n"
            "in COMMAND  GO NORTH \n"
            "\n"
            "I don't understand AND as a preposition.\n"
            "\n"
            "in COMMAND  GET LAMP AND BOX \n"
            "\n");
  EXPECT_EQ(c.game.commandCount, 0);
  expectInitial(command(1));
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

// The sentence analysis changes the text in place and the report is written afterwards, so the
// addressee is gone and extra blanks are left.
TEST_F(MetaCommandReaderTest, TheHeaderTextIsQuotedAsTheNormaliserLeftIt) {
  EXPECT_EQ(compile("COMMAND BOB, GET FROB\nEND_\n"),
            "I don't understand FROB as a noun.\n"
            "in COMMAND  GET FROB   \n"
            "\n");
}

// An addressee's code takes the place of the verb's, while the verb word is still stored. NORTH
// said to BOB is therefore indexed under 500, and code 1 begins with the fourth command.
TEST_F(MetaCommandReaderTest, AnAddressedHeaderTakesTheCreaturesCode) {
  compile("COMMAND BOB, NORTH\nEND_\nCOMMAND ANYONE, LOOK\nEND_\n"
          "COMMAND EVERYBODY, GET LAMP\nEND_\nCOMMAND NORTH\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 4);
  expectHeader(command(1), 500, "NORTH", "ANY", "ANY");
  expectHeader(command(2), 106, "LOOK", "ANY", "ANY");
  expectHeader(command(3), 107, "GET", "LAMP", "ANY");
  expectHeader(command(4), 1, "NORTH", "ANY", "ANY");
  EXPECT_EQ(c.game.firstCommand[500], 1);
  EXPECT_EQ(c.game.firstCommand[106], 2);
  EXPECT_EQ(c.game.firstCommand[107], 3);
  EXPECT_EQ(c.game.firstCommand[1], 4);
}

// IT takes its noun from an earlier header. In the third header it still means LAMP, although BOX
// comes before it in the same sentence.
TEST_F(MetaCommandReaderTest, PronounsReachAcrossHeaders) {
  compile("COMMAND EXAMINE LANTERN\nEND_\nCOMMAND LIGHT IT\nEND_\n"
          "COMMAND PUT BOX IN IT\nEND_\n");
  expectHeader(command(1), 20, "EXAMINE", "LAMP", "ANY");
  expectHeader(command(2), 47, "LIGHT", "LAMP", "ANY");
  expectHeader(command(3), 29, "PUT", "BOX", "LAMP");
}

// One leading NOT is stored and removed, then the next word is looked up. A second NOT is found as
// a token itself, so the rest of its line is dropped: the words are 90 21 301, then 90 90, 90, 91
// and 90. A lone NOT leaves an empty word, which is the illegal token reported.
TEST_F(MetaCommandReaderTest, NotIsAPrefix) {
  EXPECT_EQ(compile("COMMAND LOOK\n"
                    "NOT ISON 301\n"
                    "NOT NOT ISON 5\n"
                    "NOT\n"
                    "OR\n"
                    "NOT END_COMMAND\n"),
            "Illegal Token:  \n"
            "For Command: LOOK ANY ANY\n"
            "\n");
  EXPECT_EQ(c.game.commandCount, 1);
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{90, 21, 301, 90, 90, 90, 91, 90}));
}

// An illegal token does not put the command in error. The semicolon is no comment sign here, so
// FLAGON 5 is stored, while an empty line counts as illegal.
TEST_F(MetaCommandReaderTest, AnIllegalTokenIsReportedAndTheCommandKept) {
  EXPECT_EQ(compile("COMMAND LOOK\n"
                    "; FLAGON 5\n"
                    "\n"
                    "ATLOCATION5\n"
                    "QUITTHISCMD\n"
                    "END_\n"),
            "Illegal Token: \n"
            "For Command: LOOK ANY ANY\n"
            "\n"
            "Illegal Token: ATLOCATION5\n"
            "For Command: LOOK ANY ANY\n"
            "\n");
  EXPECT_EQ(c.game.commandCount, 1);
  // QUITTHISCMD is accepted but does not show: its code is the same 169 as an empty word, and
  // usedWords takes that off the end.
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{57, 5}));
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

// A redirect starts a new record but keeps the word position. Record 1 uses three words, so record
// 2 begins with three empty ones, and record 3 with six. The target's code is 2000 plus that of
// its sentence: 2500 for BOB, 2000 for a sentence without words.
TEST_F(MetaCommandReaderTest, RedirectToMakesATargetRecord) {
  EXPECT_EQ(compile("COMMAND SOUTH\n"
                    "ATLOCATION 5\n"
                    "REDIRECTTO BOB, GET LANTERN\n"
                    "PRINTMESSAGE 3\n"
                    "REDIRECTTO\n"
                    "FLAGON 2\n"
                    "END_\n"
                    "COMMAND SOUTH\n"
                    "END_\n"),
            "");
  EXPECT_EQ(c.game.commandCount, 4);
  expectHeader(command(1), 2, "SOUTH", "ANY", "ANY");
  EXPECT_EQ(usedWords(command(1)), (std::vector<int>{0, 5, 127}));
  expectHeader(command(2), 2500, "GET", "LAMP", "ANY");
  EXPECT_EQ(usedWords(command(2)), (std::vector<int>{169, 169, 169, 148, 3, 127}));
  expectHeader(command(3), 2000, "ANY", "ANY", "ANY");
  EXPECT_EQ(usedWords(command(3)), (std::vector<int>{169, 169, 169, 169, 169, 169, 57, 2}));
  expectHeader(command(4), 2, "SOUTH", "ANY", "ANY");
  EXPECT_EQ(c.game.firstCommand[2], 1);
  EXPECT_EQ(c.game.lastCommand[2], 4);
  // Codes from 2000 up lie outside the index, and a target is not entered under its addressee or
  // verb either.
  EXPECT_EQ(c.game.firstCommand[500], 910);
  EXPECT_EQ(c.game.firstCommand[33], 910);
}

// The target is written to record 2 before the command is discarded, so both records have to be
// reset. EAST then takes number 1.
TEST_F(MetaCommandReaderTest, ARejectedRedirectSentenceDiscardsTheCommand) {
  EXPECT_EQ(compile("COMMAND NORTH\nREDIRECTTO GO SOUTH\nFLAGON 1\nEND_\n"
                    "COMMAND EAST\nEND_\n"),
            "I don't understand GO as a verb.\n");
  EXPECT_EQ(c.game.commandCount, 1);
  expectHeader(command(1), 3, "EAST", "ANY", "ANY");
  expectInitial(command(2));
}

// redirect returns early for a command in error, so its sentence is not analysed and GO brings no
// complaint.
TEST_F(MetaCommandReaderTest, RedirectToInACommandInErrorTakesNoTarget) {
  compile("COMMAND NORTH\nPRINTMESSAGE 0\nREDIRECTTO GO SOUTH\nEND_\nCOMMAND EAST\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 1);
  EXPECT_EQ(console.text().find("GO"), std::string::npos);
  expectInitial(command(2));
}

// The report quotes the header with its own letter case and blanks. The tokens read before the end
// of the file stay in the record.
TEST_F(MetaCommandReaderTest, AMissingEndLineIsReportedAndTheCommandKept) {
  EXPECT_EQ(compile("COMMAND NORTH\nEND_\ncommand   Look\nPRINTMESSAGE 4"),
            "Missing END_ line for: command   Look\n");
  EXPECT_EQ(c.game.commandCount, 2);
  EXPECT_EQ(usedWords(command(2)), (std::vector<int>{148, 4}));
  EXPECT_EQ(screen.diagnosticCount(), 1);
}

// Running into the end of the file does not save a command in error; it is reset just as after an
// END_ line.
TEST_F(MetaCommandReaderTest, AnUnfinishedCommandInErrorIsDiscarded) {
  compile("COMMAND NORTH\nEND_\nCOMMAND LOOK\nPRINTMESSAGE 0\n");
  EXPECT_EQ(c.game.commandCount, 1);
  expectInitial(command(2));
}

// The index holds just the first and last number of a code. The span of LOOK, 3 to 7, also takes
// in records of SOUTH and EAST, so a search through it has to compare codes.
TEST_F(MetaCommandReaderTest, TheVerbIndexSpansTheCommandsOfEachCode) {
  compile("COMMAND NORTH\nEND_\nCOMMAND SOUTH\nEND_\nCOMMAND LOOK\nEND_\n"
          "COMMAND SOUTH\nEND_\nCOMMAND SOUTH\nEND_\nCOMMAND EAST\nEND_\n"
          "COMMAND LOOK\nEND_\n");
  EXPECT_EQ(c.game.firstCommand[19], 3);
  EXPECT_EQ(c.game.lastCommand[19], 7);
  EXPECT_EQ(c.game.firstCommand[2], 2);
  EXPECT_EQ(c.game.lastCommand[2], 5);
  EXPECT_EQ(c.game.firstCommand[4], 910);
  EXPECT_EQ(c.game.lastCommand[4], -1);
}

// The body goes in as whole lines, so it must end with a newline. A command takes one record, and
// one more for a redirect in its body.
std::string commands(int count, std::string_view body = "") {
  std::string source;
  for (int i = 0; i < count; ++i) {
    source += "COMMAND LOOK\n";
    source += body;
    source += "END_\n";
  }
  return source;
}

TEST_F(MetaCommandReaderTest, NineHundredCommandsFit) {
  EXPECT_EQ(compile(commands(900) + "REM end\n"), "");
  EXPECT_EQ(c.game.commandCount, 900);
  EXPECT_EQ(c.game.lastCommand[19], 900);
}

// The stop comes when header 901 asks for a record, long before the 10000 commands are read.
TEST_F(MetaCommandReaderTest, TheNineHundredAndFirstCommandStopsTheRun) {
  files.put("GAME.CMD", commands(10000));
  try {
    readMetaCommands(c);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_TRUE(console.text().ends_with("\nToo many commands!  Processing halted\n"));
}

TEST_F(MetaCommandReaderTest, ARedirectTargetBeyondTheLimitStopsTheRun) {
  // Command 900 takes the last record, so its target would need 901. The second sentence is
  // rejected as well, yet the limit still applies, because the record is asked for after the
  // analysis whatever its result.
  for (std::string_view redirect : {"REDIRECTTO NORTH\n", "REDIRECTTO GO NORTH\n"}) {
    c.game.commandCount = 0;
    files.put("GAME.CMD", commands(899) + commands(1, redirect));
    EXPECT_THROW(readMetaCommands(c), FatalStop) << redirect;
    EXPECT_TRUE(console.text().ends_with("Too many commands!  Processing halted\n"));
  }
}

TEST_F(MetaCommandReaderTest, ARedirectTargetAtTheLimitFits) {
  // 898 commands, one more header at 899 and its target at 900 use up the limit exactly.
  EXPECT_EQ(compile(commands(898) + commands(1, "REDIRECTTO NORTH\n")), "");
  EXPECT_EQ(c.game.commandCount, 900);
  EXPECT_EQ(command(900).verbCode, 2001);
}

TEST_F(MetaCommandReaderTest, GarbageEndsInACompleteRun) {
  std::string garbage;
  // Every byte but letters (which could spell tokens) and Ctrl-Z (which ends the file).
  for (int i = 0; i < 4000; ++i) {
    // 7919 is odd, so the products run through all 256 byte values, newlines among them, and the
    // garbage breaks into many lines. Inside the command these can be illegal tokens, which do not
    // discard it.
    char byte = static_cast<char>((i * 7919) % 256);
    // The cast is needed because isalpha is undefined for a negative char.
    if (byte != 26 && !std::isalpha(static_cast<unsigned char>(byte))) garbage += byte;
  }
  compile(garbage + "\nCOMMAND LOOK\n" + garbage + "\nEND_\n");
  EXPECT_EQ(c.game.commandCount, 1);
  EXPECT_EQ(command(1).verbCode, 19);
}

TEST_F(MetaCommandReaderTest, PunctuationSentencesEndInACompleteRun) {
  // With "COMMAND " in front, 72 commas fill a line of 80 characters.
  std::string commas(72, ',');
  std::string text = compile("COMMAND LOOK" + commas + "\nEND_\nCOMMAND " + commas +
                             "\nEND_\nCOMMAND LOOK\nREDIRECTTO" + commas + "\nEND_\n");
  EXPECT_TRUE(text.starts_with("I don't understand AND as a noun.\nin COMMAND  LOOK AND"));
  EXPECT_EQ(c.game.commandCount, 3);
  // The first header is rejected because commas after LOOK become AND, so record 1 goes to the
  // header of commas alone. That one has no word and matches anything, as does the redirect
  // sentence of commas in record 3.
  expectHeader(command(1), 0, "ANY", "ANY", "ANY");
  expectHeader(command(2), 19, "LOOK", "ANY", "ANY");
  expectHeader(command(3), 2000, "ANY", "ANY", "ANY");
}

// Claims that files exist but opens none, so the reader reaches its opening step and fails there.
class UnreadableFiles : public InMemoryFileSystem {
 public:
  std::unique_ptr<InputFile> openForReading(std::string_view) override { return nullptr; }
  bool fileExists(std::string_view) override { return true; }
};

TEST(MetaCommandReader, AFileThatCannotBeReadStopsTheRun) {
  CapturedConsole console;
  Screen screen(console);
  UnreadableFiles files;
  Compilation c(screen, files);
  c.names.metaCommands = "GAME.CMD";
  try {
    readMetaCommands(c);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  // Only the end is compared, because the request for patience is written before the file is
  // opened.
  EXPECT_TRUE(console.text().ends_with("Cannot read GAME.CMD\n"));
}

// A code and two arguments move the position from 1 to 4, and BLANKLINE alone moves it to 5.
// Numbers beyond a token's argument count, 303 and 5 here, are ignored, and -302 is stored as 302.
TEST_F(MetaCommandReaderTest, StoreTokenPacksCodeAndArguments) {
  CommandInProgress command;
  command.number = command.current = 1;
  command.line = "SWAPLOCATIONS 301 -302 303";
  storeToken(c, command, 121);
  EXPECT_EQ(command.position, 4);
  EXPECT_EQ(usedWords(c.game.command(1)), (std::vector<int>{121, 301, 302}));
  command.line = "BLANKLINE 5";
  storeToken(c, command, 149);
  EXPECT_EQ(command.position, 5);
  EXPECT_EQ(usedWords(c.game.command(1)), (std::vector<int>{121, 301, 302, 149}));
}

// The reader takes a token's arguments from after the token word it found;
// they are those storeToken takes from the whole line.
TEST_F(MetaCommandReaderTest, TokenArgumentsAreThoseStoreTokenTakes) {
  // Punctuation before, between and after the words makes the start of the arguments easy to get
  // wrong. The lines take 2, 3, 3, 3, 2, 3 and 3 words, 19 in all, which fits one record.
  const std::string lines[] = {"*GOTOROOM 5", "GOTORANDOMROOM 4,3", "(CHANGEPASSAGEWAY)2 x 4",
                               "NOT .ATLOCATION..3", "NOT  NOT SETVARIABLETO 7 65531",
                               "SETVARIABLETO 3 -4", "SETVARIABLETO 6-7 8"};
  std::string source = "COMMAND LOOK\n";
  for (const std::string& line : lines) source += line + "\n";
  source += "END_COMMAND\n";
  compile(source);
  CapturedConsole otherConsole;
  Screen otherScreen{otherConsole};
  Compilation other{otherScreen, files};
  other.game = c.game;
  // The copied game already holds the words the reader stored; they are cleared so that the
  // comparison sees those of storeToken alone.
  other.game.command(1) = CommandRecord{};
  CommandInProgress command;
  command.number = command.current = 1;
  for (const std::string& line : lines) {
    command.line = line;
    std::string_view word = firstWordView(command.line);
    if (word == "NOT") {
      storeToken(other, command, TOKEN_NOT);
      command.line = restOfLine(command.line);
      // The old word pointed into the line that was just replaced, so it has to be found again.
      word = firstWordView(command.line);
    }
    // The code is used unchecked, so a line added to the list must hold a known token after its
    // optional NOT.
    storeToken(other, command, *tokenCode(word));
  }
  // The local variable hides the fixture's function of the same name, hence this->.
  EXPECT_EQ(usedWords(this->command(1)), usedWords(other.game.command(1)));
  EXPECT_EQ(usedWords(this->command(1)).size(), 19U);
}

}  // namespace
}  // namespace zorq
