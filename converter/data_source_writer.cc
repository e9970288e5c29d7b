#include "converter/data_source_writer.h"

#include <array>
#include <string>
#include <string_view>

#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "converter/descriptions.h"
#include "converter/labels.h"
#include "converter/source_file.h"

namespace zorq {

namespace {

// Between a number and the comment that names it.
constexpr std::string_view SEPARATOR = "  ; ";
constexpr std::string_view NUMBER_ERROR = "Location Error ***";

// Direction keywords in the exit order of the room record.
constexpr std::array<std::string_view, EXIT_COUNT> kExitKeywords = {
    "NORTH ",     "SOUTH ",     "EAST ", "WEST ", "NORTHEAST ", "NORTHWEST ",
    "SOUTHEAST ", "SOUTHWEST ", "UP ",   "DOWN ", "ENTER ",     "EXIT ",
};

std::string str(int value) { return std::to_string(value); }
std::string mapped(std::int16_t value) { return str(mapNormalNumber(value)); }

std::string commented(std::string_view statement, std::string_view comment) {
  return std::string(statement) + std::string(SEPARATOR) + std::string(comment);
}

bool isGameRoom(const NormalGame& game, int n) { return n >= FIRST_ROOM && n <= game.maxRoom; }
bool isGameNoun(const NormalGame& game, int n) {
  return n >= game.edition.firstNoun && n <= game.maxNoun;
}

std::string roomName(const NormalGame& game, std::int16_t n) {
  return isGameRoom(game, n) ? game.room(n).name.str() : std::string(NUMBER_ERROR);
}
std::string nounName(const NormalGame& game, std::int16_t n) {
  return isGameNoun(game, n) ? game.noun(n).name.str() : std::string(NUMBER_ERROR);
}

// A keyword line with its number and comment, the description's lines, the
// closing line and an empty line; nothing when there is no description.
struct Block {
  std::string_view keyword;
  std::string_view closing;
  DescriptionKind kind;
  DescrPtr descr;
};

void writeDescriptionBlock(Conversion& conversion, OutputWriter& out, const Block& block,
                           std::int16_t number, std::string_view comment) {
  if (block.descr.first <= 0) return;
  out.writeLine(commented(std::string(block.keyword) + " " + mapped(number), comment));
  copyDescription(conversion, block.kind, number, out);
  out.writeLine(block.closing);
  out.writeLine("");
}

void writeGlobals(const NormalGame& game, OutputWriter& out) {
  if (game.startingRoom != 2) out.writeLine("STARTING_ROOM " + str(game.startingRoom));
  if (game.treasureRoom != NO_TREASURE_ROOM)
    out.writeLine("TREASURE_ROOM " + str(game.treasureRoom));
  if (game.resurrectionRoom != 2)
    out.writeLine("RESURRECTION_ROOM " + str(game.resurrectionRoom));
  if (game.maxLives != 3) out.writeLine("MAX_LIVES " + str(game.maxLives));
  if (game.maximumScore != 0) out.writeLine("MAXIMUM_SCORE " + str(game.maximumScore));
  out.writeLine("");
  out.writeLine("REM -- MAXIMUM ROOMS " + str(game.maxRoom));
  out.writeLine("REM -- MAXIMUM NOUNS " + mapped(game.maxNoun));
  out.writeLine("REM -- MAXIMUM CREATURES " + mapped(game.maxCreature));
  out.writeLine("REM -- LAST META-COMMAND " + str(game.commandCount));
  out.writeLine("REM -- ITEMS BEING CARRIED " + str(game.carriedCount));
  out.writeLine("REM -- ITEMS BEING WORN " + str(game.wornCount));
  out.writeLine("");
}

void writeQuestions(const NormalGame& game, OutputWriter& out) {
  for (int i = 1; i <= MAX_QUESTION; ++i) {
    if (game.questions[i] != "NONE")
      out.writeLine("QUESTION " + str(i) + "  " + game.questions[i].str());
    if (game.answers[i] != "NONE") out.writeLine("ANSWER " + str(i) + "  " + game.answers[i].str());
  }
  out.writeLine("");
}

// A synonym list is cut before its "*" in the game itself: the meta-command
// writer reads it so.
void writeVerbSynonyms(NormalGame& game, OutputWriter& out) {
  out.writeLine("VERB");
  for (int v = 0; v < VERB_COUNT; ++v) {
    Str80& synonyms = game.verbSynonyms[v];
    if (synonyms == "none") continue;
    std::size_t star = synonyms.view().find('*');
    if (star != std::string_view::npos && star > 0)
      synonyms = std::string(synonyms.view().substr(0, star));
    out.writeLine(std::string(verbName(v)) + "  " + synonyms.str());
  }
  out.writeLine("END_VERB");
  out.writeLine("");
}

void writeIntroduction(Conversion& conversion, OutputWriter& out) {
  if (conversion.game.introDescr.first <= 0) return;
  out.writeLine("INTRODUCTION");
  copyDescription(conversion, DescriptionKind::Intro, 0, out);
  out.writeLine("END_INTRODUCTION");
  out.writeLine("");
}

void writeSectionTitle(OutputWriter& out, std::string_view title) {
  out.writeLine("");
  out.writeLine(title);
  out.writeLine("");
}

// The room's verb and synonyms as the BIG compiler reads them: the plural
// CHANGE_LOCATIONS becomes the singular, and a synonym list is kept only from
// after the CHANGE_LOCATIONS it holds. Both changes stay in the record.
void writeRoomSynonyms(RoomRecord& room, OutputWriter& out) {
  if (room.roomVerb == "none") return;
  if (room.roomVerb == "CHANGE_LOCATIONS") room.roomVerb = "CHANGE_LOCATION";
  std::string synonyms = room.roomSynonyms.str();
  std::size_t at = synonyms.find("HANGE_LOCATION");
  if (at != std::string::npos)
    room.roomSynonyms = at + 15 < synonyms.size() ? synonyms.substr(at + 15) : "";
  out.writeLine("ROOM_SYNONYMS " + room.roomVerb.str() + " " + room.roomSynonyms.str());
}

void writeNounProperties(const NormalGame& game, const NounRecord& noun, OutputWriter& out) {
  auto line = [&](bool condition, std::string_view text) {
    if (condition) out.writeLine(text);
  };
  line(noun.position != "none", "POSITION " + noun.position.str());
  line(noun.points > 0, "POINTS " + str(noun.points));
  line(noun.weight != 1, "WEIGHT " + str(noun.weight));
  line(noun.size != 1, "SIZE " + str(noun.size));
  line(!noun.movable, "UNMOVABLE");
  line(noun.wearable, "WEARABLE");
  line(noun.readable, "READABLE");
  line(noun.closable, "CLOSABLE");
  line(noun.isOpen, "OPEN");
  line(noun.lockable, "LOCKABLE");
  line(noun.isLocked, "LOCKED");
  line(noun.key != 0, commented("KEY " + mapped(noun.key), locationLabel(game, noun.key)));
  line(noun.edible, "EDIBLE");
  line(noun.drinkable, "DRINKABLE");
  line(noun.poisonous, "POISONOUS");
  line(noun.isLight, "IS_LIGHT");
  line(noun.isOn, "ON");
  line(noun.pushable, "PUSHABLE");
  line(noun.turnable, "TURNABLE");
  line(noun.pullable, "PULLABLE");
  line(noun.playable, "PLAYABLE");
  line(noun.isGun, "CAN_SHOOT");
  line(noun.isGun, "NUM_SHOTS " + str(noun.numShots));
  line(noun.gameWin, "GAME_WIN");
  line(noun.plural, "PLURAL");
  line(noun.useSynonyms, "NOUN_SYNONYMS " + noun.synonyms.str());
}

void writeCreatureProperties(const NormalGame& game, const CreatureRecord& creature,
                             OutputWriter& out) {
  auto line = [&](bool condition, std::string_view text) {
    if (condition) out.writeLine(text);
  };
  line(creature.points > 0, "POINTS " + str(creature.points));
  line(creature.hostile, "HOSTILE");
  line(creature.weapon != 0,
       commented("WEAPON " + mapped(creature.weapon), locationLabel(game, creature.weapon)));
  line(creature.threshold != 3, "THRESHOLD " + str(creature.threshold));
  line(creature.timeThreshold != -1, "TIMETHRESH " + str(creature.timeThreshold));
  line(creature.groupMember, "GROUPMEMBER");
  line(creature.gender == 2, "MAN");
  line(creature.gender != 2 && creature.gender != 0, "WOMAN");
  line(creature.useSynonyms, "CREATURE_SYNONYMS " + creature.synonyms.str());
}

// The beginning of a noun or creature block: its screen line and mark, the
// keyword line, name, adjective and short description, and its location.
// Returns the thing's label, the comment of its description blocks.
template <typename Thing>
std::string writeThingHead(Conversion& conversion, OutputWriter& out, std::string_view shown,
                           std::string_view keyword, std::int16_t n, const Thing& thing) {
  NormalGame& game = conversion.game;
  std::string label = locationLabel(game, n);
  conversion.screen.writeLine(std::string(shown) + " " + mapped(n));
  game.writtenMark(n) = true;
  out.writeLine(commented(std::string(keyword) + " " + mapped(n), label));
  out.writeLine(thing.name.view());
  out.writeLine(thing.adjective.view());
  out.writeLine(thing.shortDescription.view());
  out.writeLine(
      commented("LOCATION " + mapped(thing.location), locationLabel(game, thing.location)));
  return label;
}

}  // namespace

void writeRoomBlock(Conversion& conversion, OutputWriter& out, std::int16_t r) {
  NormalGame& game = conversion.game;
  RoomRecord& room = game.room(r);
  const RoomDescriptions& descr = game.roomDescr(r);
  std::string name = room.name.str();
  conversion.screen.writeLine("Room " + str(r));
  writeDescriptionBlock(conversion, out,
                        {"SPECIAL", "END_SPECIAL", DescriptionKind::Special, descr.special}, r,
                        name);
  out.writeLine(commented("ROOM " + str(r), name));
  out.writeLine(name);
  for (int i = 0; i < EXIT_COUNT; ++i)
    if (room.exits[i] != 0)
      out.writeLine(commented(std::string(kExitKeywords[i]) + str(room.exits[i]),
                              roomName(game, room.exits[i])));
  if (room.specialExit != 0)
    out.writeLine(
        commented("SPECIAL " + str(room.specialExit), roomName(game, room.specialExit)));
  if (room.key != 0) out.writeLine(commented("KEY " + mapped(room.key), nounName(game, room.key)));
  if (room.light != 0)
    out.writeLine(commented("LIGHT " + mapped(room.light),
                            room.light == 1 ? "Any light will do" : nounName(game, room.light)));
  if (room.points > 0) out.writeLine("POINTS " + str(room.points));
  if (room.lockedDoor) out.writeLine("LOCKED_DOOR");
  if (room.gameEnd) out.writeLine("GAME_END");
  if (room.gameWon) out.writeLine("GAME_WIN");
  if (room.playerDead) out.writeLine("PLAYER_DEAD");
  writeRoomSynonyms(room, out);
  out.writeLine("END_ROOM");
  out.writeLine("");
  writeDescriptionBlock(conversion, out,
                        {"ROOM_DESCR", "END_ROOM_DESCR", DescriptionKind::RoomDescr, descr.room},
                        r, name);
  writeDescriptionBlock(conversion, out,
                        {"HELP", "END_HELP_DESCR ", DescriptionKind::Help, descr.help}, r, name);
}

void writeNounBlock(Conversion& conversion, OutputWriter& out, std::int16_t n) {
  NormalGame& game = conversion.game;
  const NounRecord& noun = game.noun(n);
  std::string label = writeThingHead(conversion, out, "Noun", "NOUN", n, noun);
  writeNounProperties(game, noun, out);
  out.writeLine("END_NOUN");
  out.writeLine("");
  const NounDescriptions& d = game.nounDescr(n);
  DescrPtr text = noun.readable ? d.text : DescrPtr{};
  for (const Block& block : {
           Block{"NOUN_DESCR", "END_NOUN_DESCR", DescriptionKind::NounDescr, d.noun},
           Block{"TEXT", "END_TEXT", DescriptionKind::Text, text},
           Block{"PLAY_DESCR", "END_PLAY_DESCR", DescriptionKind::PlayDescr, d.play},
           Block{"PULL_DESCR", "END_PULL_DESCR", DescriptionKind::PullDescr, d.pull},
           Block{"PUSH_DESCR", "END_PUSH_DESCR", DescriptionKind::PushDescr, d.push},
           Block{"TURN_DESCR", "END_TURN_DESCR", DescriptionKind::TurnDescr, d.turn},
       })
    writeDescriptionBlock(conversion, out, block, n, label);
}

void writeCreatureBlock(Conversion& conversion, OutputWriter& out, std::int16_t c) {
  NormalGame& game = conversion.game;
  const CreatureRecord& creature = game.creature(c);
  std::string label = writeThingHead(conversion, out, "Creature", "CREATURE", c, creature);
  writeCreatureProperties(game, creature, out);
  out.writeLine("END_CREATURE");
  out.writeLine("");
  writeDescriptionBlock(conversion, out,
                        {"CREATURE_DESCR", "END_CREATURE_DESCR", DescriptionKind::CreatureDescr,
                         game.creatureDescr(c)},
                        c, label);
}

void writeContents(Conversion& conversion, OutputWriter& out, std::int16_t location) {
  const NormalGame& game = conversion.game;
  for (std::int16_t n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    if (game.noun(n).location == location) {
      writeNounBlock(conversion, out, n);
      writeContents(conversion, out, n);
    }
}

void writeCreaturesAt(Conversion& conversion, OutputWriter& out, std::int16_t location) {
  const NormalGame& game = conversion.game;
  for (std::int16_t c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    if (game.creature(c).location == location) writeCreatureBlock(conversion, out, c);
}

void writeDataSource(Conversion& conversion) {
  NormalGame& game = conversion.game;
  const Edition& e = game.edition;
  OutputWriter out = createSourceFile(conversion, ".DAT");
  writeGlobals(game, out);
  writeQuestions(game, out);
  writeVerbSynonyms(game, out);
  writeIntroduction(conversion, out);
  if (game.carriedCount > 0) {
    writeSectionTitle(out, "REM LISTING ITEMS BEING CARRIED");
    writeContents(conversion, out, LOC_CARRIED);
  }
  if (game.wornCount > 0) {
    writeSectionTitle(out, "REM LISTING ITEMS BEING WORN");
    writeContents(conversion, out, LOC_WORN);
  }
  writeSectionTitle(out, "REM LISTING ROOMS AND ITEMS AND CREATURES IN THEM");
  for (std::int16_t r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    if (locationLabel(game, r) == "none") continue;
    writeRoomBlock(conversion, out, r);
    writeContents(conversion, out, r);
    writeCreaturesAt(conversion, out, r);
  }
  writeSectionTitle(out, "REM NOW LIST NOWHERE ITEMS AND CREATURES");
  for (std::int16_t n = e.firstNoun; n <= game.maxNoun; ++n)
    if (!game.writtenMark(n) && ownerLabel(game, n) != "none") writeNounBlock(conversion, out, n);
  for (std::int16_t c = e.firstCreature; c <= game.maxCreature; ++c)
    if (!game.writtenMark(c) && ownerLabel(game, c) != "none")
      writeCreatureBlock(conversion, out, c);
  out.commit();
}

}  // namespace zorq
