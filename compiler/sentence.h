// Sentence analysis: a command sentence (a meta-command header or the
// sentence after REDIRECTTO) reduced to a canonical verb, noun, preposition
// and object, plus the creature it is addressed to. The analysis writes its
// own diagnostics; the pronoun memory lives in the compilation.
#pragma once

#include <cstdint>
#include <string>

#include "common/fixed_string.h"
#include "common/screen.h"
#include "compiler/compilation.h"
#include "compiler/word_classes.h"

namespace zorq {

inline constexpr std::int16_t ANYBODY_CODE = 106;
inline constexpr std::int16_t EVERYBODY_CODE = 107;

// Turns commas and semicolons into AND and folds a few phrases, each
// replacement repeated until its pattern is gone; the sentence stays within
// 80 characters.
void replacePhrases(std::string& sentence);

// Takes a leading creature (or ANYBODY, ANYONE, EVERYBODY, EVERYONE) off the
// sentence and sets the addressee code: 0, 106, 107 or the creature number.
void detectAddressee(Compilation& compilation, std::string& sentence);

// Splits the sentence into at most 12 words of at most 22 characters and
// drops the noise words. Sets error (after its message) when words are left.
WordList splitWords(Compilation& compilation, std::string_view sentence, bool& error);

// When word k is the adjective of a defined thing named by word k+1, deletes
// word k and answers it; otherwise answers the empty word.
Str22 mergeAdjective(const WordLookup& lookup, WordList& words, int k);

struct SentenceParts {
  Str22 verb;
  Str22 noun;
  Str22 preposition;
  Str22 object;
  bool error = false;
  // The things the noun and object name, 0 when they name none.
  int nounNumber = 0;
  int objectNumber = 0;
};

SentenceParts analyseSentence(Compilation& compilation, std::string_view sentence);

// Takes the first word off a text as restOfLine does, in place: an addressee
// off a sentence, a NOT off a token line.
void dropFirstWord(std::string& text);

}  // namespace zorq
