#include "converter/token_line.h"

#include <array>
#include <span>
#include <type_traits>

#include "common/directions.h"
#include "common/token_table.h"
#include "converter/descriptions.h"
#include "converter/labels.h"

namespace zorq {

namespace {

std::string number(std::int16_t x) { return std::to_string(x); }
std::string mapped(const TokenArgs& t, std::int16_t x) {
  return number(bigNumber(t.conversion.game, x));
}
std::string location(const TokenArgs& t, std::int16_t x) {
  return locationLabel(t.conversion.game, x);
}
std::string owner(const TokenArgs& t, std::int16_t x) { return ownerLabel(t.conversion.game, x); }
std::string headline(const TokenArgs& t, std::int16_t x) {
  return messageHeadline(t.conversion, x);
}

using Comment = std::string (*)(const TokenArgs&);

// A token whose comment is made by a function of its arguments.
struct CommentRow {
  int code;
  Comment comment;
};

// A token with one piece of text: a condition's ending, or an action's comment.
struct FixedRow {
  int code;
  std::string_view text;
};

// Conditions on a thing: " ; " + T(a) + " is " + N + ending.
constexpr FixedRow kThingRows[] = {
    {13, "here?"},
    {14, "being worn?"},
    {15, "being carried?"},
    {16, "in Room Zero?"},
    {17, "somewhere?"},
    {18, "here?"},
    {21, "ON?"},
    {22, "OFF?"},
    {23, "a group member?"},
    {24, "OPEN?"},
    {25, "CLOSED?"},
    {26, "LOCKED?"},
    {27, "UNLOCKED?"},
    {28, "EDIBLE?"},
    {29, "DRINKABLE?"},
    {30, "POISONOUS?"},
    {31, "MOVABLE?"},
};

// Conditions on the player: " ; Player is " + N + ending.
constexpr FixedRow kPlayerRows[] = {
    {4, "starting over?"},
    {5, "carrying something?"},
    {6, "carrying nothing?"},
    {7, "wearing something?"},
    {9, "wearing nothing?"},
};

// Conditions on the sentence's noun: " ; $NOUN$ is " + N + ending.
constexpr FixedRow kNounRows[] = {
    {32, "here?"},
    {33, "being worn?"},
    {34, "being carried?"},
    {35, "in Room Zero?"},
    {36, "somewhere?"},
    {37, "in current room?"},
    {39, "ON?"},
    {40, "OFF?"},
    {41, "open?"},
    {42, "closed?"},
    {43, "locked?"},
    {44, "unlocked?"},
    {45, "edible?"},
    {46, "drinkable?"},
    {47, "poisonous?"},
    {48, "movable?"},
};

// Three comparisons of one quantity: head + N + X + tail, X by position.
struct ComparisonGroup {
  int firstCode;
  std::array<std::string_view, 3> pieces;
  Comment head;
  Comment tail;
};

const ComparisonGroup kComparisons[] = {
    {0,
     {"located at ", "at location greater than ", "at location less than "},
     [](const TokenArgs&) { return std::string(" ; Player is "); },
     [](const TokenArgs& t) { return location(t, t.a); }},
    {10,
     {"carrying load of ", "carrying load more than ", "carrying load less than "},
     [](const TokenArgs&) { return std::string(" ; Playing is "); },
     [](const TokenArgs& t) { return number(t.a) + " pounds?"; }},
    {49,
     {"worth ", "worth more than ", "worth less than "},
     [](const TokenArgs&) { return std::string(" ; $NOUN$ is "); },
     [](const TokenArgs& t) { return number(t.a) + " points?"; }},
    {52,
     {"equal to", "more than ", "less than "},
     [](const TokenArgs&) { return std::string(" ; $NOUN$ is "); },
     [](const TokenArgs& t) { return number(t.a) + " pounds in weight?"; }},
    {59,
     {"equal to ", "greater than ", "less than "},
     [](const TokenArgs&) { return std::string(" ; Score of game is "); },
     [](const TokenArgs& t) { return number(t.a) + " points?"; }},
    {62,
     {"equal to ", "greater than ", "less than "},
     [](const TokenArgs&) { return std::string(" ; Input number is "); },
     [](const TokenArgs& t) { return number(t.a) + "?"; }},
    {67,
     {"equal to ", "greater than ", "less than "},
     [](const TokenArgs&) { return std::string(" ; Number of game turns is "); },
     [](const TokenArgs& t) { return number(t.a) + "?"; }},
    {70,
     {"equal to ", "greater than ", "less than "},
     [](const TokenArgs& t) { return " ; Counter number " + number(t.a) + " is "; },
     [](const TokenArgs& t) { return number(t.b) + "?"; }},
    {73,
     {"equal to ", "greater than ", "less than "},
     [](const TokenArgs& t) { return " ; Variable number " + number(t.a) + " is "; },
     [](const TokenArgs& t) { return number(t.b) + "?"; }},
};

const CommentRow kOtherConditions[] = {
    {3,
     [](const TokenArgs& t) {
       return " ; is " + t.negation + "Player's first visit to current location?";
     }},
    {8,
     [](const TokenArgs& t) {
       return " ; Player is " + t.negation + "carrying treasure worth at least " + number(t.a) +
              " points?";
     }},
    {19,
     [](const TokenArgs& t) {
       return " ; " + owner(t, t.a) + " is " + t.negation + "located at " + location(t, t.b) + "?";
     }},
    {20,
     [](const TokenArgs& t) {
       return " ; " + owner(t, t.a) + " is " + t.negation + "with " + owner(t, t.b) + "?";
     }},
    {38,
     [](const TokenArgs& t) {
       return " ; $NOUN$ is " + t.negation + "in/at " + location(t, t.a) + "?";
     }},
    {55,
     [](const TokenArgs& t) { return " ; current location is " + t.negation + "lighted?"; }},
    {56,
     [](const TokenArgs& t) { return " ; current location does " + t.negation + "need a light?"; }},
    {57,
     [](const TokenArgs& t) {
       return " ; Flag number " + number(t.a) + " is " + t.negation + "ON?";
     }},
    {58,
     [](const TokenArgs& t) {
       return " ; Flag number " + number(t.a) + " is " + t.negation + "OFF?";
     }},
    {65,
     [](const TokenArgs& t) { return " ; last answer to question is " + t.negation + "correct?"; }},
    {66,
     [](const TokenArgs& t) {
       return " ; last answer to question is " + t.negation + "incorrect?";
     }},
    {76,
     [](const TokenArgs& t) {
       return " ; TRUE if variable number " + number(t.a) + " is less than variable number " +
              number(t.b) + "?";
     }},
    {77,
     [](const TokenArgs& t) {
       return " ; TRUE if variable number " + number(t.a) + " is " + t.negation +
              "less than RANDOM[1.." + number(t.b) + "]?";
     }},
    {78,
     [](const TokenArgs& t) {
       return " ; TRUE if Name being addressed is " + t.negation + "at current location?";
     }},
    {79,
     [](const TokenArgs& t) {
       return " ; TRUE if Name being addressed is " + t.negation + "NOUN/CREATURE number " +
              mapped(t, t.a) + "?";
     }},
    {80,
     [](const TokenArgs& t) {
       return " ; TRUE if $NOUN$ is " + t.negation + "NOUN/CREATURE number " + mapped(t, t.a) + "?";
     }},
    {81,
     [](const TokenArgs& t) {
       return " ; TRUE if $OBJECT$ is " + t.negation + "NOUN/CREATURE number " + mapped(t, t.a) + "?";
     }},
    {82,
     [](const TokenArgs& t) {
       return " ; TRUE if there is " + t.negation + "something inside Noun number " + mapped(t, t.a) +
              "?";
     }},
    {83,
     [](const TokenArgs& t) { return " ; " + number(t.a) + "% of returning TRUE?"; }},
    {84,
     [](const TokenArgs& t) {
       return " ; Prompts of Y or N, return TRUE if reply is " + t.negation + "Y?";
     }},
    {85,
     [](const TokenArgs& t) {
       return " ; Prompts of Y or N, return TRUE if reply is " + t.negation + "N?";
     }},
    {86,
     [](const TokenArgs& t) { return " ; is " + t.negation + "trying to leave?"; }},
    {87,
     [](const TokenArgs& t) { return " ; " + t.headerNoun + " is " + t.negation + "a creature?"; }},
    {88,
     [](const TokenArgs& t) {
       return " ; " + t.headerObject + " is " + t.negation + "a creature?";
     }},
    {89,
     [](const TokenArgs& t) { return " ; " + t.headerObject + " is " + t.negation + "here?"; }},
};

const CommentRow kActions[] = {
    {92,
     [](const TokenArgs& t) {
       return " ; Go to location " + number(t.a) + " -- " + location(t, t.a);
     }},
    {93,
     [](const TokenArgs& t) {
       return " ; Go to random location between " + location(t, t.a) + " and " + location(t, t.b);
     }},
    {94,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current room number";
     }},
    {95,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current $NOUN$ number";
     }},
    {96,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current $OBJECT$ number";
     }},
    {97,
     [](const TokenArgs& t) {
       return " ; Send Player to room number given by variable number " + number(t.a);
     }},
    {98,
     [](const TokenArgs& t) {
       return " ; Send item (" + owner(t, t.a) + ") to Room number given by Variable number " +
              number(t.b);
     }},
    {101,
     [](const TokenArgs& t) { return " ; Get noun " + mapped(t, t.a) + " -- " + owner(t, t.a); }},
    {102,
     [](const TokenArgs& t) { return " ; Wear noun " + mapped(t, t.a) + " -- " + owner(t, t.a); }},
    {103,
     [](const TokenArgs& t) { return " ; Drop noun " + mapped(t, t.a) + " -- " + owner(t, t.a); }},
    {104,
     [](const TokenArgs& t) { return " ; Remove noun " + mapped(t, t.a) + " -- " + owner(t, t.a); }},
    {112,
     [](const TokenArgs& t) { return " ; Put noun (" + owner(t, t.a) + ") in current room"; }},
    {113,
     [](const TokenArgs& t) {
       return " ; Put item (" + owner(t, t.a) + ") in room " + mapped(t, t.b) + " (" +
              location(t, t.b) + ")";
     }},
    {115,
     [](const TokenArgs& t) {
       return " ; Send $NOUN$ to room " + mapped(t, t.a) + " (" + location(t, t.a) + ")";
     }},
    {116,
     [](const TokenArgs& t) {
       return " ; Send everything to room " + mapped(t, t.a) + " (" + location(t, t.a) + ")";
     }},
    {117,
     [](const TokenArgs& t) {
       return " ; Send treasures worth more than " + number(t.b) + " to room " + mapped(t, t.a) +
              " (" + location(t, t.a) + ")";
     }},
    {119,
     [](const TokenArgs& t) { return " ; Destroy noun (" + owner(t, t.a) + ")"; }},
    {121,
     [](const TokenArgs& t) {
       return std::string(" ; Swap locations of nouns ") + " (" + owner(t, t.a) + ") and (" +
              owner(t, t.b) + ")";
     }},
    {122,
     [](const TokenArgs& t) {
       return " ; Send item (" + owner(t, t.a) + ") to location of (" + owner(t, t.b) + ")";
     }},
    {123,
     [](const TokenArgs& t) { return " ; Send $NOUN$ to location of (" + owner(t, t.a) + ")"; }},
    {124,
     [](const TokenArgs& t) {
       return " ; Add item " + mapped(t, t.a) + " (" + owner(t, t.a) + ") to group";
     }},
    {125,
     [](const TokenArgs& t) {
       return " ; Remove item " + mapped(t, t.a) + " (" + owner(t, t.a) + ") from group";
     }},
    {126,
     [](const TokenArgs& t) {
       return " ; Move the groupt to location " + number(t.a) + " (" + location(t, t.a) + ")";
     }},
    {128,
     [](const TokenArgs& t) {
       return " ; Print random message between " + number(t.a) + " and " + number(t.b);
     }},
    {129,
     [](const TokenArgs& t) { return " ; Show contents of noun (" + owner(t, t.a) + ")"; }},
    {130,
     [](const TokenArgs& t) { return " ; Open noun (" + owner(t, t.a) + ")"; }},
    {131,
     [](const TokenArgs& t) { return " ; Close noun (" + owner(t, t.a) + ")"; }},
    {132,
     [](const TokenArgs& t) { return " ; Lock noun (" + owner(t, t.a) + ")"; }},
    {133,
     [](const TokenArgs& t) { return " ; Unlock noun (" + owner(t, t.a) + ")"; }},
    {139,
     [](const TokenArgs& t) { return " ; Add " + number(t.a) + " to game score"; }},
    {140,
     [](const TokenArgs& t) { return " ; Subtract " + number(t.a) + " from game score"; }},
    {144,
     [](const TokenArgs& t) { return " ; wait for " + number(t.a) + " seconds"; }},
    {146,
     [](const TokenArgs& t) {
       return " ; Describe item " + mapped(t, t.a) + " (" + owner(t, t.a) + ")";
     }},
    {148,
     [](const TokenArgs& t) { return " ; " + headline(t, t.a); }},
    {150,
     [](const TokenArgs& t) {
       return " ; make a sount of " + number(t.a) + " hertz for " + number(t.b) + " milliseconds";
     }},
    {151,
     [](const TokenArgs& t) {
       return " ; input number >= " + number(t.a) + " and <= " + number(t.b);
     }},
    {152,
     [](const TokenArgs& t) { return " ; Ask question number " + number(t.a); }},
    {154,
     [](const TokenArgs& t) { return " ; Turn flag number " + number(t.a) + " ON"; }},
    {155,
     [](const TokenArgs& t) { return " ; Turn flag number " + number(t.a) + " OFF"; }},
    {156,
     [](const TokenArgs& t) { return " ; Toggle flag number " + number(t.a); }},
    {157,
     [](const TokenArgs& t) { return " ; Turn counter number " + number(t.a) + " ON"; }},
    {158,
     [](const TokenArgs& t) { return " ; Turn counter number " + number(t.a) + " OFF"; }},
    {159,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to " + number(t.b);
     }},
    {160,
     [](const TokenArgs& t) {
       return " ; Increase variable number " + number(t.a) + " by " + number(t.b);
     }},
    {161,
     [](const TokenArgs& t) {
       return " ; Decrease variable number " + number(t.a) + " by " + number(t.b);
     }},
    {162,
     [](const TokenArgs& t) {
       return " ; Add variable number " + number(t.b) + " to variable number " + number(t.a);
     }},
    {163,
     [](const TokenArgs& t) {
       return " ; Subtract variable number " + number(t.b) + " from variable number " + number(t.a);
     }},
    {164,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to a random number from 1 to " +
              number(t.b);
     }},
};

// Actions without arguments whose comment never changes.
constexpr FixedRow kFixedActions[] = {
    {105, " ; Get $NOUN$"},
    {106, " ; Wear $NOUN$"},
    {107, " ; Drop $NOUN$"},
    {108, " ; Remove $NOUN$"},
    {109, " ; Drop everything!"},
    {110, " ; Remove everything!"},
    {111, " ; Kill Player at end of turn!"},
    {114, " ; Put $NOUN$ in current location "},
    {120, " ; Destroy $NOUN$"},
    {134, " ; Open $NOUN$"},
    {135, " ; Close $NOUN$"},
    {136, " ; Lock $NOUN$"},
    {137, " ; Unlock $NOUN$"},
    {138, " ; Display score and game status"},
    {141, " ; Display itmes being carried and worn"},
    {142, " ; Display \"Hit RETURN\" message"},
    {143, " ; Display \"Time passes...\" message"},
    {145, " ; clear the screen"},
    {147, " ; Give verbose description of current room"},
    {149, " ; print blank line"},
    {167, " ; Player wins game at end of turn"},
    {168, " ; Game ends at end of turn"},
    {170, ""},
    {171, ""},
};

// Actions written with a blank on each side of the name, three blanks before
// each argument and no blank before the comment's semicolon.
const CommentRow kSpacedActions[] = {
    {99,
     [](const TokenArgs& t) { return "; Get item number given by Variable number " + number(t.a); }},
    {100,
     [](const TokenArgs& t) {
       return "; Print message number given by Variable number " + number(t.a);
     }},
    {153,
     [](const TokenArgs& t) {
       return "; Change " + std::string(passageName(t.a)) + " passage TO Room number " + number(t.b) + " (" +
              location(t, t.b) + ")";
     }},
    {165,
     [](const TokenArgs& t) {
       return "; SET Variable number " + number(t.a) + " TO Value OF $NOUN$ ";
     }},
    {166,
     [](const TokenArgs& t) {
       return "; SET Variable number " + number(t.a) + " TO Value OF $OBJECT$ ";
     }},
};

// The token's name followed by its arguments, each after the separator.
std::string withArguments(std::string_view name, int code, const TokenArgs& t,
                          std::string_view separator = " ") {
  std::string text(name);
  std::span<const TokenArgument> arguments = tokenArguments(code);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::int16_t x = k == 0 ? t.a : t.b;
    text.append(separator).append(arguments[k].renumbered ? mapped(t, x) : number(x));
  }
  return text;
}

std::string withArguments(int code, const TokenArgs& t) {
  return withArguments(tokenRow(code).displayName, code, t);
}

// The first row of a table with the code, or nullptr. Every token of every
// command is looked up in several tables, so each is indexed by code once.
template <const auto& Rows>
const auto* findRow(int code) {
  using Row = std::remove_cvref_t<decltype(Rows[0])>;
  constexpr int CODES = 256;
  static const std::array<const Row*, CODES> byCode = [] {
    std::array<const Row*, CODES> index{};
    for (const Row& row : Rows)
      if (row.code >= 0 && row.code < CODES && index[row.code] == nullptr) index[row.code] = &row;
    return index;
  }();
  return code >= 0 && code < CODES ? byCode[code] : nullptr;
}

// A condition of one of the three families whose comment is a subject, " is ",
// the negation and the row's ending.
std::optional<std::string> endingLine(int code, const TokenArgs& t) {
  const FixedRow* row = findRow<kThingRows>(code);
  std::string subject;
  if (row != nullptr) {
    subject = owner(t, t.a);
  } else if ((row = findRow<kPlayerRows>(code)) != nullptr) {
    subject = "Player";
  } else if ((row = findRow<kNounRows>(code)) != nullptr) {
    subject = "$NOUN$";
  } else {
    return std::nullopt;
  }
  return withArguments(code, t) + " ; " + subject + " is " + t.negation + std::string(row->text);
}

std::optional<std::string> commentLine(int code, const TokenArgs& t) {
  const CommentRow* row = findRow<kOtherConditions>(code);
  if (row == nullptr) row = findRow<kActions>(code);
  if (row == nullptr) return std::nullopt;
  return withArguments(code, t) + row->comment(t);
}

std::optional<std::string> fixedActionLine(int code) {
  const FixedRow* row = findRow<kFixedActions>(code);
  if (row == nullptr) return std::nullopt;
  return std::string(tokenRow(code).displayName) + std::string(row->text);
}

std::optional<std::string> spacedActionLine(int code, const TokenArgs& t) {
  const CommentRow* row = findRow<kSpacedActions>(code);
  if (row == nullptr) return std::nullopt;
  std::string name = " " + std::string(tokenRow(code).displayName) + " ";
  return withArguments(name, code, t, "   ") + row->comment(t);
}

std::optional<std::string> comparisonLine(int code, const TokenArgs& t) {
  for (const ComparisonGroup& group : kComparisons) {
    int position = code - group.firstCode;
    if (position < 0 || position > 2) continue;
    return withArguments(code, t) + group.head(t) + t.negation +
           std::string(group.pieces[position]) + group.tail(t);
  }
  return std::nullopt;
}

void setMark(std::span<bool> marks, std::int16_t x) {
  if (x >= 0 && static_cast<std::size_t>(x) < marks.size()) marks[x] = true;
}

}  // namespace

std::optional<std::string> tokenLine(int code, const TokenArgs& t) {
  if (auto line = endingLine(code, t)) return line;
  if (auto line = comparisonLine(code, t)) return line;
  if (auto line = commentLine(code, t)) return line;
  if (auto line = fixedActionLine(code)) return line;
  return spacedActionLine(code, t);
}

void markUses(UseMarks& marks, int code, const TokenArgs& t) {
  std::span<const TokenArgument> arguments = tokenArguments(code);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::int16_t x = k == 0 ? t.a : t.b;
    switch (arguments[k].kind) {
      case ArgumentKind::Flag:
        setMark(marks.flags, x);
        break;
      case ArgumentKind::Counter:
        setMark(marks.counters, x);
        break;
      case ArgumentKind::Variable:
        setMark(marks.variables, x);
        break;
      default:
        break;
    }
  }
}

}  // namespace zorq
