/*
 * Holds the token table to expectations written out a second time, so a slip in a row shows up as
 * a disagreement. Argument counts are checked for every code against two lists and again as
 * totals. Names, lookups and mixed-case spellings are walked across the whole table, with selected
 * codes pinned to literal values. Argument kinds are compared for a chosen set of codes, and a
 * rule on renumbering is checked for all of them. No test changes the table, so their order does
 * not matter.
 */
#include "common/token_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace zorq {

// GoogleTest finds this through argument-dependent lookup, so it must stand in the namespace of
// TokenArgument and not in the unnamed one below. A failed comparison then prints M(thing) or
// room.
void PrintTo(TokenArgument a, std::ostream* out) {
  *out << (a.renumbered ? "M(" : "") << argumentKindName(a.kind) << (a.renumbered ? ")" : "");
}

namespace {

// The argument counts as listed: every code has one argument but these.
const std::set<int>& noArgumentCodes() {
  static const std::set<int> codes = [] {
    std::set<int> c = {3,  4,   5,   6,   7,   9,   55,  56,  65,  66,
                       78, 114, 120, 127, 141, 142, 143, 145, 147, 149};
    // Code 38 is skipped between this range and the next, because NOUNISLOCATED takes a location
    // while its neighbours take nothing.
    for (int i = 32; i <= 37; ++i) c.insert(i);
    for (int i = 39; i <= 48; ++i) c.insert(i);
    for (int i = 84; i <= 91; ++i) c.insert(i);
    for (int i = 105; i <= 111; ++i) c.insert(i);
    for (int i = 134; i <= 138; ++i) c.insert(i);
    for (int i = 167; i <= 171; ++i) c.insert(i);
    return c;
  }();
  return codes;
}

const std::set<int>& twoArgumentCodes() {
  static const std::set<int> codes = [] {
    // Must not overlap the set above: the count test asks that one first, so a code in both would
    // be expected to take none.
    std::set<int> c = {19, 20, 93, 98, 113, 117, 118, 121, 122, 128, 150, 151, 153};
    for (int i = 70; i <= 77; ++i) c.insert(i);
    for (int i = 159; i <= 164; ++i) c.insert(i);
    return c;
  }();
  return codes;
}

TEST(TokenTable, ArgumentCountsMatchTheListsCodeByCode) {
  for (int code = 0; code < TOKEN_COUNT; ++code) {
    // A code in neither set is expected to take one argument, as 38 is, so the one-argument codes
    // need no list.
    int expected = noArgumentCodes().count(code) ? 0 : twoArgumentCodes().count(code) ? 2 : 1;
    EXPECT_EQ(argCount(code), expected) << "code " << code << " " << tokenName(code);
  }
}

TEST(TokenTable, Has61NoArgument27TwoArgumentAnd84OneArgumentCodes) {
  int counts[3] = {0, 0, 0};
  // The argument count itself is the index, which fits because a row holds two at most. 61 + 84 +
  // 27 makes 172, so the totals account for every code.
  for (int code = 0; code < TOKEN_COUNT; ++code) ++counts[argCount(code)];
  EXPECT_EQ(counts[0], 61);
  EXPECT_EQ(counts[1], 84);
  EXPECT_EQ(counts[2], 27);
  EXPECT_EQ(TOKEN_COUNT, 172);
}

struct TokenCase {
  std::string name;
  int code;
  int arguments;
};

void PrintTo(const TokenCase& c, std::ostream* out) { *out << c.name; }

class TokenCodeTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenCodeTest, NameCodeAndArgumentCountAgree) {
  const TokenCase& t = GetParam();
  // tokenCode returns an optional, and an empty one never equals an int, so an unknown name cannot
  // pass as code 0.
  EXPECT_EQ(tokenCode(t.name), t.code);
  EXPECT_EQ(tokenName(t.code), t.name);
  EXPECT_EQ(argCount(t.code), t.arguments);
}

// The cases take in both ends of the table, 0 and 171, and the step from the last condition at 89
// over NOT and OR to the first action at 92.
INSTANTIATE_TEST_SUITE_P(
    SpotCodes, TokenCodeTest,
    ::testing::Values(TokenCase{"ATLOCATION", 0, 1}, TokenCase{"FIRSTVISITTOROOM", 3, 0},
                      TokenCase{"ISCARRYINGTREASURE", 8, 1}, TokenCase{"ISWEARINGNOTHING", 9, 0},
                      TokenCase{"PRESENT", 13, 1}, TokenCase{"ISLOCATED", 19, 2},
                      TokenCase{"TOGETHER", 20, 2}, TokenCase{"ISMOVABLE", 31, 1},
                      TokenCase{"NOUNPRESENT", 32, 0}, TokenCase{"NOUNISLOCATED", 38, 1},
                      TokenCase{"NOUNISMOVABLE", 48, 0}, TokenCase{"NOUNWEIGHTLT", 54, 1},
                      TokenCase{"LIGHTPRESENT", 55, 0}, TokenCase{"FLAGON", 57, 1},
                      TokenCase{"ANSWERISCORRECT", 65, 0}, TokenCase{"COUNTEREQUALS", 70, 2},
                      TokenCase{"VARIABLECHANCE", 77, 2}, TokenCase{"NAMEPRESENT", 78, 0},
                      TokenCase{"SOMETHINGINSIDE", 82, 1}, TokenCase{"CHANCE", 83, 1},
                      TokenCase{"PROMPTFORYES", 84, 0}, TokenCase{"OBJECTPRESENT", 89, 0},
                      TokenCase{"NOT", 90, 0}, TokenCase{"OR", 91, 0}, TokenCase{"GOTOROOM", 92, 1},
                      TokenCase{"GOTORANDOMROOM", 93, 2}, TokenCase{"SENDTOVARIABLEROOM", 98, 2},
                      TokenCase{"GETIT", 101, 1}, TokenCase{"GETNOUN", 105, 0},
                      TokenCase{"KILLPLAYER", 111, 0}, TokenCase{"SENDTOROOM", 113, 2},
                      TokenCase{"PUTNOUNINCURRENTROOM", 114, 0},
                      TokenCase{"SENDTREASURESTOROOM", 117, 2}, TokenCase{"RELOCATEALL", 118, 2},
                      TokenCase{"DESTROYNOUN", 120, 0}, TokenCase{"SENDTOITEM", 122, 2},
                      TokenCase{"MOVETHEGROUP", 126, 1}, TokenCase{"REDIRECTTO", 127, 0},
                      TokenCase{"RANDOMMESSAGE", 128, 2}, TokenCase{"OPENNOUN", 134, 0},
                      TokenCase{"SHOWSCORE", 138, 0}, TokenCase{"PLUSSCORE", 139, 1},
                      TokenCase{"TIMEPASSES", 143, 0}, TokenCase{"DELAY", 144, 1},
                      TokenCase{"CLEARSCREEN", 145, 0}, TokenCase{"DESCRIBETHING", 146, 1},
                      TokenCase{"LOOKATROOM", 147, 0}, TokenCase{"PRINTMESSAGE", 148, 1},
                      TokenCase{"BLANKLINE", 149, 0}, TokenCase{"TONE", 150, 2},
                      TokenCase{"ASKQUESTION", 152, 1}, TokenCase{"CHANGEPASSAGEWAY", 153, 2},
                      TokenCase{"TURNCOUNTEROFF", 158, 1}, TokenCase{"SETVARIABLETO", 159, 2},
                      TokenCase{"RANDOMVARIABLE", 164, 2}, TokenCase{"OBJECTTOVARIABLE", 166, 1},
                      TokenCase{"WINGAME", 167, 0}, TokenCase{"QUITTHISCMD", 169, 0},
                      TokenCase{"QUITALLCMDS", 170, 0}, TokenCase{"DONEWITHTURN", 171, 0}));

TEST(TokenTable, NamedCodesHaveTheirRoles) {
  EXPECT_EQ(TOKEN_NOT, 90);
  EXPECT_EQ(TOKEN_OR, 91);
  EXPECT_EQ(TOKEN_REDIRECTTO, 127);
  EXPECT_EQ(TOKEN_PRINTMESSAGE, 148);
  EXPECT_EQ(TOKEN_QUITTHISCMD, 169);
  // The comparisons above pin numbers; this one ties the constant to the row that stands there.
  EXPECT_EQ(tokenName(TOKEN_QUITTHISCMD), "QUITTHISCMD");
}

TEST(TokenTable, NamesAreDistinctUpperCaseLetters) {
  std::set<std::string> names;
  for (int code = 0; code < TOKEN_COUNT; ++code) {
    std::string name(tokenName(code));
    EXPECT_FALSE(name.empty()) << code;
    for (char c : name) EXPECT_TRUE(c >= 'A' && c <= 'Z') << name;
    names.insert(name);
    // Round trip from code to name and back. If two codes shared a name, one of them would fail
    // here, since a lookup yields a single code.
    EXPECT_EQ(tokenCode(name), code) << name;
  }
  EXPECT_EQ(names.size(), 172u);
}

TEST(TokenTable, LookupIsExact) {
  // NOTT and ATLOCATION5 begin with a real name, so a lookup that matched prefixes would fail; the
  // trailing blank shows that the word is not trimmed.
  for (std::string word :
       {"AtLocation", "atlocation", "ATLOCATION5", "ATLOCATION ", "", "NOTT", "QUITTHISCMDS"})
    EXPECT_EQ(tokenCode(word), std::nullopt) << word;
}

TEST(TokenTable, DisplayNamesAreTheCompilerNamesInMixedCase) {
  for (int code = 0; code < TOKEN_COUNT; ++code) {
    std::string upper(tokenRow(code).displayName);
    // toupper is undefined for most negative values, which a plain char may hold, hence the step
    // through unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(upper, tokenName(code)) << code;
  }
  // Upper-casing hides the inner capitals: RedirectTo and ReDirectTo both become REDIRECTTO. These
  // literals pin the exact spelling.
  EXPECT_EQ(tokenRow(0).displayName, "AtLocation");
  EXPECT_EQ(tokenRow(44).displayName, "NOUNisUnLocked");
  EXPECT_EQ(tokenRow(TOKEN_REDIRECTTO).displayName, "ReDirectTo");
}

struct KindCase {
  int code;
  std::vector<TokenArgument> arguments;
};

TEST(TokenTable, ArgumentsSayWhatTheyStandForAndWhichTheConverterRenumbers) {
  using K = ArgumentKind;
  const KindCase cases[] = {
      {0, {{K::Room}}},
      {3, {}},
      {8, {{K::Points}}},
      {12, {{K::Weight}}},
      {13, {{K::Thing, true}}},
      {19, {{K::Thing, true}, {K::Location, true}}},
      {20, {{K::Thing, true}, {K::Thing, true}}},
      {38, {{K::Location, true}}},
      {57, {{K::Flag}}},
      {64, {{K::Number}}},
      {69, {{K::Turns}}},
      {72, {{K::Counter}, {K::Value}}},
      {76, {{K::Variable}, {K::Variable}}},
      {77, {{K::Variable}, {K::Bound}}},
      {82, {{K::Noun, true}}},
      {83, {{K::Percent}}},
      {93, {{K::Room}, {K::Room}}},
      {98, {{K::Thing, true}, {K::Variable}}},
      {113, {{K::Thing, true}, {K::Location, true}}},
      {117, {{K::Room, true}, {K::Points}}},
      {118, {{K::Value}, {K::Value}}},
      {121, {{K::Noun, true}, {K::Noun, true}}},
      {126, {{K::Room}}},
      {128, {{K::Message}, {K::Message}}},
      {144, {{K::Seconds}}},
      {148, {{K::Message}}},
      {150, {{K::Hertz}, {K::Milliseconds}}},
      {151, {{K::Minimum}, {K::Maximum}}},
      {152, {{K::Question}}},
      {153, {{K::Direction}, {K::Room}}},
      {158, {{K::Counter}}},
      {164, {{K::Variable}, {K::Bound}}},
  };
  for (const KindCase& c : cases) {
    std::span<const TokenArgument> arguments = tokenArguments(c.code);
    // A span has no equality operator, so it is copied into a vector, and the comparison covers
    // length as well as content. For code 3 both sides are empty, although the row's unused slots
    // hold default arguments.
    EXPECT_EQ(std::vector<TokenArgument>(arguments.begin(), arguments.end()), c.arguments)
        << "code " << c.code;
  }
}

TEST(TokenTable, NounAndThingArgumentsAreRenumberedAndNoPlainNumberIs) {
  for (int code = 0; code < TOKEN_COUNT; ++code)
    for (TokenArgument a : tokenArguments(code)) {
      bool entity = a.kind == ArgumentKind::Noun || a.kind == ArgumentKind::Thing;
      // Rooms are left out because they differ by row: plain in GOTOROOM, renumbered in
      // SENDTREASURESTOROOM. Locations are skipped here too, and the case list above covers some
      // of them. Any other kind must be marked exactly when it is a noun or a thing.
      if (a.kind != ArgumentKind::Room && a.kind != ArgumentKind::Location) {
        EXPECT_EQ(a.renumbered, entity) << code;
      }
    }
}

TEST(TokenTable, KindsHaveTheirWordsAndPlainNumbersAreTold) {
  EXPECT_EQ(argumentKindName(ArgumentKind::Room), "room");
  EXPECT_EQ(argumentKindName(ArgumentKind::Direction), "direction");
  EXPECT_EQ(argumentKindName(ArgumentKind::Milliseconds), "milliseconds");
  // Value is the last kind, so a word missing from the name array would leave this one empty.
  EXPECT_EQ(argumentKindName(ArgumentKind::Value), "value");
  // Direction and Points are neighbours in the enum, so this check and the next pin the place
  // where plain numbers begin.
  EXPECT_FALSE(isPlainNumber(ArgumentKind::Direction));
  EXPECT_TRUE(isPlainNumber(ArgumentKind::Points));
  EXPECT_TRUE(isPlainNumber(ArgumentKind::Value));
}

}  // namespace
}  // namespace zorq
