#include "converter/command_source_writer.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/fixed_string.h"
#include "common/text_utilities.h"
#include "common/token_table.h"
#include "common/verb_table.h"
#include "converter/descriptions.h"
#include "converter/labels.h"
#include "converter/source_file.h"

namespace zorq {

namespace {

// What a token line is made of besides its fixed pieces.
struct TokenArgs {
  Conversion& conversion;
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::string negation;      // "NOT " after a NOT, else empty
  std::string headerNoun;    // the noun as written in the header line
  std::string headerObject;  // the object part as written in the header line
};

std::string number(std::int16_t x) { return std::to_string(x); }
std::string mapped(std::int16_t x) { return number(mapNormalNumber(x)); }
std::string location(const TokenArgs& t, std::int16_t x) {
  return locationLabel(t.conversion.game, x);
}
std::string owner(const TokenArgs& t, std::int16_t x) { return ownerLabel(t.conversion.game, x); }
std::string headline(const TokenArgs& t, std::int16_t x) {
  return messageHeadline(t.conversion, x);
}

std::string directionName(std::int16_t x) {
  static constexpr std::array<std::string_view, 13> kNames = {
      "NORTH",     "SOUTH",     "NORTH", "WEST", "EAST", "SOUTHWEST", "SOUTHEAST",
      "NORTHWEST", "NORTHEAST", "DOWN",  "UP",   "EXIT", "ENTER",
  };
  return std::string(x >= 1 && x <= 12 ? kNames[x] : kNames[0]);
}

// The arguments a line shows, in order.
enum class Arguments { None, A, MappedA, AB, MappedAMappedB, MappedAB };

// Appends the arguments a line shows, in order, each after the separator.
void appendArguments(std::string& text, Arguments arguments, const TokenArgs& t,
                     std::string_view separator) {
  auto add = [&](const std::string& argument) { text.append(separator).append(argument); };
  switch (arguments) {
    case Arguments::None:
      break;
    case Arguments::A:
      add(number(t.a));
      break;
    case Arguments::MappedA:
      add(mapped(t.a));
      break;
    case Arguments::AB:
      add(number(t.a));
      add(number(t.b));
      break;
    case Arguments::MappedAMappedB:
      add(mapped(t.a));
      add(mapped(t.b));
      break;
    case Arguments::MappedAB:
      add(mapped(t.a));
      add(number(t.b));
      break;
  }
}

// The use marks a token sets.
enum class Marks { None, FlagA, CounterA, VariableA, VariablesAB, VariableB };

using Comment = std::string (*)(const TokenArgs&);

struct TokenRow {
  int code;
  std::string_view name;
  Arguments arguments;
  Comment comment;
  Marks marks = Marks::None;
};

// A name with one piece of text: a condition's ending, or an action's comment.
struct FixedRow {
  int code;
  std::string_view name;
  std::string_view text;
};

// Conditions on a thing: " ; " + T(a) + " is " + N + ending.
constexpr FixedRow kThingRows[] = {
    {13, "Present", "here?"},
    {14, "IsWearing", "being worn?"},
    {15, "IsCarrying", "being carried?"},
    {16, "IsNoWhere", "in Room Zero?"},
    {17, "IsSomewhere", "somewhere?"},
    {18, "InRoom", "here?"},
    {21, "IsON", "ON?"},
    {22, "IsOFF", "OFF?"},
    {23, "IsGroupMember", "a group member?"},
    {24, "IsOpen", "OPEN?"},
    {25, "IsClosed", "CLOSED?"},
    {26, "IsLocked", "LOCKED?"},
    {27, "IsUnLocked", "UNLOCKED?"},
    {28, "IsEdible", "EDIBLE?"},
    {29, "IsDrinkable", "DRINKABLE?"},
    {30, "IsPoisonous", "POISONOUS?"},
    {31, "IsMovable", "MOVABLE?"},
};

// Conditions on the player: " ; Player is " + N + ending.
constexpr FixedRow kPlayerRows[] = {
    {4, "NewLife", "starting over?"},
    {5, "IsCarryingSomething", "carrying something?"},
    {6, "IsCarryingNothing", "carrying nothing?"},
    {7, "IsWearingSomething", "wearing something?"},
    {9, "IsWearingNothing", "wearing nothing?"},
};

// Conditions on the sentence's noun: " ; $NOUN$ is " + N + ending.
constexpr FixedRow kNounRows[] = {
    {32, "NOUNPresent", "here?"},
    {33, "NOUNisWearing", "being worn?"},
    {34, "NOUNisCarrying", "being carried?"},
    {35, "NOUNisNowhere", "in Room Zero?"},
    {36, "NOUNisSomewhere", "somewhere?"},
    {37, "NOUNinRoom", "in current room?"},
    {39, "NOUNisON", "ON?"},
    {40, "NOUNisOFF", "OFF?"},
    {41, "NOUNisOpen", "open?"},
    {42, "NOUNisClosed", "closed?"},
    {43, "NOUNisLocked", "locked?"},
    {44, "NOUNisUnLocked", "unlocked?"},
    {45, "NOUNisEdible", "edible?"},
    {46, "NOUNisDrinkable", "drinkable?"},
    {47, "NOUNisPoisonous", "poisonous?"},
    {48, "NOUNisMovable", "movable?"},
};

// Three comparisons of one quantity: head + N + X + tail, X by position.
struct ComparisonGroup {
  int firstCode;
  std::array<std::string_view, 3> names;
  std::array<std::string_view, 3> pieces;
  Arguments arguments;
  Comment head;
  Comment tail;
  Marks marks;
};

const ComparisonGroup kComparisons[] = {
    {0,
     {"AtLocation", "AtLocationGT", "AtLocationLT"},
     {"located at ", "at location greater than ", "at location less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; Player is "); },
     [](const TokenArgs& t) { return location(t, t.a); },
     Marks::None},
    {10,
     {"LoadWeightEquals", "LoadWeightGT", "LoadWeightLT"},
     {"carrying load of ", "carrying load more than ", "carrying load less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; Playing is "); },
     [](const TokenArgs& t) { return number(t.a) + " pounds?"; },
     Marks::None},
    {49,
     {"NOUNpointsEquals", "NOUNpointsGT", "NOUNpointsLT"},
     {"worth ", "worth more than ", "worth less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; $NOUN$ is "); },
     [](const TokenArgs& t) { return number(t.a) + " points?"; },
     Marks::None},
    {52,
     {"NOUNweightEquals", "NOUNweightGT", "NOUNweightLT"},
     {"equal to", "more than ", "less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; $NOUN$ is "); },
     [](const TokenArgs& t) { return number(t.a) + " pounds in weight?"; },
     Marks::None},
    {59,
     {"ScoreEquals", "ScoreGT", "ScoreLT"},
     {"equal to ", "greater than ", "less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; Score of game is "); },
     [](const TokenArgs& t) { return number(t.a) + " points?"; },
     Marks::None},
    {62,
     {"NumberEquals", "NumberGT", "NumberLT"},
     {"equal to ", "greater than ", "less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; Input number is "); },
     [](const TokenArgs& t) { return number(t.a) + "?"; },
     Marks::None},
    {67,
     {"TurnsEquals", "TurnsGT", "TurnsLT"},
     {"equal to ", "greater than ", "less than "},
     Arguments::A,
     [](const TokenArgs&) { return std::string(" ; Number of game turns is "); },
     [](const TokenArgs& t) { return number(t.a) + "?"; },
     Marks::None},
    {70,
     {"CounterEquals", "CounterGT", "CounterLT"},
     {"equal to ", "greater than ", "less than "},
     Arguments::AB,
     [](const TokenArgs& t) { return " ; Counter number " + number(t.a) + " is "; },
     [](const TokenArgs& t) { return number(t.b) + "?"; },
     Marks::CounterA},
    {73,
     {"VariableEquals", "VariableGT", "VariableLT"},
     {"equal to ", "greater than ", "less than "},
     Arguments::AB,
     [](const TokenArgs& t) { return " ; Variable number " + number(t.a) + " is "; },
     [](const TokenArgs& t) { return number(t.b) + "?"; },
     Marks::VariableA},
};

const TokenRow kOtherConditions[] = {
    {3, "FirstVisitToRoom", Arguments::None,
     [](const TokenArgs& t) {
       return " ; is " + t.negation + "Player's first visit to current location?";
     }},
    {8, "IsCarryingTreasure", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Player is " + t.negation + "carrying treasure worth at least " + number(t.a) +
              " points?";
     }},
    {19, "IsLocated", Arguments::MappedAMappedB,
     [](const TokenArgs& t) {
       return " ; " + owner(t, t.a) + " is " + t.negation + "located at " + location(t, t.b) + "?";
     }},
    {20, "Together", Arguments::MappedAMappedB,
     [](const TokenArgs& t) {
       return " ; " + owner(t, t.a) + " is " + t.negation + "with " + owner(t, t.b) + "?";
     }},
    {38, "NOUNisLocated", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; $NOUN$ is " + t.negation + "in/at " + location(t, t.a) + "?";
     }},
    {55, "LightPresent", Arguments::None,
     [](const TokenArgs& t) { return " ; current location is " + t.negation + "lighted?"; }},
    {56, "RoomNeedsLight", Arguments::None,
     [](const TokenArgs& t) { return " ; current location does " + t.negation + "need a light?"; }},
    {57, "FlagON", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Flag number " + number(t.a) + " is " + t.negation + "ON?";
     },
     Marks::FlagA},
    {58, "FlagOFF", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Flag number " + number(t.a) + " is " + t.negation + "OFF?";
     },
     Marks::FlagA},
    {65, "AnswerIsCorrect", Arguments::None,
     [](const TokenArgs& t) { return " ; last answer to question is " + t.negation + "correct?"; }},
    {66, "AnswerIsWrong", Arguments::None,
     [](const TokenArgs& t) {
       return " ; last answer to question is " + t.negation + "incorrect?";
     }},
    {76, "CompareVariables", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; TRUE if variable number " + number(t.a) + " is less than variable number " +
              number(t.b) + "?";
     },
     Marks::VariablesAB},
    {77, "VariableChance", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; TRUE if variable number " + number(t.a) + " is " + t.negation +
              "less than RANDOM[1.." + number(t.b) + "]?";
     },
     Marks::VariableA},
    {78, "NamePresent", Arguments::None,
     [](const TokenArgs& t) {
       return " ; TRUE if Name being addressed is " + t.negation + "at current location?";
     }},
    {79, "NameIsNumber", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; TRUE if Name being addressed is " + t.negation + "NOUN/CREATURE number " +
              mapped(t.a) + "?";
     }},
    {80, "NOUNIsNumber", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; TRUE if $NOUN$ is " + t.negation + "NOUN/CREATURE number " + mapped(t.a) + "?";
     }},
    {81, "ObjectIsNumber", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; TRUE if $OBJECT$ is " + t.negation + "NOUN/CREATURE number " + mapped(t.a) + "?";
     }},
    {82, "SomethingInside", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; TRUE if there is " + t.negation + "something inside Noun number " + mapped(t.a) +
              "?";
     }},
    {83, "Chance", Arguments::A,
     [](const TokenArgs& t) { return " ; " + number(t.a) + "% of returning TRUE?"; }},
    {84, "PromptForYES", Arguments::None,
     [](const TokenArgs& t) {
       return " ; Prompts of Y or N, return TRUE if reply is " + t.negation + "Y?";
     }},
    {85, "PromptForNO", Arguments::None,
     [](const TokenArgs& t) {
       return " ; Prompts of Y or N, return TRUE if reply is " + t.negation + "N?";
     }},
    {86, "VerbIsDirection", Arguments::None,
     [](const TokenArgs& t) { return " ; is " + t.negation + "trying to leave?"; }},
    {87, "NounIsCreature", Arguments::None,
     [](const TokenArgs& t) { return " ; " + t.headerNoun + " is " + t.negation + "a creature?"; }},
    {88, "ObjectIsCreature", Arguments::None,
     [](const TokenArgs& t) {
       return " ; " + t.headerObject + " is " + t.negation + "a creature?";
     }},
    {89, "ObjectPresent", Arguments::None,
     [](const TokenArgs& t) { return " ; " + t.headerObject + " is " + t.negation + "here?"; }},
};

const TokenRow kActions[] = {
    {92, "GoToRoom", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Go to location " + number(t.a) + " -- " + location(t, t.a);
     }},
    {93, "GoToRandomRoom", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Go to random location between " + location(t, t.a) + " and " + location(t, t.b);
     }},
    {94, "MakeVarRoomNum", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current room number";
     },
     Marks::VariableA},
    {95, "MakeVarNounNum", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current $NOUN$ number";
     },
     Marks::VariableA},
    {96, "MakeVarObjectNum", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to current $OBJECT$ number";
     },
     Marks::VariableA},
    {97, "GoToVariableRoom", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Send Player to room number given by variable number " + number(t.a);
     },
     Marks::VariableA},
    {98, "SendToVariableRoom", Arguments::MappedAB,
     [](const TokenArgs& t) {
       return " ; Send item (" + owner(t, t.a) + ") to Room number given by Variable number " +
              number(t.b);
     },
     Marks::VariableB},
    {101, "GetIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Get noun " + mapped(t.a) + " -- " + owner(t, t.a); }},
    {102, "WearIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Wear noun " + mapped(t.a) + " -- " + owner(t, t.a); }},
    {103, "DropIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Drop noun " + mapped(t.a) + " -- " + owner(t, t.a); }},
    {104, "RemoveIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Remove noun " + mapped(t.a) + " -- " + owner(t, t.a); }},
    {112, "PutInCurrentRoom", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Put noun (" + owner(t, t.a) + ") in current room"; }},
    {113, "SendToRoom", Arguments::MappedAMappedB,
     [](const TokenArgs& t) {
       return " ; Put item (" + owner(t, t.a) + ") in room " + mapped(t.b) + " (" +
              location(t, t.b) + ")";
     }},
    {115, "SendNOUNToRoom", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; Send $NOUN$ to room " + mapped(t.a) + " (" + location(t, t.a) + ")";
     }},
    {116, "SendAllToRoom", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; Send everything to room " + mapped(t.a) + " (" + location(t, t.a) + ")";
     }},
    {117, "SendTreasuresToRoom", Arguments::MappedAB,
     [](const TokenArgs& t) {
       return " ; Send treasures worth more than " + number(t.b) + " to room " + mapped(t.a) +
              " (" + location(t, t.a) + ")";
     }},
    {119, "Destroy", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Destroy noun (" + owner(t, t.a) + ")"; }},
    {121, "SwapLocations", Arguments::MappedAMappedB,
     [](const TokenArgs& t) {
       return std::string(" ; Swap locations of nouns ") + " (" + owner(t, t.a) + ") and (" +
              owner(t, t.b) + ")";
     }},
    {122, "SendToItem", Arguments::MappedAMappedB,
     [](const TokenArgs& t) {
       return " ; Send item (" + owner(t, t.a) + ") to location of (" + owner(t, t.b) + ")";
     }},
    {123, "SendNOUNToItem", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Send $NOUN$ to location of (" + owner(t, t.a) + ")"; }},
    {124, "AddToGroup", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; Add item " + mapped(t.a) + " (" + owner(t, t.a) + ") to group";
     }},
    {125, "RemoveFromGroup", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; Remove item " + mapped(t.a) + " (" + owner(t, t.a) + ") from group";
     }},
    {126, "MoveTheGroup", Arguments::A,
     [](const TokenArgs& t) {
       return " ; Move the groupt to location " + number(t.a) + " (" + location(t, t.a) + ")";
     }},
    {128, "RandomMessage", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Print random message between " + number(t.a) + " and " + number(t.b);
     }},
    {129, "ShowContents", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Show contents of noun (" + owner(t, t.a) + ")"; }},
    {130, "OpenIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Open noun (" + owner(t, t.a) + ")"; }},
    {131, "CloseIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Close noun (" + owner(t, t.a) + ")"; }},
    {132, "LockIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Lock noun (" + owner(t, t.a) + ")"; }},
    {133, "UnLockIt", Arguments::MappedA,
     [](const TokenArgs& t) { return " ; Unlock noun (" + owner(t, t.a) + ")"; }},
    {139, "PlusScore", Arguments::A,
     [](const TokenArgs& t) { return " ; Add " + number(t.a) + " to game score"; }},
    {140, "MinusScore", Arguments::A,
     [](const TokenArgs& t) { return " ; Subtract " + number(t.a) + " from game score"; }},
    {144, "Delay", Arguments::A,
     [](const TokenArgs& t) { return " ; wait for " + number(t.a) + " seconds"; }},
    {146, "DescribeThing", Arguments::MappedA,
     [](const TokenArgs& t) {
       return " ; Describe item " + mapped(t.a) + " (" + owner(t, t.a) + ")";
     }},
    {148, "PrintMessage", Arguments::A,
     [](const TokenArgs& t) { return " ; " + headline(t, t.a); }},
    {150, "Tone", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; make a sount of " + number(t.a) + " hertz for " + number(t.b) + " milliseconds";
     }},
    {151, "GetNumberInput", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; input number >= " + number(t.a) + " and <= " + number(t.b);
     }},
    {152, "AskQuestion", Arguments::A,
     [](const TokenArgs& t) { return " ; Ask question number " + number(t.a); }},
    {154, "TurnFlagON", Arguments::A,
     [](const TokenArgs& t) { return " ; Turn flag number " + number(t.a) + " ON"; }, Marks::FlagA},
    {155, "TurnFlagOFF", Arguments::A,
     [](const TokenArgs& t) { return " ; Turn flag number " + number(t.a) + " OFF"; },
     Marks::FlagA},
    {156, "ToggleFlag", Arguments::A,
     [](const TokenArgs& t) { return " ; Toggle flag number " + number(t.a); }, Marks::FlagA},
    {157, "TurnCounterON", Arguments::A,
     [](const TokenArgs& t) { return " ; Turn counter number " + number(t.a) + " ON"; },
     Marks::CounterA},
    {158, "TurnCounterOFF", Arguments::A,
     [](const TokenArgs& t) { return " ; Turn counter number " + number(t.a) + " OFF"; },
     Marks::CounterA},
    {159, "SetVariableTo", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to " + number(t.b);
     },
     Marks::VariableA},
    {160, "AddToVariable", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Increase variable number " + number(t.a) + " by " + number(t.b);
     },
     Marks::VariableA},
    {161, "SubtractFromVariable", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Decrease variable number " + number(t.a) + " by " + number(t.b);
     },
     Marks::VariableA},
    {162, "AddVariables", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Add variable number " + number(t.b) + " to variable number " + number(t.a);
     },
     Marks::VariablesAB},
    {163, "SubtractVariables", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Subtract variable number " + number(t.b) + " from variable number " + number(t.a);
     },
     Marks::VariablesAB},
    {164, "RandomVariable", Arguments::AB,
     [](const TokenArgs& t) {
       return " ; Set variable number " + number(t.a) + " to a random number from 1 to " +
              number(t.b);
     },
     Marks::VariableA},
};

// Actions without arguments whose comment never changes.
constexpr FixedRow kFixedActions[] = {
    {105, "GetNOUN", " ; Get $NOUN$"},
    {106, "WearNOUN", " ; Wear $NOUN$"},
    {107, "DropNOUN", " ; Drop $NOUN$"},
    {108, "RemoveNOUN", " ; Remove $NOUN$"},
    {109, "DropEverything", " ; Drop everything!"},
    {110, "RemoveEverything", " ; Remove everything!"},
    {111, "KillPlayer", " ; Kill Player at end of turn!"},
    {114, "PutNOUNInCurrentRoom", " ; Put $NOUN$ in current location "},
    {120, "DestroyNOUN", " ; Destroy $NOUN$"},
    {134, "OpenNOUN", " ; Open $NOUN$"},
    {135, "CloseNOUN", " ; Close $NOUN$"},
    {136, "LockNOUN", " ; Lock $NOUN$"},
    {137, "UnlockNOUN", " ; Unlock $NOUN$"},
    {138, "ShowScore", " ; Display score and game status"},
    {141, "ShowInventory", " ; Display itmes being carried and worn"},
    {142, "WaitForReturn", " ; Display \"Hit RETURN\" message"},
    {143, "TimePasses", " ; Display \"Time passes...\" message"},
    {145, "ClearScreen", " ; clear the screen"},
    {147, "LookAtRoom", " ; Give verbose description of current room"},
    {149, "BlankLine", " ; print blank line"},
    {167, "WinGame", " ; Player wins game at end of turn"},
    {168, "EndGame", " ; Game ends at end of turn"},
    {170, "QuitAllCMDs", ""},
    {171, "DoneWithTurn", ""},
};

// Actions written with a blank on each side of the name, three blanks before
// each argument and no blank before the comment's semicolon.
const TokenRow kSpacedActions[] = {
    {99, "GetVariableIt", Arguments::A,
     [](const TokenArgs& t) { return "; Get item number given by Variable number " + number(t.a); },
     Marks::VariableA},
    {100, "PrintVariableMessage", Arguments::A,
     [](const TokenArgs& t) {
       return "; Print message number given by Variable number " + number(t.a);
     },
     Marks::VariableA},
    {153, "ChangePassageway", Arguments::AB,
     [](const TokenArgs& t) {
       return "; Change " + directionName(t.a) + " passage TO Room number " + number(t.b) + " (" +
              location(t, t.b) + ")";
     }},
    {165, "NounToVariable", Arguments::A,
     [](const TokenArgs& t) {
       return "; SET Variable number " + number(t.a) + " TO Value OF $NOUN$ ";
     },
     Marks::VariableA},
    {166, "ObjectToVariable", Arguments::A,
     [](const TokenArgs& t) {
       return "; SET Variable number " + number(t.a) + " TO Value OF $OBJECT$ ";
     },
     Marks::VariableA},
};

struct TokenLine {
  std::string text;
  Marks marks = Marks::None;
};

std::string withArguments(std::string_view name, Arguments arguments, const TokenArgs& t) {
  std::string text(name);
  appendArguments(text, arguments, t, " ");
  return text;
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
std::optional<TokenLine> endingLine(int code, const TokenArgs& t) {
  if (const FixedRow* row = findRow<kThingRows>(code))
    return TokenLine{withArguments(row->name, Arguments::MappedA, t) + " ; " + owner(t, t.a) +
                     " is " + t.negation + std::string(row->text)};
  if (const FixedRow* row = findRow<kPlayerRows>(code))
    return TokenLine{std::string(row->name) + " ; Player is " + t.negation +
                     std::string(row->text)};
  if (const FixedRow* row = findRow<kNounRows>(code))
    return TokenLine{std::string(row->name) + " ; $NOUN$ is " + t.negation +
                     std::string(row->text)};
  return std::nullopt;
}

std::optional<TokenLine> rowLine(int code, const TokenArgs& t) {
  const TokenRow* row = findRow<kOtherConditions>(code);
  if (row == nullptr) row = findRow<kActions>(code);
  if (row == nullptr) return std::nullopt;
  return TokenLine{withArguments(row->name, row->arguments, t) + row->comment(t), row->marks};
}

std::optional<TokenLine> fixedActionLine(int code) {
  const FixedRow* row = findRow<kFixedActions>(code);
  if (row == nullptr) return std::nullopt;
  return TokenLine{std::string(row->name) + std::string(row->text)};
}

std::optional<TokenLine> spacedActionLine(int code, const TokenArgs& t) {
  const TokenRow* row = findRow<kSpacedActions>(code);
  if (row == nullptr) return std::nullopt;
  std::string text = " " + std::string(row->name) + " ";
  appendArguments(text, row->arguments, t, "   ");
  return TokenLine{text + row->comment(t), row->marks};
}

std::optional<TokenLine> comparisonLine(int code, const TokenArgs& t) {
  for (const ComparisonGroup& group : kComparisons) {
    int position = code - group.firstCode;
    if (position < 0 || position > 2) continue;
    return TokenLine{withArguments(group.names[position], group.arguments, t) + group.head(t) +
                         t.negation + std::string(group.pieces[position]) + group.tail(t),
                     group.marks};
  }
  return std::nullopt;
}

// The line of a token code, or nullopt when the code has none.
std::optional<TokenLine> tokenLine(int code, const TokenArgs& t) {
  if (auto line = endingLine(code, t)) return line;
  if (auto line = comparisonLine(code, t)) return line;
  if (auto line = rowLine(code, t)) return line;
  if (auto line = fixedActionLine(code)) return line;
  return spacedActionLine(code, t);
}

void setMark(std::span<bool> marks, std::int16_t x) {
  if (x >= 0 && static_cast<std::size_t>(x) < marks.size()) marks[x] = true;
}

void setMarks(UseMarks& marks, Marks kind, const TokenArgs& t) {
  switch (kind) {
    case Marks::None:
      break;
    case Marks::FlagA:
      setMark(marks.flags, t.a);
      break;
    case Marks::CounterA:
      setMark(marks.counters, t.a);
      break;
    case Marks::VariableA:
      setMark(marks.variables, t.a);
      break;
    case Marks::VariablesAB:
      setMark(marks.variables, t.a);
      setMark(marks.variables, t.b);
      break;
    case Marks::VariableB:
      setMark(marks.variables, t.b);
      break;
  }
}

// Word k (1..30) of a record; a word beyond the record reads as 0.
std::int16_t word(const CommandRecord& record, int k) {
  return k >= 1 && k <= COMMAND_WORDS ? record.words[k - 1] : 0;
}
int codeOf(std::int16_t w) { return static_cast<std::uint16_t>(w) & 0xFF; }

// Record i, or a record in its initial state beyond the last command.
CommandRecord commandAt(const NormalGame& game, int i) {
  if (i >= 1 && i <= game.commandCount && i <= game.edition.maxCommands) return game.command(i);
  return CommandRecord{};
}

struct HeaderParts {
  std::string verb;
  std::string noun;
  std::string object;  // the object part: three blanks or "IN " and the object
};

// The verb, noun and object part of a sentence, with "ANY" left out.
HeaderParts headerParts(const CommandRecord& record) {
  HeaderParts parts{record.verb.str(), record.noun.str(), record.object.str()};
  if (record.object == "ANY" && record.noun == "ANY") parts.noun = "   ";
  parts.object = record.object == "ANY" ? "   " : Str22("IN " + parts.object).str();
  return parts;
}

// A dummy verb stands for the first word of its synonym line.
std::string headerVerb(const NormalGame& game, const std::string& verb) {
  if (!contains(verb, "DUMMY_VERB")) return verb;
  // Verb names are distinct: the last index with the name is its number.
  int j = verbNumber(verb);
  if (j == 0) return verb;
  std::string_view synonyms = game.verbSynonyms[j].view();
  std::size_t begin = 0;
  skipSeparators(synonyms, begin, synonyms.size());
  std::size_t end = begin;
  while (end < synonyms.size() && end - begin < WORD_CAPACITY && synonyms[end] >= '0' &&
         synonyms[end] <= 'z')
    ++end;
  return std::string(synonyms.substr(begin, end - begin));
}

std::string sentenceText(const HeaderParts& parts) {
  return parts.verb + " " + parts.noun + " " + parts.object;
}

[[noreturn]] void illegalToken(Conversion& conversion, OutputWriter& out, std::int16_t w, int i) {
  std::string line = " ERROR:Illegal Token #" + number(w) + " IN CMD # " + std::to_string(i);
  out.writeLine(line);
  out.commit();
  report(conversion.screen, line + "\n",
         {conversion.shownFolder + conversion.gameName + ".DA5", 0, Severity::Error,
          line.substr(1)});
  throw FatalStop{EXIT_STOPPED};
}

void writeUseLists(const UseMarks& marks, OutputWriter& out) {
  out.writeLine("");
  out.writeLine("REM  ----  Flags, Counters, and Variables Used");
  out.writeLine("");
  out.writeLine("REM  ----  Flags Used");
  for (std::size_t f = 0; f < marks.flags.size(); ++f)
    if (marks.flags[f]) out.writeLine("REM  Flag " + std::to_string(f));
  out.writeLine("");
  out.writeLine("REM  ----  Counters Used");
  for (std::size_t c = 0; c < marks.counters.size(); ++c)
    if (marks.counters[c]) out.writeLine("REM  Counter " + std::to_string(c));
  out.writeLine("");
  out.writeLine("REM  ----  Variables Used");
  for (std::size_t v = 0; v < marks.variables.size(); ++v)
    if (marks.variables[v]) out.writeLine("REM  Variable " + std::to_string(v));
  out.writeLine("");
}

}  // namespace

void writeCommandSource(Conversion& conversion, int& i, OutputWriter& out) {
  const CommandRecord record = commandAt(conversion.game, i);
  HeaderParts header = headerParts(record);
  header.verb = headerVerb(conversion.game, header.verb);
  out.writeLine("COMMAND " + sentenceText(header));

  TokenArgs t{conversion, 0, 0, "", header.noun, header.object};
  for (int k = 1; k <= COMMAND_WORDS;) {
    t.negation.clear();
    int code = codeOf(word(record, k));
    if (code == TOKEN_NOT) {
      t.negation = "NOT ";
      out.writeText("NOT ");
      if (++k > COMMAND_WORDS) break;
      code = codeOf(word(record, k));
    }
    if (code == TOKEN_QUITTHISCMD) break;
    if (code == TOKEN_REDIRECTTO) {
      ++i;
      out.writeLine("ReDirectTo " + sentenceText(headerParts(commandAt(conversion.game, i))));
      break;
    }
    t.a = word(record, k + 1);
    t.b = word(record, k + 2);
    if (code != TOKEN_NOT) {
      std::optional<TokenLine> line = tokenLine(code, t);
      if (!line) illegalToken(conversion, out, word(record, k), i);
      out.writeLine(line->text);
      setMarks(conversion.marks, line->marks, t);
    }
    k += argCount(code) + 1;
    if (k <= COMMAND_WORDS && codeOf(word(record, k)) == TOKEN_OR) {
      out.writeLine(" OR ");
      ++k;
    }
  }
  out.writeLine("END_COMMAND");
  out.writeLine("");
}

void writeCommandFile(Conversion& conversion) {
  OutputWriter out = createSourceFile(conversion, ".CMD");
  for (int i = 1; i <= conversion.game.commandCount; ++i) {
    writeCommandSource(conversion, i, out);
    conversion.screen.writeLine("Meta-command " + std::to_string(i));
  }
  writeUseLists(conversion.marks, out);
  out.commit();
}

}  // namespace zorq
