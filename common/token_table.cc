/*
 * Builds the token table at compile time and answers lookups both ways: from a code by plain
 * indexing, from a name through a map filled on the first call. Argument constants and two small
 * helpers keep each row to one line. A static assertion stops the build unless row n carries code
 * n, the rule that lets indexing stand in for a search. The name map is filled from the same rows,
 * so the two directions agree. Kind words live in a second array, tied to the enum by position.
 */
#include "common/token_table.h"

#include <initializer_list>

#include "common/word_map.h"

namespace zorq {

namespace {

using K = ArgumentKind;

// Building blocks for the rows below. Each leaves renumbered at its default of false, so an
// argument is marked only where a row wraps it in M.
constexpr TokenArgument room{K::Room}, noun{K::Noun}, thing{K::Thing}, location{K::Location},
    flag{K::Flag}, counter{K::Counter}, variable{K::Variable}, message{K::Message},
    question{K::Question}, direction{K::Direction}, points{K::Points}, weight{K::Weight},
    turns{K::Turns}, number{K::Number}, percent{K::Percent}, seconds{K::Seconds},
    hertz{K::Hertz}, milliseconds{K::Milliseconds}, minimum{K::Minimum}, maximum{K::Maximum},
    bound{K::Bound}, value{K::Value};

// An argument the converter renumbers.
constexpr TokenArgument M(TokenArgument argument) {
  // The parameter is a copy, so marking it leaves the shared constant plain for rows that use it
  // without M.
  argument.renumbered = true;
  return argument;
}

// Fits a list of arguments into the two fixed slots of a TokenRow and records how many are filled.
// Row 19 gets a count of 2 with a renumbered thing and location; row 3 passes no list and gets 0.
constexpr TokenRow row(int code, std::string_view name, std::string_view displayName,
                       std::initializer_list<TokenArgument> arguments = {}) {
  // The empty braces zero both slots, and kind 0 is Room, so an unused slot looks just like a
  // plain room argument. Readers must go by argumentCount, as tokenArguments does.
  TokenRow r{code, name, displayName, {}, static_cast<int>(arguments.size())};
  int k = 0;
  // A row may list two arguments at most. The table is evaluated at compile time, where writing to
  // a third slot is a build error.
  for (TokenArgument a : arguments) r.arguments[k++] = a;
  return r;
}

// A row goes at the index equal to its code, and adding one means raising TOKEN_COUNT too. M is
// chosen per row and not per kind: the room of GOTOROOM is plain while that of SENDTREASURESTOROOM
// is renumbered. The mixed-case name is written out because no fixed rule yields it: compare
// UnLockIt in row 133 with UnlockNOUN in row 137.
constexpr std::array<TokenRow, TOKEN_COUNT> kTokens = {
    // Conditions 0..89.
    row(0, "ATLOCATION", "AtLocation", {room}),
    row(1, "ATLOCATIONGT", "AtLocationGT", {room}),
    row(2, "ATLOCATIONLT", "AtLocationLT", {room}),
    row(3, "FIRSTVISITTOROOM", "FirstVisitToRoom"),
    row(4, "NEWLIFE", "NewLife"),
    row(5, "ISCARRYINGSOMETHING", "IsCarryingSomething"),
    row(6, "ISCARRYINGNOTHING", "IsCarryingNothing"),
    row(7, "ISWEARINGSOMETHING", "IsWearingSomething"),
    row(8, "ISCARRYINGTREASURE", "IsCarryingTreasure", {points}),
    row(9, "ISWEARINGNOTHING", "IsWearingNothing"),
    row(10, "LOADWEIGHTEQUALS", "LoadWeightEquals", {weight}),
    row(11, "LOADWEIGHTGT", "LoadWeightGT", {weight}),
    row(12, "LOADWEIGHTLT", "LoadWeightLT", {weight}),
    row(13, "PRESENT", "Present", {M(thing)}),
    row(14, "ISWEARING", "IsWearing", {M(thing)}),
    row(15, "ISCARRYING", "IsCarrying", {M(thing)}),
    row(16, "ISNOWHERE", "IsNoWhere", {M(thing)}),
    row(17, "ISSOMEWHERE", "IsSomewhere", {M(thing)}),
    row(18, "INROOM", "InRoom", {M(thing)}),
    row(19, "ISLOCATED", "IsLocated", {M(thing), M(location)}),
    row(20, "TOGETHER", "Together", {M(thing), M(thing)}),
    row(21, "ISON", "IsON", {M(thing)}),
    row(22, "ISOFF", "IsOFF", {M(thing)}),
    row(23, "ISGROUPMEMBER", "IsGroupMember", {M(thing)}),
    row(24, "ISOPEN", "IsOpen", {M(thing)}),
    row(25, "ISCLOSED", "IsClosed", {M(thing)}),
    row(26, "ISLOCKED", "IsLocked", {M(thing)}),
    row(27, "ISUNLOCKED", "IsUnLocked", {M(thing)}),
    row(28, "ISEDIBLE", "IsEdible", {M(thing)}),
    row(29, "ISDRINKABLE", "IsDrinkable", {M(thing)}),
    row(30, "ISPOISONOUS", "IsPoisonous", {M(thing)}),
    row(31, "ISMOVABLE", "IsMovable", {M(thing)}),
    row(32, "NOUNPRESENT", "NOUNPresent"),
    row(33, "NOUNISWEARING", "NOUNisWearing"),
    row(34, "NOUNISCARRYING", "NOUNisCarrying"),
    row(35, "NOUNISNOWHERE", "NOUNisNowhere"),
    row(36, "NOUNISSOMEWHERE", "NOUNisSomewhere"),
    row(37, "NOUNINROOM", "NOUNinRoom"),
    row(38, "NOUNISLOCATED", "NOUNisLocated", {M(location)}),
    row(39, "NOUNISON", "NOUNisON"),
    row(40, "NOUNISOFF", "NOUNisOFF"),
    row(41, "NOUNISOPEN", "NOUNisOpen"),
    row(42, "NOUNISCLOSED", "NOUNisClosed"),
    row(43, "NOUNISLOCKED", "NOUNisLocked"),
    row(44, "NOUNISUNLOCKED", "NOUNisUnLocked"),
    row(45, "NOUNISEDIBLE", "NOUNisEdible"),
    row(46, "NOUNISDRINKABLE", "NOUNisDrinkable"),
    row(47, "NOUNISPOISONOUS", "NOUNisPoisonous"),
    row(48, "NOUNISMOVABLE", "NOUNisMovable"),
    row(49, "NOUNPOINTSEQUALS", "NOUNpointsEquals", {points}),
    row(50, "NOUNPOINTSGT", "NOUNpointsGT", {points}),
    row(51, "NOUNPOINTSLT", "NOUNpointsLT", {points}),
    row(52, "NOUNWEIGHTEQUALS", "NOUNweightEquals", {weight}),
    row(53, "NOUNWEIGHTGT", "NOUNweightGT", {weight}),
    row(54, "NOUNWEIGHTLT", "NOUNweightLT", {weight}),
    row(55, "LIGHTPRESENT", "LightPresent"),
    row(56, "ROOMNEEDSLIGHT", "RoomNeedsLight"),
    row(57, "FLAGON", "FlagON", {flag}),
    row(58, "FLAGOFF", "FlagOFF", {flag}),
    row(59, "SCOREEQUALS", "ScoreEquals", {points}),
    row(60, "SCOREGT", "ScoreGT", {points}),
    row(61, "SCORELT", "ScoreLT", {points}),
    row(62, "NUMBEREQUALS", "NumberEquals", {number}),
    row(63, "NUMBERGT", "NumberGT", {number}),
    row(64, "NUMBERLT", "NumberLT", {number}),
    row(65, "ANSWERISCORRECT", "AnswerIsCorrect"),
    row(66, "ANSWERISWRONG", "AnswerIsWrong"),
    row(67, "TURNSEQUALS", "TurnsEquals", {turns}),
    row(68, "TURNSGT", "TurnsGT", {turns}),
    row(69, "TURNSLT", "TurnsLT", {turns}),
    row(70, "COUNTEREQUALS", "CounterEquals", {counter, value}),
    row(71, "COUNTERGT", "CounterGT", {counter, value}),
    row(72, "COUNTERLT", "CounterLT", {counter, value}),
    row(73, "VARIABLEEQUALS", "VariableEquals", {variable, value}),
    row(74, "VARIABLEGT", "VariableGT", {variable, value}),
    row(75, "VARIABLELT", "VariableLT", {variable, value}),
    row(76, "COMPAREVARIABLES", "CompareVariables", {variable, variable}),
    row(77, "VARIABLECHANCE", "VariableChance", {variable, bound}),
    row(78, "NAMEPRESENT", "NamePresent"),
    row(79, "NAMEISNUMBER", "NameIsNumber", {M(thing)}),
    row(80, "NOUNISNUMBER", "NOUNIsNumber", {M(thing)}),
    row(81, "OBJECTISNUMBER", "ObjectIsNumber", {M(thing)}),
    row(82, "SOMETHINGINSIDE", "SomethingInside", {M(noun)}),
    row(83, "CHANCE", "Chance", {percent}),
    row(84, "PROMPTFORYES", "PromptForYES"),
    row(85, "PROMPTFORNO", "PromptForNO"),
    row(86, "VERBISDIRECTION", "VerbIsDirection"),
    row(87, "NOUNISCREATURE", "NounIsCreature"),
    row(88, "OBJECTISCREATURE", "ObjectIsCreature"),
    row(89, "OBJECTPRESENT", "ObjectPresent"),
    // Connectives 90, 91.
    row(90, "NOT", "NOT"),
    row(91, "OR", "OR"),
    // Actions 92..171.
    row(92, "GOTOROOM", "GoToRoom", {room}),
    row(93, "GOTORANDOMROOM", "GoToRandomRoom", {room, room}),
    row(94, "MAKEVARROOMNUM", "MakeVarRoomNum", {variable}),
    row(95, "MAKEVARNOUNNUM", "MakeVarNounNum", {variable}),
    row(96, "MAKEVAROBJECTNUM", "MakeVarObjectNum", {variable}),
    row(97, "GOTOVARIABLEROOM", "GoToVariableRoom", {variable}),
    row(98, "SENDTOVARIABLEROOM", "SendToVariableRoom", {M(thing), variable}),
    row(99, "GETVARIABLEIT", "GetVariableIt", {variable}),
    row(100, "PRINTVARIABLEMESSAGE", "PrintVariableMessage", {variable}),
    row(101, "GETIT", "GetIt", {M(noun)}),
    row(102, "WEARIT", "WearIt", {M(noun)}),
    row(103, "DROPIT", "DropIt", {M(noun)}),
    row(104, "REMOVEIT", "RemoveIt", {M(noun)}),
    row(105, "GETNOUN", "GetNOUN"),
    row(106, "WEARNOUN", "WearNOUN"),
    row(107, "DROPNOUN", "DropNOUN"),
    row(108, "REMOVENOUN", "RemoveNOUN"),
    row(109, "DROPEVERYTHING", "DropEverything"),
    row(110, "REMOVEEVERYTHING", "RemoveEverything"),
    row(111, "KILLPLAYER", "KillPlayer"),
    row(112, "PUTINCURRENTROOM", "PutInCurrentRoom", {M(noun)}),
    row(113, "SENDTOROOM", "SendToRoom", {M(thing), M(location)}),
    row(114, "PUTNOUNINCURRENTROOM", "PutNOUNInCurrentRoom"),
    row(115, "SENDNOUNTOROOM", "SendNOUNToRoom", {M(location)}),
    row(116, "SENDALLTOROOM", "SendAllToRoom", {M(location)}),
    row(117, "SENDTREASURESTOROOM", "SendTreasuresToRoom", {M(room), points}),
    row(118, "RELOCATEALL", "RelocateAll", {value, value}),
    row(119, "DESTROY", "Destroy", {M(noun)}),
    row(120, "DESTROYNOUN", "DestroyNOUN"),
    row(121, "SWAPLOCATIONS", "SwapLocations", {M(noun), M(noun)}),
    row(122, "SENDTOITEM", "SendToItem", {M(thing), M(thing)}),
    row(123, "SENDNOUNTOITEM", "SendNOUNToItem", {M(thing)}),
    row(124, "ADDTOGROUP", "AddToGroup", {M(thing)}),
    row(125, "REMOVEFROMGROUP", "RemoveFromGroup", {M(thing)}),
    row(126, "MOVETHEGROUP", "MoveTheGroup", {room}),
    row(127, "REDIRECTTO", "ReDirectTo"),
    row(128, "RANDOMMESSAGE", "RandomMessage", {message, message}),
    row(129, "SHOWCONTENTS", "ShowContents", {M(noun)}),
    row(130, "OPENIT", "OpenIt", {M(noun)}),
    row(131, "CLOSEIT", "CloseIt", {M(noun)}),
    row(132, "LOCKIT", "LockIt", {M(noun)}),
    row(133, "UNLOCKIT", "UnLockIt", {M(noun)}),
    row(134, "OPENNOUN", "OpenNOUN"),
    row(135, "CLOSENOUN", "CloseNOUN"),
    row(136, "LOCKNOUN", "LockNOUN"),
    row(137, "UNLOCKNOUN", "UnlockNOUN"),
    row(138, "SHOWSCORE", "ShowScore"),
    row(139, "PLUSSCORE", "PlusScore", {points}),
    row(140, "MINUSSCORE", "MinusScore", {points}),
    row(141, "SHOWINVENTORY", "ShowInventory"),
    row(142, "WAITFORRETURN", "WaitForReturn"),
    row(143, "TIMEPASSES", "TimePasses"),
    row(144, "DELAY", "Delay", {seconds}),
    row(145, "CLEARSCREEN", "ClearScreen"),
    row(146, "DESCRIBETHING", "DescribeThing", {M(thing)}),
    row(147, "LOOKATROOM", "LookAtRoom"),
    row(148, "PRINTMESSAGE", "PrintMessage", {message}),
    row(149, "BLANKLINE", "BlankLine"),
    row(150, "TONE", "Tone", {hertz, milliseconds}),
    row(151, "GETNUMBERINPUT", "GetNumberInput", {minimum, maximum}),
    row(152, "ASKQUESTION", "AskQuestion", {question}),
    row(153, "CHANGEPASSAGEWAY", "ChangePassageway", {direction, room}),
    row(154, "TURNFLAGON", "TurnFlagON", {flag}),
    row(155, "TURNFLAGOFF", "TurnFlagOFF", {flag}),
    row(156, "TOGGLEFLAG", "ToggleFlag", {flag}),
    row(157, "TURNCOUNTERON", "TurnCounterON", {counter}),
    row(158, "TURNCOUNTEROFF", "TurnCounterOFF", {counter}),
    row(159, "SETVARIABLETO", "SetVariableTo", {variable, value}),
    row(160, "ADDTOVARIABLE", "AddToVariable", {variable, value}),
    row(161, "SUBTRACTFROMVARIABLE", "SubtractFromVariable", {variable, value}),
    row(162, "ADDVARIABLES", "AddVariables", {variable, variable}),
    row(163, "SUBTRACTVARIABLES", "SubtractVariables", {variable, variable}),
    row(164, "RANDOMVARIABLE", "RandomVariable", {variable, bound}),
    row(165, "NOUNTOVARIABLE", "NounToVariable", {variable}),
    row(166, "OBJECTTOVARIABLE", "ObjectToVariable", {variable}),
    row(167, "WINGAME", "WinGame"),
    row(168, "ENDGAME", "EndGame"),
    row(169, "QUITTHISCMD", "QuitThisCMD"),
    row(170, "QUITALLCMDS", "QuitAllCMDs"),
    row(171, "DONEWITHTURN", "DoneWithTurn"),
};

// Compares each stored code with its index. Were row 14 left out, index 14 would hold code 15 and
// the result would be false.
constexpr bool rowsStandAtTheirCodes() {
  // The bound is TOKEN_COUNT and not the number of rows written, so a list that is too short fails
  // as well: the array fills its tail with zeroed rows, and code 0 at index 171 does not match.
  // Too many rows are refused by the array's size.
  for (int code = 0; code < TOKEN_COUNT; ++code)
    if (kTokens[code].code != code) return false;
  return true;
}
// tokenRow does not compare codes, so a misplaced row would silently answer with another token's
// name and arguments. This turns that into a build error.
static_assert(rowsStandAtTheirCodes());

// Indexed by the enum's numeric value, so the words must keep the enum's order: Room is 0 and
// Value is 21, which gives 22 entries. Value must stay the last kind, as the size comes from it. A
// word left out would still build, but the later ones would shift down and the last would be
// empty.
constexpr std::array<std::string_view, static_cast<int>(K::Value) + 1> kKindNames = {
    "room",   "noun",   "thing",  "location", "flag",    "counter",      "variable", "message",
    "question", "direction", "points", "weight", "turns", "number", "percent", "seconds",
    "hertz",  "milliseconds", "minimum", "maximum", "bound", "value",
};

}  // namespace

std::string_view argumentKindName(ArgumentKind kind) {
  // The index is not checked, so the kind must be one of the enumerators. The view refers to a
  // string literal and stays valid for the whole run.
  return kKindNames[static_cast<std::size_t>(kind)];
}

// Constant-time access without a range check: the caller must pass 0..171. The reference points
// into the static table, so it may be kept.
const TokenRow& tokenRow(int code) { return kTokens[code]; }

// An unknown word gives an empty optional and not a special number, because 0 is a real code, that
// of ATLOCATION. Callers must test whether there is a value, not whether it is nonzero.
std::optional<int> tokenCode(std::string_view word) {
  // Every token line of a game is looked up here.
  static const WordMap codes = [] {
    // Runs once, on the first call, even when several threads arrive together; later calls go
    // straight to the find.
    WordMap byName;
    // The key is the upper-case compiler name, so ATLOCATION is found and AtLocation is not.
    for (const TokenRow& row : kTokens) byName.insert(row.name, row.code);
    return byName;
  }();
  const int* found = codes.find(word);
  if (found == nullptr) return std::nullopt;
  return *found;
}

}  // namespace zorq
