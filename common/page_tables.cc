/*
 * Turns a loaded game and its cross references into the HTML tables of a page. Each table function
 * walks one range of numbers, fills a row from small cell helpers and wraps the result in a
 * section. Rows carry ids such as room-5, noun-5 or command-5, and the link helpers build the same
 * names, so the tables refer to each other. An id prefix or a row's condition therefore cannot
 * change without the links that point to it. Helpers pass finished HTML upward, so game text has
 * to be escaped where it enters.
 */
#include "common/page_tables.h"

#include "common/command_tokens.h"
#include "common/html.h"
#include "common/token_table.h"
#include "common/verb_table.h"

namespace zorq {

namespace {

std::string num(long n) { return std::to_string(n); }

std::string none() { return "<span class=\"none\">none</span>"; }

// Leaves the table and its body open: the caller adds the rows and then tableEnd(). Column titles
// go in unescaped.
std::string head(std::initializer_list<std::string_view> columns) {
  std::string row = "<table>\n<thead><tr>";
  for (std::string_view column : columns) row += "<th>" + std::string(column) + "</th>";
  return row + "</tr></thead>\n<tbody>\n";
}

std::string tableEnd() { return "</tbody></table>\n"; }

// Title and body are taken as finished HTML and are not escaped here.
std::string section(std::string_view id, std::string_view title, const std::string& body) {
  return "<section id=\"" + std::string(id) + "\">\n<h2>" + std::string(title) + "</h2>\n" + body +
         "</section>\n";
}

// Takes HTML, not plain text: a caller with text from the game passes it through htmlText first,
// or a < in it would be read as markup.
std::string cell(const std::string& html) { return "<td>" + html + "</td>"; }

// An empty list gives the "none" mark, so callers need no test of their own for an empty cell. The
// separator is added once the output holds something: "a" and "b" give "a, b".
std::string joined(const std::vector<std::string>& items, std::string_view separator = ", ") {
  if (items.empty()) return none();
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : std::string(separator)) + item;
  return out;
}

// A number without an entry in the map is one that no command uses, and shows as "none".
std::string commandLinks(const CommandsByNumber& uses, int n) {
  auto found = uses.find(n);
  if (found == uses.end()) return none();
  std::vector<std::string> links;
  for (int command : found->second)
    links.push_back(htmlLink("command-" + num(command), num(command)));
  return joined(links);
}

std::string descriptionText(const PageContext& c, DescrPtr descr) {
  std::vector<std::string> lines = descriptionLines(c.page.stringFile, descr);
  if (lines.empty()) return none();
  std::string text;
  for (const auto& line : lines) text += htmlText(line) + "\n";
  // Drops the line end after the last line. There is at least one to drop, because an empty
  // description has already returned.
  text.pop_back();
  return "<div class=\"text\">" + text + "</div>";
}

// The location may be a room or a thing that holds others, so the room, noun and creature tables
// all use this lookup.
std::string contentsOf(const PageContext& c, int location) {
  auto found = c.contents.find(location);
  if (found == c.contents.end()) return none();
  std::vector<std::string> links;
  for (int thing : found->second) links.push_back(thingLink(c.game, thing));
  return joined(links);
}

// Gives plain text, for example "brass lamp", which nounTable still has to escape.
std::string nounName(const NounRecord& noun) {
  return noun.adjective.empty() ? noun.name.str() : noun.adjective.str() + " " + noun.name.str();
}

std::string exitList(const GameData& game, const RoomRecord& room) {
  std::vector<std::string> exits;
  // Exits are numbered from 1 but stored from index 0, and a stored 0 means no exit that way. The
  // label and its room share one nowrap span so that a line break cannot part them.
  for (int exit = 1; exit <= EXIT_COUNT; ++exit)
    if (room.exits[exit - 1] != 0)
      exits.push_back("<span class=\"nowrap\">" + std::string(exitLabel(exit)) + " " +
                      roomLink(game, room.exits[exit - 1]) + "</span>");
  if (room.specialExit != 0)
    exits.push_back("<span class=\"nowrap\">special " + roomLink(game, room.specialExit) +
                    "</span>");
  return joined(exits, "<br>");
}

// Lists only what sets a room apart; a room with nothing special gets "none" from joined().
std::string roomProperties(const GameData& game, int r) {
  const RoomRecord& room = game.room(r);
  std::vector<std::string> p;
  if (r == game.startingRoom) p.push_back("start");
  if (r == game.resurrectionRoom) p.push_back("resurrection");
  if (r == game.treasureRoom) p.push_back("treasure room");
  if (room.lockedDoor)
    p.push_back("locked door, key " + thingLink(game, room.key));
  else if (room.key != 0)
    p.push_back("key " + thingLink(game, room.key));
  // The light field has two uses: 1 means that any light will do, while a larger value is the
  // number of the thing that must give the light. With 0 the room gets no note.
  if (room.light == 1) p.push_back("dark: any light");
  if (room.light > 1) p.push_back("dark: light from " + thingLink(game, room.light));
  if (room.points != 0) p.push_back(num(room.points) + " points");
  if (room.gameWon) p.push_back("game won");
  if (room.gameEnd) p.push_back("game ends");
  if (room.playerDead) p.push_back("player dies");
  if (room.roomVerb != "none")
    p.push_back(htmlText(room.roomVerb.view()) + " also:" + htmlText(room.roomSynonyms.view()));
  return joined(p, "<br>");
}

std::string nounProperties(const NounRecord& n) {
  std::vector<std::string> p;
  auto add = [&](bool on, std::string_view word) {
    if (on) p.emplace_back(word);
  };
  add(n.plural, "plural");
  // The one flag shown when it is off: movable nouns get no word, the others read "fixed".
  add(!n.movable, "fixed");
  add(n.pushable, "pushable");
  add(n.pullable, "pullable");
  add(n.turnable, "turnable");
  add(n.playable, "playable");
  add(n.readable, "readable");
  add(n.isOn, "on");
  add(n.closable, "closable");
  add(n.isOpen, "open");
  add(n.lockable, "lockable");
  add(n.isLocked, "locked");
  add(n.edible, "edible");
  add(n.drinkable, "drinkable");
  add(n.poisonous, "poisonous");
  add(n.wearable, "wearable");
  add(n.isLight, "gives light");
  add(n.gameWin, "wins the game");
  if (n.isGun) p.push_back("gun, " + num(n.numShots) + " shots");
  if (n.points != 0) p.push_back(num(n.points) + " points");
  // Added without a condition, so the list is never empty and a noun's properties never read
  // "none".
  p.push_back("weight " + num(n.weight) + ", size " + num(n.size));
  return joined(p);
}

// The anchor and the shown word are separate because the link must match a row id whatever the
// argument kind is called.
std::string kindLink(std::string_view anchor, std::string_view kind, int v) {
  return "<span class=\"kind\">" + std::string(kind) + "</span> " +
         htmlLink(std::string(anchor) + "-" + num(v), num(v));
}

// One argument with what it stands for, linked to the row of what it names.
std::string argumentText(const GameData& game, ArgumentKind kind, int v) {
  std::string name(argumentKindName(kind));
  // A case that breaks out falls to the last line, which shows the bare number. This is how a
  // number outside its range, such as direction 0, avoids a link to a missing row or a label that
  // does not exist.
  switch (kind) {
    case ArgumentKind::Room:
      return "<span class=\"kind\">room</span> " + roomLink(game, v);
    case ArgumentKind::Noun:
    case ArgumentKind::Thing:
      return "<span class=\"kind\">" + name + "</span> " + thingLink(game, v);
    case ArgumentKind::Location:
      return "<span class=\"kind\">location</span> " + locationText(game, v);
    case ArgumentKind::Flag:
    case ArgumentKind::Counter:
    case ArgumentKind::Variable:
      // The kind's name serves as the anchor too, so it has to equal the "flag", "counter" and
      // "variable" that useTables gives its rows.
      return kindLink(name, name, v);
    case ArgumentKind::Message:
      if (game.isMessageNumber(v)) return kindLink("message", name, v);
      break;
    case ArgumentKind::Question:
      if (v >= 1 && v <= MAX_QUESTION) return kindLink("question", name, v);
      break;
    case ArgumentKind::Direction:
      if (v >= 1 && v <= EXIT_COUNT)
        return "<span class=\"kind\">direction</span> " + num(v) + " " + std::string(exitLabel(v));
      break;
    default:
      break;
  }
  return "<span class=\"kind\">" + name + "</span> " + num(v);
}

std::string tokenText(const GameData& game, const CommandToken& token) {
  const TokenRow& row = tokenRow(token.code);
  std::string text = htmlText(row.displayName.empty() ? row.name : row.displayName);
  // Runs parallel to the token's arguments: kinds[a] tells how to read arguments[a], so it must
  // hold at least argumentCount entries.
  std::span<const TokenArgument> kinds = tokenArguments(token.code);
  for (int a = 0; a < token.argumentCount; ++a)
    text += (a == 0 ? " " : ", ") + argumentText(game, kinds[a].kind, token.arguments[a]);
  return text;
}

// A redirect target belongs to the nearest command before it that is none.
std::string storedHeader(const GameData& game, int n) {
  const CommandRecord& command = game.command(n);
  std::string code = "code " + num(command.verbCode);
  // Codes from 2000 up mark a redirect target, with its own code added to 2000. If command 7 has
  // code 12, 8 has 2005 and 9 has 2000, then command 9 steps back over 8, names command 7 as its
  // owner and shows code 0. The walk stops at command 1 even if that is a target too.
  if (command.verbCode >= 2000) {
    int owner = n;
    while (owner > 1 && game.command(owner).verbCode >= 2000) --owner;
    code = "redirect target of " + htmlLink("command-" + num(owner), "command " + num(owner)) +
           ", code " + num(command.verbCode - 2000);
  }
  return htmlText(command.verb.view()) + " " + htmlText(command.noun.view()) + " " +
         htmlText(command.object.view()) + "<br><span class=\"none\">" + code + "</span>";
}

std::string commandSourceCell(const PageContext& c, int n) {
  // Sources are stored from index 0 and may be fewer than the commands. Both branches return two
  // cells, one for the source and one for the header, or the row's later cells would shift to the
  // left.
  if (n > static_cast<int>(c.page.commandSources.size())) return cell(none()) + cell(none());
  const CommandSource& source = c.page.commandSources[n - 1];
  std::string where = source.file.empty() ? none()
                                          : "<span class=\"nowrap\">" + htmlText(source.file) +
                                                ":" + num(source.line) + "</span>";
  return cell(where) + cell("<span class=\"text\">" + htmlText(source.header) + "</span>");
}

// anchor names the rows ("flag" gives flag-5), sectionId the table.
std::string useTable(std::string_view sectionId, std::string_view anchor, std::string_view title,
                     const CommandsByNumber& sets, const CommandsByNumber& tests) {
  // Serves as a sorted set of numbers; the bool is never read. Sets of 3 and 7 with tests of 3 and
  // 9 give the rows 3, 7 and 9, where 7 shows "none" under "Tested by".
  std::map<int, bool> numbers;
  for (const auto& [n, commands] : sets) numbers[n] = true;
  for (const auto& [n, commands] : tests) numbers[n] = true;
  // The section is written even without rows, so its id still exists on the page.
  if (numbers.empty())
    return section(sectionId, title, "<p class=\"none\">No command uses one.</p>\n");
  std::string body = head({"No.", "Set by", "Tested by"});
  for (const auto& [n, used] : numbers)
    body += "<tr id=\"" + std::string(anchor) + "-" + num(n) + "\"><td class=\"num\">" + num(n) +
            "</td>" + cell(commandLinks(sets, n)) + cell(commandLinks(tests, n)) + "</tr>\n";
  return section(sectionId, title, body + tableEnd());
}

}  // namespace

// Groups things under the number of the place where they start. Each list has the nouns first and
// then the creatures, both in rising order, and a place with nothing in it has no entry.
std::map<int, std::vector<int>> thingsByLocation(const GameData& game) {
  std::map<int, std::vector<int>> contents;
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    contents[game.noun(n).location].push_back(n);
  for (int n = game.edition.firstCreature; n <= game.maxCreature; ++n)
    contents[game.creature(n).location].push_back(n);
  return contents;
}

// Accepts the same range that roomTable walks, so each link made here has a row to reach. Other
// numbers, 0 included if it lies below FIRST_ROOM, are shown in red without a link.
std::string roomLink(const GameData& game, int n) {
  if (n >= FIRST_ROOM && n <= game.maxRoom)
    return htmlLink("room-" + num(n), num(n) + " " + game.room(n).name.str());
  return num(n) + " <span class=\"bad\">(no room)</span>";
}

std::string thingLink(const GameData& game, int n) {
  // Belonging to the nouns' numbers is not enough: the number must also be one the game has
  // filled, up to maxNoun. Creatures are tested the same way below.
  if (game.isNounNumber(n) && n <= game.maxNoun)
    return htmlLink("noun-" + num(n), num(n) + " " + nounName(game.noun(n)));
  if (game.isCreatureNumber(n) && n <= game.maxCreature)
    return htmlLink("creature-" + num(n), num(n) + " " + game.creature(n).name.str());
  return num(n) + " <span class=\"bad\">(no thing)</span>";
}

// The special places are tested before the rooms and things. A thing as location means being
// inside or held by it, hence the "in" before its link.
std::string locationText(const GameData& game, int n) {
  if (n == LOC_NOWHERE) return "nowhere";
  if (n == LOC_CARRIED) return "carried";
  if (n == LOC_WORN) return "worn";
  if (n >= FIRST_ROOM && n <= game.maxRoom) return roomLink(game, n);
  if (game.isNounNumber(n) || game.isCreatureNumber(n)) return "in " + thingLink(game, n);
  return num(n) + " <span class=\"bad\">(no location)</span>";
}

// Returns a bare table without a section, for the caller to place. Its rows have no ids, because
// roomTable already gives out the room ids and an id must be unique in a page.
std::string exitTable(const PageContext& c) {
  std::string body = head({"Room", "Exits"});
  for (int r = FIRST_ROOM; r <= c.game.maxRoom; ++r)
    body += "<tr>" + cell(roomLink(c.game, r)) + cell(exitList(c.game, c.game.room(r))) + "</tr>\n";
  return body + tableEnd();
}

std::string roomTable(const PageContext& c) {
  const GameData& g = c.game;
  std::string body = head({"No.", "Name", "Exits", "Properties", "Things here", "Description"});
  for (int r = FIRST_ROOM; r <= g.maxRoom; ++r) {
    // Indexed by the room number itself, so the list must reach as far as maxRoom.
    std::string reached = c.page.reachable[r] ? "" : "<br><span class=\"bad\">not reached</span>";
    body += "<tr id=\"room-" + num(r) + "\"><td class=\"num\">" + num(r) + "</td>" +
            cell(htmlText(g.room(r).name.view()) + reached) + cell(exitList(g, g.room(r))) +
            cell(roomProperties(g, r)) + cell(contentsOf(c, r)) +
            cell(descriptionText(c, g.roomDescr(r).room)) + "</tr>\n";
  }
  return section("rooms", "Rooms", body + tableEnd());
}

std::string nounTable(const PageContext& c) {
  const GameData& g = c.game;
  std::string body = head({"No.", "Name", "Starts", "Holds", "Properties", "Moved by"});
  for (int n = g.edition.firstNoun; n <= g.maxNoun; ++n) {
    const NounRecord& noun = g.noun(n);
    body += "<tr id=\"noun-" + num(n) + "\"><td class=\"num\">" + num(n) + "</td>" +
            cell(htmlText(nounName(noun))) + cell(locationText(g, noun.location)) +
            cell(contentsOf(c, n)) + cell(nounProperties(noun)) +
            cell(commandLinks(c.page.references.movesThing, n)) + "</tr>\n";
  }
  // A last number below the first means the game has no nouns. The single cell spans the six
  // columns of the head and must follow any change in their count.
  if (g.maxNoun < g.edition.firstNoun) body += "<tr><td colspan=\"6\">No nouns.</td></tr>\n";
  return section("nouns", "Nouns", body + tableEnd());
}

// Has the same columns as the noun table and shares its index of moving commands, since nouns and
// creatures are numbered apart.
std::string creatureTable(const PageContext& c) {
  const GameData& g = c.game;
  std::string body = head({"No.", "Name", "Starts", "Holds", "Properties", "Moved by"});
  for (int n = g.edition.firstCreature; n <= g.maxCreature; ++n) {
    const CreatureRecord& creature = g.creature(n);
    std::vector<std::string> p;
    if (creature.hostile) p.emplace_back("hostile");
    if (creature.groupMember) p.emplace_back("group member");
    if (creature.weapon != 0) p.push_back("weapon " + thingLink(g, creature.weapon));
    if (creature.points != 0) p.push_back(num(creature.points) + " points");
    body += "<tr id=\"creature-" + num(n) + "\"><td class=\"num\">" + num(n) + "</td>" +
            cell(htmlText(creature.name.view())) + cell(locationText(g, creature.location)) +
            cell(contentsOf(c, n)) + cell(joined(p)) +
            cell(commandLinks(c.page.references.movesThing, n)) + "</tr>\n";
  }
  if (g.maxCreature < g.edition.firstCreature)
    body += "<tr><td colspan=\"6\">No creatures.</td></tr>\n";
  return section("creatures", "Creatures", body + tableEnd());
}

std::string messageTable(const PageContext& c) {
  const GameData& g = c.game;
  const CommandsByNumber& printers = c.page.references.printsMessage;
  std::string body = head({"No.", "Text", "Printed by"});
  for (int m = 1; m <= g.edition.maxMessage; ++m) {
    // A description whose first line is below 1 has no text. Such a message is left out unless a
    // command prints it; then its row stays, marked "no text", and the command's link still has a
    // target.
    bool hasText = g.messageDescr(m).first >= 1;
    if (!hasText && !printers.contains(m)) continue;
    std::string text =
        hasText ? descriptionText(c, g.messageDescr(m)) : "<span class=\"bad\">no text</span>";
    body += "<tr id=\"message-" + num(m) + "\"><td class=\"num\">" + num(m) + "</td>" + cell(text) +
            cell(commandLinks(printers, m)) + "</tr>\n";
  }
  return section("messages", "Messages", body + tableEnd());
}

std::string questionTable(const PageContext& c) {
  const GameData& g = c.game;
  std::string body = head({"No.", "Question", "Answer", "Asked by"});
  for (int q = 1; q <= MAX_QUESTION; ++q) {
    // "NONE" marks an unused question. One that a command asks is kept all the same, so that the
    // link from that command finds its row.
    if (g.questions[q] == "NONE" && !c.page.references.asksQuestion.contains(q)) continue;
    body += "<tr id=\"question-" + num(q) + "\"><td class=\"num\">" + num(q) + "</td>" +
            cell(htmlText(g.questions[q].view())) + cell(htmlText(g.answers[q].view())) +
            cell(commandLinks(c.page.references.asksQuestion, q)) + "</tr>\n";
  }
  return section("questions", "Questions", body + tableEnd());
}

std::string useTables(const PageContext& c) {
  const CrossReferences& x = c.page.references;
  return useTable("flags", "flag", "Flags", x.setsFlag, x.testsFlag) +
         useTable("counters", "counter", "Counters", x.setsCounter, x.testsCounter) +
         useTable("variables", "variable", "Variables", x.setsVariable, x.testsVariable);
}

std::string commandTable(const PageContext& c) {
  const GameData& g = c.game;
  std::string body = head({"No.", "Source", "Header as written", "As stored", "Tokens"});
  for (int n = 1; n <= g.commandCount; ++n) {
    std::string tokens = "<ul class=\"tokens\">";
    // Holds a NOT until the next token is written: NOT followed by a condition becomes one list
    // item, not two. A second NOT in a row finds this filled, so it is written as a token itself,
    // after the first.
    std::string negation;
    for (const CommandToken& token : commandTokens(g.command(n))) {
      // A NOT stands on the line of the condition it negates, as in the source.
      if (token.code == TOKEN_NOT && negation.empty()) {
        negation = "NOT ";
        continue;
      }
      tokens += "<li>" + negation + tokenText(g, token) + "</li>";
      negation.clear();
    }
    // A NOT at the very end has no token to join and would otherwise vanish from the list.
    if (!negation.empty()) tokens += "<li>NOT</li>";
    // Five columns come from four calls here, as commandSourceCell supplies both the source and
    // the header cell.
    body += "<tr id=\"command-" + num(n) + "\"><td class=\"num\">" + num(n) + "</td>" +
            commandSourceCell(c, n) + cell(storedHeader(g, n)) + cell(tokens + "</ul>") +
            "</tr>\n";
  }
  if (g.commandCount == 0) body += "<tr><td colspan=\"5\">No meta-commands.</td></tr>\n";
  return section("commands", "Meta-commands", body + tableEnd());
}

std::string verbTable(const PageContext& c) {
  std::string body = head({"Verb", "Synonyms"});
  // Verbs count from 0, unlike rooms or commands. Those whose synonyms are the word "none" get no
  // row.
  for (int v = 0; v < VERB_COUNT; ++v)
    if (c.game.verbSynonyms[v] != "none")
      body += "<tr>" + cell(htmlText(verbName(v))) +
              cell("<span class=\"text\">" + htmlText(c.game.verbSynonyms[v].view()) + "</span>") +
              "</tr>\n";
  return section("verbs", "Verb synonyms", body + tableEnd());
}

}  // namespace zorq
