// The sentences of the .CMB file: for every meta-command record the text
// after COMMAND (a header) or ReDirectTo (a redirect target), chosen by
// running the compiler's own sentence analysis on candidate texts, so that
// the compiler gives each record its verb code, verb, noun and object again.
#pragma once

#include <string>
#include <vector>

#include "converter/conversion.h"

namespace zorq {

struct PlannedSentence {
  std::string text;
  // False when no candidate gives the record back: text is then the nearest
  // sentence found (one the compiler accepts when there is one).
  bool exact = true;
};

// One sentence per record 1 .. commandCount (index 0 is unused), planned in
// file order: each choice leaves the pronoun memory and the lookup
// adjective that the next sentence is analysed with, and a choice is
// changed when the next sentence has no exact candidate after it but would
// have after another.
std::vector<PlannedSentence> planSentences(const Conversion& conversion);

// A candidate sentence made again from the same words (a name listed twice)
// takes the analysis of the first (Reused, as planSentences does), or is
// analysed again (Analysed): the reference the reuse is tested against.
enum class Repeats { Reused, Analysed };
std::vector<PlannedSentence> planSentencesWith(const Conversion& conversion, Repeats repeats);

}  // namespace zorq
