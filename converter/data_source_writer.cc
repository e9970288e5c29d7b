#include "converter/data_source_writer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/data_keywords.h"
#include "common/directions.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "converter/descriptions.h"
#include "converter/joined_line.h"
#include "converter/labels.h"
#include "converter/not_carried_over.h"
#include "converter/source_file.h"
#include "converter/source_forms.h"

namespace zorq {

namespace {

// Between a number and the comment that names it.
constexpr std::string_view SEPARATOR = "  ; ";
constexpr std::string_view NUMBER_ERROR = "Location Error ***";

std::string str(int value) { return std::to_string(value); }

// A keyword and what follows it on its line.
std::string keyLine(std::string_view keyword, std::string_view rest) {
  std::string line;
  line.reserve(keyword.size() + 1 + rest.size());
  line.append(keyword).append(" ").append(rest);
  return line;
}

bool isGameRoom(const NormalGame& game, int n) { return n >= FIRST_ROOM && n <= game.maxRoom; }
bool isGameNoun(const NormalGame& game, int n) {
  return n >= game.edition.firstNoun && n <= game.maxNoun;
}
bool isGameCreature(const NormalGame& game, int n) {
  return n >= game.edition.firstCreature && n <= game.maxCreature;
}

std::string_view roomName(const NormalGame& game, std::int16_t n) {
  return isGameRoom(game, n) ? game.room(n).name.view() : NUMBER_ERROR;
}
std::string_view nounName(const NormalGame& game, std::int16_t n) {
  return isGameNoun(game, n) ? game.noun(n).name.view() : NUMBER_ERROR;
}

// What the lines written belong to, as warnings name it ("noun 305"): a
// name, lower-cased, and the number after it. Its text is made only for a
// warning.
struct Subject {
  std::string_view name;
  std::optional<std::int16_t> number;

  std::string text() const {
    std::string text = toLower(name);
    if (number) text.append(" ").append(Decimal(*number));
    return text;
  }
};

// What differs between the two forms: how a number is written, and the
// REM line that stands above a value the source language cannot carry.
struct Form {
  bool original;
  OutputWriter& out;
  Conversion& conversion;
  Subject subject;

  // Wrapped, a negative number reads back into the same 16 bits.
  Decimal number(std::int16_t value) const {
    return original ? Decimal(value) : wrappedNumber(value);
  }
  Decimal mapped(std::int16_t value) const { return number(bigNumber(conversion.game, value)); }
  // The REM line and the warning for a value written only nearly.
  void note(std::string_view what) const {
    noteNotCarriedOver(conversion, out, subject.text(), what);
  }
  // A line that stores the value only nearly.
  void nearly(std::string_view what, std::string_view line) const {
    note(what);
    out.writeLine(line);
  }
};

Form formOf(const DataSourceWriter& w, Subject subject = {}) {
  return {w.conversion.originalForm, w.out, w.conversion, subject};
}

// A keyword line with its number and comment, the description's lines, the
// closing line and an empty line; nothing when there is no description.
struct Block {
  DescriptionKind kind;
  DescrPtr descr;
};

// The comment of a text's keyword line: the name of the room, the label of
// the noun or creature.
LabelPieces textComment(const DataSourceWriter& w, const StoredText& text) {
  switch (descriptionKind(text.kind).owner) {
    case DescriptionOwner::Room:
      return {w.game.room(text.number).name.view(), "", ""};
    case DescriptionOwner::Noun:
    case DescriptionOwner::Creature:
      return w.thingLabel(text.number);
    default:
      return locationLabelPieces(w.game, text.number);
  }
}

// A text's block with its lines as the compiler stores them again; the
// lines it cannot store as they are get a REM line above the block.
void writeTextBlock(DataSourceWriter& w, const StoredText& text, const LabelPieces& comment) {
  const DescriptionKindRow& row = descriptionKind(text.kind);
  bool intro = text.kind == DescriptionKind::Intro;
  Form form = formOf(w, intro ? Subject{"introduction", std::nullopt}
                              : Subject{row.keyword, bigNumber(w.game, text.number)});
  const std::vector<std::string_view>& lines =
      readDescriptionLines(w.conversion, text.descr, w.description);
  bool allStoreBack = true;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!storesBack(lines[i])) {
      allStoreBack = false;
      form.note("line " + str(int(i) + 1) + " of the text below \"" + std::string(lines[i]) +
                "\"");
    }
  if (intro)
    w.out.writeLine(row.keyword);
  else
    writeJoined(w.out, {row.keyword, " ", form.mapped(text.number), SEPARATOR, comment.first,
                        comment.blank, comment.second});
  // Most lines store back, and each is tested only once then.
  for (std::string_view line : lines)
    if (allStoreBack || storesBack(line))
      w.out.writeLine(line);
    else
      w.out.writeLine(nearestTextLine(line));
  if (intro)
    w.out.writeLine(row.endKeyword);
  else
    w.out.writeLineAndEmptyLine(row.endKeyword);
}

// Writes the texts stored before the given one that are not written yet,
// then that one; nothing when it is written already.
void writeStoredText(DataSourceWriter& w, DescriptionKind kind, std::int16_t number,
                     const LabelPieces& comment) {
  int found = w.textAt(kind, number);
  if (found < 0 || w.textWritten[found]) return;
  auto at = static_cast<std::size_t>(found);
  for (; w.nextText < at; ++w.nextText)
    if (!w.textWritten[w.nextText]) {
      const StoredText& earlier = w.texts[w.nextText];
      writeTextBlock(w, earlier, textComment(w, earlier));
      w.textWritten[w.nextText] = 1;
    }
  writeTextBlock(w, w.texts[at], comment);
  w.textWritten[at] = 1;
}

void writeRemainingTexts(DataSourceWriter& w) {
  for (std::size_t i = 0; i < w.texts.size(); ++i)
    if (!w.textWritten[i]) writeStoredText(w, w.texts[i].kind, w.texts[i].number,
                                           textComment(w, w.texts[i]));
}

void writeDescriptionBlock(DataSourceWriter& w, const Block& block, std::int16_t number,
                           const LabelPieces& comment) {
  if (block.descr.first <= 0) return;
  if (!w.conversion.originalForm) {
    writeStoredText(w, block.kind, number, comment);
    return;
  }
  const DescriptionKindRow& row = descriptionKind(block.kind);
  writeJoined(w.out, {row.keyword, " ", Decimal(bigNumber(w.game, number)), SEPARATOR,
                      comment.first, comment.blank, comment.second});
  copyDescription(w.conversion, block.kind, number, w.out);
  w.out.writeLineAndEmptyLine(row.endKeyword);
}

// A keyword and its number on a line.
void writeNumberLine(const Form& form, std::string_view keyword, std::int16_t value) {
  writeJoined(form.out, {keyword, " ", form.number(value)});
}

void writeGlobals(const NormalGame& game, Form form) {
  OutputWriter& out = form.out;
  // The compiler makes a resurrection room left at 2 the starting room.
  if (!form.original && game.resurrectionRoom == 2 && game.startingRoom != 2) {
    form.subject = {"resurrection room", std::nullopt};
    form.note("room 2 beside starting room " + str(game.startingRoom));
  }
  auto setting = [&](bool condition, std::int16_t GameData::*field) {
    if (condition) writeNumberLine(form, settingKeyword(field), game.*field);
  };
  setting(game.startingRoom != 2, &GameData::startingRoom);
  setting(game.treasureRoom != NO_TREASURE_ROOM, &GameData::treasureRoom);
  setting(game.resurrectionRoom != 2, &GameData::resurrectionRoom);
  setting(game.maxLives != 3, &GameData::maxLives);
  setting(game.maximumScore != 0, &GameData::maximumScore);
  out.writeLine("");
  out.writeLine("REM -- MAXIMUM ROOMS " + str(game.maxRoom));
  out.writeLine("REM -- MAXIMUM NOUNS " + str(bigNumber(game, game.maxNoun)));
  out.writeLine("REM -- MAXIMUM CREATURES " + str(bigNumber(game, game.maxCreature)));
  out.writeLine("REM -- LAST META-COMMAND " + str(game.commandCount));
  out.writeLine("REM -- ITEMS BEING CARRIED " + str(game.carriedCount));
  out.writeLine("REM -- ITEMS BEING WORN " + str(game.wornCount));
  out.writeLine("");
}

void writeQuestion(Form form, std::string_view keyword, int i, const Str80& text) {
  if (text == "NONE") return;
  std::string opening = std::string(keyword) + " " + str(i);
  form.subject = {keyword, static_cast<std::int16_t>(i)};
  if (form.original) {
    form.out.writeLine(opening + "  " + text.str());
  } else if (std::optional<std::string> exact = questionText(opening, text.view())) {
    writeJoined(form.out, {opening, *exact});
  } else {
    // The compiler upper-cases the line; the rest may then store as it was.
    std::optional<std::string> upper = questionText(opening, toUpper(text.view()));
    form.nearly("text \"" + text.str() + "\"",
                opening + (upper ? *upper : "  " + text.str()));
  }
}

void writeQuestions(const NormalGame& game, const Form& form) {
  for (int i = 1; i <= MAX_QUESTION; ++i) {
    writeQuestion(form, statementKeyword(Statement::Question).keyword, i, game.questions[i]);
    writeQuestion(form, statementKeyword(Statement::Answer).keyword, i, game.answers[i]);
  }
  form.out.writeLine("");
}

// The documented form writes a list as the normalising step left it (cut
// before its "*"); the lossless form writes what makes the compiler store
// the list as it was read.
// Every line of the block is a verb's line, so the REM lines of the lists
// written nearly stand above the block.
void writeVerbSynonyms(const NormalGame& game, Form form) {
  struct Nearly {
    std::string subject, what;
    std::size_t line;  // among the block's lines
  };
  std::vector<std::string> lines;
  std::vector<Nearly> notes;
  for (int v = 0; v < VERB_COUNT; ++v) {
    std::string_view synonyms = game.verbSynonyms[v].view();
    if (synonyms == "none") continue;
    std::string verb(verbName(v));
    std::optional<std::string> exact =
        form.original || v == 0 ? std::nullopt : verbSynonymText(verb, synonyms);
    if (form.original) {
      lines.push_back(verb + "  " + std::string(synonyms));
    } else if (exact) {
      lines.push_back(verb + *exact);
    } else {
      std::string words(synonyms.substr(0, synonyms.find('*')));
      if (words.find_first_not_of(' ') == std::string::npos) words = synonyms;
      while (!words.empty() && words.back() == ' ') words.pop_back();
      notes.push_back({"verb " + verb, "synonyms \"" + std::string(synonyms) + "\"", lines.size()});
      lines.push_back(verb + (words.starts_with(' ') ? "" : " ") + words);
    }
  }
  int first = form.out.linesWritten() + static_cast<int>(notes.size()) + 2;
  for (const Nearly& n : notes)
    noteNotCarriedOver(form.conversion, form.out, n.subject, n.what,
                       first + static_cast<int>(n.line));
  form.out.writeLine(statementKeyword(Statement::Verbs).keyword);
  for (const std::string& line : lines) form.out.writeLine(line);
  form.out.writeLine(statementKeyword(Statement::Verbs).endKeyword);
  form.out.writeLine("");
}

void writeIntroduction(DataSourceWriter& w) {
  if (w.game.introDescr.first <= 0) return;
  if (!w.conversion.originalForm) {
    writeStoredText(w, DescriptionKind::Intro, 0, {});
  } else {
    const DescriptionKindRow& intro = descriptionKind(DescriptionKind::Intro);
    w.out.writeLine(intro.keyword);
    copyDescription(w.conversion, DescriptionKind::Intro, 0, w.out);
    w.out.writeLine(intro.endKeyword);
  }
  w.out.writeLine("");
}

void writeSectionTitle(OutputWriter& out, std::string_view title) {
  out.writeLine("");
  out.writeLine(title);
  out.writeLine("");
}

void writeRoomSynonyms(const RoomRecord& room, const Form& form) {
  bool none = room.roomVerb == "none";
  if (form.original) {
    if (!none)
      form.out.writeLine(keyLine(ROOM_SYNONYMS_KEYWORD, room.roomVerb.view()) + " " +
                         room.roomSynonyms.str());
    return;
  }
  if (none && room.roomSynonyms == "none") return;
  std::string opening = keyLine(ROOM_SYNONYMS_KEYWORD, room.roomVerb.view());
  std::optional<std::string> exact;
  // The compiler turns a singular CHANGE_LOCATION into the plural.
  if (!none && room.roomVerb != "CHANGE_LOCATION")
    exact = roomSynonymText(room.roomVerb.view(), room.roomSynonyms.view());
  if (exact)
    writeJoined(form.out, {opening, *exact});
  else
    form.nearly("room verb " + room.roomVerb.str() + " with \"" + room.roomSynonyms.str() + "\"",
                opening + " " + room.roomSynonyms.str());
}

// A name or adjective line, which the compiler reads trimmed and upper-cased:
// written as it is when it reads back so, else noted and upper-cased.
struct UpperLine {
  bool exact;
  std::string_view text;

  void note(const Form& form, std::string_view what) const {
    if (!exact) form.note(std::string(what) + " \"" + std::string(text) + "\"");
  }
  void write(OutputWriter& out) const {
    if (exact)
      out.writeLine(text);
    else
      out.writeLine(trimUpper(text));
  }
};

UpperLine upperLine(const Form& form, const Str22& text) {
  return {form.original || readsBackUpper(text.view()), text.view()};
}

void writeUnwritten(const Form& form, std::string_view what, int value) {
  if (form.original || value == 0) return;
  form.note(std::string(what) + " " + str(value) + " (no line of the data language sets it)");
}

// The synonym list of a noun or creature, which the compiler starts with
// the name line.
void writeThingSynonyms(const Form& form, std::string_view keyword, std::string_view name,
                        bool used, const Str80& synonyms) {
  if (form.original) {
    if (used) form.out.writeLine(std::string(keyword) + " " + synonyms.str());
    return;
  }
  if (!used) {
    if (synonyms != " " + std::string(name) + " ")
      form.note("unused synonym list \"" + synonyms.str() + "\"");
    return;
  }
  if (std::optional<std::string> exact = thingSynonymText(keyword, name, synonyms.view()))
    writeJoined(form.out, {keyword, *exact});
  else
    form.nearly("synonym list \"" + synonyms.str() + "\"",
                std::string(keyword) + " " + synonyms.str());
}

void writePosition(const Form& form, const Str22& position) {
  if (position == "none") return;
  if (form.original) {
    form.out.writeLine(keyLine(POSITION_KEYWORD, position.view()));
  } else if (std::optional<std::string> exact = positionText(position.view())) {
    writeJoined(form.out, {POSITION_KEYWORD, *exact});
  } else {
    form.nearly("position \"" + position.str() + "\"", keyLine(POSITION_KEYWORD, position.view()));
  }
}

// A keyword, the number of a noun or creature, and the thing's label.
void writeThingLine(const NormalGame& game, const Form& form, std::string_view keyword,
                    std::int16_t thing) {
  LabelPieces label = locationLabelPieces(game, thing);
  writeJoined(form.out, {keyword, " ", form.mapped(thing), SEPARATOR, label.first, label.blank,
                         label.second});
}

void writeNounProperties(const NormalGame& game, const NounRecord& noun, const Form& form) {
  OutputWriter& out = form.out;
  auto line = [&](bool condition, std::string_view text) {
    if (condition) out.writeLine(text);
  };
  bool original = form.original;
  writePosition(form, noun.position);
  if (original ? noun.points > 0 : noun.points != 0)
    writeNumberLine(form, spelled(&NounRecord::points), noun.points);
  if (noun.weight != 1) writeNumberLine(form, spelled(&NounRecord::weight), noun.weight);
  if (noun.size != 1) writeNumberLine(form, spelled(&NounRecord::size), noun.size);
  line(!noun.movable, spelled(&NounRecord::movable, false));
  line(noun.wearable, spelled(&NounRecord::wearable));
  line(noun.readable, spelled(&NounRecord::readable));
  line(noun.closable, spelled(&NounRecord::closable));
  line(noun.isOpen, spelled(&NounRecord::isOpen));
  line(noun.lockable, spelled(&NounRecord::lockable));
  line(noun.isLocked, spelled(&NounRecord::isLocked));
  if (noun.key != 0) writeThingLine(game, form, spelled(&NounRecord::key), noun.key);
  line(noun.edible, spelled(&NounRecord::edible));
  line(noun.drinkable, spelled(&NounRecord::drinkable));
  line(noun.poisonous, spelled(&NounRecord::poisonous));
  line(noun.isLight, spelled(&NounRecord::isLight));
  line(noun.isOn, spelled(&NounRecord::isOn));
  line(noun.pushable, spelled(&NounRecord::pushable));
  line(noun.turnable, spelled(&NounRecord::turnable));
  line(noun.pullable, spelled(&NounRecord::pullable));
  line(noun.playable, spelled(&NounRecord::playable));
  line(noun.isGun, spelled(&NounRecord::isGun));
  if (original ? noun.isGun : noun.numShots != 0)
    writeNumberLine(form, spelled(&NounRecord::numShots), noun.numShots);
  line(noun.gameWin, spelled(&NounRecord::gameWin));
  line(noun.plural, spelled(&NounRecord::plural));
  writeThingSynonyms(form, NOUN_SYNONYMS_KEYWORD, noun.name.view(), noun.useSynonyms,
                     noun.synonyms);
  writeUnwritten(form, "reserved flag", noun.reservedFlag);
  writeUnwritten(form, "reserved word", noun.reservedWord);
}

void writeGender(const CreatureRecord& creature, const Form& form) {
  std::uint8_t gender = creature.gender;
  if (gender == MALE) {
    form.out.writeLine(spelled(&CreatureRecord::gender, MALE));
  } else if (gender == FEMALE || (form.original && gender != 0)) {
    form.out.writeLine(spelled(&CreatureRecord::gender, FEMALE));
  } else if (gender != 0) {
    form.nearly("gender " + str(gender), spelled(&CreatureRecord::gender, FEMALE));
  }
}

void writeCreatureProperties(const NormalGame& game, const CreatureRecord& creature,
                             const Form& form) {
  OutputWriter& out = form.out;
  auto line = [&](bool condition, std::string_view text) {
    if (condition) out.writeLine(text);
  };
  if (form.original ? creature.points > 0 : creature.points != 0)
    writeNumberLine(form, spelled(&CreatureRecord::points), creature.points);
  line(creature.hostile, spelled(&CreatureRecord::hostile));
  if (creature.weapon != 0)
    writeThingLine(game, form, spelled(&CreatureRecord::weapon), creature.weapon);
  if (creature.threshold != 3)
    writeNumberLine(form, spelled(&CreatureRecord::threshold), creature.threshold);
  if (creature.timeThreshold != -1)
    writeNumberLine(form, spelled(&CreatureRecord::timeThreshold), creature.timeThreshold);
  line(creature.groupMember, spelled(&CreatureRecord::groupMember));
  writeGender(creature, form);
  writeThingSynonyms(form, CREATURE_SYNONYMS_KEYWORD, creature.name.view(), creature.useSynonyms,
                     creature.synonyms);
  writeUnwritten(form, "reserved word 1", creature.reservedWord1);
  writeUnwritten(form, "reserved word 2", creature.reservedWord2);
}

// The location line. A noun held by a creature keeps the creature's number,
// which the compiler reports but stores.
template <typename Thing>
void writeLocation(const NormalGame& game, const Thing& thing, const Form& form, bool isNoun) {
  if (!form.original && isNoun && isGameCreature(game, thing.location))
    form.note("a noun held by creature " + str(bigNumber(game, thing.location)) +
              ", which the compiler reports");
  writeThingLine(game, form, spelled(&Thing::location), thing.location);
}

// The beginning of a noun or creature block: its screen line and mark, the
// keyword line, name, adjective and short description, and its location.
// Returns the thing's label, the comment of its description blocks.
template <typename Thing>
const LabelPieces& writeThingHead(DataSourceWriter& w, std::string_view shown, std::string_view keyword,
                           std::int16_t n, const Thing& thing) {
  const NormalGame& game = w.game;
  Form form = formOf(w, {keyword, bigNumber(game, n)});
  const LabelPieces& label = w.thingLabel(n);
  Decimal number(bigNumber(game, n));
  writeJoined(w.conversion.screen, {shown, " ", number});
  w.written[n - game.edition.firstNoun] = true;
  // The REM lines of the name, adjective and short description stand above
  // the keyword line.
  UpperLine name = upperLine(form, thing.name);
  UpperLine adjective = upperLine(form, thing.adjective);
  std::string_view description = thing.shortDescription.view();
  bool descriptionFits = form.original || fitsOnALine(description);
  name.note(form, "name");
  adjective.note(form, "adjective");
  if (!descriptionFits) form.note("short description with a line end or Ctrl-Z");
  writeJoined(w.out, {keyword, " ", number, SEPARATOR, label.first, label.blank, label.second});
  name.write(w.out);
  adjective.write(w.out);
  if (descriptionFits)
    w.out.writeLine(description);
  else
    w.out.writeLine(withoutLineBreaks(description));
  writeLocation(game, thing, form, keyword == statementKeyword(Statement::Noun).keyword);
  return label;
}

// The lossless form leaves out only the numbers the game never defined: a
// default record without a text below the highest number. The documented
// form leaves out every record whose label holds "none".
// Contents counts are made by the compiler from the locations.
template <typename Record>
bool isInitial(Record record) {
  record.contentsCount = 0;
  return record == Record{};
}

bool isDefinedRoom(const NormalGame& game, std::int16_t r) {
  const RoomDescriptions& d = game.roomDescr(r);
  return r == game.maxRoom || !isInitial(game.room(r)) || d.room.first > 0 ||
         d.help.first > 0 || d.special.first > 0;
}

// A noun or creature block is written for every number that one defined:
// the highest, and every record that is not in its initial state. Texts of
// other numbers are written without a block, as they were given.
bool isDefinedNoun(const NormalGame& game, std::int16_t n) {
  return n == game.maxNoun || !isInitial(game.noun(n));
}

bool isDefinedCreature(const NormalGame& game, std::int16_t c) {
  return c == game.maxCreature || !isInitial(game.creature(c));
}

bool writesRoom(const DataSourceWriter& w, std::int16_t r) {
  if (w.conversion.originalForm) return locationLabel(w.game, r) != "none";
  return isDefinedRoom(w.game, r);
}

bool writesNoun(const DataSourceWriter& w, std::int16_t n) {
  if (w.conversion.originalForm) return ownerLabel(w.game, n) != "none";
  return isDefinedNoun(w.game, n);
}

bool writesCreature(const DataSourceWriter& w, std::int16_t c) {
  if (w.conversion.originalForm) return ownerLabel(w.game, c) != "none";
  return isDefinedCreature(w.game, c);
}

void writeNounTexts(DataSourceWriter& w, std::int16_t n, const LabelPieces& label) {
  const NounDescriptions& d = w.game.nounDescr(n);
  // The documented form writes a text only for a readable noun.
  bool text = w.game.noun(n).readable || !w.conversion.originalForm;
  for (const Block& block : {
           Block{DescriptionKind::NounDescr, d.noun},
           Block{DescriptionKind::Text, text ? d.text : DescrPtr{}},
           Block{DescriptionKind::PlayDescr, d.play},
           Block{DescriptionKind::PullDescr, d.pull},
           Block{DescriptionKind::PushDescr, d.push},
           Block{DescriptionKind::TurnDescr, d.turn},
       })
    writeDescriptionBlock(w, block, n, label);
}

void writeCreatureText(DataSourceWriter& w, std::int16_t c, const LabelPieces& label) {
  writeDescriptionBlock(w, {DescriptionKind::CreatureDescr, w.game.creatureDescr(c)}, c, label);
}

}  // namespace

DataSourceWriter::DataSourceWriter(Conversion& c, OutputWriter& o)
    : conversion(c),
      game(c.game),
      out(o),
      written(c.game.edition.maxCreature - c.game.edition.firstNoun + 1, false) {
  for (std::int16_t n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    nounsByLocation.emplace_back(game.noun(n).location, n);
  std::sort(nounsByLocation.begin(), nounsByLocation.end());
  for (std::int16_t k = game.edition.firstCreature; k <= game.maxCreature; ++k)
    creaturesByLocation.emplace_back(game.creature(k).location, k);
  std::sort(creaturesByLocation.begin(), creaturesByLocation.end());
  thingLabels.resize(written.size());
  for (std::int16_t n = game.edition.firstNoun; n <= game.maxNoun; ++n)
    thingLabels[static_cast<std::size_t>(n - game.edition.firstNoun)] = locationLabelPieces(game, n);
  for (std::int16_t k = game.edition.firstCreature; k <= game.maxCreature; ++k)
    thingLabels[static_cast<std::size_t>(k - game.edition.firstNoun)] = locationLabelPieces(game, k);
  if (c.originalForm) return;
  texts = textsInStringOrder(game);
  textWritten.assign(texts.size(), 0);
  for (const StoredText& text : texts)
    textNumbers = std::max(textNumbers, static_cast<std::size_t>(text.number) + 1);
  // The introduction is the last kind.
  textIndex.assign((static_cast<std::size_t>(DescriptionKind::Intro) + 1) * textNumbers, -1);
  // The first text of a kind and number is the one found.
  for (std::size_t i = texts.size(); i-- > 0;)
    textIndex[static_cast<std::size_t>(texts[i].kind) * textNumbers +
              static_cast<std::size_t>(texts[i].number)] = static_cast<int>(i);
}

int DataSourceWriter::textAt(DescriptionKind kind, std::int16_t number) const {
  if (number < 0 || static_cast<std::size_t>(number) >= textNumbers) return -1;
  return textIndex[static_cast<std::size_t>(kind) * textNumbers + static_cast<std::size_t>(number)];
}

void writeRoomBlock(DataSourceWriter& w, std::int16_t r) {
  const NormalGame& game = w.game;
  const RoomRecord& room = game.room(r);
  const RoomDescriptions& descr = game.roomDescr(r);
  Form form = formOf(w, {"room", r});
  OutputWriter& out = w.out;
  std::string_view name = room.name.view();
  writeJoined(w.conversion.screen, {"Room ", Decimal(r)});
  LabelPieces comment{name, "", ""};
  writeDescriptionBlock(w, {DescriptionKind::Special, descr.special}, r, comment);
  // The compiler reads the name line, the line after ROOM, without its
  // leading blanks; a REM line can only stand above the ROOM line.
  bool nameFits = form.original || fitsOnALine(name);
  if (!form.original && (!nameFits || name.starts_with(' ')))
    noteNotCarriedOver(w.conversion, out, form.subject.text(),
                       "name \"" + std::string(name) + "\"", out.linesWritten() + 3);
  writeJoined(out, {statementKeyword(Statement::Room).keyword, " ", Decimal(r), SEPARATOR, name});
  // nearestTextLine gives back a name that fits and is no end line as it is.
  if (form.original || (nameFits && !isEndLine(name)))
    out.writeLine(name);
  else
    out.writeLine(nearestTextLine(name));
  for (int i = 0; i < EXIT_COUNT; ++i)
    if (room.exits[i] != 0)
      writeJoined(out, {DIRECTIONS[i].name, " ", form.number(room.exits[i]), SEPARATOR,
                        roomName(game, room.exits[i])});
  if (room.specialExit != 0)
    writeJoined(out, {spelled(&RoomRecord::specialExit), " ", form.number(room.specialExit),
                      SEPARATOR, roomName(game, room.specialExit)});
  if (room.key != 0)
    writeJoined(out, {spelled(&RoomRecord::key), " ", form.mapped(room.key), SEPARATOR,
                      nounName(game, room.key)});
  if (room.light != 0)
    writeJoined(out, {spelled(&RoomRecord::light), " ", form.mapped(room.light), SEPARATOR,
                      room.light == 1 ? "Any light will do" : nounName(game, room.light)});
  if (form.original ? room.points > 0 : room.points != 0)
    writeNumberLine(form, spelled(&RoomRecord::points), room.points);
  if (room.lockedDoor) out.writeLine(spelled(&RoomRecord::lockedDoor));
  if (room.gameEnd) out.writeLine(spelled(&RoomRecord::gameEnd));
  if (room.gameWon) out.writeLine(spelled(&RoomRecord::gameWon));
  if (room.playerDead) out.writeLine(spelled(&RoomRecord::playerDead));
  writeRoomSynonyms(room, form);
  writeUnwritten(form, "reserved flag", room.reservedFlag);
  out.writeLineAndEmptyLine(statementKeyword(Statement::Room).endKeyword);
  writeDescriptionBlock(w, {DescriptionKind::RoomDescr, descr.room}, r, comment);
  writeDescriptionBlock(w, {DescriptionKind::Help, descr.help}, r, comment);
}

void writeNounBlock(DataSourceWriter& w, std::int16_t n) {
  const NormalGame& game = w.game;
  const NounRecord& noun = game.noun(n);
  const LabelPieces& label = writeThingHead(w, "Noun", statementKeyword(Statement::Noun).keyword, n, noun);
  writeNounProperties(game, noun, formOf(w, {"noun", bigNumber(game, n)}));
  w.out.writeLineAndEmptyLine(statementKeyword(Statement::Noun).endKeyword);
  writeNounTexts(w, n, label);
}

void writeCreatureBlock(DataSourceWriter& w, std::int16_t c) {
  const NormalGame& game = w.game;
  const CreatureRecord& creature = game.creature(c);
  const LabelPieces& label =
      writeThingHead(w, "Creature", statementKeyword(Statement::Creature).keyword, c, creature);
  writeCreatureProperties(game, creature, formOf(w, {"creature", bigNumber(game, c)}));
  w.out.writeLineAndEmptyLine(statementKeyword(Statement::Creature).endKeyword);
  writeCreatureText(w, c, label);
}

namespace {

// The numbers of the things at the location, in increasing order.
std::span<const std::pair<std::int16_t, std::int16_t>> thingsAt(
    const std::vector<std::pair<std::int16_t, std::int16_t>>& byLocation, std::int16_t location) {
  auto first = std::lower_bound(byLocation.begin(), byLocation.end(),
                                std::pair(location, std::numeric_limits<std::int16_t>::min()));
  auto last = std::upper_bound(first, byLocation.end(),
                               std::pair(location, std::numeric_limits<std::int16_t>::max()));
  return {first, last};
}

}  // namespace

void writeContents(DataSourceWriter& w, std::int16_t location) {
  for (auto [at, n] : thingsAt(w.nounsByLocation, location)) {
    writeNounBlock(w, n);
    writeContents(w, n);
  }
}

void writeCreaturesAt(DataSourceWriter& w, std::int16_t location) {
  for (auto [at, c] : thingsAt(w.creaturesByLocation, location)) writeCreatureBlock(w, c);
}

void writeDataSource(Conversion& conversion) {
  const NormalGame& game = conversion.game;
  const Edition& e = game.edition;
  OutputWriter out = createSourceFile(conversion, ".DAT");
  DataSourceWriter w(conversion, out);
  Form form = formOf(w);
  writeGlobals(game, formOf(w));
  writeQuestions(game, form);
  writeVerbSynonyms(game, form);
  writeIntroduction(w);
  if (game.carriedCount > 0) {
    writeSectionTitle(out, "REM LISTING ITEMS BEING CARRIED");
    writeContents(w, LOC_CARRIED);
  }
  if (game.wornCount > 0) {
    writeSectionTitle(out, "REM LISTING ITEMS BEING WORN");
    writeContents(w, LOC_WORN);
  }
  writeSectionTitle(out, "REM LISTING ROOMS AND ITEMS AND CREATURES IN THEM");
  for (std::int16_t r = FIRST_ROOM; r <= game.maxRoom; ++r) {
    if (!writesRoom(w, r)) continue;
    writeRoomBlock(w, r);
    writeContents(w, r);
    writeCreaturesAt(w, r);
  }
  writeSectionTitle(out, "REM NOW LIST NOWHERE ITEMS AND CREATURES");
  for (std::int16_t n = e.firstNoun; n <= game.maxNoun; ++n) {
    if (w.isWritten(n)) continue;
    if (writesNoun(w, n))
      writeNounBlock(w, n);
    else if (!conversion.originalForm)
      writeNounTexts(w, n, w.thingLabel(n));
  }
  for (std::int16_t c = e.firstCreature; c <= game.maxCreature; ++c) {
    if (w.isWritten(c)) continue;
    if (writesCreature(w, c))
      writeCreatureBlock(w, c);
    else if (!conversion.originalForm)
      writeCreatureText(w, c, w.thingLabel(c));
  }
  if (!conversion.originalForm) writeRemainingTexts(w);
  out.commit();
}

}  // namespace zorq
