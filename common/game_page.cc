/*
 * Builds a game's page as one HTML string. gamePage makes a PageContext once and hands it to the
 * functions that each return a finished section, in the order of the navigation bar. The map,
 * limits, checks and diagnostics are put together here, while the tables of rooms, nouns, commands
 * and the like come from the page_tables functions. Text from the game or the run is escaped where
 * it enters the HTML, so the helpers that wrap it add it unchanged.
 */
#include "common/game_page.h"

#include <algorithm>

#include "common/html.h"
#include "common/page_style.h"
#include "common/page_tables.h"
#include "common/string_file.h"

namespace zorq {

namespace {

std::string num(long n) { return std::to_string(n); }

// The id is what the navigation links to. Title and body are inserted as they are, so the caller
// must have escaped them.
std::string section(std::string_view id, std::string_view title, const std::string& body) {
  return "<section id=\"" + std::string(id) + "\">\n<h2>" + std::string(title) + "</h2>\n" + body +
         "</section>\n";
}

std::string bar(long used, long limit) {
  // Rounds up, so that a little use still shows: 1 of 300 gives (100 + 299) / 300 = 1 percent,
  // while 0 stays 0. The result is held to 100, and a limit of 0 gives an empty bar instead of a
  // division by zero.
  long percent = limit > 0 ? std::min(100L, (used * 100 + limit - 1) / limit) : 0;
  std::string level = percent >= 90 ? " full" : percent >= 70 ? " high" : "";
  return "<div class=\"bar" + level + "\"><span style=\"width:" + num(percent) +
         "%\"></span></div>";
}

std::string limitRow(std::string_view what, long used, long limit) {
  return "<tr><th>" + std::string(what) + "</th><td class=\"num\">" + num(used) + " of " +
         num(limit) + "</td><td class=\"barcell\">" + bar(used, limit) + "</td></tr>\n";
}

// Both ends count, so rooms 2 to 13 are 12; a last number below the first means that there are
// none.
long count(int first, int last) { return last >= first ? last - first + 1 : 0; }

std::string limits(const PageContext& c) {
  const GameData& g = c.game;
  const Edition& e = g.edition;
  long questions = 0;
  // A question whose text is "NONE" is an unused place. The comparison adds 1 or 0.
  for (int q = 1; q <= MAX_QUESTION; ++q) questions += g.questions[q] != "NONE";
  long messages = 0;
  // A message counts as used when its description points at a record, and those start at 1.
  for (int m = 1; m <= e.maxMessage; ++m) messages += g.messageDescr(m).first >= 1;
  // Counts whole records, with the header record at the front of the file among them.
  long records = static_cast<long>(c.page.stringFile.size() / STRING_RECORD_SIZE);
  std::string rows =
      limitRow("Rooms", count(FIRST_ROOM, g.maxRoom), count(FIRST_ROOM, e.maxRoom)) +
      limitRow("Nouns", count(e.firstNoun, g.maxNoun), count(e.firstNoun, e.maxNoun)) +
      limitRow("Creatures", count(e.firstCreature, g.maxCreature),
               count(e.firstCreature, e.maxCreature)) +
      limitRow("Messages", messages, e.maxMessage) +
      limitRow("Questions", questions, MAX_QUESTION) +
      limitRow("Meta-commands", g.commandCount, e.maxCommands) +
      limitRow("String-file records", records, 32767) +
      limitRow("Words of one meta-command", c.page.references.mostWords, COMMAND_WORDS);
  return section("limits", "Limits used", "<table class=\"limits\">\n" + rows + "</table>\n");
}

// One row of the checks: what is checked, how many fail it, and which.
std::string checkList(std::string_view title, const std::vector<std::string>& items) {
  std::string row = "<tr" + std::string(items.empty() ? "" : " class=\"failed\"") + "><th>" +
                    std::string(title) + "</th><td class=\"num\">" +
                    num(static_cast<long>(items.size())) + "</td><td>";
  if (items.empty()) return row + "<span class=\"none\">none</span></td></tr>\n";
  row += "<ul class=\"inline\">";
  for (const auto& item : items) row += "<li>" + item + "</li>";
  return row + "</ul></td></tr>\n";
}

// The numbers in one table of uses that are missing from the other.
std::vector<std::string> onlyIn(const CommandsByNumber& uses, const CommandsByNumber& other,
                                std::string_view anchor) {
  std::vector<std::string> items;
  for (const auto& [n, commands] : uses)
    if (!other.contains(n)) items.push_back(htmlLink(std::string(anchor) + "-" + num(n), num(n)));
  return items;
}

// The reachable list is read by room number, so it needs an entry for each number up to maxRoom.
std::vector<std::string> unreachableRooms(const PageContext& c) {
  std::vector<std::string> items;
  for (int r = FIRST_ROOM; r <= c.game.maxRoom; ++r)
    if (!c.page.reachable[r]) items.push_back(roomLink(c.game, r));
  return items;
}

std::vector<std::string> unprintedMessages(const PageContext& c) {
  std::vector<std::string> items;
  // Numbers without a text are passed over; they are free places, not messages somebody forgot to
  // print.
  for (int m = 1; m <= c.game.edition.maxMessage; ++m)
    if (c.game.messageDescr(m).first >= 1 && !c.page.references.printsMessage.contains(m))
      items.push_back(htmlLink("message-" + num(m), num(m)));
  return items;
}

std::vector<std::string> strandedNouns(const PageContext& c) {
  std::vector<std::string> items;
  // Both conditions are needed: a noun that starts nowhere is normal if some command moves it into
  // play.
  for (int n = c.game.edition.firstNoun; n <= c.game.maxNoun; ++n)
    if (c.game.noun(n).location == LOC_NOWHERE && !c.page.references.movesThing.contains(n))
      items.push_back(thingLink(c.game, n));
  return items;
}

std::vector<std::string> exitsToNoRoom(const PageContext& c) {
  std::vector<std::string> items;
  for (int r = FIRST_ROOM; r <= c.game.maxRoom; ++r) {
    const RoomRecord& room = c.game.room(r);
    for (int exit = 1; exit <= EXIT_COUNT; ++exit) {
      int t = room.exits[exit - 1];
      // Zero is no exit and therefore no failure. The link goes to the room that has the exit,
      // since the number it leads to has no row.
      if (t != 0 && (t < FIRST_ROOM || t > c.game.maxRoom))
        items.push_back(roomLink(c.game, r) + " " + std::string(exitLabel(exit)) + " to " + num(t));
    }
  }
  return items;
}

// Flags, counters and variables are each compared twice with the tables swapped. If command 1 sets
// flag 4 and nothing tests it, 4 appears under "set but never tested" and not in the opposite row.
std::string checks(const PageContext& c) {
  const CrossReferences& x = c.page.references;
  std::string body =
      checkList("Rooms that cannot be reached from the start room", unreachableRooms(c)) +
      checkList("Exits to a number that is no room of the game", exitsToNoRoom(c)) +
      checkList("Messages no command prints", unprintedMessages(c)) +
      checkList("Flags tested but never set", onlyIn(x.testsFlag, x.setsFlag, "flag")) +
      checkList("Flags set but never tested", onlyIn(x.setsFlag, x.testsFlag, "flag")) +
      checkList("Counters tested but never set", onlyIn(x.testsCounter, x.setsCounter, "counter")) +
      checkList("Counters set but never tested", onlyIn(x.setsCounter, x.testsCounter, "counter")) +
      checkList("Variables tested but never set",
                onlyIn(x.testsVariable, x.setsVariable, "variable")) +
      checkList("Variables set but never tested",
                onlyIn(x.setsVariable, x.testsVariable, "variable")) +
      checkList("Nouns that start nowhere and that no command moves", strandedNouns(c));
  return section("checks", "Checks", "<table class=\"checks\">\n" + body + "</table>\n");
}

std::string diagnostics(const PageContext& c) {
  const std::vector<Diagnostic>& list = c.page.diagnostics;
  if (list.empty()) return section("diagnostics", "Diagnostics", "<p class=\"none\">None.</p>\n");
  std::string body =
      "<table>\n<thead><tr><th>Where</th><th>Kind</th><th>Text</th></tr></thead>\n"
      "<tbody>\n";
  for (const Diagnostic& d : list) {
    // A diagnostic without a file is shown under the program's name, and the line is added only
    // when it is above 0, as in "GAME.CMD:9".
    std::string where = d.file.empty() ? htmlText(c.page.program) : htmlText(d.file);
    if (d.line > 0) where += ":" + num(d.line);
    // The severity's name is both the text of the cell and its style class, so a changed name
    // needs the matching rule in the style sheet.
    std::string_view kind = severityName(d.severity);
    body += "<tr><td class=\"nowrap\">" + where + "</td><td class=\"" + std::string(kind) + "\">" +
            std::string(kind) + "</td><td>" + htmlText(d.text) + "</td></tr>\n";
  }
  return section("diagnostics", "Diagnostics", body + "</tbody></table>\n");
}

// The words repeat what roomStyle and roomEdges draw in game_map.cc; a change of colours or
// borders there must be made here too.
std::string mapLegend() {
  return "<p class=\"legend\"><span class=\"key start\">start</span> "
         "<span class=\"key dark\">dark</span> <span class=\"key end\">game ends</span> "
         "<span class=\"key unreached\">not reached from the start</span> "
         "double border: start or resurrection room; dotted line: special exit; "
         "orange line: exit of a room with a locked door. Every room links to its row below.</p>\n";
}

std::string map(const PageContext& c) {
  std::vector<MapArea> areas = mapAreas(c.game);
  std::string body = mapLegend();
  // Without drawings the section returns early and lists the exits in a table, so the page still
  // shows how the rooms connect.
  if (c.page.areaSvgs.empty())
    return section("map", "Map",
                   body +
                       "<p class=\"notice\">The map is not drawn: Graphviz (the dot program) "
                       "is not installed or failed; " +
                       htmlText(c.page.gameName) +
                       ".DOT holds it, and the exits are listed below.</p>\n" + exitTable(c));
  if (areas.size() > 1) {
    body += "<p class=\"areas\">Areas:";
    for (std::size_t i = 0; i < areas.size(); ++i)
      body += " " + htmlLink("area-" + num(static_cast<long>(i + 1)),
                             "rooms " + num(areas[i].first) + " to " + num(areas[i].last));
    body += "</p>\n";
  }
  // Drawing i belongs to area i, so the drawings must be in the order mapAreas gives. The loop
  // stops at the shorter list.
  for (std::size_t i = 0; i < areas.size() && i < c.page.areaSvgs.size(); ++i) {
    if (areas.size() > 1)
      body += "<h3 id=\"area-" + num(static_cast<long>(i + 1)) + "\">Rooms " + num(areas[i].first) +
              " to " + num(areas[i].last) + "</h3>\n";
    body += "<div class=\"map\">" + inlineSvg(c.page.areaSvgs[i]) + "</div>\n";
  }
  return section("map", "Map", body);
}

std::string navigation() {
  // Each id must match a section of the page, or the link leads nowhere.
  static const std::pair<std::string_view, std::string_view> parts[] = {
      {"map", "Map"},
      {"limits", "Limits"},
      {"checks", "Checks"},
      {"diagnostics", "Diagnostics"},
      {"rooms", "Rooms"},
      {"nouns", "Nouns"},
      {"creatures", "Creatures"},
      {"messages", "Messages"},
      {"questions", "Questions"},
      {"flags", "Flags"},
      {"counters", "Counters"},
      {"variables", "Variables"},
      {"commands", "Meta-commands"},
      {"verbs", "Verb synonyms"}};
  std::string nav = "<nav>";
  for (const auto& [id, title] : parts) nav += htmlLink(id, title) + " ";
  return nav + "</nav>\n";
}

// The style sheet is written into the page itself, so it can be opened without other files. The
// game's name is escaped once and used for both the title and the heading.
std::string head(const PageInput& page) {
  std::string title = htmlText(page.gameName);
  std::string edition = page.game.edition == BIG_EDITION ? "BIG edition" : "normal edition";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>" +
         title + " \xE2\x80\x94 the game's page</title>\n<style>\n" + std::string(PAGE_STYLE) +
         "</style>\n</head>\n<body>\n<header><h1>" + title + "</h1><p>" + edition +
         " game, as written by " + htmlText(page.program) + "</p></header>\n";
}

}  // namespace

std::vector<std::string> descriptionLines(std::span<const std::uint8_t> stringFile,
                                          DescrPtr descr) {
  std::vector<std::string> lines;
  // A first record below 1 means that there is no description; record 0 is the file's header.
  if (descr.first < 1) return lines;
  RecordText text;
  for (int k = 0; k < descr.count; ++k) {
    // Records lie end to end, so the record number times the size is the position. With a header
    // and three lines, first 3 and count 5 yield one line: record 4 would begin at the file's end,
    // and the loop stops.
    std::size_t offset = (static_cast<std::size_t>(descr.first) + k) * STRING_RECORD_SIZE;
    if (offset + STRING_RECORD_SIZE > stringFile.size()) break;
    std::string_view line =
        unscrambledText(stringFile.subspan(offset).first<STRING_RECORD_SIZE>(), text);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    // Stored as a string of its own because the text buffer is filled again for the next record.
    lines.emplace_back(line);
  }
  return lines;
}

// Drops the XML declaration and document type dot writes first, which may not stand in the middle
// of an HTML page. Text without an <svg element gives an empty string.
std::string inlineSvg(std::string_view svg) {
  std::size_t start = svg.find("<svg");
  return start == std::string_view::npos ? std::string() : std::string(svg.substr(start));
}

std::string gamePage(const PageInput& page) {
  // The things are sorted by location once here, and the sections share the result.
  PageContext c{page, page.game, thingsByLocation(page.game)};
  return head(page) + navigation() + "<main>\n" + map(c) + limits(c) + checks(c) + diagnostics(c) +
         roomTable(c) + nounTable(c) + creatureTable(c) + messageTable(c) + questionTable(c) +
         useTables(c) + commandTable(c) + verbTable(c) + "</main>\n<footer>Written by " +
         htmlText(page.program) + " " ZORQ_VERSION "</footer>\n</body>\n</html>\n";
}

}  // namespace zorq
