/*
 * Writes one command token as a line of source text: the token's name, its arguments and, for
 * nearly all tokens, a comment after a semicolon. appendTokenLine offers the code to five line
 * makers in turn; each looks for it in its own tables and appends nothing unless it finds it.
 * Arguments marked as renumbered pass through bigNumber, while labels are looked up by the numbers
 * the game holds. markUses works apart from this, from the argument table alone, and records which
 * flags, counters and variables a token names.
 */
#include "converter/token_line.h"

#include <array>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "common/directions.h"
#include "common/string_file.h"
#include "common/token_table.h"
#include "converter/descriptions.h"
#include "converter/joined_line.h"
#include "converter/labels.h"

namespace zorq {

namespace {

Decimal number(std::int16_t x) { return Decimal(x); }
// For showing a number as bigNumber gives it. location and owner are handed the unconverted number
// throughout, so this result is not meant for them.
Decimal mapped(const TokenArgs& t, std::int16_t x) {
  return number(bigNumber(t.conversion.game, x));
}
std::string location(const TokenArgs& t, std::int16_t x) {
  return locationLabel(t.conversion.game, x);
}
std::string owner(const TokenArgs& t, std::int16_t x) { return ownerLabel(t.conversion.game, x); }

// Appends the pieces to the line: a token's line is made in one string.
void join(std::string& line, std::initializer_list<std::string_view> pieces) {
  // The pieces are views: temporaries such as a Decimal or a label live until the end of the full
  // expression that calls join, long enough for the copy. No piece may point into the line itself,
  // since appending can move its characters.
  for (std::string_view piece : pieces) line.append(piece);
}

// Appends a piece of a token's line made from its arguments.
using Comment = void (*)(std::string&, const TokenArgs&);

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
  // The code of the first comparison; the group also covers the two codes after it.
  int firstCode;
  // Chosen by the code minus firstCode, and written after the negation.
  std::array<std::string_view, 3> pieces;
  // Writes everything up to the place of the negation: the subject with " is ", and the number of
  // the counter or variable where there is one.
  Comment head;
  // Ends the line with the value compared: a, or b where a already names a counter or variable.
  Comment tail;
};

// The groups' code ranges overlap neither each other nor the other tables, so the order of the
// rows does not affect the result. Code 1 with a = 5 falls in the first group at position 1: " ;
// Player is ", the negation, "at location greater than " and the label of location 5.
const ComparisonGroup kComparisons[] = {
    {0,
     {"located at ", "at location greater than ", "at location less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; Player is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {location(t, t.a)}); }},
    {10,
     {"carrying load of ", "carrying load more than ", "carrying load less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; Playing is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.a), " pounds?"}); }},
    {49,
     {"worth ", "worth more than ", "worth less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; $NOUN$ is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.a), " points?"}); }},
    {52,
     {"equal to", "more than ", "less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; $NOUN$ is "}); },
     [](std::string& line, const TokenArgs& t) {
       join(line, {number(t.a), " pounds in weight?"});
     }},
    {59,
     {"equal to ", "greater than ", "less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; Score of game is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.a), " points?"}); }},
    {62,
     {"equal to ", "greater than ", "less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; Input number is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.a), "?"}); }},
    {67,
     {"equal to ", "greater than ", "less than "},
     [](std::string& line, const TokenArgs&) { join(line, {" ; Number of game turns is "}); },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.a), "?"}); }},
    {70,
     {"equal to ", "greater than ", "less than "},
     [](std::string& line, const TokenArgs& t) {
       // Here a names the counter and b is the value compared. Code 71 with a = 3, b = 10 and an
       // empty negation gives " ; Counter number 3 is greater than 10?".
       join(line, {" ; Counter number ", number(t.a), " is "});
     },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.b), "?"}); }},
    {73,
     {"equal to ", "greater than ", "less than "},
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Variable number ", number(t.a), " is "});
     },
     [](std::string& line, const TokenArgs& t) { join(line, {number(t.b), "?"}); }},
};

// Conditions with a wording of their own. Together with the three ending tables and the
// comparisons they cover each code from 0 to 89 exactly once.
const CommentRow kOtherConditions[] = {
    {3,
     [](std::string& line, const TokenArgs& t) {
       // The negation is put straight before the next word, so when it is not empty it must bring
       // its own trailing blank.
       join(line, {" ; is ", t.negation, "Player's first visit to current location?"});
     }},
    {8,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Player is ", t.negation, "carrying treasure worth at least ", number(t.a),
                   " points?"});
     }},
    {19,
     [](std::string& line, const TokenArgs& t) {
       // The two arguments are looked up differently: a is an item and gets its label from owner,
       // b is a place and gets it from location. In the next row both are items.
       join(line, {" ; ", owner(t, t.a), " is ", t.negation, "located at ", location(t, t.b), "?"});
     }},
    {20,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; ", owner(t, t.a), " is ", t.negation, "with ", owner(t, t.b), "?"});
     }},
    {38,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; $NOUN$ is ", t.negation, "in/at ", location(t, t.a), "?"});
     }},
    {55,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; current location is ", t.negation, "lighted?"});
     }},
    {56,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; current location does ", t.negation, "need a light?"});
     }},
    {57,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Flag number ", number(t.a), " is ", t.negation, "ON?"});
     }},
    {58,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Flag number ", number(t.a), " is ", t.negation, "OFF?"});
     }},
    {65,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; last answer to question is ", t.negation, "correct?"});
     }},
    {66,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; last answer to question is ", t.negation, "incorrect?"});
     }},
    {76,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if variable number ", number(t.a), " is less than variable number ",
                   number(t.b), "?"});
     }},
    {77,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if variable number ", number(t.a), " is ", t.negation,
                   "less than RANDOM[1..", number(t.b), "]?"});
     }},
    {78,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if Name being addressed is ", t.negation, "at current location?"});
     }},
    {79,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if Name being addressed is ", t.negation, "NOUN/CREATURE number ",
                   mapped(t, t.a), "?"});
     }},
    {80,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if $NOUN$ is ", t.negation, "NOUN/CREATURE number ", mapped(t, t.a),
                   "?"});
     }},
    {81,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if $OBJECT$ is ", t.negation, "NOUN/CREATURE number ", mapped(t, t.a),
                   "?"});
     }},
    {82,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; TRUE if there is ", t.negation, "something inside Noun number ",
                   mapped(t, t.a), "?"});
     }},
    {83,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; ", number(t.a), "% of returning TRUE?"});
     }},
    {84,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Prompts of Y or N, return TRUE if reply is ", t.negation, "Y?"});
     }},
    {85,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Prompts of Y or N, return TRUE if reply is ", t.negation, "N?"});
     }},
    {86,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; is ", t.negation, "trying to leave?"});
     }},
    {87,
     [](std::string& line, const TokenArgs& t) {
       // The subject is the text in headerNoun, so the caller must fill it for this code, whereas
       // the rows above write the literal "$NOUN$". Codes 88 and 89 depend on headerObject in the
       // same way.
       join(line, {" ; ", t.headerNoun, " is ", t.negation, "a creature?"});
     }},
    {88,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; ", t.headerObject, " is ", t.negation, "a creature?"});
     }},
    {89,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; ", t.headerObject, " is ", t.negation, "here?"});
     }},
};

// Actions whose comment uses an argument. Each comment starts with a blank, because
// appendWithArguments leaves none behind the last argument.
const CommentRow kActions[] = {
    {92,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Go to location ", number(t.a), " -- ", location(t, t.a)});
     }},
    {93,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Go to random location between ", location(t, t.a), " and ",
                   location(t, t.b)});
     }},
    {94,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Set variable number ", number(t.a), " to current room number"});
     }},
    {95,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Set variable number ", number(t.a), " to current $NOUN$ number"});
     }},
    {96,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Set variable number ", number(t.a), " to current $OBJECT$ number"});
     }},
    {97,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Send Player to room number given by variable number ", number(t.a)});
     }},
    {98,
     [](std::string& line, const TokenArgs& t) {
       // Here a is an item, but b is the number of a variable that holds the room, so b is written
       // as a plain number and not as a room's label.
       join(line, {" ; Send item (", owner(t, t.a), ") to Room number given by Variable number ",
                   number(t.b)});
     }},
    {101,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Get noun ", mapped(t, t.a), " -- ", owner(t, t.a)});
     }},
    {102,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Wear noun ", mapped(t, t.a), " -- ", owner(t, t.a)});
     }},
    {103,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Drop noun ", mapped(t, t.a), " -- ", owner(t, t.a)});
     }},
    {104,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Remove noun ", mapped(t, t.a), " -- ", owner(t, t.a)});
     }},
    {112,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Put noun (", owner(t, t.a), ") in current room"});
     }},
    {113,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Put item (", owner(t, t.a), ") in room ", mapped(t, t.b), " (",
                   location(t, t.b), ")"});
     }},
    {115,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Send $NOUN$ to room ", mapped(t, t.a), " (", location(t, t.a), ")"});
     }},
    {116,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Send everything to room ", mapped(t, t.a), " (", location(t, t.a), ")"});
     }},
    {117,
     [](std::string& line, const TokenArgs& t) {
       // The comment names the arguments in reverse: a is the room and b the worth. With a = 5 and
       // b = 20 it starts " ; Send treasures worth more than 20 to room " and goes on with the
       // converted 5 and its label.
       join(line, {" ; Send treasures worth more than ", number(t.b), " to room ", mapped(t, t.a),
                   " (", location(t, t.a), ")"});
     }},
    {119,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Destroy noun (", owner(t, t.a), ")"});
     }},
    {121,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Swap locations of nouns ", " (", owner(t, t.a), ") and (", owner(t, t.b),
                   ")"});
     }},
    {122,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Send item (", owner(t, t.a), ") to location of (", owner(t, t.b), ")"});
     }},
    {123,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Send $NOUN$ to location of (", owner(t, t.a), ")"});
     }},
    {124,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Add item ", mapped(t, t.a), " (", owner(t, t.a), ") to group"});
     }},
    {125,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Remove item ", mapped(t, t.a), " (", owner(t, t.a), ") from group"});
     }},
    {126,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Move the groupt to location ", number(t.a), " (", location(t, t.a), ")"});
     }},
    {128,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Print random message between ", number(t.a), " and ", number(t.b)});
     }},
    {129,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Show contents of noun (", owner(t, t.a), ")"});
     }},
    {130,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Open noun (", owner(t, t.a), ")"});
     }},
    {131,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Close noun (", owner(t, t.a), ")"});
     }},
    {132,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Lock noun (", owner(t, t.a), ")"});
     }},
    {133,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Unlock noun (", owner(t, t.a), ")"});
     }},
    {139,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Add ", number(t.a), " to game score"});
     }},
    {140,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Subtract ", number(t.a), " from game score"});
     }},
    {144,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; wait for ", number(t.a), " seconds"});
     }},
    {146,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Describe item ", mapped(t, t.a), " (", owner(t, t.a), ")"});
     }},
    {148,
     [](std::string& line, const TokenArgs& t) {
       // Handed to messageHeadline to work in; as a local of this function it stays alive until
       // join has copied the headline into the line.
       RecordText buffer;
       join(line, {" ; ", messageHeadline(t.conversion, t.a, buffer)});
     }},
    {150,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; make a sount of ", number(t.a), " hertz for ", number(t.b),
                   " milliseconds"});
     }},
    {151,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; input number >= ", number(t.a), " and <= ", number(t.b)});
     }},
    {152,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Ask question number ", number(t.a)});
     }},
    {154,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Turn flag number ", number(t.a), " ON"});
     }},
    {155,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Turn flag number ", number(t.a), " OFF"});
     }},
    {156,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Toggle flag number ", number(t.a)});
     }},
    {157,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Turn counter number ", number(t.a), " ON"});
     }},
    {158,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Turn counter number ", number(t.a), " OFF"});
     }},
    {159,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Set variable number ", number(t.a), " to ", number(t.b)});
     }},
    {160,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Increase variable number ", number(t.a), " by ", number(t.b)});
     }},
    {161,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Decrease variable number ", number(t.a), " by ", number(t.b)});
     }},
    {162,
     [](std::string& line, const TokenArgs& t) {
       // Here b is the source and a the target, the reverse of their order among the arguments: a
       // = 4 and b = 7 give " ; Add variable number 7 to variable number 4". The subtraction in
       // the next row works the same way.
       join(line, {" ; Add variable number ", number(t.b), " to variable number ", number(t.a)});
     }},
    {163,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Subtract variable number ", number(t.b), " from variable number ",
                   number(t.a)});
     }},
    {164,
     [](std::string& line, const TokenArgs& t) {
       join(line, {" ; Set variable number ", number(t.a), " to a random number from 1 to ",
                   number(t.b)});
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
     [](std::string& line, const TokenArgs& t) {
       join(line, {"; Get item number given by Variable number ", number(t.a)});
     }},
    {100,
     [](std::string& line, const TokenArgs& t) {
       join(line, {"; Print message number given by Variable number ", number(t.a)});
     }},
    {153,
     [](std::string& line, const TokenArgs& t) {
       // Here a is a direction, turned into a word by passageName, and b is the room the passage
       // is to lead to.
       join(line, {"; Change ", passageName(t.a), " passage TO Room number ",
                   number(t.b), " (", location(t, t.b), ")"});
     }},
    {165,
     [](std::string& line, const TokenArgs& t) {
       join(line, {"; SET Variable number ", number(t.a), " TO Value OF $NOUN$ "});
     }},
    {166,
     [](std::string& line, const TokenArgs& t) {
       join(line, {"; SET Variable number ", number(t.a), " TO Value OF $OBJECT$ "});
     }},
};

// Appends the token's arguments, each after the separator.
void appendArguments(std::string& line, int code, const TokenArgs& t, std::string_view separator) {
  // The argument table decides how many arguments are written; a token with none leaves the line
  // unchanged.
  std::span<const TokenArgument> arguments = tokenArguments(code);
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    // TokenArgs supplies two values here: the first argument is a, the next b. A third one in the
    // table would repeat b.
    std::int16_t x = k == 0 ? t.a : t.b;
    join(line, {separator, arguments[k].renumbered ? mapped(t, x) : number(x)});
  }
}

// Appends the token's name and its arguments, each after a blank.
void appendWithArguments(std::string& line, int code, const TokenArgs& t) {
  // Called after a table has matched, not before: a code that no table knows must leave the line
  // untouched.
  line.append(tokenRow(code).displayName);
  appendArguments(line, code, t, " ");
}

// The first row of a table with the code, or nullptr. Every token of every
// command is looked up in several tables, so each is indexed by code once.
template <const auto& Rows>
const auto* findRow(int code) {
  using Row = std::remove_cvref_t<decltype(Rows[0])>;
  // Must stay above the highest code in the tables, now 171; a row with a code of 256 or more
  // would be left out of the index.
  constexpr int CODES = 256;
  // Each table is a separate instantiation with its own index, filled on the first call. The index
  // keeps pointers to the rows, so the table must live as long as the program; as a template
  // argument taken by reference it needs static storage anyway.
  static const std::array<const Row*, CODES> byCode = [] {
    // The braces set every pointer to null. The loop relies on this to tell a free slot from a
    // taken one, and a code without a row then yields nullptr.
    std::array<const Row*, CODES> index{};
    for (const Row& row : Rows)
      if (row.code >= 0 && row.code < CODES && index[row.code] == nullptr) index[row.code] = &row;
    return index;
  }();
  return code >= 0 && code < CODES ? byCode[code] : nullptr;
}

// A condition of one of the three families whose comment is a subject, " is ",
// the negation and the row's ending.
bool endingLine(std::string& line, int code, const TokenArgs& t) {
  const FixedRow* row = findRow<kThingRows>(code);
  // Keeps the label alive: subject is only a view and must stay valid until the join at the end.
  std::string owned;
  std::string_view subject;
  if (row != nullptr) {
    owned = owner(t, t.a);
    subject = owned;
  } else if ((row = findRow<kPlayerRows>(code)) != nullptr) {
    subject = "Player";
  } else if ((row = findRow<kNounRows>(code)) != nullptr) {
    subject = "$NOUN$";
  } else {
    return false;
  }
  appendWithArguments(line, code, t);
  // Code 24 with an empty negation gives " ; ", the item's label and " is OPEN?"; with "not " as
  // the negation the ending is " is not OPEN?".
  join(line, {" ; ", subject, " is ", t.negation, row->text});
  return true;
}

// Handles conditions and actions alike; their codes do not overlap, 3 to 89 and 92 to 164, so it
// does not matter which table is asked first. The row's function writes only the comment, which is
// why the name and the arguments go in before it.
bool commentLine(std::string& line, int code, const TokenArgs& t) {
  const CommentRow* row = findRow<kOtherConditions>(code);
  if (row == nullptr) row = findRow<kActions>(code);
  if (row == nullptr) return false;
  appendWithArguments(line, code, t);
  row->comment(line, t);
  return true;
}

// Takes no TokenArgs, because its rows write no arguments. Codes 170 and 171 have an empty text:
// they still match, and the line is then the bare name.
bool fixedActionLine(std::string& line, int code) {
  const FixedRow* row = findRow<kFixedActions>(code);
  if (row == nullptr) return false;
  join(line, {tokenRow(code).displayName, row->text});
  return true;
}

bool spacedActionLine(std::string& line, int code, const TokenArgs& t) {
  const CommentRow* row = findRow<kSpacedActions>(code);
  if (row == nullptr) return false;
  // The first argument stands four blanks after the name: the one written here and the three of
  // the separator. The row's comment then follows the last argument at once.
  join(line, {" ", tokenRow(code).displayName, " "});
  appendArguments(line, code, t, "   ");
  row->comment(line, t);
  return true;
}

bool comparisonLine(std::string& line, int code, const TokenArgs& t) {
  for (const ComparisonGroup& group : kComparisons) {
    // A group covers three codes, so the distance from its first code picks the piece. Code 53
    // gives 53 - 49 = 4 for one group, which is skipped, and 53 - 52 = 1 for the next, which
    // writes "more than ".
    int position = code - group.firstCode;
    // Also keeps the index into pieces within 0..2.
    if (position < 0 || position > 2) continue;
    appendWithArguments(line, code, t);
    group.head(line, t);
    join(line, {t.negation, group.pieces[position]});
    group.tail(line, t);
    return true;
  }
  return false;
}

void setMark(std::span<bool> marks, std::int16_t x) {
  // Numbers outside the marks are ignored: with 10 marks, 0 to 9 are set, while -1 and 10 change
  // nothing. The sign is tested before the cast, which would turn -1 into a huge number.
  if (x >= 0 && static_cast<std::size_t>(x) < marks.size()) marks[x] = true;
}

}  // namespace

// Stops at the first maker that returns true, so at most one line is written; on false the line is
// as it was. Codes 90, 91, 118, 127 and 169 are in no table and give false, as does a code below 0
// or above 171.
bool appendTokenLine(std::string& line, int code, const TokenArgs& t) {
  return endingLine(line, code, t) || comparisonLine(line, code, t) ||
         commentLine(line, code, t) || fixedActionLine(line, code) ||
         spacedActionLine(line, code, t);
}

std::optional<std::string> tokenLine(int code, const TokenArgs& t) {
  std::string line;
  // A code without a line gives no value rather than an empty string, so a caller can tell the two
  // apart.
  if (!appendTokenLine(line, code, t)) return std::nullopt;
  return line;
}

// Marks are set here and not cleared, so calls for many tokens add up in the same UseMarks. The
// numbers are taken as stored, without conversion. Codes for which appendTokenLine writes no line
// are handled too, as only the argument table is read.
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
