// Who uses what: for messages, questions, flags, counters, variables, things
// and rooms, the meta-commands whose tokens print, ask, set, test or move
// them.
#pragma once

#include <map>
#include <vector>

#include "common/game_data.h"

namespace zorq {

// Command record numbers by the number they use, ascending, each once.
using CommandsByNumber = std::map<int, std::vector<int>>;

struct CrossReferences {
  CommandsByNumber printsMessage;
  CommandsByNumber asksQuestion;
  CommandsByNumber setsFlag, testsFlag;
  CommandsByNumber setsCounter, testsCounter;
  CommandsByNumber setsVariable, testsVariable;
  CommandsByNumber movesThing;   // nouns and creatures a command moves
  CommandsByNumber sendsPlayer;  // rooms a command sends the player to
  int mostWords = 0;             // the most words one record uses
};

CrossReferences crossReferences(const GameData& game);

}  // namespace zorq
