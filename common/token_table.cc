#include "common/token_table.h"

#include <array>
#include <initializer_list>
#include <unordered_map>

namespace zorq {

namespace {

constexpr std::array<std::string_view, TOKEN_COUNT> kNames = {
    // Conditions 0..89.
    "ATLOCATION", "ATLOCATIONGT", "ATLOCATIONLT", "FIRSTVISITTOROOM", "NEWLIFE",
    "ISCARRYINGSOMETHING", "ISCARRYINGNOTHING", "ISWEARINGSOMETHING", "ISCARRYINGTREASURE",
    "ISWEARINGNOTHING", "LOADWEIGHTEQUALS", "LOADWEIGHTGT", "LOADWEIGHTLT", "PRESENT",
    "ISWEARING", "ISCARRYING", "ISNOWHERE", "ISSOMEWHERE", "INROOM", "ISLOCATED", "TOGETHER",
    "ISON", "ISOFF", "ISGROUPMEMBER", "ISOPEN", "ISCLOSED", "ISLOCKED", "ISUNLOCKED", "ISEDIBLE",
    "ISDRINKABLE", "ISPOISONOUS", "ISMOVABLE", "NOUNPRESENT", "NOUNISWEARING", "NOUNISCARRYING",
    "NOUNISNOWHERE", "NOUNISSOMEWHERE", "NOUNINROOM", "NOUNISLOCATED", "NOUNISON", "NOUNISOFF",
    "NOUNISOPEN", "NOUNISCLOSED", "NOUNISLOCKED", "NOUNISUNLOCKED", "NOUNISEDIBLE",
    "NOUNISDRINKABLE", "NOUNISPOISONOUS", "NOUNISMOVABLE", "NOUNPOINTSEQUALS", "NOUNPOINTSGT",
    "NOUNPOINTSLT", "NOUNWEIGHTEQUALS", "NOUNWEIGHTGT", "NOUNWEIGHTLT", "LIGHTPRESENT",
    "ROOMNEEDSLIGHT", "FLAGON", "FLAGOFF", "SCOREEQUALS", "SCOREGT", "SCORELT", "NUMBEREQUALS",
    "NUMBERGT", "NUMBERLT", "ANSWERISCORRECT", "ANSWERISWRONG", "TURNSEQUALS", "TURNSGT",
    "TURNSLT", "COUNTEREQUALS", "COUNTERGT", "COUNTERLT", "VARIABLEEQUALS", "VARIABLEGT",
    "VARIABLELT", "COMPAREVARIABLES", "VARIABLECHANCE", "NAMEPRESENT", "NAMEISNUMBER",
    "NOUNISNUMBER", "OBJECTISNUMBER", "SOMETHINGINSIDE", "CHANCE", "PROMPTFORYES", "PROMPTFORNO",
    "VERBISDIRECTION", "NOUNISCREATURE", "OBJECTISCREATURE", "OBJECTPRESENT",
    // Connectives 90, 91.
    "NOT", "OR",
    // Actions 92..171.
    "GOTOROOM", "GOTORANDOMROOM", "MAKEVARROOMNUM", "MAKEVARNOUNNUM", "MAKEVAROBJECTNUM",
    "GOTOVARIABLEROOM", "SENDTOVARIABLEROOM", "GETVARIABLEIT", "PRINTVARIABLEMESSAGE", "GETIT",
    "WEARIT", "DROPIT", "REMOVEIT", "GETNOUN", "WEARNOUN", "DROPNOUN", "REMOVENOUN",
    "DROPEVERYTHING", "REMOVEEVERYTHING", "KILLPLAYER", "PUTINCURRENTROOM", "SENDTOROOM",
    "PUTNOUNINCURRENTROOM", "SENDNOUNTOROOM", "SENDALLTOROOM", "SENDTREASURESTOROOM",
    "RELOCATEALL", "DESTROY", "DESTROYNOUN", "SWAPLOCATIONS", "SENDTOITEM", "SENDNOUNTOITEM",
    "ADDTOGROUP", "REMOVEFROMGROUP", "MOVETHEGROUP", "REDIRECTTO", "RANDOMMESSAGE",
    "SHOWCONTENTS", "OPENIT", "CLOSEIT", "LOCKIT", "UNLOCKIT", "OPENNOUN", "CLOSENOUN",
    "LOCKNOUN", "UNLOCKNOUN", "SHOWSCORE", "PLUSSCORE", "MINUSSCORE", "SHOWINVENTORY",
    "WAITFORRETURN", "TIMEPASSES", "DELAY", "CLEARSCREEN", "DESCRIBETHING", "LOOKATROOM",
    "PRINTMESSAGE", "BLANKLINE", "TONE", "GETNUMBERINPUT", "ASKQUESTION", "CHANGEPASSAGEWAY",
    "TURNFLAGON", "TURNFLAGOFF", "TOGGLEFLAG", "TURNCOUNTERON", "TURNCOUNTEROFF",
    "SETVARIABLETO", "ADDTOVARIABLE", "SUBTRACTFROMVARIABLE", "ADDVARIABLES",
    "SUBTRACTVARIABLES", "RANDOMVARIABLE", "NOUNTOVARIABLE", "OBJECTTOVARIABLE", "WINGAME",
    "ENDGAME", "QUITTHISCMD", "QUITALLCMDS", "DONEWITHTURN",
};

struct Range {
  int first, last;
};

// Every entry is 1, then these become 0 and these 2.
constexpr std::initializer_list<Range> kNoArguments = {
    {3, 7},     {9, 9},     {32, 37},   {39, 48},   {55, 56},   {65, 66},   {78, 78},
    {84, 91},   {105, 111}, {114, 114}, {120, 120}, {127, 127}, {134, 138}, {141, 143},
    {145, 145}, {147, 147}, {149, 149}, {167, 171},
};
constexpr std::initializer_list<Range> kTwoArguments = {
    {19, 20},   {70, 77},   {93, 93},   {98, 98},   {113, 113}, {117, 118}, {121, 122},
    {128, 128}, {150, 151}, {153, 153}, {159, 164},
};

struct ArgCounts {
  std::array<int, TOKEN_COUNT> counts;
  ArgCounts() {
    counts.fill(1);
    for (Range r : kNoArguments)
      for (int c = r.first; c <= r.last; ++c) counts[c] = 0;
    for (Range r : kTwoArguments)
      for (int c = r.first; c <= r.last; ++c) counts[c] = 2;
  }
};

const ArgCounts& argCounts() {
  static const ArgCounts instance;
  return instance;
}

}  // namespace

std::string_view tokenName(int code) { return kNames[code]; }

int argCount(int code) { return argCounts().counts[code]; }

std::optional<int> tokenCode(std::string_view word) {
  // Every token line of a game is looked up here.
  static const std::unordered_map<std::string_view, int> codes = [] {
    std::unordered_map<std::string_view, int> byName;
    for (int code = 0; code < TOKEN_COUNT; ++code) byName.emplace(kNames[code], code);
    return byName;
  }();
  auto found = codes.find(word);
  if (found == codes.end()) return std::nullopt;
  return found->second;
}

}  // namespace zorq
