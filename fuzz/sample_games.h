// Normal-edition games built in code, as their final files: the seeds of the
// conversion fuzz target, and the largest game the converter must take.
#pragma once

#include <map>
#include <string>

namespace zorq::fuzzing {

// File name -> content.
using GameFiles = std::map<std::string, std::string>;

struct GameSize {
  int rooms = 0;         // rooms 2 .. rooms + 1
  int nouns = 0;         // nouns from 200
  int creatures = 0;     // creatures from 300
  int messages = 0;      // messages 1 .. messages
  int commands = 0;      // 0: the game has no meta-commands
  int linesPerText = 1;  // of every description and message
  int titleLines = 0;    // 0: no title file
};

// A game of rooms, nouns, creatures, messages, questions, verb synonyms and
// meta-commands (a redirect among them) of the given size.
GameFiles normalGame(const std::string& gameName, const GameSize& size);

// A game with a little of everything.
inline constexpr GameSize SMALL_GAME{6, 5, 2, 4, 8, 2, 30};
// A game without creatures, meta-commands or title.
inline constexpr GameSize PLAIN_GAME{3, 2, 0, 2, 0, 1, 0};
// Every count at the edition's limit: rooms 2 .. 199, nouns 200 .. 299,
// creatures 300 .. 399, 250 messages, 400 meta-commands of 30 words each.
inline constexpr GameSize LARGEST_GAME{198, 100, 100, 250, 400, 3, 100};

// The files in the order the conversion fuzz target takes them, as one input.
std::string conversionInput(const GameFiles& files, const std::string& gameName);

}  // namespace zorq::fuzzing
