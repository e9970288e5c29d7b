/*
 * Checks the sentence analysis from phrase folding to the final verb, noun, preposition and
 * object, using one small game that the fixture builds in memory. Folding is tested on plain
 * strings, while the other tests share the fixture's compilation, whose pronoun memory, lookup
 * adjective and addressee code carry over from one sentence to the next within a test. Where
 * stages are chained, the order is replacePhrases, detectAddressee, analyseSentence, each working
 * on what the one before left. Messages are compared as screen text, read piece by piece as the
 * captured console grows.
 */
#include "compiler/sentence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/text_utilities.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

// A red and a blue ball, a box, a bed, a lamp known also as LANTERN, and
// two creatures: BOB and an old guard.
class SentenceTest : public ::testing::Test {
 protected:
  // BALL is defined twice on purpose: only the adjective tells 301 from 302, so a lost or
  // misplaced adjective shows up as a wrong number. LANTERN is a synonym whose record name is
  // LAMP, which lets the tests see the canonical name replace the typed one.
  SentenceTest() {
    GameDatabase& game = c.game;
    game.startingRoom = 2;
    game.maxRoom = 3;
    defineNoun(301, "BALL", "RED");
    defineNoun(302, "BALL", "BLUE");
    defineNoun(303, "BOX", "");
    defineNoun(304, "BED", "");
    defineNoun(305, "LAMP", "BRASS");
    game.noun(305).useSynonyms = true;
    game.noun(305).synonyms = " LAMP LANTERN ";
    game.maxNoun = 305;
    game.creature(501).name = "BOB";
    game.creature(502).name = "GUARD";
    game.creature(502).adjective = "OLD";
    game.maxCreature = 502;
  }

  void defineNoun(int n, std::string_view name, std::string_view adjective) {
    c.game.noun(n).name = name;
    c.game.noun(n).adjective = adjective;
    c.game.noun(n).location = 3;
  }

  // The screen text written since the last call.
  std::string screenText() {
    // seen is the length already handed out, so each call answers just the new text. This relies
    // on the console text only growing; a shorter text would make substr throw.
    std::string text = console.text().substr(seen);
    seen = console.text().size();
    return text;
  }

  // Members are constructed in the order they are declared: screen is built from console, and c
  // from screen and files, so c has to stay below all three.
  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  Compilation c{screen, files};
  std::size_t seen = 0;
};

// A WordList numbers its words from 1, so the loop runs up to and including count().
std::vector<std::string> wordsIn(const WordList& list) {
  std::vector<std::string> words;
  for (int k = 1; k <= list.count(); ++k) words.push_back(list[k].str());
  return words;
}

TEST(ReplacePhrases, EachReplacementRunsUntilItsPatternIsGone) {
  struct Case {
    std::string before;
    std::string after;
  };
  // " GET LAMP,,BOX " needs three rules in turn: the commas give " AND  AND ", the double blank
  // shrinks to one, and " AND AND " folds to " AND ". "NEXT TO BOB" stays as it is because the
  // pattern begins with a blank and this text does not.
  const Case cases[] = {
      {" BOB, NORTH ", " BOB AND NORTH "},
      {" GET LAMP;BOX ", " GET LAMP AND BOX "},
      {" GET LAMP,,BOX ", " GET LAMP AND BOX "},
      {" GET LAMP    AND   BOX ", " GET LAMP AND BOX "},
      {" GET LAMP AND THEN DROP IT ", " GET LAMP AND DROP IT "},
      {" PUT LAMP IN TO BOX ", " PUT LAMP INTO BOX "},
      {" SIT NEAR BY BED ", " SIT BY BED "},
      {" STAND NEXT TO BOB ", " STAND NEAR BOB "},
      {"NEXT TO BOB", "NEXT TO BOB"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string sentence = c.before;
    replacePhrases(sentence);
    EXPECT_EQ(sentence, c.after) << c.before;
  }
}

TEST(ReplacePhrases, TheSentenceIsCutAtEightyCharacters) {
  // These are exactly 80 characters. Each comma becomes five characters and pushes four off the
  // end, so after 15 replacements the text is " LOOK" and 15 times " AND ", again 80. Blanks and
  // repeated ANDs then fold down to one. The 80 semicolons below go the same way through 16
  // copies.
  std::string sentence = " LOOK" + std::string(75, ',');
  replacePhrases(sentence);
  EXPECT_LE(sentence.size(), 80u);
  EXPECT_EQ(sentence, " LOOK AND ");
  sentence = std::string(80, ';');
  replacePhrases(sentence);
  EXPECT_EQ(sentence, " AND ");
}

// The replacements done with a plain search, for random sentences made of
// the patterns' pieces.
TEST(ReplacePhrases, GivesWhatAPlainSearchGives) {
  // This is a separate copy of the table in sentence.cc, in the same order. The order affects the
  // result, as commas must turn into AND before repeated ANDs can fold, so a change to one table
  // has to be made in the other.
  const std::pair<std::string_view, std::string_view> replacements[] = {
      {",", " AND "},          {";", " AND "},          {"  ", " "},
      {" AND AND ", " AND "},  {" AND THEN ", " AND "}, {" IN TO ", " INTO "},
      {" NEAR BY ", " BY "},   {" NEXT TO ", " NEAR "},
  };
  const char* pieces[] = {",",  ";",  " ",    "  ", "AND",  "THEN",
                          "IN", "TO", "NEAR", "BY", "NEXT", "X"};
  // The fixed seed gives the same 3000 sentences on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int k = 0; k < 3000; ++k) {
    std::string sentence;
    // Up to 29 pieces of up to four characters make as many as 116, so some sentences are over 80
    // before any replacement.
    for (int n = static_cast<int>(random() % 30); n > 0; --n) sentence += pieces[random() % 12];
    std::string expected = sentence.substr(0, 80);
    for (const auto& [pattern, text] : replacements) {
      // The search starts again from the beginning after each replacement, since the new text can
      // complete a pattern with the characters around it. The cut also comes after each
      // replacement, not once at the end, because what falls off the end cannot come back.
      for (std::size_t at; (at = expected.find(pattern)) != std::string::npos;) {
        expected.replace(at, pattern.size(), text);
        if (expected.size() > 80) expected.resize(80);
      }
    }
    replacePhrases(sentence);
    EXPECT_EQ(sentence, expected);
  }
}

TEST_F(SentenceTest, DetectAddresseeTakesTheCreatureOffTheSentence) {
  struct Case {
    std::string header;
    std::int16_t code;
    std::string rest;
  };
  // In " GUARD AND AND LOOK " the phrase folding leaves a single AND, and a single AND is what
  // detectAddressee drops after the addressee.
  const Case cases[] = {
      {" BOB, NORTH ", 501, "NORTH"},      {" BOB NORTH ", 501, "NORTH"},
      {" ANYONE, LOOK ", 106, "LOOK"},     {" ANYBODY LOOK ", 106, "LOOK"},
      {" EVERYBODY, LOOK ", 107, "LOOK"},  {" EVERYONE LOOK ", 107, "LOOK"},
      {" GUARD AND AND LOOK ", 502, "LOOK"}, {" GET LAMP ", 0, "GET"},
      {" LAMP, NORTH ", 0, "LAMP"},        {" BOB ", 501, ""},
  };
  for (const Case& k : cases) {
    std::string sentence = k.header;
    replacePhrases(sentence);
    detectAddressee(c, sentence);
    EXPECT_EQ(c.sentence.addresseeCode, k.code) << k.header;
    EXPECT_EQ(firstWord(sentence), k.rest) << k.header;
  }
}

// The addressee and an AND after it go as restOfLine takes a first word off,
// each leaving a blank at the end while the sentence is under 80 characters.
TEST_F(SentenceTest, DetectAddresseeLeavesWhatRestOfLineLeaves) {
  // The last three sentences are exactly 80 characters long (9 + 71, 4 + 76 and 8 + 72), to try
  // the rule for the added blank near the limit.
  const std::string sentences[] = {
      " BOB AND NORTH ",
      "BOB NORTH",
      "BOB",
      " BOB ",
      "..BOB..AND..GET LAMP",
      "BOB AND",
      "EVERYONE " + std::string(71, 'X'),
      "BOB " + std::string(76, 'X'),
      "BOB AND " + std::string(72, 'X'),
  };
  for (const std::string& before : sentences) {
    std::string expected = restOfLine(before);
    if (firstWord(expected) == "AND") expected = restOfLine(expected);
    std::string sentence = before;
    detectAddressee(c, sentence);
    EXPECT_NE(c.sentence.addresseeCode, 0) << before;
    EXPECT_EQ(sentence, expected) << before;
  }
}

TEST_F(SentenceTest, DetectAddresseeLeavesAnUnaddressedSentenceAsItIs) {
  std::string sentence = " GET LAMP ";
  // A code left from an earlier sentence: detectAddressee must set it back to 0 even when it finds
  // nobody addressed.
  c.sentence.addresseeCode = 501;
  detectAddressee(c, sentence);
  EXPECT_EQ(sentence, " GET LAMP ");
  EXPECT_EQ(c.sentence.addresseeCode, 0);
}

TEST_F(SentenceTest, SplitWordsKeepsApostrophesAndHyphensInsideWords) {
  struct Case {
    std::string sentence;
    std::vector<std::string> words;
  };
  // An apostrophe or hyphen cannot start a word but stays once inside, so "-'HELLO- 'X' " loses
  // its leading marks and keeps the trailing ones. The signs @, [ and ] lie between "0" and "z"
  // and count as word characters. The 26 letters are cut to 22, ending at V.
  const Case cases[] = {
      {" DON'T JUMP-START IT ", {"DON'T", "JUMP-START", "IT"}},
      {"-'HELLO- 'X' ", {"HELLO-", "X'"}},
      {" GET THE LAMP AND A BOX ", {"GET", "LAMP", "AND", "BOX"}},
      {" THE THE THE ", {}},
      {" GET @LAMP[1] ", {"GET", "@LAMP[1]"}},
      {" ABCDEFGHIJKLMNOPQRSTUVWXYZ B ", {"ABCDEFGHIJKLMNOPQRSTUV", "B"}},
      {"!!..", {}},
  };
  for (const Case& k : cases) {
    // splitWords sets error but does not clear it, so each case starts with a fresh false.
    bool error = false;
    EXPECT_EQ(wordsIn(splitWords(c, k.sentence, error)), k.words) << k.sentence;
    EXPECT_FALSE(error);
  }
  EXPECT_EQ(screenText(), "");
}

TEST_F(SentenceTest, SplitWordsTakesTwelveWords) {
  bool error = false;
  WordList words = splitWords(c, " A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 ", error);
  EXPECT_EQ(words.count(), 12);
  EXPECT_FALSE(error);
  // Twelve words use up the whole sentence, while here A13 is still unread when the loop stops,
  // which is what sets the error. The first twelve are answered all the same.
  words = splitWords(c, " A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 ", error);
  EXPECT_EQ(words.count(), 12);
  EXPECT_EQ(words[12], "A12");
  EXPECT_TRUE(error);
  EXPECT_EQ(screenText(), "Too many words in sentence\n");
  EXPECT_EQ(screen.diagnosticCount(), 1);
}

TEST_F(SentenceTest, MergeAdjectiveTakesTheAdjectiveOfADefinedThing) {
  WordList words;
  for (const char* w : {"GET", "RED", "BALL"}) words.append(w);
  EXPECT_EQ(mergeAdjective(c.game, words, 2), "RED");
  EXPECT_EQ(wordsIn(words), (std::vector<std::string>{"GET", "BALL"}));
  // The list is now GET BALL, so there is no word 3 to be the thing and nothing is removed.
  EXPECT_EQ(mergeAdjective(c.game, words, 2), "");
  WordList guard;
  for (const char* w : {"ASK", "OLD", "GUARD"}) guard.append(w);
  EXPECT_EQ(mergeAdjective(c.game, guard, 2), "OLD");
  WordList green;
  for (const char* w : {"GET", "GREEN", "BALL"}) green.append(w);
  // No ball is green, so GREEN stays in the list for the caller to reject.
  EXPECT_EQ(mergeAdjective(c.game, green, 2), "");
  EXPECT_EQ(green.count(), 3);
}

// The numbers default to 0, which also fits the rejected sentences: analyseSentence returns before
// it looks up any thing.
struct AnalysisCase {
  std::string sentence;
  std::string verb, noun, preposition, object;
  bool error;
  std::string screen;
  int nounNumber = 0;
  int objectNumber = 0;
};

TEST_F(SentenceTest, AnalyseSentence) {
  // A preposition straight after the verb makes the thing both noun and object, as in LOOK UNDER
  // BED. NORTH FROB passes because nothing after a direction is examined. A lone blank is not an
  // empty sentence, so it fails for want of a verb instead of giving "Eh?". The rejected AND shows
  // two line ends because that branch also calls readLine.
  const AnalysisCase cases[] = {
      {" GET THE RED BALL ", "GET", "BALL", "", "", false, "", 301},
      {" GET BLUE BALL ", "GET", "BALL", "", "", false, "", 302},
      {" PUT LAMP IN BOX ", "PUT", "LAMP", "IN", "BOX", false, "", 305, 303},
      {" PUT BLUE BALL IN RED BALL ", "PUT", "BALL", "IN", "BALL", false, "", 302, 301},
      {" LOOK UNDER BED ", "LOOK", "BED", "UNDER", "BED", false, "", 304, 304},
      {" LOOK UNDER THE BLUE BALL ", "LOOK", "BALL", "UNDER", "BALL", false, "", 302, 302},
      {" PICK UP LAMP ", "GET", "LAMP", "", "", false, "", 305},
      {" L AT BOX ", "EXAMINE", "BOX", "", "", false, "", 303},
      {" GET LANTERN ", "GET", "LAMP", "", "", false, "", 305},
      {" ASK OLD GUARD ABOUT BOB ", "ASK", "GUARD", "ABOUT", "BOB", false, "", 502, 501},
      {" NORTH ", "NORTH", "", "", "", false, ""},
      {" NORTH FROB ", "NORTH", "FROB", "", "", false, ""},
      {" LOOK ", "LOOK", "", "", "", false, ""},
      {" GET ALL ", "GET", "ALL", "", "", false, ""},
      {" GET 42 ", "GET", "42", "", "", false, ""},
      {" GET LAMP IN ", "GET", "LAMP", "IN", "", false, "", 305},
      {" GO NORTH ", "GO", "NORTH", "", "", true, "I don't understand GO as a verb.\n"},
      {" GET LAMP AND BOX ", "GET", "LAMP", "AND", "BOX", true,
       "I don't understand AND as a preposition.\n\n"},
      {" GET FROB ", "GET", "FROB", "", "", true, "I don't understand FROB as a noun.\n"},
      {" PUT LAMP IN FROB ", "PUT", "LAMP", "IN", "FROB", true,
       "I don't understand FROB as the object of a preposition.\n"},
      {" LOOK UNDER FROB ", "LOOK", "UNDER", "FROB", "", true,
       "I don't understand FROB as the object of a preposition.\n"},
      {" LOOK UNDER ", "LOOK", "UNDER", "", "", true,
       "I don't understand  as the object of a preposition.\n"},
      {" ", "", "", "", "", true, "I don't understand  as a verb.\n"},
      {"", "", "", "", "", true, "Eh?\n"},
      {" NORTH B C D E F G H I J K L M ", "NORTH", "B", "C", "D", true,
       "Too many words in sentence\n"},
  };
  for (const AnalysisCase& k : cases) {
    SentenceParts parts = analyseSentence(c, k.sentence);
    EXPECT_EQ(parts.verb, k.verb) << k.sentence;
    EXPECT_EQ(parts.noun, k.noun) << k.sentence;
    EXPECT_EQ(parts.preposition, k.preposition) << k.sentence;
    EXPECT_EQ(parts.object, k.object) << k.sentence;
    EXPECT_EQ(parts.error, k.error) << k.sentence;
    // Read in each case, even when no message is expected, so that text from one sentence is not
    // taken for the next one's.
    EXPECT_EQ(screenText(), k.screen) << k.sentence;
    EXPECT_EQ(parts.nounNumber, k.nounNumber) << k.sentence;
    EXPECT_EQ(parts.objectNumber, k.objectNumber) << k.sentence;
  }
}

TEST_F(SentenceTest, AnAddressedSentenceIsAnalysedWithoutItsAddressee) {
  struct Case {
    std::string header;
    std::int16_t code;
    std::string verb, noun;
    bool error;
    std::string screen;
  };
  // OLD GUARD is not recognised as an addressee because only the first word is tried, and OLD is
  // an adjective. After BOB alone is taken off, a single blank is left, so the complaint is about
  // the verb and not "Eh?".
  const Case cases[] = {
      {" BOB, NORTH ", 501, "NORTH", "", false, ""},
      {" ANYONE, LOOK ", 106, "LOOK", "", false, ""},
      {" EVERYONE, GET LANTERN ", 107, "GET", "LAMP", false, ""},
      {" OLD GUARD, LOOK ", 0, "OLD", "GUARD", true, "I don't understand OLD as a verb.\n"},
      {" BOB ", 501, "", "", true, "I don't understand  as a verb.\n"},
  };
  for (const Case& k : cases) {
    std::string sentence = k.header;
    replacePhrases(sentence);
    detectAddressee(c, sentence);
    SentenceParts parts = analyseSentence(c, sentence);
    EXPECT_EQ(c.sentence.addresseeCode, k.code) << k.header;
    EXPECT_EQ(parts.verb, k.verb) << k.header;
    EXPECT_EQ(parts.noun, k.noun) << k.header;
    EXPECT_EQ(parts.error, k.error) << k.header;
    EXPECT_EQ(screenText(), k.screen) << k.header;
  }
}

TEST_F(SentenceTest, EverySentenceMessageCountsAsADiagnostic) {
  analyseSentence(c, " GET FROB ");
  analyseSentence(c, " NORTH ");
  analyseSentence(c, " GET LAMP AND BOX ");
  EXPECT_EQ(screen.diagnosticCount(), 2);
}

TEST_F(SentenceTest, PronounsStandForTheNounOfAnEarlierSentence) {
  struct Step {
    std::string sentence;
    std::string noun, object;
    int nounNumber, objectNumber;
  };
  // In PUT RED BALL IN IT the object is resolved before the noun is remembered, so IT is still the
  // blue ball, 302; afterwards the red ball, 301, is what THEM means. The adjective is remembered
  // with the noun, or BALL alone could not tell the two apart.
  const Step steps[] = {
      {" EXAMINE LANTERN ", "LAMP", "", 305, 0},
      {" LIGHT IT ", "LAMP", "", 305, 0},
      {" GET BLUE BALL ", "BALL", "", 302, 0},
      {" PUT RED BALL IN IT ", "BALL", "BALL", 301, 302},
      {" DROP THEM ", "BALL", "", 301, 0},
      // A sentence without a noun forgets the last noun.
      {" LOOK ", "", "", 0, 0},
      {" GET IT ", "", "", 0, 0},
  };
  for (const Step& s : steps) {
    SentenceParts parts = analyseSentence(c, s.sentence);
    EXPECT_FALSE(parts.error) << s.sentence;
    EXPECT_EQ(parts.noun, s.noun) << s.sentence;
    EXPECT_EQ(parts.object, s.object) << s.sentence;
    EXPECT_EQ(parts.nounNumber, s.nounNumber) << s.sentence;
    EXPECT_EQ(parts.objectNumber, s.objectNumber) << s.sentence;
  }
}

// The analysis returns on an error before it reaches the pronouns, so FROB never replaces the blue
// ball.
TEST_F(SentenceTest, ARejectedSentenceLeavesThePronounMemory) {
  analyseSentence(c, " GET BLUE BALL ");
  EXPECT_TRUE(analyseSentence(c, " GET FROB ").error);
  EXPECT_EQ(c.sentence.lastNoun, "BALL");
  EXPECT_EQ(c.sentence.lastNounAdjective, "BLUE");
  EXPECT_EQ(analyseSentence(c, " DROP IT ").nounNumber, 302);
}

// The adjective is set for the noun and then overwritten for the object, even with an empty one,
// so GET BLUE BALL leaves it empty. It matters after the analysis, as detectAddressee uses it to
// look up a creature.
TEST_F(SentenceTest, TheLookupAdjectiveIsTheLastObjectAdjective) {
  analyseSentence(c, " PUT BLUE BALL IN RED BALL ");
  EXPECT_EQ(c.sentence.lookupAdjective, "RED");
  analyseSentence(c, " GET BLUE BALL ");
  EXPECT_EQ(c.sentence.lookupAdjective, "");
  analyseSentence(c, " ASK OLD GUARD ABOUT BLUE BALL ");
  EXPECT_EQ(c.sentence.lookupAdjective, "BLUE");
  // A rejected sentence returns before the adjective is set, so BLUE remains from the sentence
  // before.
  analyseSentence(c, " GET FROB ");
  EXPECT_EQ(c.sentence.lookupAdjective, "BLUE");
}

}  // namespace
}  // namespace zorq
