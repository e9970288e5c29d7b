/*
 * Checks the source forms in two ways: against slower models over random texts, and against fixed
 * examples with known answers. The models in `reference` build whole strings with restOfLine and
 * Str80, where the forms in use join views on the stack, so a difference points to a slip in one
 * of them. The line tests compare with a plain character search or with the definition spelled
 * out. The random generators have fixed seeds, so a failure comes back on the next run with the
 * same texts.
 */
#include "converter/source_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "common/fixed_string.h"
#include "common/text_utilities.h"

namespace zorq {
namespace {

// The forms as first written, each made from strings; the forms in use make
// the same texts from views and must give the same answers.
namespace reference {

// What the line reader keeps of a line: the characters past LINE_CAPACITY are lost, so a text that
// runs over it does not read back whole.
std::string_view asRead(std::string_view line) { return cut(line, LINE_CAPACITY); }

std::string_view withoutAddedBlank(std::string_view stored) {
  if (!stored.empty() && stored.back() == ' ') stored.remove_suffix(1);
  return stored;
}

// The last step of each form: the text counts only when it can stand on one line and reading it
// back gives `stored` exactly, blanks included.
std::optional<std::string> checked(std::string text, std::string_view stored,
                                   std::string_view readBack) {
  if (!fitsOnALine(text) || readBack != stored) return std::nullopt;
  return text;
}

// Two blanks are taken off because each of the two restOfLine calls adds one. For "QUESTION 1" and
// " WHAT IS IT?  " the first call leaves " 1 WHAT IS IT? " and the second " WHAT IS IT?  ", which
// is the stored text again.
std::optional<std::string> questionText(std::string_view opening, std::string_view stored) {
  std::string text(withoutAddedBlank(withoutAddedBlank(stored)));
  std::string line = trimUpper(asRead(std::string(opening) + text));
  Str80 readBack(restOfLine(restOfLine(line)));
  return checked(text, stored, readBack.view());
}

std::optional<std::string> verbSynonymText(std::string_view verb, std::string_view stored) {
  constexpr std::string_view ADDED_END = "  * ";
  if (stored.size() < 1 + ADDED_END.size() || !stored.ends_with(ADDED_END) ||
      stored.front() != ' ')
    return std::nullopt;
  // Drops the blank in front and the four characters of ADDED_END: "  TAKE GRAB  * " has 15
  // characters, so 10 are kept, " TAKE GRAB".
  std::string text(stored.substr(1, stored.size() - 1 - ADDED_END.size()));
  std::string line = trimUpper(asRead(std::string(verb) + text));
  // The verb and the text are joined with no blank between them, so a text that does not bring its
  // own runs into the verb and changes the first word.
  if (firstWord(line) != verb) return std::nullopt;
  // Str80 cuts what is read back to the length of the field, so a longer `stored` cannot match and
  // gets nullopt.
  Str80 readBack(" " + restOfLine(line) + " * ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> roomSynonymText(std::string_view verb, std::string_view stored) {
  if (stored.size() < 3 || stored.front() != ' ') return std::nullopt;
  // One blank in front and two at the end are not part of the text: restOfLine adds one of those
  // at the end, and the read-back below puts one on each side.
  std::string text(stored.substr(1, stored.size() - 3));
  std::string line = trimUpper(asRead("ROOM_SYNONYMS " + std::string(verb) + text));
  std::string rest = restOfLine(line);
  std::string readVerb = firstWord(rest);
  if (readVerb != verb) return std::nullopt;
  // The verb is the first word of `rest`, so the first place it is found is the verb itself and
  // not a synonym that contains it. For "CLIMB" this leaves " ROPE VINE ".
  Str80 readBack(" " + rest.substr(rest.find(readVerb) + readVerb.size()) + " ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> thingSynonymText(std::string_view keyword, std::string_view name,
                                            std::string_view stored) {
  std::string start = " " + std::string(name) + " ";
  if (!stored.starts_with(start)) return std::nullopt;
  std::string_view added = stored.substr(start.size());
  if (added.size() < 3 || added.front() != ' ') return std::nullopt;
  // The blanks at the end are all dropped, since trimUpper would drop them from the line anyway.
  // The read-back puts a fixed number back, so a list that ends in a different number of blanks is
  // turned down by checked.
  std::string text(added.substr(1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  std::string line = trimUpper(asRead(std::string(keyword) + text));
  if (firstWord(line) != keyword) return std::nullopt;
  Str80 readBack(start + " " + restOfLine(line) + " ");
  return checked(text, stored, readBack.view());
}

std::optional<std::string> positionText(std::string_view stored) {
  std::string text(withoutAddedBlank(stored));
  std::string line = trimUpper(asRead("POSITION" + text));
  if (firstWord(line) != "POSITION") return std::nullopt;
  // Read back in lower case and cut to 22 characters, so a position with a capital letter or more
  // than 22 characters has no source text.
  std::string readBack(cut(toLower(restOfLine(line)), 22));
  return checked(text, stored, readBack);
}

}  // namespace reference

// A random text of the letters, blanks and signs the forms turn on, up to
// `longest` characters; now and then one that starts or ends as the forms
// add them.
std::string randomText(std::mt19937& random, std::size_t longest) {
  // The blank stands twice to come up twice as often as any other character, and the line feed and
  // Ctrl-Z give texts that cannot stand on a line.
  constexpr std::string_view ALPHABET = "  aAbBzZ*_-09\n\x1a";
  std::string text(random() % (longest + 1), ' ');
  for (char& c : text) c = ALPHABET[random() % ALPHABET.size()];
  // Four cases in six add the blanks or the star that the forms look for. They come on top of the
  // random text, so the result can be up to 6 characters longer than `longest`.
  switch (random() % 6) {
    case 0:
      return " " + text + "  * ";
    case 1:
      return "  " + text + "  * ";
    case 2:
      return " " + text + " ";
    case 3:
      return "  " + text + "  ";
    default:
      return text;
  }
}

TEST(SourceForms, AgreeWithTheFormsMadeFromStringsOverRandomTexts) {
  std::mt19937 random(4);
  // The empty word, words that begin with one another ("A" and "AB") and one with a star try the
  // first-word comparisons at their edges.
  const std::string_view words[] = {"", "A", "B", "AB", "BA", "Z*", "GET", "POSITION", "N_A"};
  auto word = [&] { return words[random() % std::size(words)]; };
  int found = 0;
  for (int round = 0; round < 40000; ++round) {
    // Every third round may run past the line capacity, to try the cuts; the short texts of the
    // others store back more often.
    std::size_t longest = round % 3 == 0 ? 90 : 12;
    std::string stored = randomText(random, longest);
    std::string opening = std::string(word()) + " " + std::string(word());
    EXPECT_EQ(questionText(opening, stored), reference::questionText(opening, stored))
        << '"' << opening << "\" \"" << stored << '"';
    std::string_view verb = word();
    EXPECT_EQ(verbSynonymText(verb, stored), reference::verbSynonymText(verb, stored))
        << '"' << verb << "\" \"" << stored << '"';
    EXPECT_EQ(roomSynonymText(verb, stored), reference::roomSynonymText(verb, stored))
        << '"' << verb << "\" \"" << stored << '"';
    std::string_view name = word();
    // Half the texts get the name in front as the list must start with it; few random texts would
    // begin that way by themselves.
    std::string withName = random() % 2 ? " " + std::string(name) + " " + stored : stored;
    EXPECT_EQ(thingSynonymText(verb, name, withName),
              reference::thingSynonymText(verb, name, withName))
        << '"' << verb << "\" \"" << name << "\" \"" << withName << '"';
    EXPECT_EQ(positionText(stored), reference::positionText(stored)) << '"' << stored << '"';
    // Two nullopts also compare equal, so the texts the models do find are counted to show that
    // the comparisons were not all empty ones.
    found += reference::verbSynonymText(verb, stored).has_value() +
             reference::roomSynonymText(verb, stored).has_value() +
             reference::thingSynonymText(verb, name, withName).has_value() +
             reference::positionText(stored).has_value() +
             reference::questionText(opening, stored).has_value();
  }
  // Enough of the texts store back for the forms found to be compared too.
  EXPECT_GT(found, 2000);
}

TEST(SourceForms, FindTheTextsThatStoreBack) {
  EXPECT_EQ(verbSynonymText("GET", "  TAKE GRAB  * "), " TAKE GRAB");
  // With a single blank in front the text is "TAKE GRAB", the line reads "GETTAKE GRAB" and its
  // first word is no longer GET.
  EXPECT_EQ(verbSynonymText("GET", " TAKE GRAB  * "), std::nullopt);
  EXPECT_EQ(roomSynonymText("CLIMB", "  ROPE VINE  "), " ROPE VINE");
  // The three blanks after LAMP are the one that ends the name, the one the read-back adds and the
  // one the text starts with.
  EXPECT_EQ(thingSynonymText("NOUN_SYNONYMS", "LAMP", " LAMP   LANTERN  "), " LANTERN");
  EXPECT_EQ(positionText(" on the floor "), " on the floor");
  EXPECT_EQ(questionText("QUESTION 1", " WHAT IS IT?  "), " WHAT IS IT?");
}

TEST(FitsOnALine, FindsALineEndOrCtrlZAnywhereInTextsOfEveryLength) {
  std::mt19937 random(79);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 100, 'x');
    // About one character in four is a control character, of which only three of the 32 break a
    // line; the others must be let through.
    for (char& c : text) c = static_cast<char>(random() % 4 == 0 ? random() % 32 : 'a');
    bool fits = text.find_first_of(std::string_view("\n\r\x1a", 3)) == std::string::npos;
    EXPECT_EQ(fitsOnALine(text), fits) << round;
  }
  // The lengths lie around the 16-byte blocks: below 16 the characters are tested one by one, and
  // 17, 33 or 79 leave an end that only the overlapping last block covers.
  for (std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 79, 80}) {
    EXPECT_TRUE(fitsOnALine(std::string(length, 'a'))) << length;
    for (std::size_t at = 0; at < length; ++at)
      for (char c : {'\n', '\r', '\x1a'}) {
        std::string text(length, 'a');
        text[at] = c;
        EXPECT_FALSE(fitsOnALine(text)) << length << " " << at;
      }
  }
}

// Texts whose bytes are mostly printable or above 127, with now and then a
// control character that may or may not break the line.
std::string fewControlCharacters(std::mt19937& random, std::size_t length) {
  std::string text(length, 'x');
  for (char& c : text)
    c = static_cast<char>(random() % 50 == 0 ? random() % 32 : 32 + random() % 224);
  return text;
}

// Texts without a control character are settled by the quick test of the least byte, while one
// with a tab, say, goes on to the full test and must still be found to fit.
TEST(FitsOnALine, AgreesWithASearchOverTextsWithFewControlCharacters) {
  std::mt19937 random(27);
  for (int round = 0; round < 20000; ++round) {
    std::string text = fewControlCharacters(random, random() % 100);
    bool fits = text.find_first_of(std::string_view("\n\r\x1a", 3)) == std::string::npos;
    EXPECT_EQ(fitsOnALine(text), fits) << round;
  }
}

TEST(StoresBack, AgreesWithItsDefinitionOverRandomDescriptionLines) {
  std::mt19937 random(79);
  for (int round = 0; round < 20000; ++round) {
    // Lengths of 78 to 80 put the one accepted length, 79, between its two neighbours.
    std::string line = fewControlCharacters(random, 78 + random() % 3);
    // Random lines hardly ever start as an end line, so one in ten is made to, in capitals or
    // mixed case; replacing four characters by four keeps the length.
    if (round % 10 == 0) line.replace(0, 4, round % 20 == 0 ? "END_" : "eNd_");
    bool stores = line.size() == 79 && !isEndLine(line) &&
                  line.find_first_of(std::string_view("\n\r\x1a", 3)) == std::string::npos;
    EXPECT_EQ(storesBack(line), stores) << round;
  }
}

TEST(ReadsBackUpper, AgreesWithReadingTheLineBackOverRandomTexts) {
  // The signs `, {, @ and [ stand right beside the letter ranges a to z and A to Z, so a range
  // check that is off by one shows up.
  constexpr std::string_view ALPHABET = " aAzZ`{@[09\n\r\x1a\t~";
  std::mt19937 random(16);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 90, ' ');
    for (char& c : text) c = ALPHABET[random() % ALPHABET.size()];
    bool readBack = fitsOnALine(text) && trimUpper(cut(text, LINE_CAPACITY)) == text;
    EXPECT_EQ(readsBackUpper(text), readBack) << '"' << text << '"';
  }
}

TEST(ReadsBackUpper, TellsTheLinesReadBackAsTheyAre) {
  EXPECT_TRUE(readsBackUpper(""));
  EXPECT_TRUE(readsBackUpper("BRASS LAMP"));
  EXPECT_TRUE(readsBackUpper("X"));
  EXPECT_TRUE(readsBackUpper(std::string(80, 'A')));
  // One character past the capacity: the cut line would be shorter than the text and could not
  // equal it.
  EXPECT_FALSE(readsBackUpper(std::string(81, 'A')));
  EXPECT_FALSE(readsBackUpper(" LAMP"));
  EXPECT_FALSE(readsBackUpper("LAMP "));
  EXPECT_FALSE(readsBackUpper(" "));
  EXPECT_FALSE(readsBackUpper("Lamp"));
  EXPECT_FALSE(readsBackUpper("LA\rMP"));
  // A tab inside the text neither ends the line nor changes in upper-casing, unlike the carriage
  // return above.
  EXPECT_TRUE(readsBackUpper("LA\tMP"));
}

TEST(NearestTextLine, BlanksLineBreaksAndShiftsAnEndLine) {
  // The literal is split after \x1a because a hex escape takes in every hex digit that follows,
  // and d is one.
  EXPECT_EQ(withoutLineBreaks("a\nb\rc\x1a" "d\te"), "a b c d\te");
  EXPECT_EQ(nearestTextLine("a\nb\rc\x1a" "d"), "a b c d");
  EXPECT_EQ(nearestTextLine("end_room"), " end_room");
  // Line breaks are blanked before the end line test, so the text tested is "END ", which gets no
  // blank in front.
  EXPECT_EQ(nearestTextLine("END\n"), "END ");
  EXPECT_EQ(nearestTextLine(""), "");
}

}  // namespace
}  // namespace zorq
