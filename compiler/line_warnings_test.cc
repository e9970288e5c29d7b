/*
 * Checks looksLikeOpener, which decides whether a source line reads like the start of a new block.
 * Two tests run tables of lines, each with its kind of file and the expected answer. The third
 * builds random lines from command-like pieces and compares the accepted ones with what
 * trimmedUpper and firstWordView find. The command reader depends on that agreement: it asks
 * looksLikeOpener only when the upper-cased first word is COMMAND or C_, so an opener outside
 * these two words would get no warning.
 */
#include "compiler/line_warnings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text_utilities.h"

namespace zorq {
namespace {

TEST(LooksLikeOpener, TakesUpperCaseOpenersWithTheirNumbers) {
  struct Case {
    std::string line;
    Openers openers;
    bool opener;
  };
  // The kind of file decides with the word: ROOM 7 opens in a data file but is text in a message
  // file. ROOM also needs its number, so "ROOM with a view" is text, while COMMAND is followed by
  // a sentence.
  const Case cases[] = {
      {"ROOM 3", Openers::DataFile, true},
      {"  NOUN 301 ; the lamp", Openers::DataFile, true},
      {"ROOM_DESCR 12", Openers::DataFile, true},
      {"QUESTION 2 Who?", Openers::DataFile, true},
      {"Room 3 lies below.", Openers::DataFile, false},
      {"ROOM with a view", Openers::DataFile, false},
      {"ROOMS 3", Openers::DataFile, false},
      {"; ROOM 3", Openers::DataFile, false},
      {"MESSAGE 3", Openers::DataFile, false},
      {"INTRODUCTION", Openers::DataFile, false},
      {"MESSAGE 7", Openers::MessageFile, true},
      {"ROOM 7", Openers::MessageFile, false},
      {"COMMAND GET LAMP", Openers::CommandFile, true},
      {"C_ LOOK", Openers::CommandFile, true},
      {"PRINTMESSAGE 3", Openers::CommandFile, false},
      {"", Openers::DataFile, false},
  };
  for (const Case& k : cases) EXPECT_EQ(looksLikeOpener(k.line, k.openers), k.opener) << k.line;
}

// Openers are written in upper case: a small letter anywhere in the first
// word makes the line text, whatever follows it.
TEST(LooksLikeOpener, TakesNoFirstWordWithASmallLetter) {
  struct Case {
    std::string line;
    Openers openers;
    bool opener;
  };
  // Once the word and its number fit, the rest does not count, so "ROOM 3 lies below" is taken
  // although it reads like a sentence.
  const Case cases[] = {
      {"rOOM 3", Openers::DataFile, false},
      {"ROOm 3", Openers::DataFile, false},
      {"NOUN_descr 301", Openers::DataFile, false},
      {"  CREATURe 500", Openers::DataFile, false},
      {"ROOM 3 lies below", Openers::DataFile, true},
      {"NOUN_DESCR 301 of the lamp", Openers::DataFile, true},
      {"Message 7", Openers::MessageFile, false},
      {"MESSAGe 7", Openers::MessageFile, false},
      {"MESSAGE 7 is short", Openers::MessageFile, true},
      {"COMMANd GET LAMP", Openers::CommandFile, false},
      {"c_ LOOK", Openers::CommandFile, false},
      {"COMMAND get lamp", Openers::CommandFile, true},
  };
  for (const Case& k : cases) EXPECT_EQ(looksLikeOpener(k.line, k.openers), k.opener) << k.line;
}

// The command reader looks at a token line as read only when its first
// word, trimmed and upper-cased, is COMMAND or C_.
TEST(LooksLikeOpener, ACommandOpenerHasCommandOrCUnderscoreAsItsUpperCaseFirstWord) {
  static constexpr std::string_view kPieces[] = {"COMMAND", "command", "Command", "C_", "c_",
                                                 "COMMANDS", "C", " ", "\t", "-", "1",
                                                 ";", "x", "_"};
  // The fixed seed gives the same lines in each run, so a failure can be repeated.
  std::mt19937 random(64);
  int openers = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (std::size_t k = 1 + random() % 5; k > 0; --k)
      line += kPieces[random() % std::size(kPieces)];
    line = line.substr(0, 80);
    if (!looksLikeOpener(line, Openers::CommandFile)) continue;
    ++openers;
    // The word is a view into this text, so the text needs a variable that outlives it.
    LineText upper = trimmedUpper(line);
    std::string_view word = firstWordView(upper);
    EXPECT_TRUE(word == "COMMAND" || word == "C_") << line;
  }
  // Lines that are not openers are skipped, so without this floor a looksLikeOpener that refused
  // everything would pass.
  EXPECT_GT(openers, 100);
}

}  // namespace
}  // namespace zorq
