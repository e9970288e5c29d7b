#include "compiler/line_warnings.h"

#include <gtest/gtest.h>

#include <string>

namespace zorq {
namespace {

TEST(LooksLikeOpener, TakesUpperCaseOpenersWithTheirNumbers) {
  struct Case {
    std::string line;
    Openers openers;
    bool opener;
  };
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

}  // namespace
}  // namespace zorq
