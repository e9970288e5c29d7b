// What the compiler writes to standard error: every report with its file and
// line, in the order found, and the summary line.
#include <gtest/gtest.h>

#include <string>

#include "tests/run_program.h"

namespace zorq::testing {
namespace {

// A game with one report of each existing kind, in every source file.
const std::string FAULTY_DATA =
    "ROOM 2\n"                  // 1
    "Cave\n"                    // 2
    "NORTH 400\n"               // 3: an exit to no room (post-parse check)
    "END_ROOM\n"                // 4
    "NOUN 300\n"                // 5
    "LAMP\n"                    // 6
    "BRASS\n"                   // 7
    "A lamp\n"                  // 8
    "LOCATION 999\n"            // 9: out of range while read, and again later
    "END_NOUN\n"                // 10
    "VERBS\n"                   // 11
    "FLY SOAR\n"                // 12: no verb
    "END_VERBS\n"               // 13
    "ROOM_DESCR 2\n"            // 14: never closed
    "Dark.\n";                  // 15

// The expected reports cite the line numbers in the margin, so adding or moving a line here means
// renumbering them in the test.
const std::string FAULTY_COMMANDS =
    "COMMAND GET LAMP\n"        // 1
    "FOO 3\n"                   // 2: no token
    "PRINTMESSAGE 0\n"          // 3
    "END_COMMAND\n"             // 4
    "C_ GRIND LAMP\n"           // 5: no verb
    "END_\n"                    // 6
    "COMMAND LOOK\n"            // 7: never closed
    "LOOK\n";                   // 8

TEST(CompilerDiagnostics, NameTheFileAsTypedAndTheLineOfEveryReport) {
  TemporaryFolder folder;
  folder.write("games/T.DAT", FAULTY_DATA);
  folder.write("games/T.CMD", FAULTY_COMMANDS);
  folder.write("games/T.MSG", "MESSAGE 700\r\nToo high.\r\nEND_MESSAGE\r\n");
  // The base name is given with its folder, and the reports must repeat it in that form, as
  // games/T.DAT and not as a bare file name.
  RunResult result = runProgram(QUORLEXB_PATH, {"games/T"}, folder.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors,
            "games/T.MSG:1: error: MESSAGE 700 <-- MESSAGES have only been defined for 1 to 600\n"
            "games/T.DAT:9: error: NOUN 300; LOCATION 999 <-- Locations must be 0, 1, 1000 or in "
            "a ROOM (2 to 299); Locations may also be inside a NOUN (300 to 499)\n"
            "games/T.DAT:12: error: ERROR: \"FLY\" is not a valid verb!\n"
            "games/T.DAT:12: error: >>> Ignored: \"FLY SOAR\"\n"
            "games/T.DAT:14: error: Missing END_ line for: ROOM_DESCR 2\n"
            "games/T.DAT:3: error: ROOM 2; NORTH 400 <-- Valid locations have only been defined "
            "for 0 and 2 to 2\n"
            "games/T.DAT:9: error: NOUN 300; LOCATION 999 <-- Locations must be 0, 1, 1000 or in "
            "a ROOM (2 to 2); Locations may also be inside a NOUN (300 to 300)\n"
            "games/T.CMD:2: error: Illegal Token: FOO 3; For Command: GET LAMP ANY\n"
            "games/T.CMD:1: note: in the command COMMAND GET LAMP\n"
            "games/T.CMD:3: error: For Command # 1  GET LAMP ANY; PrintMessage 0\n"
            "games/T.CMD:1: note: in the command COMMAND GET LAMP\n"
            "games/T.CMD:5: error: I don't understand GRIND as a verb.\n"
            "games/T.CMD:8: error: Illegal Token: LOOK; For Command: LOOK ANY ANY\n"
            "games/T.CMD:7: note: in the command COMMAND LOOK\n"
            "games/T.CMD:7: error: Missing END_ line for: COMMAND LOOK\n"
            "quorlexb: 12 errors, 0 warnings\n");
}

// The resurrection room follows the starting room: its report names the
// starting room's line.
TEST(CompilerDiagnostics, CountLinesEndedByCrLfOrALoneCr) {
  for (std::string end : {"\r\n", "\r", "\n"}) {
    TemporaryFolder folder;
    // The second end directly after the first makes an empty line, which has to be counted too.
    folder.write("G.DAT", "REM" + end + end + "STARTING_ROOM 7" + end + "ROOM 2" + end + "Hall" +
                              end + "END_ROOM" + end);
    RunResult result = runProgram(QUORLEXB_PATH, {"G"}, folder.path());
    EXPECT_EQ(result.status, 1);
    // Room 2 is the highest room defined, so the range in both reports is 2 to 2 and room 7 falls
    // outside it.
    EXPECT_EQ(result.errors,
              "G.DAT:3: error: STARTING_ROOM 7 <-- ROOMS have only been defined for 2 to 2\n"
              "G.DAT:3: error: RESURRECTION_ROOM 7 <-- Valid locations have only been defined "
              "for 0 and 2 to 2\n"
              "quorlexb: 2 errors, 0 warnings\n");
  }
}

TEST(CompilerDiagnostics, AStoppedRunStillWritesWhatItFound) {
  TemporaryFolder folder;
  // The first line gives an ordinary report and reading goes on; the room header after it is what
  // stops the run.
  folder.write("G.DAT", "STARTING_ROOM 900\nROOM 300\nHall\nEND_ROOM\n");
  RunResult result = runProgram(QUORLEXB_PATH, {"G"}, folder.path());
  EXPECT_EQ(result.status, 2);
  // The fatal sentence counts as an error of its own, which makes three. The stop comes before the
  // checks that follow reading, so there is no report for the resurrection room here, unlike in
  // the test above.
  EXPECT_EQ(result.errors,
            "G.DAT:1: error: STARTING_ROOM 900 <-- ROOMS have only been defined for 2 to 299\n"
            "G.DAT:2: error: ROOM 300 <-- ROOMS have only been defined for 2 to 299\n"
            "G.DAT:2: error: This is a FATAL error!!!  Fix it, then QUORLEX again.\n"
            "quorlexb: 3 errors, 0 warnings\n");
}

TEST(CompilerDiagnostics, AFileThatCannotBeReadIsAnErrorOfTheProgram) {
  TemporaryFolder folder;
  folder.write("G.DAT", "ROOM 2\nHall\nEND_ROOM\n");
  // A folder named like the message file makes a path that exists but cannot be read as a file. A
  // missing G.MSG would not do, since other tests run without one and succeed.
  std::filesystem::create_directory(folder.path() / "G.MSG");
  RunResult result = runProgram(QUORLEXB_PATH, {"G"}, folder.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.output.ends_with("Cannot read G.MSG\n")) << result.output;
  // No source line is to blame, so the program's name stands where file and line would be. The
  // summary uses the singular for one error.
  EXPECT_EQ(result.errors, "quorlexb: error: Cannot read G.MSG\nquorlexb: 1 error, 0 warnings\n");
}

}  // namespace
}  // namespace zorq::testing
