// Normal-edition games converted by kaldrov and compiled again by quorlexb
// must come back as the same game in the BIG numbering. Where the source
// language cannot carry a field through unchanged, the comparison says how
// the field changes, by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "common/records.h"
#include "common/string_file.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "testing/da1_lines.h"
#include "tests/normal_game_fixture.h"
#include "tests/run_program.h"

namespace zorq {
namespace {

using testing::RunResult;
using testing::StringFileBuilder;
using testing::TemporaryFolder;

// The same mapping the converter documents: nouns up by 100, creatures by 200.
std::int16_t toBig(std::int16_t x) {
  // The order of the tests matters: LOC_WORN has to be recognised before the range checks, so that
  // the worn marker is never moved as if it were a thing number. Room numbers, 0 and negative
  // values fall under 200 and pass through unchanged, which lets callers apply this to a location
  // or key without first asking what kind of value it holds.
  if (x < 200 || x == LOC_WORN) return x;
  // The two ranges move by different amounts: noun 201 becomes 301 and creature 300 becomes 500.
  // Since 299 becomes 399 and 300 becomes 500, nouns and creatures stay apart after the move.
  if (x <= 299) return static_cast<std::int16_t>(x + 100);
  return static_cast<std::int16_t>(x + 200);
}

// A game in its final form as read back from its files.
struct FinalGame {
  // The edition has to be given at construction, because readFinalGame takes the first noun and
  // creature numbers from game.edition before it reads any record.
  explicit FinalGame(const Edition& e) : game(e) {}
  GameData game;
  // Record 0 is the header, so the 1-based first of a DescrPtr indexes this vector directly; the
  // closing record is kept as the last element.
  std::vector<std::string> strings;  // every record of the string file

  // The lines of a description, decoded.
  std::vector<std::string> lines(DescrPtr p) const {
    // A description with first 4 and count 2 takes records 4 and 5. A count of 0 gives an empty
    // list. The use of at() makes a pointer past the end of the string file throw instead of
    // reading stray memory.
    std::vector<std::string> result;
    for (int i = 0; i < p.count; ++i) result.push_back(unscrambleLine(strings.at(p.first + i)));
    return result;
  }
};

std::vector<std::string> stringRecords(const std::string& bytes) {
  // Cuts the file into records of STRING_RECORD_SIZE bytes and decodes each one as a Str80 image.
  // The text stays scrambled here; FinalGame::lines unscrambles it on demand, because the header
  // and the closing record are stored plain.
  std::vector<std::string> records;
  // The loop asks for a whole record at each step, so leftover bytes at the end that do not fill
  // one are ignored.
  for (std::size_t at = 0; at + STRING_RECORD_SIZE <= bytes.size(); at += STRING_RECORD_SIZE) {
    std::array<std::uint8_t, STRING_RECORD_SIZE> image;
    std::copy_n(bytes.data() + at, STRING_RECORD_SIZE, image.begin());
    records.push_back(Str80::readImage(image).str());
  }
  return records;
}

// Cuts the first count records of Size bytes out of a file and hands each to decode with its index
// from 0. The caller's lambda adds the first room, noun, creature or command number to that index.
template <std::size_t Size, typename Decode>
void decodeRecords(const std::string& bytes, int count, Decode decode) {
  // A count below 0 is taken as 0. Without std::max, the -1 that a maxRoom of 0 gives would turn
  // into a huge unsigned size and fail the check. A failed assertion leaves only this function;
  // the caller goes on with the next file, and the failure stays recorded.
  ASSERT_GE(bytes.size(), static_cast<std::size_t>(std::max(count, 0)) * Size);
  for (int i = 0; i < count; ++i) {
    std::array<std::uint8_t, Size> image;
    std::copy_n(bytes.data() + i * Size, Size, image.begin());
    decode(i, image);
  }
}

// Reads the .DA1 to .DA5 and .D$$ files of a game of either edition.
void readFinalGame(const TemporaryFolder& folder, const std::string& name, FinalGame& out) {
  // The .DA1 file has to be read first: it fills in maxRoom, maxNoun, maxCreature, commandCount
  // and commandsPresent, and these decide how many records are taken from the other files and
  // which of those files are read at all.
  GameData& g = out.game;
  const Edition& e = g.edition;
  std::vector<std::string> lines = testing::crlfLines(folder.read(name + ".DA1"));
  std::optional<std::size_t> taken = testing::readDa1Lines(lines, g);
  ASSERT_TRUE(taken.has_value()) << name << ".DA1";
  // Every line has to be used up by the reader, so extra lines at the end of the .DA1 file count
  // as a failure too.
  EXPECT_EQ(*taken, lines.size());
  // Rooms start at 2, so a maxRoom of 4 means three records, and record 0 goes to room 2.
  decodeRecords<ROOM_RECORD_SIZE>(folder.read(name + ".DA2"), g.maxRoom - 1,
                                  [&](int i, auto& image) { g.room(2 + i) = decodeRoom(image); });
  // A maxNoun of 0 means that the game has no nouns, so no record is asked for. Otherwise the
  // count includes both ends: with a first noun of 200, a maxNoun of 203 gives four records.
  decodeRecords<NOUN_RECORD_SIZE>(
      folder.read(name + ".DA3"), g.maxNoun == 0 ? 0 : g.maxNoun - e.firstNoun + 1,
      [&](int i, auto& image) { g.noun(e.firstNoun + i) = decodeNoun(image); });
  // The creature and command files exist only for games that have such records, so each is opened
  // only when the .DA1 values say so.
  if (g.maxCreature > 0)
    decodeRecords<CREATURE_RECORD_SIZE>(
        folder.read(name + ".DA4"), g.maxCreature - e.firstCreature + 1,
        [&](int i, auto& image) { g.creature(e.firstCreature + i) = decodeCreature(image); });
  if (g.commandsPresent)
    decodeRecords<COMMAND_RECORD_SIZE>(
        folder.read(name + ".DA5"), g.commandCount,
        [&](int i, auto& image) { g.command(1 + i) = decodeCommand(image); });
  out.strings = stringRecords(folder.read(name + ".D$$"));
}

// The words of a blank-separated list, in order.
std::vector<std::string> words(std::string_view list) {
  // Runs of blanks count as one separator, and blanks at either end vanish. That is why
  // comparisons through this function ignore the spacing that a trip through the source language
  // adds.
  std::vector<std::string> result;
  // The braces are needed: with parentheses this would declare a function named in instead of a
  // stream.
  std::istringstream in{std::string(list)};
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// Takes blanks off both ends only; blanks between words still count in a comparison. A text of
// blanks alone becomes empty.
std::string trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The command words with the renumbered arguments in the BIG numbering.
std::array<std::int16_t, COMMAND_WORDS> bigWords(const CommandRecord& command) {
  // Works on a copy and walks it token by token, since only the token table tells which words are
  // arguments to renumber and which are plain numbers that merely look like 201.
  std::array<std::int16_t, COMMAND_WORDS> w = command.words;
  for (int k = 0; k < COMMAND_WORDS;) {
    int code = w[k] & 0xFF;
    // The walk ends at the first empty word or at a code outside the token table, which must not
    // be used as an index into it. The words from there on are compared unchanged.
    if (code == EMPTY_WORD || code >= TOKEN_COUNT) break;
    // Arguments are numbered from 1 but stored from 0 in the table. The check of k + a keeps a
    // token near the end of the record from touching words past it.
    for (int a = 1; a <= argCount(code); ++a)
      if (tokenRow(code).arguments[a - 1].renumbered && k + a < COMMAND_WORDS)
        w[k + a] = toBig(w[k + a]);
    // Steps over the token and its arguments: a token at word 3 with two arguments puts the next
    // one at word 6.
    k += argCount(code) + 1;
  }
  return w;
}

// The records of a game in the BIG numbering, as the lossless conversion must
// give them back: every renumbered field and every token argument of a
// command's records, redirect targets and tokens after QUITTHISCMD included.
struct Renumbered {
  // Only the key and the light can name a noun. Exits hold room numbers, which are the same in
  // both editions, and toBig leaves a light of 0 or 1 alone.
  static RoomRecord room(RoomRecord r) {
    r.key = toBig(r.key);
    r.light = toBig(r.light);
    return r;
  }
  // A location can be a room, a noun, a creature or a special place; toBig sorts these out by
  // range, so one call serves them all.
  static NounRecord noun(NounRecord n) {
    n.location = toBig(n.location);
    n.key = toBig(n.key);
    return n;
  }
  // A weapon is a noun number, so noun 202 is expected as 302; a weapon of 0 stays 0.
  static CreatureRecord creature(CreatureRecord c) {
    c.location = toBig(c.location);
    c.weapon = toBig(c.weapon);
    return c;
  }
  // The 2000 that marks the target of a redirect has to be taken off before renumbering and put
  // back afterwards. Code 2033 stays 2033, where toBig alone would make it 2233; code 300, a
  // creature addressed by the command, becomes 500.
  static std::int16_t verbCode(std::int16_t code) {
    if (code >= 2000) return static_cast<std::int16_t>(2000 + toBig(code - 2000));
    return toBig(code);
  }
  // Every command; a walk goes on into the record after a REDIRECTTO.
  static std::vector<CommandRecord> commands(const GameData& g) {
    // The copy is indexed from 0 while the game counts commands from 1, so result[0] is command 1.
    std::vector<CommandRecord> result;
    for (int i = 1; i <= g.commandCount; ++i) result.push_back(g.command(i));
    // Changing the verb codes before the walk does no harm to it: the walk only asks whether a
    // code is 2000 or more, and verbCode keeps such codes at 2000 or more.
    for (auto& c : result) c.verbCode = verbCode(c.verbCode);
    // The walk has two positions, the record r and the word k in it. Both outlive a single record
    // because a redirect enters the next record in the middle, not at word 0.
    std::size_t r = 0;
    for (int k = 0; r < result.size();) {
      // Taken anew on each pass, since r may have moved to another record.
      auto& w = result[r].words;
      // The end of a record, reached exactly or overshot by the arguments of a last token, leads
      // to word 0 of the next one.
      if (k >= COMMAND_WORDS) {
        ++r;
        k = 0;
        continue;
      }
      int code = w[k] & 0xFF;
      // After a redirect the target's tokens start at the word position that follows it, not at
      // word 0: a 127 at word 5 continues at word 6 of the next record. The check of the verb code
      // makes sure that the next record really is a target; otherwise 127 is handled as an
      // ordinary token.
      if (code == 127 && r + 1 < result.size() && result[r + 1].verbCode >= 2000) {
        ++r;
        ++k;
        continue;
      }
      // These advance by one word, so the token after a 90 is read next with its own arguments.
      // Unlike bigWords, the walk does not stop at a code outside the table, because tokens can
      // follow later in the record and must be renumbered as well.
      if (code >= TOKEN_COUNT || code == 90) {
        ++k;
        continue;
      }
      for (int a = 1; a <= argCount(code); ++a)
        if (tokenRow(code).arguments[a - 1].renumbered && k + a < COMMAND_WORDS)
          w[k + a] = toBig(w[k + a]);
      k += argCount(code) + 1;
    }
    return result;
  }
};

// Compares every value of the converted game with the original renumbered.
struct ExactComparison {
  // Both games are held by reference, so they have to outlive the comparison; callers build it as
  // a temporary and call all() at once.
  const FinalGame& normal;
  const FinalGame& big;

  void descriptions(DescrPtr n, DescrPtr b, const std::string& what) const {
    // Only the presence and the text of a description are compared, not its position, because the
    // two string files need not hold their lines in the same order. A present description with no
    // lines differs from an absent one: the first has a positive pointer and a count of 0.
    EXPECT_EQ(n.first > 0, b.first > 0) << what;
    if (n.first > 0 && b.first > 0) {
      EXPECT_EQ(normal.lines(n), big.lines(b)) << what;
    }
  }

  void globals() const {
    const GameData& n = normal.game;
    const GameData& b = big.game;
    // A limit: the compiler makes a resurrection room of 2 the starting room.
    bool followsStart = n.resurrectionRoom == 2 && n.startingRoom != 2;
    // Rooms, counts and limits must be equal as they stand; only the highest noun and creature go
    // through toBig, which leaves the 0 of a game without them at 0. With a starting room of 3 and
    // a resurrection room of 2, the expected resurrection room is 3.
    for (auto [nv, bv] : {std::pair{n.startingRoom, b.startingRoom},
                          {n.treasureRoom, b.treasureRoom},
                          {followsStart ? n.startingRoom : n.resurrectionRoom, b.resurrectionRoom},
                          {n.maxLives, b.maxLives},
                          {n.maximumScore, b.maximumScore},
                          {n.maxRoom, b.maxRoom},
                          {toBig(n.maxNoun), b.maxNoun},
                          {toBig(n.maxCreature), b.maxCreature},
                          {n.commandCount, b.commandCount},
                          {n.carriedCount, b.carriedCount},
                          {n.wornCount, b.wornCount}})
      EXPECT_EQ(bv, nv);
    EXPECT_EQ(b.commandsPresent, n.commandsPresent);
    descriptions(n.introDescr, b.introDescr, "introduction");
    // Questions, answers and verb synonyms must match to the blank here, where Comparison allows
    // for changed spacing.
    for (int q = 1; q <= MAX_QUESTION; ++q) {
      EXPECT_EQ(b.questions[q].view(), n.questions[q].view()) << "question " << q;
      EXPECT_EQ(b.answers[q].view(), n.answers[q].view()) << "answer " << q;
    }
    for (int v = 0; v < VERB_COUNT; ++v)
      EXPECT_EQ(b.verbSynonyms[v].view(), n.verbSynonyms[v].view()) << verbName(v);
    for (int m = 1; m <= NORMAL_EDITION.maxMessage; ++m)
      descriptions(n.messageDescr(m), b.messageDescr(m), "message " + std::to_string(m));
  }

  void records() const {
    const GameData& n = normal.game;
    const GameData& b = big.game;
    // Whole records are compared with ==, so a field added to a record type takes part as soon as
    // its operator covers it. If the field holds a noun or creature number, Renumbered has to move
    // it as well.
    for (int r = FIRST_ROOM; r <= n.maxRoom; ++r) {
      std::string what = "room " + std::to_string(r);
      EXPECT_TRUE(b.room(r) == Renumbered::room(n.room(r))) << what << " " << b.room(r).name.str();
      descriptions(n.roomDescr(r).room, b.roomDescr(r).room, what + " description");
      descriptions(n.roomDescr(r).help, b.roomDescr(r).help, what + " help");
      descriptions(n.roomDescr(r).special, b.roomDescr(r).special, what + " special");
    }
    // The loop counts in the normal numbering and looks up the other game through toBig, so noun
    // 200 is compared with noun 300. A maxNoun of 0 ends the loop before it starts.
    for (int i = NORMAL_EDITION.firstNoun; i <= n.maxNoun; ++i) {
      std::int16_t to = toBig(static_cast<std::int16_t>(i));
      std::string what = "noun " + std::to_string(i);
      EXPECT_TRUE(b.noun(to) == Renumbered::noun(n.noun(i)))
          << what << " synonyms [" << b.noun(to).synonyms.str() << "] position ["
          << b.noun(to).position.str() << "]";
      const NounDescriptions& nd = n.nounDescr(i);
      const NounDescriptions& bd = b.nounDescr(to);
      for (auto [np, bp] : {std::pair{nd.noun, bd.noun}, {nd.push, bd.push}, {nd.pull, bd.pull},
                            {nd.text, bd.text}, {nd.turn, bd.turn}, {nd.play, bd.play}})
        descriptions(np, bp, what + " text");
    }
    // Works as for nouns, with creature 300 compared against creature 500.
    for (int i = NORMAL_EDITION.firstCreature; i <= n.maxCreature; ++i) {
      std::int16_t to = toBig(static_cast<std::int16_t>(i));
      std::string what = "creature " + std::to_string(i);
      EXPECT_TRUE(b.creature(to) == Renumbered::creature(n.creature(i))) << what;
      descriptions(n.creatureDescr(i), b.creatureDescr(to), what + " description");
    }
  }

  void commands() const {
    const GameData& n = normal.game;
    const GameData& b = big.game;
    // The expected records are computed for all commands at once, since the walk through a
    // redirect needs the record before its target.
    std::vector<CommandRecord> expected = Renumbered::commands(n);
    // Stops at the shorter of the two lists, so that no record is read that one game lacks. A
    // difference in length is already reported by globals().
    for (int i = 1; i <= std::min<int>(expected.size(), b.commandCount); ++i) {
      const CommandRecord& e = expected[i - 1];
      const CommandRecord& bc = b.command(i);
      std::string what = "command " + std::to_string(i) + " " + e.verb.str() + " " +
                         e.noun.str() + " " + e.object.str();
      EXPECT_EQ(bc.verbCode, e.verbCode) << what;
      EXPECT_EQ(bc.verb.view(), e.verb.view()) << what;
      EXPECT_EQ(bc.noun.view(), e.noun.view()) << what;
      EXPECT_EQ(bc.object.view(), e.object.view()) << what;
      // All words of the record are compared, also those after its last token.
      EXPECT_EQ(bc.words, e.words) << what;
    }
    // The index is looked up by renumbered verb code, so the entry for code 300 is expected at
    // 500, while the entries themselves are command numbers and do not change. The test of
    // commandsPresent in the loop condition skips the index of a game without meta-commands.
    for (int v = 0; v < NORMAL_EDITION.verbCodes && n.commandsPresent; ++v) {
      std::int16_t to = toBig(static_cast<std::int16_t>(v));
      EXPECT_EQ(b.firstCommand[to], n.firstCommand[v]) << "verb code " << v;
      EXPECT_EQ(b.lastCommand[to], n.lastCommand[v]) << "verb code " << v;
    }
  }

  void all() const {
    globals();
    records();
    commands();
  }
};

// Lossless runs kaldrov with its default behaviour and calls for ExactComparison; Original adds
// the /O option and calls for Comparison, which allows for the documented changes.
enum class Mode { Lossless, Original };

// A generated game's numbers may name rooms and nouns it lacks or lie
// outside the meaning of a token argument, which the compiler warns about;
// the summary line counts the warnings. A negative number is written as its
// unsigned twin, which the compiler takes silently where it is a quantity;
// where a token argument names something (a flag, a message, ...), the
// negative value lies outside that meaning and its twin also draws the
// warning that it does not fit 16 bits, the one wrap warning kept out here:
// on the line whose argument warning names the same value. Standard error
// without these lines.
std::string withoutGameWarnings(const std::string& errors) {
  // The parentheses in these patterns matter to the code below: kArgument and kWrap both capture
  // the file with its line number first and the value second, so the two captures can be joined
  // into the same kind of key.
  static const std::regex kUndefined(": warning: .* names (room|noun) \\d+, which no block defines$");
  static const std::regex kArgument("^(.*:\\d+): warning: [A-Z]+ (-?\\d+): ");
  static const std::regex kWrap("^(.*:\\d+): warning: \\d+ does not fit 16 bits and is taken as (-\\d+)$");
  static const std::regex kSummary("^quorlexb: 0 errors, \\d+ warnings?$");
  // The text is read twice. The first pass collects the values that argument warnings name, the
  // second decides which lines to keep, so the result does not depend on which of two related
  // warnings was printed first.
  std::set<std::string> outsideMeaning;  // "FILE:LINE value"
  std::smatch match;
  std::istringstream arguments(errors);
  for (std::string line; std::getline(arguments, line);)
    if (std::regex_search(line, match, kArgument))
      outsideMeaning.insert(match[1].str() + " " + match[2].str());
  std::string kept;
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);) {
    // A warning that 65531 is taken as -5 is left out only when an argument warning at the same
    // file and line names -5. At any other place it is kept and makes the caller's check fail. The
    // match is read only after kWrap has been found, as the && guarantees.
    bool negativeName = std::regex_search(line, match, kWrap) &&
                        outsideMeaning.contains(match[1].str() + " " + match[2].str());
    if (!negativeName && !std::regex_search(line, kUndefined) &&
        !std::regex_search(line, kArgument) && !std::regex_search(line, kSummary))
      kept += line + "\n";
  }
  return kept;
}

// Runs kaldrov on the normal game, renames its three files to the compiler's
// source names and runs quorlexb on them. The lossless conversion must
// compile without a diagnostic.
void convertAndCompile(const GameData& normal, const StringFileBuilder& strings,
                       const TemporaryFolder& folder, FinalGame& big,
                       Mode mode = Mode::Original, int warnings = 0) {
  // The game's files go into a folder of their own, so that the converter's input and output stay
  // apart from the compiler's and both builds can be read back afterwards under the same name
  // GAME.
  for (const auto& [name, content] : testing::finalFiles(normal, "GAME", strings))
    folder.write("normal/" + name, content);
  std::vector<std::string> arguments{"GAME"};
  if (mode == Mode::Original) arguments.push_back("/O");
  RunResult converted = testing::runProgram(KALDROV_PATH, arguments, folder.path() / "normal");
  ASSERT_EQ(converted.status, 0) << converted.output;
  // A nonzero warnings value says that the caller expects diagnostics and looks at them itself, so
  // the check for silence is left out here.
  if (mode == Mode::Lossless && warnings == 0) {
    ASSERT_EQ(converted.errors, "") << folder.read("normal/GAME.DAB")
                                    << (folder.exists("normal/GAME.CMB")
                                            ? folder.read("normal/GAME.CMB")
                                            : std::string());
  }
  std::filesystem::create_directory(folder.path() / "big");
  // The converter and the compiler use different extensions for the same sources, so each file is
  // copied under its new name. A file that was not written is passed over: a game without
  // meta-commands, for example, gets no .MSB file from the /O conversion.
  for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}}) {
    if (!folder.exists("normal/GAME" + std::string(from))) continue;
    folder.write("big/GAME" + std::string(to), folder.read("normal/GAME" + std::string(from)));
  }
  RunResult compiled = testing::runProgram(QUORLEXB_PATH, {"GAME"}, folder.path() / "big");
  // A failed assertion returns from this function only and leaves big without its records. Callers
  // therefore ask for a fatal failure before they compare anything.
  ASSERT_EQ(compiled.status, 0) << compiled.output << "\n" << folder.read("big/GAME.DAT");
  // The compiler may still warn about numbers that the generated game itself got wrong, so its
  // messages are filtered before they must be empty; those of the converter were checked
  // unfiltered.
  if (mode == Mode::Lossless && warnings == 0) {
    ASSERT_EQ(withoutGameWarnings(compiled.errors), "") << folder.read("big/GAME.DAT")
                                   << (folder.exists("big/GAME.CMD") ? folder.read("big/GAME.CMD")
                                                                     : std::string());
  }
  readFinalGame(folder, "big/GAME", big);
}

// The comparison for the /O conversion. It goes field by field instead of comparing whole records,
// because some fields come back changed and each of these needs its own rule.
struct Comparison {
  const FinalGame& normal;
  const FinalGame& big;

  void descriptions(DescrPtr n, DescrPtr b, const std::string& what) const {
    EXPECT_EQ(n.first > 0, b.first > 0) << what;
    if (n.first > 0 && b.first > 0) {
      EXPECT_EQ(normal.lines(n), big.lines(b)) << what;
    }
  }

  // The resurrection room is compared directly, so games given to this comparison must not have
  // room 2 as resurrection room beside another starting room. GameGenerator keeps to that.
  void globals() const {
    const GameData& n = normal.game;
    const GameData& b = big.game;
    EXPECT_EQ(b.startingRoom, n.startingRoom);
    EXPECT_EQ(b.treasureRoom, n.treasureRoom);
    EXPECT_EQ(b.resurrectionRoom, n.resurrectionRoom);
    EXPECT_EQ(b.maxLives, n.maxLives);
    EXPECT_EQ(b.maximumScore, n.maximumScore);
    EXPECT_EQ(b.maxRoom, n.maxRoom);
    EXPECT_EQ(b.maxNoun, toBig(n.maxNoun));
    EXPECT_EQ(b.maxCreature, toBig(n.maxCreature));
    EXPECT_EQ(b.carriedCount, n.carriedCount);
    EXPECT_EQ(b.wornCount, n.wornCount);
    descriptions(n.introDescr, b.introDescr, "introduction");
  }

  // A question or answer is read back from its statement line with the
  // blank after the number added in front of the stored text.
  void questions() const {
    // Question numbers start at 1. Only the blanks at the ends are forgiven; the words and the
    // blanks between them must be the same.
    for (int q = 1; q <= MAX_QUESTION; ++q) {
      const GameData& n = normal.game;
      const GameData& b = big.game;
      EXPECT_EQ(trimmed(b.questions[q].view()), trimmed(n.questions[q].view())) << q;
      EXPECT_EQ(trimmed(b.answers[q].view()), trimmed(n.answers[q].view())) << q;
    }
  }

  // A synonym list loses its "*" when written and gains blanks when read
  // back; its words stay.
  void verbSynonyms() const {
    for (int v = 0; v < VERB_COUNT; ++v) {
      std::string_view n = normal.game.verbSynonyms[v].view();
      std::string_view b = big.game.verbSynonyms[v].view();
      // The text "none" marks a verb without synonyms and has to come back exactly; it must not be
      // split and compared as if it were a synonym.
      if (n == "none") {
        EXPECT_EQ(b, "none") << verbName(v);
        continue;
      }
      // Both lists are cut at the "*" before they are split, so "  TAKE GRAB  * " and "     TAKE
      // GRAB  * " both give TAKE and GRAB. A list without a "*" is taken whole.
      EXPECT_EQ(words(b.substr(0, b.find('*'))), words(n.substr(0, n.find('*')))) << verbName(v);
    }
  }

  // Messages are written only for a game with meta-commands: without them
  // the converted game has no messages.
  void messages() const {
    // For a game without meta-commands, an empty DescrPtr takes the place of each original
    // message, so descriptions() then demands that the converted game has none.
    bool written = normal.game.commandsPresent;
    for (int m = 1; m <= NORMAL_EDITION.maxMessage; ++m)
      descriptions(written ? normal.game.messageDescr(m) : DescrPtr{}, big.game.messageDescr(m),
                   "message " + std::to_string(m));
    // Message numbers that only the BIG edition has must stay unused, which shows as a pointer
    // below 1.
    for (int m = NORMAL_EDITION.maxMessage + 1; m <= BIG_EDITION.maxMessage; ++m)
      EXPECT_LT(big.game.messageDescr(m).first, 1) << m;
  }

  void rooms() const {
    for (int r = FIRST_ROOM; r <= normal.game.maxRoom; ++r) {
      const RoomRecord& n = normal.game.room(r);
      const RoomRecord& b = big.game.room(r);
      std::string what = "room " + std::to_string(r);
      EXPECT_EQ(b.name.view(), n.name.view()) << what;
      EXPECT_EQ(b.exits, n.exits) << what;
      EXPECT_EQ(b.specialExit, n.specialExit) << what;
      // The key and the light can name nouns and are expected renumbered; the exits above are room
      // numbers and must be equal.
      EXPECT_EQ(b.key, toBig(n.key)) << what;
      EXPECT_EQ(b.light, toBig(n.light)) << what;
      EXPECT_EQ(b.points, n.points) << what;
      EXPECT_EQ(b.lockedDoor, n.lockedDoor) << what;
      EXPECT_EQ(b.gameEnd, n.gameEnd) << what;
      EXPECT_EQ(b.gameWon, n.gameWon) << what;
      EXPECT_EQ(b.playerDead, n.playerDead) << what;
      EXPECT_EQ(b.contentsCount, n.contentsCount) << what;
      EXPECT_EQ(b.reservedFlag, n.reservedFlag) << what;
      roomSynonyms(n, b, what);
      const RoomDescriptions& nd = normal.game.roomDescr(r);
      const RoomDescriptions& bd = big.game.roomDescr(r);
      descriptions(nd.room, bd.room, what + " description");
      descriptions(nd.help, bd.help, what + " help");
      descriptions(nd.special, bd.special, what + " special");
    }
  }

  // The room's synonyms are read back upper-cased with added blanks; a list
  // that held CHANGE_LOCATIONS loses everything up to and including it.
  static void roomSynonyms(const RoomRecord& n, const RoomRecord& b, const std::string& what) {
    EXPECT_EQ(b.roomVerb.view(), n.roomVerb.view()) << what;
    // A room without a verb has no list to split, so its stored text must come back unchanged.
    if (n.roomVerb == "none") {
      EXPECT_EQ(b.roomSynonyms.view(), n.roomSynonyms.view()) << what;
      return;
    }
    std::string expected = n.roomSynonyms.str();
    // The search leaves out the first and last letters of the word, so the cut is 14 letters plus
    // the final S. In " CHANGE_LOCATIONS HALL " the match is at 2, and the text from 17 on is "
    // HALL ". The size check is needed because substr throws for a start past the end, as with a
    // list that ends before the S.
    if (auto at = expected.find("HANGE_LOCATION"); at != std::string::npos)
      expected = at + 15 < expected.size() ? expected.substr(at + 15) : "";
    EXPECT_EQ(words(b.roomSynonyms.view()), words(expected)) << what;
  }

  void nouns() const {
    for (int i = NORMAL_EDITION.firstNoun; i <= normal.game.maxNoun; ++i) {
      const NounRecord& n = normal.game.noun(i);
      const NounRecord& b = big.game.noun(toBig(static_cast<std::int16_t>(i)));
      std::string what = "noun " + std::to_string(i);
      EXPECT_EQ(b.name.view(), n.name.view()) << what;
      EXPECT_EQ(b.shortDescription.view(), n.shortDescription.view()) << what;
      EXPECT_EQ(b.adjective.view(), n.adjective.view()) << what;
      // POSITION is read back with one more blank in front; the words stay.
      EXPECT_EQ(trimmed(b.position.view()), trimmed(n.position.view())) << what;
      EXPECT_EQ(b.location, toBig(n.location)) << what;
      EXPECT_EQ(b.key, toBig(n.key)) << what;
      // Each pair is one flag of the original and of the converted noun. A failure names the noun
      // but not the flag, so the order of this list is the only help in finding which one
      // differed.
      for (auto [nf, bf] : {std::pair{n.plural, b.plural}, {n.useSynonyms, b.useSynonyms},
                            {n.pushable, b.pushable}, {n.pullable, b.pullable},
                            {n.turnable, b.turnable}, {n.playable, b.playable},
                            {n.readable, b.readable}, {n.isOn, b.isOn},
                            {n.closable, b.closable}, {n.isOpen, b.isOpen},
                            {n.lockable, b.lockable}, {n.isLocked, b.isLocked},
                            {n.edible, b.edible}, {n.wearable, b.wearable},
                            {n.drinkable, b.drinkable}, {n.poisonous, b.poisonous},
                            {n.movable, b.movable}, {n.isLight, b.isLight},
                            {n.isGun, b.isGun}, {n.gameWin, b.gameWin}})
        EXPECT_EQ(bf, nf) << what;
      // These must be equal, so games for this comparison need a weight of 0 or more, and shots
      // only on nouns that are guns; DocumentedChangesOnTheWayBack shows what happens to others.
      for (auto [nv, bv] : {std::pair{n.weight, b.weight}, {n.size, b.size},
                            {n.numShots, b.numShots}, {n.points, b.points},
                            {n.contentsCount, b.contentsCount}, {n.reservedWord, b.reservedWord}})
        EXPECT_EQ(bv, nv) << what;
      EXPECT_EQ(b.reservedFlag, n.reservedFlag) << what;
      // The flag and name of the original decide which rule applies to its list.
      thingSynonyms(n.useSynonyms, n.name.view(), n.synonyms.view(), b.synonyms.view(), what);
      const NounDescriptions& nd = normal.game.nounDescr(i);
      const NounDescriptions& bd = big.game.nounDescr(toBig(static_cast<std::int16_t>(i)));
      descriptions(nd.noun, bd.noun, what + " description");
      descriptions(nd.push, bd.push, what + " push");
      descriptions(nd.pull, bd.pull, what + " pull");
      descriptions(nd.turn, bd.turn, what + " turn");
      descriptions(nd.play, bd.play, what + " play");
      descriptions(nd.text, bd.text, what + " text");
    }
  }

  // A written synonym list starts with the thing's name, and the compiler
  // starts every list with the name line: the list gains a copy of the name.
  static void thingSynonyms(bool used, std::string_view name, std::string_view n,
                            std::string_view b, const std::string& what) {
    // A list that is not in use holds only what the name line gave it and must come back to the
    // blank.
    if (!used) {
      EXPECT_EQ(b, n) << what;
      return;
    }
    // With the name LAMP and the list " LAMP   LANTERN LIGHT  ", the expected words are LAMP LAMP
    // LANTERN LIGHT. The name is put in as one element, so this works for names of a single word
    // only.
    std::vector<std::string> expected = words(n);
    expected.insert(expected.begin(), std::string(name));
    EXPECT_EQ(words(b), expected) << what;
  }

  void creatures() const {
    for (int i = NORMAL_EDITION.firstCreature; i <= normal.game.maxCreature; ++i) {
      const CreatureRecord& n = normal.game.creature(i);
      const CreatureRecord& b = big.game.creature(toBig(static_cast<std::int16_t>(i)));
      std::string what = "creature " + std::to_string(i);
      EXPECT_EQ(b.name.view(), n.name.view()) << what;
      EXPECT_EQ(b.shortDescription.view(), n.shortDescription.view()) << what;
      EXPECT_EQ(b.adjective.view(), n.adjective.view()) << what;
      EXPECT_EQ(b.useSynonyms, n.useSynonyms) << what;
      EXPECT_EQ(b.groupMember, n.groupMember) << what;
      // The location and the weapon are the two creature fields that are renumbered; the gender
      // must be 0, 1 or 2 for the equality below to hold, since other values come back as 1.
      EXPECT_EQ(b.location, toBig(n.location)) << what;
      EXPECT_EQ(b.weapon, toBig(n.weapon)) << what;
      EXPECT_EQ(b.hostile, n.hostile) << what;
      EXPECT_EQ(b.points, n.points) << what;
      EXPECT_EQ(b.contentsCount, n.contentsCount) << what;
      EXPECT_EQ(b.threshold, n.threshold) << what;
      EXPECT_EQ(b.timeThreshold, n.timeThreshold) << what;
      EXPECT_EQ(b.reservedWord1, n.reservedWord1) << what;
      EXPECT_EQ(b.reservedWord2, n.reservedWord2) << what;
      EXPECT_EQ(b.gender, n.gender) << what;
      thingSynonyms(n.useSynonyms, n.name.view(), n.synonyms.view(), b.synonyms.view(), what);
      descriptions(normal.game.creatureDescr(i),
                   big.game.creatureDescr(toBig(static_cast<std::int16_t>(i))),
                   what + " description");
    }
  }

  void commands() const {
    const GameData& n = normal.game;
    const GameData& b = big.game;
    // The presence of commands is compared before the early return, so a converted game that
    // gained commands still fails.
    EXPECT_EQ(b.commandsPresent, n.commandsPresent);
    if (!n.commandsPresent) return;
    EXPECT_EQ(b.commandCount, n.commandCount);
    for (int i = 1; i <= std::min(n.commandCount, b.commandCount); ++i) {
      const CommandRecord& nc = n.command(i);
      const CommandRecord& bc = b.command(i);
      std::string what = "command " + std::to_string(i);
      // The verb code is compared without renumbering, so commands addressed to a creature do not
      // belong in games for this comparison. Codes of redirect targets such as 2033 are the same
      // on both sides.
      EXPECT_EQ(bc.verbCode, nc.verbCode) << what;
      EXPECT_EQ(bc.verb.view(), nc.verb.view()) << what;
      EXPECT_EQ(bc.noun.view(), nc.noun.view()) << what;
      EXPECT_EQ(bc.object.view(), nc.object.view()) << what;
      EXPECT_EQ(bc.words, bigWords(nc)) << what;
    }
    // Verb codes below 108 have the same index in both editions, so no mapping is needed here,
    // unlike in ExactComparison, which also covers the creature codes.
    for (int v = 0; v < 108; ++v) {
      EXPECT_EQ(b.firstCommand[v], n.firstCommand[v]) << "verb code " << v;
      EXPECT_EQ(b.lastCommand[v], n.lastCommand[v]) << "verb code " << v;
    }
  }

  void all() const {
    globals();
    questions();
    verbSynonyms();
    messages();
    rooms();
    nouns();
    creatures();
    commands();
  }
};

// What the normal compiler computes after reading a game: the contents
// counts and the verb index.
void finishAsCompiled(GameData& g) {
  // All counts are cleared before any noun is counted, so calling this a second time gives the
  // same result instead of doubled counts.
  g.carriedCount = g.wornCount = 0;
  for (int r = FIRST_ROOM; r <= g.maxRoom; ++r) g.room(r).contentsCount = 0;
  for (int n = 200; n <= g.maxNoun; ++n) g.noun(n).contentsCount = 0;
  for (int c = 300; c <= g.maxCreature; ++c) g.creature(c).contentsCount = 0;
  // Each noun is counted at the place where it lies: a key with location 200 adds one to the
  // contents of noun 200. The range checks leave out a location that names no existing room, noun
  // or creature, and a noun located in itself counts as its own content.
  for (int n = 200; n <= g.maxNoun; ++n) {
    std::int16_t at = g.noun(n).location;
    if (at == LOC_WORN) ++g.wornCount;
    if (at == LOC_CARRIED) ++g.carriedCount;
    if (at >= FIRST_ROOM && at <= g.maxRoom) ++g.room(at).contentsCount;
    if (at >= 200 && at <= g.maxNoun) ++g.noun(at).contentsCount;
    if (at >= 300 && at <= g.maxCreature) ++g.creature(at).contentsCount;
  }
  // The starting values have to lie beyond every command number, the first above and the last
  // below, or the min and max that follow would keep them instead of the command.
  std::fill(g.firstCommand.begin(), g.firstCommand.end(), NO_FIRST_COMMAND);
  std::fill(g.lastCommand.begin(), g.lastCommand.end(), NO_LAST_COMMAND);
  for (int i = 1; i <= g.commandCount; ++i) {
    int v = g.command(i).verbCode;
    // Codes outside the edition's table have no entry and must not be used as an index. If
    // commands 1 and 4 both have code 33, its entries become 1 and 4, whatever the commands
    // between them are.
    if (v < 0 || v >= g.edition.verbCodes) continue;
    g.firstCommand[v] = static_cast<std::int16_t>(std::min<int>(g.firstCommand[v], i));
    g.lastCommand[v] = static_cast<std::int16_t>(std::max<int>(g.lastCommand[v], i));
  }
}

// A noun or creature as the compiler stores it from its name line and any
// synonym lines.
template <typename Thing>
void nameThing(Thing& t, const std::string& name, const std::string& adjective,
               const std::string& synonyms = "") {
  // The blanks are part of what is compared in the lossless mode. LAMP alone is stored as " LAMP
  // "; with LANTERN LIGHT it becomes " LAMP   LANTERN LIGHT  ". The flag useSynonyms is set when
  // synonyms are given but not cleared when they are missing, so a caller that renames a thing has
  // to set it itself.
  t.name = name;
  t.adjective = adjective;
  t.synonyms = " " + name + " ";
  if (!synonyms.empty()) {
    t.useSynonyms = true;
    t.synonyms = t.synonyms.str() + "  " + synonyms + "  ";
  }
}

void setCommand(GameData& g, int i, const char* verb, const char* noun, const char* object,
                std::vector<std::int16_t> tokens) {
  // The tokens must not outnumber COMMAND_WORDS, since they are copied without a check. Words
  // after the last token keep what the record held, so the function is meant for a fresh record.
  CommandRecord& c = g.command(i);
  c.verb = verb;
  c.noun = noun;
  c.object = object;
  // This is the code of a plain command. Callers overwrite it afterwards for an addressed command
  // or for the target of a redirect.
  c.verbCode = verbNumber(verb);
  std::copy(tokens.begin(), tokens.end(), c.words.begin());
}

void expectRoundTrip(GameData& normal, const StringFileBuilder& strings,
                     Mode mode = Mode::Original) {
  // The computed fields have to be right before the game is written, because the compiler works
  // them out anew and both results are compared. This changes the caller's game.
  finishAsCompiled(normal);
  TemporaryFolder folder;
  FinalGame big(BIG_EDITION);
  convertAndCompile(normal, strings, folder, big, mode);
  // A failed assertion in convertAndCompile returned only from there, so without this check the
  // comparison would run on an empty game and bury the cause under further failures.
  if (::testing::Test::HasFatalFailure()) return;
  // The original is read back from its written files instead of being compared from memory, so
  // both games have gone through the same decoding and their description pointers refer to string
  // records read in the same way.
  FinalGame original(NORMAL_EDITION);
  readFinalGame(folder, "normal/GAME", original);
  if (mode == Mode::Original)
    Comparison{original, big}.all();
  else
    ExactComparison{original, big}.all();
}

TEST(RoundTrip, HandWrittenGameComesBackRenumbered) {
  GameData g(NORMAL_EDITION);
  StringFileBuilder s;
  g.startingRoom = 3;
  g.resurrectionRoom = 3;
  g.treasureRoom = 4;
  g.maxLives = 5;
  g.maximumScore = 40;
  g.questions[1] = " WHAT IS THE WORD?  ";
  g.answers[1] = " XYZZY  ";
  g.verbSynonyms[33] = "  TAKE GRAB  * ";
  g.verbSynonyms[56] = "  JUMP HOP  * ";
  g.introDescr = s.add({"Welcome to the test.", "", "  Indented line."});
  g.maxRoom = 4;
  g.room(2).name = "Front Hall";
  g.room(2).exits = {3, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The list does not contain CHANGE_LOCATIONS itself, so nothing is cut from it on the way back;
  // the other case has its place in DocumentedChangesOnTheWayBack.
  g.room(2).roomVerb = "CHANGE_LOCATIONS";
  g.room(2).roomSynonyms = "  HALL  ";
  g.roomDescr(2).room = s.add({"A wide hall.", "Doors lead away."});
  g.roomDescr(2).help = s.add({"Try the cellar."});
  g.room(3).name = "Dark Cellar";
  g.room(3).exits[1] = 2;
  // Light 201 and key 202 name nouns and are expected back as 301 and 302, while exit 2 above is a
  // room and stays 2.
  g.room(3).light = 201;
  g.room(3).key = 202;
  g.room(3).lockedDoor = true;
  g.room(3).points = 7;
  g.roomDescr(3).special = s.add({"Something moves."});
  g.room(4).name = "Treasure Vault";
  g.room(4).exits[3] = 2;
  g.room(4).gameWon = g.room(4).gameEnd = true;
  g.room(4).roomVerb = "GET";
  g.room(4).roomSynonyms = "  SNATCH  ";
  // A description that is present but has no lines: its pointer is positive and its count 0, and
  // it has to come back as present.
  g.roomDescr(4).room = s.add({});
  g.maxNoun = 203;
  nameThing(g.noun(200), "BOX", "WOODEN");
  g.noun(200).location = 2;
  g.noun(200).closable = g.noun(200).isOpen = true;
  g.noun(200).shortDescription = "A wooden box";
  g.noun(200).size = 5;
  nameThing(g.noun(201), "LAMP", "BRASS", "LANTERN LIGHT");
  g.noun(201).location = LOC_CARRIED;
  g.noun(201).isLight = g.noun(201).isOn = true;
  g.noun(201).position = " on the floor ";
  g.nounDescr(201).noun = s.add({"A brass lamp."});
  g.nounDescr(201).turn = s.add({"Click."});
  nameThing(g.noun(202), "KEY", "");
  // The key lies inside the box, so its location is a noun number and is expected as 300;
  // finishAsCompiled counts it among the contents of the box.
  g.noun(202).location = 200;
  g.noun(202).weight = 0;
  nameThing(g.noun(203), "CLOAK", "");
  g.noun(203).location = LOC_WORN;
  g.noun(203).wearable = g.noun(203).readable = true;
  g.noun(203).points = 3;
  g.nounDescr(203).text = s.add({"Made in the north."});
  g.maxCreature = 301;
  nameThing(g.creature(300), "TROLL", "GREEN", "OGRE");
  // The creature stands in a room, which keeps its number, and carries noun 202 as its weapon,
  // which becomes 302.
  g.creature(300).location = 3;
  g.creature(300).hostile = true;
  g.creature(300).weapon = 202;
  g.creature(300).threshold = 6;
  g.creature(300).timeThreshold = 12;
  g.creature(300).gender = 2;
  g.creatureDescr(300) = s.add({"A green troll."});
  nameThing(g.creature(301), "OWL", "");
  g.creature(301).gender = 1;
  g.creature(301).groupMember = true;
  g.messageDescr(1) = s.add({"You have it."});
  g.messageDescr(250) = s.add({"The last message.", "Two lines."});
  g.commandsPresent = true;
  g.commandCount = 4;
  setCommand(g, 1, "GET", "LAMP", "ANY", {15, 201, 148, 1, 170});
  setCommand(g, 2, "PUT", "KEY", "BOX", {90, 24, 200, 91, 13, 300, 113, 202, 3, 154, 7});
  // The 127 at the end continues into command 4, which therefore has to be the record right after
  // this one.
  setCommand(g, 3, "DUMMY_VERB1", "ANY", "ANY", {19, 301, 1000, 160, 4, 9, 127});
  setCommand(g, 4, "EXAMINE", "CLOAK", "ANY", {});
  // Adding 2000 to the verb's own number marks this record as the target of the redirect above,
  // not as a command the player can enter.
  g.command(4).verbCode = static_cast<std::int16_t>(2000 + g.command(4).verbCode);
  expectRoundTrip(g, s);
}

// Fields the source language cannot carry unchanged, each named.
TEST(RoundTrip, DocumentedChangesOnTheWayBack) {
  // Each field below is set to a value that changes on the way. The test therefore checks the
  // results one by one and does not call expectRoundTrip, whose comparison would report these
  // changes as failures.
  GameData g(NORMAL_EDITION);
  StringFileBuilder s;
  g.questions[1] = " WHO GOES THERE?  ";
  g.verbSynonyms[33] = "  TAKE GRAB  * ";
  g.maxRoom = 2;
  g.room(2).name = "  Indented Hall";
  g.room(2).roomVerb = "CHANGE_LOCATIONS";
  g.room(2).roomSynonyms = " CHANGE_LOCATIONS HALL ";
  g.maxNoun = 201;
  nameThing(g.noun(200), "LAMP", "", "TORCH");
  g.noun(200).position = " on the table ";
  g.noun(200).weight = -2;
  // The second line begins with END_ in lower case, so the check further down also shows that the
  // compiler does not care about case there.
  g.nounDescr(200).noun = s.add({"First.", "end_ of it", "Last."});
  nameThing(g.noun(201), "SIGN", "");
  g.noun(201).numShots = 4;
  g.nounDescr(201).text = s.add({"Keep out."});
  g.maxCreature = 300;
  nameThing(g.creature(300), "OWL", "");
  g.creature(300).gender = 7;
  g.commandsPresent = true;
  g.commandCount = 1;
  setCommand(g, 1, "GET", "LAMP", "ANY", {});
  // Code 300 addresses the command to creature 300, the OWL, and replaces the 33 that setCommand
  // took from GET.
  g.command(1).verbCode = 300;
  finishAsCompiled(g);
  TemporaryFolder folder;
  FinalGame big(BIG_EDITION);
  convertAndCompile(g, s, folder, big);
  ASSERT_FALSE(HasFatalFailure());
  const GameData& b = big.game;
  // Question and answer texts gain the blanks after the statement's number.
  EXPECT_EQ(b.questions[1].view(), "   WHO GOES THERE?  ");
  // A verb synonym list loses its "*" on the way out and gets it back with
  // more blanks in front.
  EXPECT_EQ(b.verbSynonyms[33].view(), "     TAKE GRAB  * ");
  // A room name is read without its leading blanks.
  EXPECT_EQ(b.room(2).name.view(), "Indented Hall");
  // Room synonyms that hold CHANGE_LOCATIONS lose it and what comes before.
  EXPECT_EQ(b.room(2).roomVerb.view(), "CHANGE_LOCATIONS");
  // Of " CHANGE_LOCATIONS HALL " the part " HALL " is written, and reading it back adds two blanks
  // in front and one behind.
  EXPECT_EQ(b.room(2).roomSynonyms.view(), "   HALL  ");
  // The written synonym list starts with the name, and the compiler starts
  // every list with the name line: the name is there twice.
  EXPECT_EQ(b.noun(300).synonyms.view(), " LAMP    LAMP   TORCH  ");
  // POSITION is read back with one more blank in front.
  EXPECT_EQ(b.noun(300).position.view(), "  on the table ");
  // The reader takes the digits of a number, not its sign.
  EXPECT_EQ(b.noun(300).weight, 2);
  // A description line beginning with END_ ends the description there.
  EXPECT_EQ(big.lines(b.nounDescr(300).noun), std::vector<std::string>{padLine("First.")});
  // NUM_SHOTS is written only with CAN_SHOOT, TEXT only with READABLE.
  EXPECT_EQ(b.noun(301).numShots, 0);
  // A pointer below 1 means that there is no text at all, not an empty one.
  EXPECT_LT(b.nounDescr(301).text.first, 1);
  // Any gender but 0 and 2 is written as WOMAN.
  EXPECT_EQ(b.creature(500).gender, 1);
  // The header is rebuilt from verb, noun and object: the addressee is lost.
  EXPECT_EQ(b.command(1).verbCode, 33);
  EXPECT_EQ(b.command(1).verb.view(), "GET");
}

TEST(RoundTrip, MessagesOfAGameWithoutMetaCommandsAreNotWritten) {
  // commandsPresent keeps its starting value and no command is set, which is the condition under
  // which the /O conversion leaves out the message file.
  GameData g(NORMAL_EDITION);
  StringFileBuilder s;
  g.maxRoom = 2;
  g.room(2).name = "Hall";
  g.messageDescr(5) = s.add({"Never shown."});
  finishAsCompiled(g);
  TemporaryFolder folder;
  FinalGame big(BIG_EDITION);
  convertAndCompile(g, s, folder, big);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(folder.exists("normal/GAME.MSB"));
  EXPECT_LT(big.game.messageDescr(5).first, 1);
  EXPECT_FALSE(big.game.commandsPresent);
}

// The values the source language cannot carry: each is written in its
// nearest form below a REM line, with a warning at the line written, and
// compiles to that nearest value.
TEST(LosslessRoundTrip, EachLimitIsWrittenNearlyWithARemLineAndAWarning) {
  // Each value here has no exact form in the source language. The test follows every one through
  // three places: the value that the compiler ends up with, the REM line in the written source,
  // and the warning of the converter.
  GameData g(NORMAL_EDITION);
  StringFileBuilder s;
  g.questions[1] = " who goes there?  ";
  g.verbSynonyms[33] = " TAKE GRAB * ";
  g.maxRoom = 2;
  g.room(2).name = "  Indented Hall";
  g.maxNoun = 201;
  nameThing(g.noun(200), "LAMP", "");
  // The list lacks the noun's name and useSynonyms is not set, so no statement can give it back;
  // the compiler's own list " LAMP " is what remains.
  g.noun(200).synonyms = " LANTERN ";
  g.noun(200).reservedWord = 9;
  g.noun(200).location = 2;
  g.nounDescr(200).noun = s.add({"First.", "end_ of it", "Last."});
  nameThing(g.noun(201), "BRASS KEY", "");
  g.maxCreature = 300;
  nameThing(g.creature(300), "OWL", "");
  g.creature(300).gender = 7;
  g.messageDescr(1) = s.add({"END_ here"});
  g.commandsPresent = true;
  g.commandCount = 1;
  setCommand(g, 1, "GET", "BRASS KEY", "ANY", {});
  finishAsCompiled(g);
  TemporaryFolder folder;
  FinalGame big(BIG_EDITION);
  // The last argument is not 0, so convertAndCompile accepts diagnostics from both programs; the
  // warnings are checked at the end of this test.
  convertAndCompile(g, s, folder, big, Mode::Lossless, 2);
  ASSERT_FALSE(HasFatalFailure());
  const GameData& b = big.game;
  EXPECT_EQ(b.questions[1].view(), " WHO GOES THERE?  ");
  EXPECT_EQ(b.verbSynonyms[33].view(), "  TAKE GRAB  * ");
  EXPECT_EQ(b.room(2).name.view(), "Indented Hall");
  EXPECT_EQ(b.noun(300).synonyms.view(), " LAMP ");
  EXPECT_EQ(b.noun(300).reservedWord, 0);
  // In the lossless form a blank is put in front of the line that begins with END_, so it no
  // longer ends the description and the last line survives. The same happens to the message below.
  EXPECT_EQ(big.lines(b.nounDescr(300).noun),
            (std::vector<std::string>{padLine("First."), padLine(" end_ of it"), padLine("Last.")}));
  EXPECT_EQ(big.lines(b.messageDescr(1)), std::vector<std::string>{padLine(" END_ here")});
  EXPECT_EQ(b.creature(500).gender, 1);
  // The header has no sentence that names the two-word noun: the verb alone.
  EXPECT_EQ(b.command(1).verb.view(), "GET");
  EXPECT_EQ(b.command(1).noun.view(), "ANY");
  // The sources are read as convertAndCompile left them. The REM lines are spread over three
  // files: the .DAB file for the data, .CMB for the commands and .MSB for the messages.
  std::string data = folder.read("normal/GAME.DAB");
  std::string commands = folder.read("normal/GAME.CMB");

  for (const char* rem : {"REM  ----  Not carried over exactly: text \" who goes there?  \"",
                          "REM  ----  Not carried over exactly: synonyms \" TAKE GRAB * \"",
                          "REM  ----  Not carried over exactly: name \"  Indented Hall\"",
                          "REM  ----  Not carried over exactly: unused synonym list",
                          "REM  ----  Not carried over exactly: reserved word 9",
                          "REM  ----  Not carried over exactly: line 2 of the text below",
                          "REM  ----  Not carried over exactly: gender 7"})
    EXPECT_NE(data.find(rem), std::string::npos) << rem;
  EXPECT_NE(commands.find("REM  ----  Not carried over exactly: no sentence gives back record 1"),
            std::string::npos);
  EXPECT_NE(folder.read("normal/GAME.MSB").find("REM  ----  Not carried over exactly: line 1 "
                                                "\"END_ here"),
            std::string::npos);
  // The converter runs once more because convertAndCompile does not hand back its error output.
  // Things are named in the BIG numbering there, so noun 200 appears as noun 300 and creature 300
  // as creature 500. The summary's nine warnings match the nine values set above.
  RunResult converted = testing::runProgram(KALDROV_PATH, {"GAME"}, folder.path() / "normal");
  EXPECT_EQ(converted.status, 0);
  for (const char* warning :
       {"GAME.DAB:13: warning: question 1: text \" who goes there?  \" is not carried over exactly",
        "GAME.DAB:17: warning: verb GET: synonyms", "GAME.DAB:25: warning: room 2: name",
        ": warning: noun 300: unused synonym list", ": warning: noun 300: reserved word 9",
        ": warning: noun_descr 300: line 2 of the text below",
        ": warning: creature 500: gender 7", "GAME.MSB:6: warning: message 1: line 1",
        "GAME.CMB:5: warning: command 1: no sentence gives back record 1",
        "kaldrov: 0 errors, 9 warnings"})
    EXPECT_NE(converted.errors.find(warning), std::string::npos) << warning << converted.errors;
}

// A random game of the kind the normal compiler writes: every room, noun
// and creature defined, locations and references valid, lists short.
class GameGenerator {
 public:
  // With oddities the games also hold what a compiled game can hold but the
  // documented conversion loses: undefined numbers, texts of nouns that are
  // not readable, negative numbers, names of two words or shared by several
  // things, addressed commands, reserved verbs, tokens after QUITTHISCMD
  // and in redirect targets.
  explicit GameGenerator(unsigned seed, bool oddities = false)
      : random_(seed), oddities_(oddities) {}

  // The highest numbers are settled first, since every later step draws rooms, nouns and creatures
  // from these ranges. At most 11 nouns and 4 creatures need 15 names, which the 16 in kThingNames
  // cover without repeats. Three nouns give a maxNoun of 202, and none gives 0, not 199.
  void fill(GameData& g, StringFileBuilder& s) {
    g.maxRoom = static_cast<std::int16_t>(2 + below(10));
    int nouns = below(12);
    g.maxNoun = nouns == 0 ? 0 : static_cast<std::int16_t>(199 + nouns);
    int creatures = below(5);
    g.maxCreature = creatures == 0 ? 0 : static_cast<std::int16_t>(299 + creatures);
    globals(g, s);
    for (int r = FIRST_ROOM; r <= g.maxRoom; ++r) room(g, s, r);
    // One list serves both kinds, nouns first, so no creature shares a name with a noun; creature
    // 300 takes the name right after the last noun.
    std::vector<std::string> names = pick(kThingNames, nouns + creatures);
    for (int n = 200; n <= g.maxNoun; ++n) noun(g, s, n, names[n - 200]);
    for (int c = 300; c <= g.maxCreature; ++c) creature(g, s, c, names[nouns + c - 300]);
    // The odd records are made by changing the ordinary ones, so this has to come after the loops.
    // The commands follow, because their sentences use the names as they stand after the change.
    if (oddities_) {
      oddRecords(g, s);
      oddCommands(g);
    } else {
      commands(g, names);
    }
  }

 private:
  static constexpr std::array<const char*, 16> kThingNames = {
      "LAMP", "BOX",  "COIN",   "ROPE",  "SWORD", "BOTTLE", "BOOK",  "RING",
      "MAP",  "BELL", "CANDLE", "FLUTE", "TROLL", "DWARF",  "GUARD", "PARROT",
  };
  static constexpr std::array<const char*, 8> kRoomWords = {
      "Hall", "Cellar", "Garden", "Tower", "Long", "Dusty", "Narrow", "Old",
  };
  static constexpr std::array<const char*, 12> kTextWords = {
      "the",  "a",     "door", "light", "shadow", "Stone", "quiet",
      "wind", "north", "123",  "(old)", "rope,",
  };
  static constexpr std::array<const char*, 6> kSynonymWords = {
      "ZAP", "FROB", "PLUGH", "QUUX", "WIBBLE", "GRUE",
  };

  // The result runs from 0 to n - 1, and n must be above 0. The remainder is used instead of a
  // standard distribution because the sequence of std::mt19937 is laid down by the language
  // standard, while the results of its distributions are left to each library.
  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return below(100) < percent; }

  // Shuffles a copy and keeps its first count entries, so no entry comes twice. The count must not
  // exceed the size of the list, or resize would add empty strings, and the list must not be
  // empty.
  std::vector<std::string> pick(auto& from, int count) {
    std::vector<std::string> all(from.begin(), from.end());
    for (std::size_t i = all.size() - 1; i > 0; --i) std::swap(all[i], all[below(int(i) + 1)]);
    all.resize(count);
    return all;
  }

  // Gives 0 to maxWords words with single blanks between them, so the result can be empty.
  std::string phrase(int maxWords) {
    std::string text;
    for (int i = below(maxWords + 1); i > 0; --i)
      text += std::string(text.empty() ? "" : " ") + kTextWords[below(12)];
    return text;
  }
  // One in five starts with three blanks, to show that leading blanks in a text survive the trip;
  // with an empty phrase the line is blanks alone.
  std::string sentence(int maxWords) { return (chance(20) ? "   " : "") + phrase(maxWords); }

  DescrPtr description(StringFileBuilder& s, int percent) {
    // Two kinds of emptiness are drawn: an absent description with a default pointer, and one that
    // is present with 0 lines, since below(4) can give 0.
    if (!chance(percent)) return DescrPtr{};
    std::vector<std::string> lines;
    for (int i = below(4); i > 0; --i) lines.push_back(sentence(9));
    return s.add(lines);
  }

  // Both ends are included, and last must not be smaller than first. With a maxNoun of 0 the range
  // 200 to 0 would be meaningless, so callers of anyNoun have to know that the game has nouns;
  // nounOrNone checks it for them.
  std::int16_t between(int first, int last) {
    return static_cast<std::int16_t>(first + below(last - first + 1));
  }
  std::int16_t anyRoom(const GameData& g) { return between(FIRST_ROOM, g.maxRoom); }
  std::int16_t anyNoun(const GameData& g) { return between(200, g.maxNoun); }
  std::int16_t nounOrNone(const GameData& g) {
    return g.maxNoun == 0 || chance(50) ? 0 : anyNoun(g);
  }
  const std::string& anyOf(const std::vector<std::string>& list) {
    return list[below(static_cast<int>(list.size()))];
  }

  void globals(GameData& g, StringFileBuilder& s) {
    if (chance(50)) g.startingRoom = anyRoom(g);
    g.resurrectionRoom = chance(30) ? anyRoom(g) : g.startingRoom;
    // The compiler's resurrection rule cannot leave room 2 beside another start.
    if (g.resurrectionRoom == 2) g.resurrectionRoom = g.startingRoom;
    if (chance(30)) g.treasureRoom = anyRoom(g);
    g.maxLives = static_cast<std::int16_t>(1 + below(6));
    g.maximumScore = static_cast<std::int16_t>(below(3) * 50);
    for (int q = 1; q <= MAX_QUESTION; ++q)
      if (chance(10)) {
        // The spacing and the capital letters are those in which a text comes back from the
        // lossless conversion; a text in lower case would return in capitals and fail the exact
        // comparison.
        g.questions[q] = " " + toUpper(sentence(5)) + "?  ";
        if (chance(70)) g.answers[q] = " " + std::string(kSynonymWords[below(6)]) + "  ";
      }
    // All six words are shuffled and each round takes two of its own, so two verbs never share a
    // synonym within a game.
    std::vector<std::string> synonyms = pick(kSynonymWords, 6);
    for (int i = 0; i < 3; ++i)
      if (chance(50)) {
        // The first round draws from 56 to 105, the other two from 14 to 53. If both of those hit
        // the same verb, the later list replaces the earlier one.
        int verb = i == 0 ? 56 + below(50) : 14 + below(40);
        if (verb == 21) continue;
        g.verbSynonyms[verb] = "  " + synonyms[2 * i] + " " + synonyms[2 * i + 1] + "  * ";
      }
    if (chance(60)) g.introDescr = description(s, 100);
    // Messages 1 to 3 are always present, and of the rest about one in fifty, so the gaps between
    // used numbers are tested too.
    for (int m = 1; m <= NORMAL_EDITION.maxMessage; ++m)
      if (m <= 3 || chance(2)) g.messageDescr(m) = description(s, 100);
  }

  void room(GameData& g, StringFileBuilder& s, int r) {
    RoomRecord& room = g.room(r);
    // The room number at the end makes each name unique, even when the two words are the same.
    room.name = std::string(kRoomWords[below(8)]) + " " + kRoomWords[below(8)] + " " +
                std::to_string(r);
    for (auto& exit : room.exits)
      if (chance(25)) exit = anyRoom(g);
    if (chance(15)) room.specialExit = anyRoom(g);
    // A locked door is drawn only for a room that has a key; the light can be 0, the plain value
    // 1, or a noun number that has to be renumbered.
    room.key = nounOrNone(g);
    room.lockedDoor = room.key != 0 && chance(50);
    room.light = chance(20) ? 1 : nounOrNone(g);
    room.points = static_cast<std::int16_t>(chance(20) ? below(30) : 0);
    room.gameEnd = chance(5);
    room.gameWon = chance(5);
    room.playerDead = chance(5);
    if (chance(20)) {
      room.roomVerb = chance(30) ? "CHANGE_LOCATIONS" : verbName(14 + below(40));
      room.roomSynonyms = "  " + std::string(kSynonymWords[below(6)]) + "  ";
    }
    RoomDescriptions& d = g.roomDescr(r);
    d.room = description(s, 80);
    d.help = description(s, 20);
    d.special = description(s, 20);
  }

  void noun(GameData& g, StringFileBuilder& s, int n, const std::string& name) {
    NounRecord& noun = g.noun(n);
    // Two different words, so a noun never lists the same synonym twice.
    std::vector<std::string> synonyms = pick(kSynonymWords, 2);
    nameThing(noun, name, chance(40) ? "SMALL" : "",
              chance(30) ? synonyms[0] + " " + synonyms[1] : "");
    noun.shortDescription = sentence(8);
    int where = below(5);
    noun.location = where == 0   ? LOC_NOWHERE
                    : where == 1 ? LOC_CARRIED
                    : where == 2 ? LOC_WORN
                    : where == 3 ? anyRoom(g)
                                 : anyNoun(g);  // possibly itself: such a noun is listed last
    // POSITION stores the words after it, lower-cased, and one blank.
    if (chance(20)) {
      // A phrase such as "Stone door" is stored as " stone door ", and an empty one as a single
      // blank, which is the form the compiler produces.
      std::string words = phrase(2);
      noun.position = (words.empty() ? "" : " " + toLower(words)) + " ";
    }
    noun.weight = static_cast<std::int16_t>(below(5));
    noun.size = static_cast<std::int16_t>(below(5));
    noun.key = nounOrNone(g);
    noun.points = static_cast<std::int16_t>(chance(20) ? below(20) : 0);
    // The flags are drawn independently, so combinations without a sensible meaning occur, such as
    // a noun that is open but not closable; they have to be carried over as well.
    for (bool* flag : {&noun.plural, &noun.pushable, &noun.pullable, &noun.turnable,
                       &noun.playable, &noun.readable, &noun.isOn, &noun.closable, &noun.isOpen,
                       &noun.lockable, &noun.isLocked, &noun.edible, &noun.wearable,
                       &noun.drinkable, &noun.poisonous, &noun.isLight, &noun.gameWin})
      *flag = chance(20);
    noun.movable = chance(80);
    noun.isGun = chance(10);
    // Shots go only to guns and the text below only to readable nouns, since the /O conversion
    // writes them under these conditions alone. oddRecords breaks both rules for the lossless
    // games.
    if (noun.isGun) noun.numShots = static_cast<std::int16_t>(below(12));
    NounDescriptions& d = g.nounDescr(n);
    d.noun = description(s, 70);
    for (DescrPtr* p : {&d.push, &d.pull, &d.turn, &d.play}) *p = description(s, 10);
    if (noun.readable) d.text = description(s, 60);
  }

  void creature(GameData& g, StringFileBuilder& s, int c, const std::string& name) {
    CreatureRecord& creature = g.creature(c);
    nameThing(creature, name, chance(30) ? "TALL" : "",
              chance(30) ? std::string(kSynonymWords[below(6)]) : "");
    creature.shortDescription = sentence(8);
    creature.location = chance(20) ? LOC_NOWHERE : anyRoom(g);
    creature.weapon = nounOrNone(g);
    creature.hostile = chance(40);
    creature.points = static_cast<std::int16_t>(chance(20) ? below(20) : 0);
    creature.threshold = static_cast<std::int16_t>(chance(50) ? 3 : below(10));
    creature.timeThreshold = static_cast<std::int16_t>(chance(50) ? -1 : below(30));
    creature.groupMember = chance(30);
    // Only 0, 1 and 2 are drawn, because any other gender comes back as 1.
    creature.gender = static_cast<std::uint8_t>(below(3));
    g.creatureDescr(c) = description(s, 60);
  }

  // Tokens whose arguments are thing numbers, locations or plain numbers.
  std::int16_t argument(const GameData& g, int code, int which) {
    // The token table decides what kind of number fits. An argument that is not renumbered gets 1
    // to 20; one that is gets a special place, a room, a noun or a creature, so every branch of
    // toBig is exercised. Nouns and creatures join the choice only if the game has some, as their
    // ranges would otherwise be invalid.
    bool isThing = tokenRow(code).arguments[which - 1].renumbered;
    if (!isThing) return static_cast<std::int16_t>(1 + below(20));
    std::vector<std::int16_t> things{LOC_CARRIED, LOC_WORN, anyRoom(g)};
    if (g.maxNoun > 0) things.push_back(anyNoun(g));
    if (g.maxCreature > 0) things.push_back(between(300, g.maxCreature));
    return things[below(static_cast<int>(things.size()))];
  }

  void commands(GameData& g, const std::vector<std::string>& names) {
    if (!chance(80)) return;
    g.commandsPresent = true;
    int count = below(8);
    // The names of the nouns come first in the list, maxNoun - 199 of them; the creatures' names
    // after them are not used in a sentence.
    std::vector<std::string> nounNames(names.begin(),
                                       names.begin() + (g.maxNoun ? g.maxNoun - 199 : 0));
    for (int i = 1; i <= count && g.commandCount < 390; ++i) {
      int at = ++g.commandCount;
      static constexpr std::array<const char*, 8> kVerbs = {"GET",  "DROP", "EXAMINE", "OPEN",
                                                            "READ", "WEAR", "ANY",     "NORTH"};
      std::string verb = kVerbs[below(8)];
      std::string noun = "ANY", object = "ANY";
      // NORTH and ANY stand alone, and an object is drawn only where a noun is named, so each
      // header forms a sentence the compiler can read back.
      if (verb != "NORTH" && verb != "ANY" && !nounNames.empty()) {
        if (chance(80)) noun = anyOf(nounNames);
        if (noun != "ANY" && chance(30)) object = anyOf(nounNames);
      }
      std::vector<std::int16_t> words;
      while (true) {
        int code = below(TOKEN_COUNT);
        // These tokens are not drawn at random because they act on the tokens or records around
        // them; NOT, OR and the redirect are added below, where their surroundings are known.
        if (code == TOKEN_NOT || code == TOKEN_OR || code == TOKEN_RELOCATEALL ||
            code == TOKEN_REDIRECTTO || code == TOKEN_QUITTHISCMD)
          continue;
        bool negate = code < 90 && chance(20);
        // The size counts the token, its arguments and a 90 in front of it, so a token is taken
        // only if it fits as a whole. The limit of COMMAND_WORDS - 1 keeps one word free for the
        // 127 of a redirect.
        int size = argCount(code) + 1 + (negate ? 1 : 0);
        if (static_cast<int>(words.size()) + size > COMMAND_WORDS - 1) break;
        if (negate) words.push_back(90);
        words.push_back(static_cast<std::int16_t>(code));
        for (int k = 1; k <= argCount(code); ++k) words.push_back(argument(g, code, k));
        if (code < 90 && chance(20)) words.push_back(91);
        if (chance(25)) break;
      }
      // An OR at the end has no condition after it to join. Removing it also makes up for the word
      // that the size check above does not count.
      if (!words.empty() && words.back() == TOKEN_OR) words.pop_back();
      bool redirect = chance(15) && g.commandCount < 390;
      if (redirect) words.push_back(127);
      setCommand(g, at, verb.c_str(), noun.c_str(), object.c_str(), words);
      // The target has to be the very next record, so it is added at once. It gets the code 2033,
      // made of the 2000 that marks a target and the 33 of GET, and has no tokens of its own here.
      if (redirect) {
        ++g.commandCount;
        setCommand(g, g.commandCount, "GET", noun.c_str(), "ANY", {});
        g.command(g.commandCount).verbCode = static_cast<std::int16_t>(2000 + 33);
      }
    }
  }

  void oddRecords(GameData& g, StringFileBuilder& s) {
    // The last room is left defined, so the highest room number, and with it maxRoom, stays the
    // same after compiling. Exits of other rooms may still lead to a room that is wiped here; the
    // compiler's warnings about that are among those withoutGameWarnings removes.
    for (int r = FIRST_ROOM; r < g.maxRoom; ++r) {
      if (chance(10)) {
        g.room(r) = RoomRecord{};
        g.roomDescr(r) = RoomDescriptions{};
      } else if (chance(10)) {
        g.room(r).name = "a nonexistent " + g.room(r).name.str();
      }
      // Drawn apart from the choice above, so a wiped room can get points too; the values run from
      // -1 to -50.
      if (chance(10)) g.room(r).points = static_cast<std::int16_t>(-below(50) - 1);
    }
    for (int n = 200; n <= g.maxNoun; ++n) {
      NounRecord& noun = g.noun(n);
      // The last noun is spared for the same reason as the last room. The rest of the loop is
      // skipped, so the noun keeps nothing but the description.
      if (n < g.maxNoun && chance(5)) {
        // A text given to a number no NOUN block defines.
        noun = NounRecord{};
        g.nounDescr(n) = NounDescriptions{};
        g.nounDescr(n).noun = description(s, 100);
        continue;
      }
      if (!noun.readable && chance(20)) g.nounDescr(n).text = description(s, 100);
      if (!noun.isGun && chance(10)) noun.numShots = static_cast<std::int16_t>(1 + below(12));
      if (chance(10)) noun.weight = static_cast<std::int16_t>(-below(9) - 1);
      // Either the noun gets a name of two words with its old name as a synonym, or it takes the
      // name of the noun before it. In the second case that noun must be defined, as the name
      // "none" marks a number without a block.
      if (chance(15)) {
        std::string word = noun.name.str();
        nameThing(noun, "OLD " + word, noun.adjective.str(), word);
      } else if (n > 200 && chance(15) && g.noun(n - 1).name != "none") {
        NounRecord& before = g.noun(n - 1);
        // The adjective always differs from that of the noun before, so the two stay
        // distinguishable although they share a name.
        nameThing(noun, before.name.str(), before.adjective == "RUSTY" ? "SHINY" : "RUSTY",
                  before.useSynonyms ? "" : "");
        // Things of the same name share the same synonym list too. The flag is copied separately,
        // because nameThing does not clear one that this noun had before.
        noun.synonyms = before.synonyms.str() == " " + before.name.str() + " "
                            ? noun.synonyms
                            : before.synonyms;
        noun.useSynonyms = before.useSynonyms;
      }
    }
    for (int c = 300; c <= g.maxCreature; ++c)
      if (chance(10)) g.creature(c).timeThreshold = static_cast<std::int16_t>(-below(9) - 2);
    // A reserved verb with synonyms for the headers to reach.
    g.verbSynonyms[60] = "  LEAP BOUND  * ";
  }

  // Draws tokens into at most room words. Unlike commands(), it lets QUITTHISCMD come up anywhere,
  // so tokens after it have to be carried over as well, and the same function fills both a record
  // and the target of a redirect.
  std::vector<std::int16_t> tokens(const GameData& g, std::size_t room) {
    std::vector<std::int16_t> words;
    while (true) {
      int code = below(TOKEN_COUNT);
      if (code == TOKEN_NOT || code == TOKEN_OR || code == TOKEN_RELOCATEALL ||
          code == TOKEN_REDIRECTTO)
        continue;
      bool negate = code < 90 && chance(20);
      int size = argCount(code) + 1 + (negate ? 1 : 0);
      // The check leaves out the 91 that may follow, so the list can be one word too long for a
      // moment; the loop then ends, and the OR at the end is removed below.
      if (words.size() + size > room) break;
      if (negate) words.push_back(90);
      words.push_back(static_cast<std::int16_t>(code));
      for (int k = 1; k <= argCount(code); ++k) {
        std::int16_t a = argument(g, code, k);
        // Only plain numbers change their sign, as renumbered ones have to name a place or thing.
        // A -7 is written to the source as 65529, and the compiler takes it back as -7.
        if (!tokenRow(code).arguments[k - 1].renumbered && chance(10)) a = -a;
        words.push_back(a);
      }
      if (code < 90 && chance(20)) words.push_back(91);
      if (chance(20)) break;
    }
    if (!words.empty() && words.back() == TOKEN_OR) words.pop_back();
    return words;
  }

  // A header's sentence as the compiler stores it: the canonical name of
  // the thing each word named.
  void oddCommands(GameData& g) {
    if (!chance(80)) return;
    g.commandsPresent = true;
    std::vector<std::string> nounNames;
    // Nouns wiped by oddRecords are called "none" and left out, since no sentence can name them. A
    // name shared by two nouns is listed twice.
    for (int n = 200; n <= g.maxNoun; ++n)
      if (g.noun(n).name != "none") nounNames.push_back(g.noun(n).name.str());
    int count = below(10);
    for (int i = 1; i <= count && g.commandCount < 390; ++i) {
      int at = ++g.commandCount;
      static constexpr std::array<const char*, 8> kVerbs = {
          "GET", "DROP", "EXAMINE", "OPEN", "READ", "DUMMY_VERB3", "ANY", "NORTH"};
      std::string verb = kVerbs[below(8)];
      std::string noun = "ANY", object = "ANY";
      if (verb != "NORTH" && verb != "ANY" && !nounNames.empty()) {
        if (chance(80)) noun = anyOf(nounNames);
        if (noun != "ANY" && chance(30)) object = anyOf(nounNames);
      }
      std::vector<std::int16_t> words = tokens(g, COMMAND_WORDS - 2);
      // The length is checked before QUITTHISCMD is added, which keeps the subtraction below from
      // wrapping around as an unsigned number. The whole list stays within COMMAND_WORDS - 2, so a
      // 127 still fits.
      if (chance(10) && words.size() < COMMAND_WORDS - 4) {
        words.push_back(TOKEN_QUITTHISCMD);
        std::vector<std::int16_t> more = tokens(g, COMMAND_WORDS - 2 - words.size());
        words.insert(words.end(), more.begin(), more.end());
      }
      bool redirect = chance(15) && g.commandCount < 390;
      if (redirect) words.push_back(127);
      setCommand(g, at, verb.c_str(), noun.c_str(), object.c_str(), words);
      // A creature number as verb code makes the command an order to that creature, and the
      // sentence stays as drawn. The expected code after the trip is 200 higher.
      if (g.maxCreature > 0 && chance(15))
        g.command(at).verbCode = between(300, g.maxCreature);
      else if (chance(5))
        g.command(at).verbCode = chance(50) ? 106 : 107;
      if (redirect) {
        ++g.commandCount;
        // The target's tokens start where the redirect left off, so as many empty words come first
        // as the first record uses, its 127 included. If that takes 6 words, the target begins at
        // word 6 counted from 0, which is where Renumbered::commands goes on. Both parts together
        // fill at most COMMAND_WORDS.
        std::vector<std::int16_t> after(words.size(), EMPTY_WORD);
        std::vector<std::int16_t> more = tokens(g, COMMAND_WORDS - words.size());
        after.insert(after.end(), more.begin(), more.end());
        setCommand(g, g.commandCount, "GET", noun.c_str(), "ANY", after);
        g.command(g.commandCount).verbCode = static_cast<std::int16_t>(2000 + 33);
      }
    }
  }

  // All draws come from this one sequence, so a draw added, removed or moved changes everything
  // generated after it, and a seed noted from an earlier failure then gives a different game.
  std::mt19937 random_;
  bool oddities_;
};

TEST(RoundTrip, GeneratedGamesComeBackRenumbered) {
  // The seed in the trace is enough to build the failing game again. These games hold no oddities,
  // because the /O conversion would lose them.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameData g(NORMAL_EDITION);
    StringFileBuilder s;
    GameGenerator(seed).fill(g, s);
    expectRoundTrip(g, s);
  }
}

// The bench's normal-edition game, at several sizes up to the largest.
TEST(LosslessRoundTrip, BenchGamesComeBackExactly) {
  for (int percent : {1, 10, 40, 100}) {
    SCOPED_TRACE(std::to_string(percent) + "%");
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "normal");
    // The program writes finished normal-edition files straight into the folder, so this test has
    // no GameData of its own and reads the original back from the files.
    RunResult made = testing::runProgram(
        MAKE_NORMAL_GAME_PATH, {(folder.path() / "normal").string(), "GAME", std::to_string(percent)},
        folder.path());
    ASSERT_EQ(made.status, 0) << made.errors;
    RunResult converted = testing::runProgram(KALDROV_PATH, {"GAME"}, folder.path() / "normal");
    ASSERT_EQ(converted.status, 0) << converted.output;
    std::string data = folder.read("normal/GAME.DAB");
    // The converter leaves out the resurrection statement when it cannot express it, so a starting
    // room without that statement shows that the limit was met. The line break in front of each
    // name makes sure that a statement is found, not the same word within a text.
    bool followsStart = data.find("\r\nSTARTING_ROOM ") != std::string::npos &&
                        data.find("\r\nRESURRECTION_ROOM ") == std::string::npos;
    // The one limit these games meet is asserted as such.
    EXPECT_EQ(converted.errors,
              followsStart ? "GAME.DAB:5: warning: resurrection room: room 2 beside starting room "
                             "3 is not carried over exactly\nkaldrov: 0 errors, 1 warning\n"
                           : "");
    std::filesystem::create_directory(folder.path() / "big");
    for (auto [from, to] : {std::pair{".DAB", ".DAT"}, {".MSB", ".MSG"}, {".CMB", ".CMD"}})
      folder.write("big/GAME" + std::string(to), folder.read("normal/GAME" + std::string(from)));
    RunResult compiled = testing::runProgram(QUORLEXB_PATH, {"GAME"}, folder.path() / "big");
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    // The compiler's warnings about the game's own numbers are taken out; the converter's output
    // above was compared in full.
    EXPECT_EQ(withoutGameWarnings(compiled.errors), "");
    FinalGame original(NORMAL_EDITION), big(BIG_EDITION);
    readFinalGame(folder, "normal/GAME", original);
    readFinalGame(folder, "big/GAME", big);
    ExactComparison{original, big}.all();
  }
}

TEST(LosslessRoundTrip, GeneratedGamesComeBackExactly) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    GameData g(NORMAL_EDITION);
    StringFileBuilder s;
    // Even seeds give games with oddities and odd seeds plain ones, so a failure on even seeds
    // alone points to one of the odd cases.
    GameGenerator(seed, seed % 2 == 0).fill(g, s);
    expectRoundTrip(g, s, Mode::Lossless);
    // Stops at the first seed that fails, since each game can report a great many differences and
    // the later ones would hide the first.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace zorq
