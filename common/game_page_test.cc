/*
 * Builds pages from a small game made by hand and searches the HTML for what must and must not be
 * there. SmallGame holds the game, its string file and its cross-references together, and its page
 * method joins them with fixed diagnostics and drawings chosen by the test. Its names and texts
 * contain markup on purpose, so a place that forgets to escape them shows up.
 */
#include "common/game_page.h"

#include <gtest/gtest.h>

#include <set>

#include "common/fixed_string.h"
#include "common/string_file.h"
#include "testing/regex_matches.h"

namespace zorq {
namespace {

using testing::matches;

// A string file: the header record, then the lines given, scrambled.
std::vector<std::uint8_t> stringFile(const std::vector<std::string>& lines) {
  // Sets aside record 0 for the header, so the first line given becomes record 1, the lowest
  // number a description may use.
  std::vector<std::uint8_t> bytes(STRING_RECORD_SIZE);
  Str80(STRING_FILE_HEADER)
      .writeImage(std::span<std::uint8_t, STRING_RECORD_SIZE>(bytes.data(), STRING_RECORD_SIZE));
  for (const auto& line : lines) {
    // Each line becomes one record of fixed size, which is why a description can be found by
    // record number alone.
    StringRecord record = descriptionRecord(line);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

struct SmallGame {
  GameData game{BIG_EDITION};
  std::vector<std::uint8_t> strings =
      stringFile({"A hall <b>bold</b> & wide.", "Second line.", "\"Hello\" </div><script>"});
  CrossReferences references;
  SmallGame() {
    game.maxRoom = 3;
    game.room(2).name = "Hall <img src=x>";
    game.room(2).exits[0] = 3;
    game.room(3).name = "Yard";
    // Records 1 and 2, the two lines about the hall; message 1 below takes record 3.
    game.roomDescr(2).room = {1, 2};
    game.maxNoun = 300;
    game.noun(300).name = "LAMP";
    game.noun(300).location = 3;
    game.messageDescr(1) = {3, 1};
    game.commandCount = 1;
    game.command(1).words[0] = 148;  // PRINTMESSAGE 1
    game.command(1).words[1] = 1;
    game.command(1).words[2] = 154;  // TURNFLAGON 4
    game.command(1).words[3] = 4;
    // Entered by hand to agree with the command above, because gamePage takes the cross-references
    // as given and does not work them out from the commands.
    references.printsMessage[1] = {1};
    references.setsFlag[4] = {1};
  }
  std::string page(std::vector<std::string> svgs = {}) const {
    // Four entries, as the list is read by room number and the highest room is 3.
    std::vector<bool> reachable(4, true);
    // The input refers to this object's game, strings and references. The page comes back as a
    // string of its own, so calling this on a temporary SmallGame works.
    return gamePage({game,
                     "GAME",
                     "quorlexb",
                     strings,
                     {{"GAME.CMD", 7, "COMMAND READ <X>"}},
                     references,
                     {{"GAME.CMD", 9, Severity::Warning, "odd <line>"}},
                     reachable,
                     std::move(svgs)});
  }
};

TEST(GamePage, EscapesEveryTextFromTheGame) {
  std::string page = SmallGame().page();
  EXPECT_NE(page.find("Hall &lt;img src=x&gt;"), std::string::npos);
  EXPECT_NE(page.find("A hall &lt;b&gt;bold&lt;/b&gt; &amp; wide.\nSecond line."),
            std::string::npos);
  EXPECT_NE(page.find("&quot;Hello&quot; &lt;/div&gt;&lt;script&gt;"), std::string::npos);
  EXPECT_NE(page.find("COMMAND READ &lt;X&gt;"), std::string::npos);
  EXPECT_NE(page.find("odd &lt;line&gt;"), std::string::npos);
  // The raw tags must be missing from the whole page, which also covers places the searches above
  // do not name.
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

TEST(GamePage, NamesTheEditionOfTheGame) {
  EXPECT_NE(SmallGame().page().find("BIG edition game, as written by quorlexb"), std::string::npos);
  GameData normal(NORMAL_EDITION);
  CrossReferences none;
  std::string page = gamePage({normal, "GAME", "kaldrov", {}, {}, none, {}, {false, false}, {}});
  EXPECT_NE(page.find("normal edition game, as written by kaldrov"), std::string::npos);
}

TEST(GamePage, EveryLinkHasItsTargetAndNothingComesFromOutside) {
  std::string page = SmallGame().page();
  std::set<std::string> ids = matches(page, "id=\"([^\"]+)\"");
  std::set<std::string> targets = matches(page, "href=\"#([^\"]*)\"");
  // Makes sure that the pattern found the expected links; with an empty set the loop below would
  // pass without checking anything.
  for (const char* expected : {"room-3", "noun-300", "message-1", "flag-4", "command-1"})
    EXPECT_TRUE(targets.contains(expected)) << expected;
  for (const std::string& target : targets) EXPECT_TRUE(ids.contains(target)) << target;
  // Finds a link or source that does not begin with "#", which would make the page depend on
  // something outside it.
  EXPECT_TRUE(matches(page, "(?:href|src)=\"([^#][^\"]*)\"").empty());
}

TEST(GamePage, ShowsTheDrawingOrSaysThatThereIsNone) {
  SmallGame game;
  std::string without = game.page();
  EXPECT_NE(without.find("The map is not drawn"), std::string::npos);
  std::string with =
      game.page({"<?xml version=\"1.0\"?>\n<!DOCTYPE svg>\n<svg id=\"a1_map\"></svg>"});
  EXPECT_EQ(with.find("The map is not drawn"), std::string::npos);
  // The drawing must follow the div directly, which shows that the lines before its <svg element
  // were cut.
  EXPECT_NE(with.find("<div class=\"map\"><svg id=\"a1_map\"></svg></div>"), std::string::npos);
  EXPECT_EQ(with.find("<?xml"), std::string::npos);
}

TEST(DescriptionLines, UnscramblesTheRecordsWithinTheFile) {
  SmallGame game;
  EXPECT_EQ(descriptionLines(game.strings, {1, 2}),
            (std::vector<std::string>{"A hall <b>bold</b> & wide.", "Second line."}));
  // Five records are asked for from 3 on, but the file ends after record 3, so one line comes
  // back.
  EXPECT_EQ(descriptionLines(game.strings, {3, 5}).size(), 1u);
  EXPECT_TRUE(descriptionLines(game.strings, {-1, 0}).empty());
  // A description that starts beyond the file's end gives no lines rather than an error.
  EXPECT_TRUE(descriptionLines(game.strings, {40, 1}).empty());
}

}  // namespace
}  // namespace zorq
