/*
 * Turns a game's rooms and exits into Graphviz text, either one area at a time or as a single
 * graph. mapAreas cuts the room numbers into areas, and reachableRooms marks the rooms a player
 * can get to, which MapInput then carries into the drawing. areaDot and mapDot walk the rooms in
 * number order, write a node for each and gather the lines in an Edges value. The graph's head is
 * made last, because its line style depends on how many lines were gathered.
 */
#include "common/game_map.h"

#include <algorithm>
#include <array>
#include <deque>

#include "common/code_page_437.h"
#include "common/directions.h"

namespace zorq {

namespace {

// Indexed by exit number - 1, as DIRECTIONS is, so the order here must follow the numbering of the
// exits there.
constexpr std::array<std::string_view, EXIT_COUNT> EXIT_LABELS = {
    "n", "s", "e", "w", "ne", "nw", "se", "sw", "up", "down", "in", "out"};

// Exits can hold numbers outside the game, so this is asked before a number is used to fetch a
// room.
bool isMapRoom(const GameData& game, int n) { return n >= FIRST_ROOM && n <= game.maxRoom; }

// Escaping here keeps a quote in a room's name from ending the DOT string early, and turns the
// line breaks of roomLabel into the two characters DOT reads as a line break.
std::string quoted(std::string_view text) { return "\"" + dotEscaped(text) + "\""; }

std::string roomLabel(const GameData& game, int r) {
  const RoomRecord& room = game.room(r);
  std::string label = std::to_string(r) + "\n" + room.name.str();
  if (r == game.startingRoom) label += "\nstart";
  if (r == game.resurrectionRoom) label += "\nresurrection";
  if (room.lockedDoor) label += "\nlocked, key " + std::to_string(room.key);
  // A light of 0 adds no line, 1 means that any light will do, and a higher number names the light
  // needed.
  if (room.light == 1) label += "\ndark: any light";
  if (room.light > 1) label += "\ndark: light " + std::to_string(room.light);
  if (room.gameWon) label += "\ngame won";
  if (room.gameEnd) label += "\ngame ends";
  if (room.playerDead) label += "\nplayer dies";
  return label;
}

std::string roomStyle(const MapInput& map, int r) {
  const RoomRecord& room = map.game.room(r);
  // The dashes belong inside the quoted style list, so the closing quote is added only after the
  // test. What follows are attributes of their own.
  std::string style = "style=\"rounded,filled";
  if (!map.reachable[r]) style += ",dashed";
  style += "\"";
  // The first match decides the fill: a dark start room gets the dark colour, not the green one,
  // and is still known by its double border.
  if (room.light != 0)
    style += " fillcolor=\"#4a4a5a\" fontcolor=white";
  else if (r == map.game.startingRoom)
    style += " fillcolor=\"#d8f0d0\"";
  else if (room.gameWon || room.gameEnd || room.playerDead)
    style += " fillcolor=\"#f6e0b0\"";
  if (r == map.game.startingRoom || r == map.game.resurrectionRoom) style += " peripheries=2";
  if (!map.reachable[r]) style += " color=\"#c0392b\" penwidth=2";
  return style;
}

std::string link(const MapInput& map, int r) {
  // An empty linkBase gives "#room-5", a place in the same page; "GAME.HTM" gives
  // "GAME.HTM#room-5".
  return " URL=" + quoted(map.linkBase + "#room-" + std::to_string(r));
}

std::string roomNode(const MapInput& map, std::string_view prefix, int r) {
  return "  " + std::string(prefix) + "r" + std::to_string(r) +
         " [id=" + quoted(std::string(prefix) + "r" + std::to_string(r)) +
         " label=" + quoted(roomLabel(map.game, r)) + " " + roomStyle(map, r) + link(map, r) +
         " tooltip=" + quoted("Room " + std::to_string(r)) + "]\n";
}

// Where an exit ends: the room's node, a stub for a room outside the area,
// or a node for a number that is no room of the game.
struct Target {
  std::string node;
  std::string declaration;  // empty for a room's own node
};

// The test for a room of the game comes first because the stub's label fetches the room's name.
// The letters r, x and bad keep the three kinds of node apart, so a stub for room 60 is x60 and
// cannot be taken for the room's own node r60.
Target target(const MapInput& map, const MapArea& area, std::string_view prefix, int t) {
  std::string n = std::to_string(t);
  std::string p(prefix);
  if (!isMapRoom(map.game, t))
    return {p + "bad" + n, "  " + p + "bad" + n + " [id=" + quoted(p + "bad" + n) +
                               " label=" + quoted(n + "\nno such room") +
                               " shape=box color=\"#c0392b\" fontcolor=\"#c0392b\"]\n"};
  if (t < area.first || t > area.last)
    return {p + "x" + n, "  " + p + "x" + n + " [id=" + quoted(p + "x" + n) +
                             " label=" + quoted("to " + n + " " + map.game.room(t).name.str()) +
                             " shape=plaintext fontsize=10" + link(map, t) + "]\n"};
  return {p + "r" + n, ""};
}

// True when room t leads back to r through the opposite exit, so both are
// drawn as one line.
bool leadsBack(const GameData& game, int r, int exit, int t) {
  // Exits count from 1 and the arrays from 0, hence both subtractions. If exit 3 of room 2 leads
  // to 3, exit 4 of room 3 must lead to 2. A room that leads to itself is not a pair.
  return isMapRoom(game, t) && t != r && game.room(t).exits[DIRECTIONS[exit - 1].opposite - 1] == r;
}

struct Edges {
  std::string declarations;
  std::string lines;
};

void addEdge(Edges& edges, const Target& to, const std::string& from, const std::string& id,
             const std::string& attributes) {
  // Several exits may end at the same stub, which is declared once. The search compares the whole
  // declaration, so x6 is not mistaken for x60.
  if (!to.declaration.empty() && edges.declarations.find(to.declaration) == std::string::npos)
    edges.declarations += to.declaration;
  edges.lines += "  " + from + " -> " + to.node + " [id=" + quoted(id) + " " + attributes + "]\n";
}

void roomEdges(const MapInput& map, const MapArea& area, std::string_view prefix, int r,
               bool wholeMap, Edges& edges) {
  const RoomRecord& room = map.game.room(r);
  std::string p(prefix);
  std::string from = p + "r" + std::to_string(r);
  for (int exit = 1; exit <= EXIT_COUNT; ++exit) {
    int t = room.exits[exit - 1];
    // Zero means that there is no exit in this direction.
    if (t == 0) continue;
    bool back = leadsBack(map.game, r, exit, t);
    // A stub draws no lines of its own, so a pair that crosses the area's border must be drawn
    // here even when t is the lower number.
    bool inside = t >= area.first && t <= area.last;
    // A pair of exits inside the drawing is drawn once, from the lower number.
    if (back && (inside || wholeMap) && t < r) continue;
    std::string label(exitLabel(exit));
    std::string attributes;
    if (back) {
      label += " / " + std::string(exitLabel(DIRECTIONS[exit - 1].opposite));
      attributes = "dir=both ";
    }
    attributes += "label=" + quoted(label);
    if (room.lockedDoor) attributes += " color=\"#b9770e\" penwidth=2";
    addEdge(edges, target(map, area, prefix, t), from, from + "e" + std::to_string(exit),
            attributes);
  }
  // A special exit is not matched with a way back; its line gets the id ending "s", where the
  // other exits use "e" and their number.
  if (room.specialExit != 0)
    addEdge(edges, target(map, area, prefix, room.specialExit), from, from + "s",
            "style=dotted label=\"special\"");
}

// Bent lines read best, but dot takes seconds to route them through a dense
// area; many exits are drawn straight.
constexpr int MOST_BENT_LINES = 120;

// Call it when the edges are complete. Counting line breaks counts the lines, since addEdge ends
// each with one and the labels hold theirs escaped. 120 lines are still bent, 121 are straight.
std::string graphStart(std::string_view id, const Edges& edges) {
  auto lines = std::count(edges.lines.begin(), edges.lines.end(), '\n');
  std::string splines = lines > MOST_BENT_LINES ? "line" : "polyline";
  return "digraph map {\n  id=" + quoted(id) +
         "\n  graph [fontname=\"Helvetica,Arial,sans-serif\" nodesep=0.3 ranksep=0.45 mclimit=0.2 "
         "nslimit=1 nslimit1=1 searchsize=10 splines=" + splines + "]\n"
         "  node [shape=box fontname=\"Helvetica,Arial,sans-serif\" fontsize=11 "
         "fillcolor=white]\n"
         "  edge [fontname=\"Helvetica,Arial,sans-serif\" fontsize=9 arrowsize=0.6 "
         "color=\"#555555\"]\n";
}

}  // namespace

std::string_view exitWord(int exit) { return DIRECTIONS[exit - 1].name; }
std::string_view exitLabel(int exit) { return EXIT_LABELS[exit - 1]; }

std::vector<MapArea> mapAreas(const GameData& game) {
  std::vector<MapArea> areas;
  int rooms = game.maxRoom - FIRST_ROOM + 1;
  if (rooms <= 0) return areas;
  // The extra fifth avoids a tiny last area: maxRoom 61 means 60 rooms and one area, while 62
  // means 61 rooms, cut into 2 to 51 and 52 to 62.
  if (rooms <= MAP_AREA_ROOMS + MAP_AREA_ROOMS / 5) return {{FIRST_ROOM, game.maxRoom}};
  for (int first = FIRST_ROOM; first <= game.maxRoom; first += MAP_AREA_ROOMS)
    areas.push_back({first, std::min<int>(first + MAP_AREA_ROOMS - 1, game.maxRoom)});
  return areas;
}

std::vector<bool> reachableRooms(const GameData& game, const std::vector<int>& commandTargets) {
  // Sized so that a room number is the index: maxRoom 8 gives nine entries, of which 0 and 1 stay
  // false. The lower bound keeps the size positive for a game without rooms.
  std::vector<bool> reached(std::max<int>(game.maxRoom, FIRST_ROOM) + 1, false);
  std::deque<int> next;
  // A room is marked when it is queued, not when it is taken out, so it enters the queue at most
  // once and the search ends even where exits run in circles. Zeros and numbers of no room are
  // dropped here.
  auto visit = [&](int r) {
    if (isMapRoom(game, r) && !reached[r]) {
      reached[r] = true;
      next.push_back(r);
    }
  };
  visit(game.startingRoom);
  visit(game.resurrectionRoom);
  for (int r : commandTargets) visit(r);
  while (!next.empty()) {
    const RoomRecord& room = game.room(next.front());
    next.pop_front();
    for (int t : room.exits) visit(t);
    visit(room.specialExit);
  }
  return reached;
}

std::string areaDot(const MapInput& map, const MapArea& area, std::string_view idPrefix) {
  std::string nodes;
  Edges edges;
  for (int r = area.first; r <= area.last; ++r) {
    nodes += roomNode(map, idPrefix, r);
    roomEdges(map, area, idPrefix, r, false, edges);
  }
  return graphStart(std::string(idPrefix) + "map", edges) + nodes + edges.declarations + edges.lines +
         "}\n";
}

std::string mapDot(const MapInput& map) {
  std::vector<MapArea> areas = mapAreas(map.game);
  std::string clusters;
  Edges edges;
  // The area handed to roomEdges spans the whole game, so exits between areas run to the real
  // nodes and no stubs appear.
  MapArea whole{FIRST_ROOM, map.game.maxRoom};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const MapArea& area = areas[i];
    bool cluster = areas.size() > 1;
    if (cluster)
      clusters +=
          "  subgraph cluster_" + std::to_string(i + 1) + " {\n  label=" +
          quoted("Rooms " + std::to_string(area.first) + " to " + std::to_string(area.last)) + "\n";
    for (int r = area.first; r <= area.last; ++r) {
      clusters += roomNode(map, "", r);
      roomEdges(map, whole, "", r, true, edges);
    }
    if (cluster) clusters += "  }\n";
  }
  return graphStart("map", edges) + clusters + edges.declarations + edges.lines + "}\n";
}

std::string dotEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 128 up would be negative, count as below 32 and become
    // blanks.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else if (byte < 32 || byte == 127)
      out += ' ';
    else
      out += c;
  }
  // Converting comes last because the loop works on single bytes, and a converted character may
  // take several.
  return utf8FromCodePage437(out);
}

}  // namespace zorq
