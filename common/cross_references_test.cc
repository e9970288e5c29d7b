/*
 * Runs the cross references over small hand-made games and compares each list with the command
 * numbers expected. The three commands of the first game together touch every list.
 */
#include "common/cross_references.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

void setWords(CommandRecord& command, std::initializer_list<std::int16_t> words) {
  int i = 0;
  for (std::int16_t w : words) command.words[i++] = w;
}

struct Game {
  GameData game{BIG_EDITION};
  Game() {
    game.maxNoun = 302;
    // The name differs in case from the header noun of command 3, so code 105 there finds noun 302
    // only if case is ignored.
    game.noun(302).name = "Lamp";
    game.commandCount = 3;
    // FLAGON 5, TURNFLAGON 6, PRINTMESSAGE 3
    setWords(game.command(1), {57, 5, 154, 6, 148, 3});
    // COUNTEREQUALS 2 4, TURNCOUNTERON 3, SETVARIABLETO 7 1, VARIABLEEQUALS 8 0,
    // ADDVARIABLES 9 10
    setWords(game.command(2), {70, 2, 4, 157, 3, 159, 7, 1, 73, 8, 0, 162, 9, 10});
    // ASKQUESTION 2, GOTOROOM 12, SENDTOROOM 301 5, GETNOUN, RANDOMMESSAGE 4 6
    setWords(game.command(3), {152, 2, 92, 12, 113, 301, 5, 105, 128, 4, 6});
    game.command(3).noun = "LAMP";
  }
};

TEST(CrossReferences, NamesTheCommandsThatUseEachNumber) {
  Game g;
  CrossReferences x = crossReferences(g.game);
  using Uses = CommandsByNumber;
  struct Case {
    const char* what;
    // Refers into x, which therefore has to outlive the table.
    const Uses& uses;
    Uses expected;
  };
  const Case cases[] = {
      {"prints message", x.printsMessage, {{3, {1}}, {4, {3}}, {6, {3}}}},
      {"asks question", x.asksQuestion, {{2, {3}}}},
      {"sets flag", x.setsFlag, {{6, {1}}}},
      {"tests flag", x.testsFlag, {{5, {1}}}},
      {"sets counter", x.setsCounter, {{3, {2}}}},
      {"tests counter", x.testsCounter, {{2, {2}}}},
      {"sets variable", x.setsVariable, {{7, {2}}, {9, {2}}}},
      {"tests variable", x.testsVariable, {{8, {2}}, {10, {2}}}},
      {"moves thing", x.movesThing, {{301, {3}}, {302, {3}}}},
      {"sends player", x.sendsPlayer, {{12, {3}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.uses, c.expected) << c.what;
  // Command 2 is the longest: its last token starts in word 12 and has two arguments, 12 + 2 = 14.
  // Commands 1 and 3 use 6 and 11 words.
  EXPECT_EQ(x.mostWords, 14);
}

TEST(CrossReferences, ACommandIsNamedOnceForANumberItUsesTwice) {
  GameData game(BIG_EDITION);
  game.commandCount = 1;
  // The 149 between them takes no argument, so both 148 codes are read as tokens.
  setWords(game.command(1), {148, 7, 149, 148, 7});
  EXPECT_EQ(crossReferences(game).printsMessage, (CommandsByNumber{{7, {1}}}));
}

}  // namespace
}  // namespace zorq
