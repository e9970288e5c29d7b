/*
 * Checks the scanning of switches and options and the splitting of game parameters. The scanning
 * tests go through scan(), which builds an argument array with a program name in front. The
 * splitting tests compare directory and name with tables of expected values, and the failure text
 * names the parameter concerned.
 */
#include "common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorq {
namespace {

// Takes the parameters by value, so the pointers in argv stay valid during the call. The result
// holds strings of its own and outlives them. The converter's switches are the default because
// they are the larger set.
Arguments scan(std::vector<std::string> parameters,
               std::span<const std::string_view> switches = CONVERTER_SWITCHES) {
  std::vector<const char*> argv = {"program"};
  for (const auto& p : parameters) argv.push_back(p.c_str());
  return scanArguments(static_cast<int>(argv.size()), argv.data(), switches);
}

using Parameters = std::vector<std::string>;

TEST(ScanArguments, RemovesTheNoWaitSwitchAnywhere) {
  // Covers lower case, several occurrences and surrounding blanks. "/B" is a known switch but has
  // no flag, so it stays in the list.
  Arguments a = scan({"/n", "GAME", "/N", " /N ", "/B"});
  EXPECT_TRUE(a.noWait);
  EXPECT_EQ(a.parameters, (Parameters{"GAME", "/B"}));
  EXPECT_FALSE(scan({"GAME"}).noWait);
  EXPECT_TRUE(scan({}).parameters.empty());
}

TEST(ScanArguments, RemovesTheReportSwitchAnywhere) {
  Arguments a = scan({"/r", "GAME", " /R ", "/N"});
  EXPECT_TRUE(a.report);
  EXPECT_TRUE(a.noWait);
  EXPECT_EQ(a.parameters, (Parameters{"GAME"}));
  // A longer word that merely begins with the switch must not count as it.
  EXPECT_FALSE(scan({"GAME", "/RR"}).report);
}

TEST(ScanArguments, KeepsOtherParametersAsGiven) {
  // Blanks, empty strings and near misses such as "/NN" must come through unchanged and in order.
  EXPECT_EQ(scan({" game ", "", "/NN", "N"}).parameters, (Parameters{" game ", "", "/NN", "N"}));
}

TEST(ScanArguments, RecognisesHelpAndVersionWordsInAnyCase) {
  for (std::string word : {"--help", "--HELP", "-h", "-H", "/?", " /? "}) {
    Arguments a = scan({"GAME", word});
    EXPECT_TRUE(a.help) << word;
    EXPECT_FALSE(a.version) << word;
  }
  EXPECT_TRUE(scan({"--version"}).version);
  EXPECT_TRUE(scan({"--Version"}).version);
  // Near misses: one dash with the long word, two dashes with the short one, or no dash at all.
  for (std::string word : {"HELP", "?", "-help", "--h", "h", "/h"}) {
    EXPECT_FALSE(scan({word}).help) << word;
  }
}

TEST(ScanArguments, TellsOptionsThatTheProgramDoesNotKnow) {
  // "/Z" is refused as a letter outside the switch list, and " -N " shows that blanks don't hide
  // an option.
  for (std::string p : {"-n", "-", "--", "--foo", "-help", "--h", " -N ", "/X", "/x", "/Z", " /q "})
    EXPECT_TRUE(scan({"GAME", p}).unknownOption) << p;
  // "/1", "/BB" and "/games" are not a slash with one letter, and "x-y" and "GAME-" have their
  // dash past the start, so none of them is an option.
  for (std::string p : {"GAME", "/B", "/l", "/O", "/N", "/r", "/?", "--help", "-H", "--version",
                        "/", "/1", "/BB", "/games", "B", "x-y", "GAME-"})
    EXPECT_FALSE(scan({"GAME", p}).unknownOption) << p;
}

// The same word is known or unknown depending on the switch list passed in.
TEST(ScanArguments, EachProgramHasItsOwnSwitches) {
  for (std::string p : {"/L", "/O"}) {
    EXPECT_TRUE(scan({"GAME", p}, COMPILER_SWITCHES).unknownOption) << p;
    EXPECT_FALSE(scan({"GAME", p}, CONVERTER_SWITCHES).unknownOption) << p;
  }
  EXPECT_FALSE(scan({"GAME", "/b"}, COMPILER_SWITCHES).unknownOption);
}

TEST(GamePathOf, KeepsTheDirectoryAsTypedAndUpperCasesTheName) {
  struct Case {
    std::string parameter;
    std::string directory;
    std::string name;
  };
  // The first case also has blanks on both sides, which must not reach either part.
  for (const Case& c : {Case{" games/NoSuch/mill ", "games/NoSuch", "MILL"},
                        Case{"c:\\Adv\\tarsell", "c:\\Adv", "TARSELL"},
                        Case{"q:game", "q:", "GAME"},
                        Case{"Game.v2", "", "GAME.V2"}}) {
    GamePath path = gamePathOf(c.parameter);
    EXPECT_EQ(path.directory, c.directory) << c.parameter;
    EXPECT_EQ(path.name, c.name) << c.parameter;
  }
}

struct SplitCase {
  std::string parameter;
  std::string directory;
  std::string name;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter, so it
// must stay in the namespace of SplitCase.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << '\'' << c.parameter << '\''; }

class SplitGamePathTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitGamePathTest, SplitsOffTheDirectoryPart) {
  GamePath path = splitGamePath(GetParam().parameter);
  EXPECT_EQ(path.directory, GetParam().directory);
  EXPECT_EQ(path.name, GetParam().name);
}

// "//GAME" gives the directory "/": the split leaves "//", which is two characters long and no
// root, so one separator is dropped. In "ADV\\GAME" with a doubled separator, one of the two
// remains for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitGamePathTest,
    ::testing::Values(
        SplitCase{"TARSELL", "", "TARSELL"}, SplitCase{"C:\\ADV\\TARSELL", "C:\\ADV", "TARSELL"},
        SplitCase{"A:GAME", "A:", "GAME"}, SplitCase{"games/tarsell", "games", "tarsell"},
        SplitCase{"ADV\\SUB/GAME", "ADV\\SUB", "GAME"}, SplitCase{"\\GAME", "\\", "GAME"},
        SplitCase{"/GAME", "/", "GAME"}, SplitCase{"C:\\GAME", "C:\\", "GAME"},
        SplitCase{"C:/GAME", "C:/", "GAME"}, SplitCase{"//GAME", "/", "GAME"},
        SplitCase{"ADV\\\\GAME", "ADV\\", "GAME"}, SplitCase{"GAMES/", "GAMES", ""},
        SplitCase{"C:", "C:", ""}, SplitCase{"", "", ""}, SplitCase{"../GAME", "..", "GAME"},
        // Only the first colon names a drive.
        SplitCase{"A:B:GAME", "A:", "B:GAME"}, SplitCase{"ADV\\C:GAME", "ADV\\C:", "GAME"},
        // The directory part is kept whole, however long.
        SplitCase{std::string(40, 'd') + "/" + std::string(20, 'n'), std::string(40, 'd'),
                  std::string(20, 'n')}));

TEST(IsSwitch, KnowsTheSwitchesInAnyCase) {
  for (std::string p : {"/B", "/b", "/N", "/n", "/L", "/l", " /B "}) EXPECT_TRUE(isSwitch(p)) << p;
  // A bare letter, an unlisted letter, a doubled letter, empty text and a lone slash must all be
  // turned down.
  for (std::string p : {"B", "L", "/X", "/BB", "", "/"}) EXPECT_FALSE(isSwitch(p)) << p;
}

}  // namespace
}  // namespace zorq
