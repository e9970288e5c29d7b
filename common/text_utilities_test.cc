/*
 * Checks the line text operations in two ways: tables of cases worked out by hand, and thousands
 * of random or systematically built lines compared with slow functions that apply the same rule
 * one byte at a time. The slow functions repeat limits such as 80 and 22 as plain numbers, so a
 * changed constant or word table shows up as a difference. Overloads that take a LineText get
 * buffers whose bytes past the size hold filler chosen to spoil the answer if it were counted.
 * Random generators start from fixed seeds, so a failing line comes up again with the same
 * standard library.
 */
#include "common/text_utilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace zorq {
namespace {

// A line as it appears in test names: quoted, control codes and bytes from
// 128 up escaped, a long line shortened.
std::string shown(const std::string& line) {
  std::string text = "'";
  for (std::size_t i = 0; i < line.size() && i < 24; ++i) {
    // Without the cast a byte such as 0xE9 would be negative where char is signed, and the shift
    // and mask below would not give the two hex digits E and 9.
    auto code = static_cast<unsigned char>(line[i]);
    if (code >= 32 && code < 127) {
      text += line[i];
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[code >> 4];
      text += kHex[code & 15];
    }
  }
  // The full length tells apart long lines that begin with the same 24 bytes: 85 letters end in
  // "...(85)".
  if (line.size() > 24) text += "...(" + std::to_string(line.size()) + ")";
  return text + "'";
}

// Shared by the trimUpper, firstWord and restOfLine tables, so one printer serves all three.
struct TextCase {
  std::string input;
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase. Without it the parameter would not be shown in this escaped form.
void PrintTo(const TextCase& c, std::ostream* out) { *out << shown(c.input); }

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

class TrimUpperTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimUpperTest, RemovesOuterBlanksAndUpperCasesAsciiLetters) {
  EXPECT_EQ(trimUpper(GetParam().input), GetParam().expected);
}

// A tab is no blank: " \t x \t " loses its outer spaces and keeps both tabs. In the last two cases
// the cut leaves 79 letters and a blank, or a blank and 79 letters, so 79 letters remain either
// way.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimUpperTest,
    ::testing::Values(TextCase{"", ""}, TextCase{"     ", ""}, TextCase{"  room 2  ", "ROOM 2"},
                      TextCase{"\troom", "\tROOM"}, TextCase{"room\t", "ROOM\t"},
                      TextCase{" \t x \t ", "\t X \t"}, TextCase{"a  b", "A  B"},
                      TextCase{"\xe9t\xe9 z\xff", "\xe9T\xe9 Z\xff"},
                      TextCase{"0-9_[]{}`~", "0-9_[]{}`~"},
                      // A line is cut to 80 characters before it is trimmed.
                      TextCase{repeat('a', 79) + " b", repeat('A', 79)},
                      TextCase{" " + repeat('a', 85), repeat('A', 79)}));

// The 256 values are spread over four lines of 66 bytes, because a single line would be cut at 80.
// The x at both ends means that nothing is trimmed, whatever lies between. As 66 is no multiple of
// 8 or 16, the overlapping last step is used too.
TEST(TrimUpper, ChangesOnlyTheLettersAToZOfEveryByteValue) {
  for (int first = 0; first < 256; first += 64) {
    std::string line = "x";
    for (int code = first; code < first + 64; ++code) line += static_cast<char>(code);
    line += "x";
    std::string expected = line;
    for (char& c : expected)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(trimUpper(line), expected) << first;
  }
}

// The bytes 0xC9 and 0xE9 must stay as they are: the case change covers the ASCII letters and asks
// no locale.
TEST(ToLower, LowerCasesAsciiLettersOnly) {
  EXPECT_EQ(toLower("On The TABLE \xC9"), "on the table \xC9");
  EXPECT_EQ(toUpper("on the table \xe9"), "ON THE TABLE \xe9");
}

struct NumberCase {
  std::string line;
  std::int16_t expected;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << shown(c.line); }

class NumberInTextTest : public ::testing::TestWithParam<NumberCase> {};

// Looks at the number alone; the value left in fit has a test of its own below.
TEST_P(NumberInTextTest, ReadsTheFirstDigitRun) {
  NumberFit fit = NumberFit::Fits;
  EXPECT_EQ(numberInText(GetParam().line, fit), GetParam().expected)
      << "line '" << GetParam().line << "'";
}

TEST(NumberInText, TellsHowTheNumberWrittenFitsSixteenBits) {
  struct Case {
    std::string line;
    NumberFit fit;
  };
  for (const Case& k :
       {Case{"ROOM 2", NumberFit::Fits}, Case{"32767", NumberFit::Fits},
        Case{"32768", NumberFit::NegativeForm}, Case{"STARTING_ROOM 40000", NumberFit::NegativeForm},
        Case{"WEIGHT 65535", NumberFit::NegativeForm}, Case{"65536", NumberFit::TooLarge},
        Case{"ROOM 65538", NumberFit::TooLarge}, Case{"99999999999", NumberFit::TooLarge},
        Case{"ROOM", NumberFit::Fits}, Case{"007", NumberFit::Fits}}) {
    // fit starts at a value other than the one expected, so a numberInText that forgot to set it
    // would fail here.
    NumberFit fit = k.fit == NumberFit::Fits ? NumberFit::TooLarge : NumberFit::Fits;
    numberInText(k.line, fit);
    EXPECT_EQ(fit, k.fit) << k.line;
  }
}

// From 32768 to 65535 the result is the number less 65536: 40000 gives -25536. 9999999999 must
// give 0 because it passes the 32-bit limit; its low 16 bits alone would give -7169. Of
// 12345678901234 the digits 1234567890 are read, whose low 16 bits are 722. Leading zeros count
// among the ten digits, so 00000000012 stops before its 2 and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberInTextTest,
    ::testing::Values(NumberCase{"NOUN 305", 305}, NumberCase{"ROOM", 0}, NumberCase{"", 0},
                      NumberCase{"X12Y", 12}, NumberCase{"5A", 5}, NumberCase{"-7", 7},
                      NumberCase{"1,2", 1}, NumberCase{"KEY 0", 0}, NumberCase{"ROOM 007", 7},
                      NumberCase{"32767", 32767}, NumberCase{"32768", -32768},
                      NumberCase{"40000", -25536}, NumberCase{"65535", -1}, NumberCase{"65536", 0},
                      NumberCase{"65537", 1},
                      // The largest 32-bit value, 2147483647, has low 16 bits FFFF.
                      NumberCase{"2147483647", -1}, NumberCase{"2147483648", 0},
                      NumberCase{"9999999999", 0},
                      // Only the first 10 digits of a longer run are read.
                      NumberCase{"99999999999", 0}, NumberCase{"12345678901234", 722},
                      NumberCase{"00000000012", 1}, NumberCase{"ROOM 2 TO 3", 2},
                      // Digits beyond the 80th character are cut off.
                      NumberCase{repeat('x', 80) + "5", 0}, NumberCase{repeat('x', 79) + "56", 5}));

class FirstWordTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FirstWordTest, TakesTheFirstRunOfWordCharacters) {
  EXPECT_EQ(firstWord(GetParam().input), GetParam().expected);
}

// Characters before the word are skipped whatever they are, and the first one outside the word set
// ends it, as the apostrophe does in "don't". With 78 blanks in front, the cut at 80 leaves two
// letters of ROOM.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstWordTest,
    ::testing::Values(
        TextCase{"", ""}, TextCase{"   ", ""}, TextCase{"ROOM 2", "ROOM"},
        TextCase{"NON-POISONOUS", "NON-POISONOUS"}, TextCase{"ROOM_DESCR 4", "ROOM_DESCR"},
        TextCase{"--", "--"}, TextCase{"\tROOM 2", "ROOM"}, TextCase{"; comment", "comment"},
        TextCase{"(ROOM)", "ROOM"}, TextCase{"don't", "don"}, TextCase{"ROOM\t2", "ROOM"},
        TextCase{"\xe9t\xe9", "t"}, TextCase{"...!?", ""}, TextCase{"a.b", "a"},
        // A word is cut to 22 characters.
        TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUV"},
        // A word starting beyond the 80th character is cut off with the line.
        TextCase{repeat(' ', 80) + "ROOM", ""}, TextCase{repeat(' ', 78) + "ROOM", "RO"}));

class RestOfLineTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RestOfLineTest, KeepsTheTextAfterTheFirstWordPlusOneBlank) {
  EXPECT_EQ(restOfLine(GetParam().input), GetParam().expected);
}

// The blank is added even where the rest already ends in blanks: "  ROOM 2  " leaves " 2  " and
// becomes " 2   ". In the last case the rest has 79 characters after the cut, so the blank still
// fits and makes it 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestOfLineTest,
    ::testing::Values(TextCase{"", " "}, TextCase{"  ;  ", " "}, TextCase{"ROOM 2", " 2 "},
                      TextCase{"ROOM", " "}, TextCase{"GET  TAKE GRAB", "  TAKE GRAB "},
                      TextCase{"  ROOM 2  ", " 2   "}, TextCase{"\tNOUN\t301", "\t301 "},
                      // After a long word the rest starts inside it, after 22 characters.
                      TextCase{"ABCDEFGHIJKLMNOPQRSTUVWXY Z", "WXY Z "},
                      // The line is cut to 80 characters first.
                      TextCase{"A " + repeat('b', 78) + "cd", " " + repeat('b', 78) + " "}));

// secondWord is firstWord applied to restOfLine. For "ROOM" that rest is a single blank, which
// holds no word, so the result is empty.
TEST(SecondWord, IsTheFirstWordOfTheRestOfTheLine) {
  EXPECT_EQ(secondWord("GET TAKE GRAB"), "TAKE");
  EXPECT_EQ(secondWord("ROOM"), "");
  EXPECT_EQ(secondWord(""), "");
  EXPECT_EQ(secondWord("NOUN 301 ; lamp"), "301");
}

// Places count from 0, and end is the first place that is not looked at.
struct SkipCase {
  std::string line;
  std::size_t start;
  std::size_t end;
  std::size_t expected;
};

void PrintTo(const SkipCase& c, std::ostream* out) { *out << shown(c.line) << " from " << c.start; }

class SkipSeparatorsTest : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipSeparatorsTest, StopsAtCodesFromZeroToLowerZ) {
  std::size_t position = GetParam().start;
  // position is both input and output: it enters as the start and comes back as the place where
  // the scan stopped.
  skipSeparators(GetParam().line, position, GetParam().end);
  EXPECT_EQ(position, GetParam().expected) << "line '" << GetParam().line << "'";
}

// Signs between "0" and "z" in code order, such as ":", "@" and "[", stop the scan although they
// are no word characters; the 15 codes from "!" to "/" are passed over. The literal before "A" is
// split because "A" is a hex digit and would otherwise be taken into the \xff escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipSeparatorsTest,
    ::testing::Values(SkipCase{"  , GET", 0, 7, 4}, SkipCase{"GET", 0, 3, 0},
                      SkipCase{"GET LAMP", 3, 8, 4}, SkipCase{"   ", 0, 3, 3},
                      SkipCase{"", 0, 0, 0},
                      SkipCase{"{|}~\x7f\x80\xff"
                               "A",
                               0, 8, 7},
                      SkipCase{"!\"#$%&'()*+,-./0", 0, 16, 15}, SkipCase{" :", 0, 2, 1},
                      SkipCase{" ;", 0, 2, 1}, SkipCase{" <", 0, 2, 1}, SkipCase{" ?", 0, 2, 1},
                      SkipCase{" @", 0, 2, 1}, SkipCase{" [", 0, 2, 1}, SkipCase{" \\", 0, 2, 1},
                      SkipCase{" ]", 0, 2, 1}, SkipCase{" ^", 0, 2, 1}, SkipCase{" _", 0, 2, 1},
                      SkipCase{" `", 0, 2, 1}, SkipCase{" z", 0, 2, 1},
                      // The scan ends at the last position given, and never passes
                      // the end of the line.
                      SkipCase{"     GET", 0, 3, 3}, SkipCase{"  ", 0, 10, 2}));

// The width is 79, one less than the line capacity, so a line of 80 loses its last character. A
// tab counts as one character: "  a\t " has 5 and gets 74 blanks.
TEST(PadLine, FillsToExactly79Characters) {
  EXPECT_EQ(padLine("abc"), "abc" + repeat(' ', 76));
  EXPECT_EQ(padLine(""), repeat(' ', 79));
  EXPECT_EQ(padLine(repeat('x', 79)), repeat('x', 79));
  EXPECT_EQ(padLine(repeat('x', 79) + "y"), repeat('x', 79));
  EXPECT_EQ(padLine("  a\t "), "  a\t " + repeat(' ', 74));
}

struct EndLineCase {
  std::string line;
  bool expected;
};

void PrintTo(const EndLineCase& c, std::ostream* out) { *out << shown(c.line); }

class IsEndLineTest : public ::testing::TestWithParam<EndLineCase> {};

TEST_P(IsEndLineTest, LooksOnlyAtTheFirstFourCharacters) {
  EXPECT_EQ(isEndLine(GetParam().line), GetParam().expected) << "line '" << GetParam().line << "'";
}

// Nothing is trimmed first, so a blank or tab before END_ gives false. "END" is shorter than the
// four bytes read at once and must be turned down by its size before the read.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsEndLineTest,
    ::testing::Values(EndLineCase{"END_ROOM_DESCR", true}, EndLineCase{"end_message", true},
                      EndLineCase{"END_", true}, EndLineCase{"End_", true},
                      EndLineCase{"END_ whatever follows", true}, EndLineCase{"END_X", true},
                      EndLineCase{"END", false}, EndLineCase{"", false},
                      EndLineCase{"END ROOM", false}, EndLineCase{"ENDROOM", false},
                      EndLineCase{" END_ROOM", false}, EndLineCase{"\tEND_ROOM", false},
                      EndLineCase{"REM END_ROOM", false}, EndLineCase{"END-ROOM", false}));

// The four bytes are compared at once: every byte value at each place.
TEST(IsEndLine, IsTheRuleForEveryByteAtEachOfTheFourPlaces) {
  // isEndLine sets bit 0x20 in the first three bytes before comparing, which lets exactly the two
  // cases of a letter through. The fourth byte is compared unchanged: with that bit set, code 127
  // would pass for "_", since 0x5F | 0x20 is 0x7F.
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < 4; ++at) {
      // Both spellings are used, so the three places left alone are matched in either case; "end_"
      // is also the shortest line that can match.
      for (std::string line : {std::string("END_X"), std::string("end_")}) {
        line[at] = static_cast<char>(code);
        bool expected = upper(line[0]) == 'E' && upper(line[1]) == 'N' &&
                        upper(line[2]) == 'D' && line[3] == '_';
        EXPECT_EQ(isEndLine(line), expected) << code << " at " << at;
      }
    }
  }
}

// The codes from 128 up matter here: where char is signed they are negative, and isWordChar must
// turn them into table places 128 to 255.
TEST(IsWordChar, AcceptsLettersDigitsHyphenAndUnderscoreOnly) {
  for (int code = 0; code < 256; ++code) {
    char c = static_cast<char>(code);
    bool expected = c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                    (c >= 'a' && c <= 'z');
    EXPECT_EQ(isWordChar(c), expected) << "code " << code;
  }
}

// Random lines of every length from bytes that matter to the tests done
// eight at a time: blanks, both cases of the letters next to a..z, digits
// and the bytes next to them, and bytes from 128 up.
std::string randomLine(std::mt19937& random) {
  static constexpr char kBytes[] = " ` azAZ@[{09/:-_\t\x80\xe1\xfa\xff;";
  // Lengths up to 90 go past the cut at 80, and length 0 gives the empty line.
  std::uniform_int_distribution<std::size_t> length(0, 90);
  // Both bounds are included in the draw. sizeof counts the closing zero byte of the literal, so
  // the last usable index is sizeof - 2.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 2);
  std::string line(length(random), ' ');
  for (char& c : line) c = kBytes[pick(random)];
  return line;
}

// The rule of trimUpper, one byte at a time.
std::string trimmedUpperByBytes(std::string_view line) {
  // The cut has to come before the trimming: a blank that stands 80th becomes a trailing one only
  // once the characters after it are gone.
  line = line.substr(0, std::min<std::size_t>(line.size(), 80));
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  std::string result(line);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

// The rule of numberInText, one byte at a time.
std::int16_t numberByBytes(std::string_view line, NumberFit& fit) {
  line = line.substr(0, std::min<std::size_t>(line.size(), 80));
  std::size_t i = line.find_first_of("0123456789");
  fit = NumberFit::Fits;
  if (i == std::string_view::npos) return 0;
  // Ten digits reach 9999999999, which 32 bits cannot hold, so the sum is kept in 64.
  std::int64_t value = 0;
  for (std::size_t digits = 0; digits < 10 && i < line.size() && line[i] >= '0' && line[i] <= '9';
       ++digits, ++i)
    value = value * 10 + (line[i] - '0');
  // fit is settled before the return of 0 below, so a number past the 32-bit limit gives 0
  // together with TooLarge and can be told from a written 0.
  if (value > 65535) fit = NumberFit::TooLarge;
  else if (value > 32767) fit = NumberFit::NegativeForm;
  if (value > 2147483647) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// After trimming, lengths below 8, from 8 to 15 and from 16 up can take different ways through
// trimmedUpper; random lengths reach them all.
TEST(TrimUpper, GivesWhatTheRuleGivesByteByByteForRandomLines) {
  std::mt19937 random(20261225);
  for (int n = 0; n < 20000; ++n) {
    std::string line = randomLine(random);
    std::string expected = trimmedUpperByBytes(line);
    EXPECT_EQ(trimUpper(line), expected) << shown(line);
    EXPECT_EQ(trimmedUpper(line).view(), expected) << shown(line);
  }
}

TEST(NumberInText, GivesWhatTheRuleGivesByteByByteForRandomLines) {
  std::mt19937 random(1225);
  for (int n = 0; n < 20000; ++n) {
    // randomLine yields no digits but 0 and 9, so about a third of the zeros are changed to a
    // random digit afterwards.
    std::string line = randomLine(random);
    // Digits at random places, runs of them now and then.
    for (char& c : line)
      if (c == '0' && random() % 3 == 0) c = static_cast<char>('0' + random() % 10);
    NumberFit expectedFit = NumberFit::Fits;
    std::int16_t expected = numberByBytes(line, expectedFit);
    NumberFit fit = NumberFit::Fits;
    EXPECT_EQ(numberInText(line, fit), expected) << shown(line);
    EXPECT_EQ(fit, expectedFit) << shown(line);
  }
}

// The rule of firstWordView and afterFirstWord, one byte at a time.
bool isWordByte(char c) {
  return c == '-' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

// Gives the first word and the text after it, without the blank that restOfLine adds. With no word
// both are empty, even if the line holds other characters.
std::pair<std::string, std::string> wordAndRestByBytes(std::string_view line) {
  line = line.substr(0, std::min<std::size_t>(line.size(), 80));
  std::size_t begin = 0;
  while (begin < line.size() && !isWordByte(line[begin])) ++begin;
  std::size_t end = begin;
  while (end < line.size() && isWordByte(line[end])) ++end;
  // The run is measured whole and then cut to 22, while firstWordView stops looking at 22; both
  // give the same word. The rest below starts after the cut word, so it may begin inside a long
  // run.
  std::string word(line.substr(begin, std::min<std::size_t>(end - begin, 22)));
  if (word.empty()) return {"", ""};
  return {word, std::string(line.substr(begin + word.size()))};
}

TEST(FirstWord, GivesWhatTheRuleGivesByteByByteForRandomLines) {
  std::mt19937 random(25122026);
  for (int n = 0; n < 20000; ++n) {
    std::string line = randomLine(random);
    // Long runs of word characters now and then.
    if (n % 4 == 0) line.replace(random() % (line.size() + 1), 0, repeat('W', random() % 30));
    auto [word, rest] = wordAndRestByBytes(line);
    EXPECT_EQ(firstWordView(line), word) << shown(line);
    EXPECT_EQ(afterFirstWord(line), rest) << shown(line);
  }
}

// Each byte value at each place of the groups of eight bytes tested together.
TEST(FirstWord, EndsAtEveryByteValueThatIsNoWordCharacter) {
  // A byte outside the word set at place 0 makes the word start at B. At place 5 it ends the word
  // after ABCDE, and the rest begins with that byte itself.
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < 12; ++at) {
      std::string line = "ABCDEFGHIJKLMNOP";
      line[at] = static_cast<char>(code);
      auto [word, rest] = wordAndRestByBytes(line);
      EXPECT_EQ(firstWordView(line), word) << code << " at " << at;
      EXPECT_EQ(afterFirstWord(line), rest) << code << " at " << at;
    }
  }
}

// A held line of the line's first 80 bytes, with filler (word characters and
// digits) in the bytes past its size, which must be left out.
LineText heldWithFiller(std::string_view line, char filler) {
  // The text array has no initial value, so the filler goes over all 80 bytes first and the line
  // is copied over it. In the other order the filler would wipe out the line.
  LineText held;
  held.text.fill(filler);
  held.size = std::min<std::size_t>(line.size(), 80);
  std::copy_n(line.data(), held.size, held.text.data());
  return held;
}

TEST(FirstWord, OfAHeldLineIsTheSameTextAtTheSamePlace) {
  std::mt19937 random(1026);
  for (int n = 0; n < 20000; ++n) {
    std::string line = randomLine(random);
    // Replacing zero characters inserts the run. size() + 1 lets it land at the end too, and keeps
    // the remainder defined for an empty line. Up to 29 W's take a word past both the sixteenth
    // byte and the cut at 22.
    if (n % 4 == 0) line.replace(random() % (line.size() + 1), 0, repeat('W', random() % 30));
    // Both fillers are word characters and would lengthen a word that ends the line: "ROOM" is
    // followed by "WWWW" in the buffer, and the mark for size 4 has to stop it after the M.
    LineText held = heldWithFiller(line, n % 2 == 0 ? 'W' : '7');
    // The expected word is taken from held.view(), not from line, so that both views point into
    // the same buffer and their addresses can be compared. This holds for an empty word as well.
    std::string_view expected = firstWordView(held.view());
    std::string_view word = firstWordView(held);
    EXPECT_EQ(word, expected) << shown(line);
    EXPECT_EQ(word.data(), expected.data()) << shown(line);
  }
}

TEST(FirstWord, OfAHeldLineEndsAtEveryByteValueThatIsNoWordCharacter) {
  for (int code = 0; code < 256; ++code) {
    for (std::size_t at = 0; at < 20; ++at) {
      // Size at + 1 makes the changed byte the last of the line, 16 fills exactly the block read
      // at once, and 24 lets a word run on beyond it. For size 16 and places from 16 up the line
      // stays all letters.
      for (std::size_t size : {at + 1, std::size_t{16}, std::size_t{24}}) {
        std::string line = std::string("ABCDEFGHIJKLMNOPQRSTUVWX").substr(0, size);
        if (at < size) line[at] = static_cast<char>(code);
        LineText held = heldWithFiller(line, 'W');
        auto [word, rest] = wordAndRestByBytes(line);
        std::string_view found = firstWordView(held);
        EXPECT_EQ(found, word) << code << " at " << at << " of " << size;
        // The rest runs to the end of the line, so the word must end rest.size() bytes before it.
        // With a semicolon at place 5 of 24 the rest has 19 bytes and the word ends at 5.
        if (!word.empty()) {
          EXPECT_EQ(found.data() + found.size(), held.text.data() + size - rest.size());
        }
      }
    }
  }
}

// The number of the line held with filler bytes past its size, and its fit,
// as the rule reads them from the line itself.
void expectHeldNumberAsTheRuleGives(const std::string& line) {
  // The filler is a digit and would extend a number that ends the line. "ROOM 12" is followed by
  // 5s, so the four bytes read at once are "1255", and the shift by 16 bits must drop the two 5s
  // to leave 12.
  LineText held = heldWithFiller(line, '5');
  NumberFit expectedFit = NumberFit::Fits;
  std::int16_t expected = numberByBytes(line, expectedFit);
  NumberFit fit = NumberFit::Fits;
  EXPECT_EQ(numberInText(held, fit), expected) << shown(line);
  EXPECT_EQ(fit, expectedFit) << shown(line);
}

// Runs of more than four digits, and runs that reach the last of the sixteen places, are handed to
// numberFrom; shorter ones are read directly. Both ways must give the same number and set fit.
TEST(NumberInText, OfAHeldLineGivesWhatTheRuleGives) {
  std::mt19937 random(2612);
  for (int n = 0; n < 20000; ++n) {
    std::string line = randomLine(random);
    for (char& c : line)
      if (c == '0' && random() % 3 == 0) c = static_cast<char>('0' + random() % 10);
    // Long digit runs now and then, across the places of the sixteen.
    if (n % 4 == 0)
      line.replace(random() % (line.size() + 1), 0, std::string(random() % 14, '9'));
    expectHeldNumberAsTheRuleGives(line);
  }
}

// Short numbers are read four bytes at once: every run of up to five digits
// at every place of a held line, with digits in the bytes past its size.
TEST(NumberInText, OfAHeldLineReadsShortRunsAtEveryPlace) {
  std::mt19937 random(4);
  for (std::size_t at = 0; at < 80; ++at) {
    // A run of five is one more than the short way takes, so the change to numberFrom is tested at
    // each place where five digits fit.
    for (std::size_t run = 1; run <= 5 && at + run <= 80; ++run) {
      // With no tail the size alone ends the run, and the filler digits follow at once. Tails of 1
      // and 3 put blanks among the four bytes read together. From place 77 on those four bytes
      // would pass the 80th, so the digits are read singly there.
      for (std::size_t tail : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        std::string line(at, 'x');
        for (std::size_t k = 0; k < run; ++k) line += static_cast<char>('0' + random() % 10);
        line += std::string(std::min(tail, 80 - line.size()), ' ');
        expectHeldNumberAsTheRuleGives(line);
      }
    }
  }
}

TEST(HoldsStopText, IsWhatContainsGivesForHeldLines) {
  std::mt19937 random(2026);
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    // Built from the characters of the stop text, so that single letters match often and the
    // comparison has to go beyond its quick first tests.
    for (std::size_t k = random() % 82; k > 0; --k) line += "EF O NDIL"[random() % 9];
    // The stop text, or a near miss, at a random place now and then.
    if (n % 3 == 0) {
      std::string stop(STOP_TEXT);
      // X does not occur in the stop text, so this copy is a near miss whichever character it
      // replaces.
      if (n % 2 == 0) stop[random() % stop.size()] = 'X';
      line.replace(random() % (line.size() + 1), 0, stop);
    }
    // E is the last letter of the stop text: a line that ends in "END OF FIL" would be completed
    // by the filler if the size were not respected.
    LineText held = heldWithFiller(line, 'E');
    // The line can be longer than 80, and the held copy then lacks its end. The held form is
    // therefore compared with held.view(), and the other form with the whole line.
    EXPECT_EQ(holdsStopText(held), contains(held.view(), STOP_TEXT)) << shown(line);
    EXPECT_EQ(holdsStopText(std::string_view(line)), contains(line, STOP_TEXT)) << shown(line);
  }
}

TEST(HoldsStopText, FindsItAtEveryPlaceOfLinesOfEverySize) {
  for (std::size_t size = 0; size <= 80; ++size) {
    for (std::size_t at = 0; at + STOP_TEXT.size() <= size; ++at) {
      // Rows of E with F behind them make false candidates for a search that looks for an E with
      // an F five after it. At size 15 the E's at 10 to 14 have a filler F there, although the
      // text can begin no later than 4. At size 80 the last place is 69, found in the sixteen that
      // start at 59, not 64, because the F's five further on must lie within the buffer.
      std::string line(size, 'E');
      line.replace(at, STOP_TEXT.size(), STOP_TEXT);
      EXPECT_TRUE(holdsStopText(heldWithFiller(line, 'F'))) << at << " of " << size;
    }
    EXPECT_FALSE(holdsStopText(heldWithFiller(std::string(size, 'E'), 'F'))) << size;
  }
}

TEST(Contains, FindsThePartWhereverItStands) {
  EXPECT_TRUE(contains("END OF FILE", STOP_TEXT));
  EXPECT_TRUE(contains("REM END OF FILE", STOP_TEXT));
  // The search must go on after a false start: here "END " matches at 0 and the real text begins
  // at 4. In the next line it begins one place after a first E.
  EXPECT_TRUE(contains("END END OF FILE!", STOP_TEXT));
  EXPECT_TRUE(contains("EEND OF FILE", STOP_TEXT));
  // An empty part is found in any text, the empty one included.
  EXPECT_TRUE(contains("", ""));
  EXPECT_TRUE(contains("ROOM", ""));
  EXPECT_FALSE(contains("", STOP_TEXT));
  EXPECT_FALSE(contains("END OF FIL", STOP_TEXT));
  EXPECT_FALSE(contains("END_NOUN_DESCR", STOP_TEXT));
  // Case counts here, unlike in isEndLine.
  EXPECT_FALSE(contains("end of file", STOP_TEXT));
  std::mt19937 random(11);
  for (int n = 0; n < 5000; ++n) {
    std::string text;
    for (std::size_t k = random() % 40; k > 0; --k) text += "EN DOF"[random() % 6];
    // A piece cut from the text itself, possibly empty, so it must be found. The two fixed parts
    // below may be missing, and std::string::find decides what is right.
    std::string part = text.substr(random() % (text.size() + 1));
    part = part.substr(0, random() % (part.size() + 1));
    for (const std::string& p : {part, std::string("END OF"), std::string("DE")})
      EXPECT_EQ(contains(text, p), text.find(p) != std::string::npos) << text << " / " << p;
  }
}

TEST(HeldLine, KeepsTheFirst80Characters) {
  EXPECT_EQ(heldLine("").view(), "");
  // heldLine neither trims nor changes case, unlike trimmedUpper.
  EXPECT_EQ(heldLine("  Room 2  ").view(), "  Room 2  ");
  EXPECT_EQ(heldLine(repeat('r', 85)).view(), repeat('r', 80));
}

TEST(SameWord, IsEquality) {
  // Holds pairs of the same length, such as NE and EN, and words that begin alike, such as NORTH
  // and NORTHEAST.
  const std::string_view words[] = {"", "N", "NE", "NORTH", "NORTHEAST", "NOUN", "ROOM", "EN"};
  for (std::string_view a : words)
    for (std::string_view b : words) EXPECT_EQ(sameWord(a, b), a == b) << a << " " << b;
}

// Words are compared in blocks: a difference at every place of every size.
TEST(SameWord, FindsADifferenceAtEveryPlace) {
  // Sizes to 30 reach each way of comparing: single bytes below 4, two blocks of four up to 7,
  // then blocks of eight whose last one may overlap. At size 13 these cover places 0 to 7 and 5 to
  // 12.
  for (std::size_t size = 0; size <= 30; ++size) {
    std::string a;
    for (std::size_t i = 0; i < size; ++i) a += static_cast<char>('A' + i % 26);
    EXPECT_TRUE(sameWord(a, std::string(a))) << size;
    EXPECT_FALSE(sameWord(a, a + "X")) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string b = a;
      // The letters run from A to Z, so an underscore differs from whatever stood there.
      b[at] = '_';
      EXPECT_FALSE(sameWord(a, b)) << size << " at " << at;
    }
  }
}

}  // namespace
}  // namespace zorq
