// The sentences of the .CMB file: for every meta-command record the text
// after COMMAND (a header) or ReDirectTo (a redirect target), chosen by
// running the compiler's own sentence analysis on candidate texts, so that
// the compiler gives each record its verb code, verb, noun and object again.
#pragma once

#include <atomic>
#include <exception>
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

// The sentences of records 1 .. count as the planner comes to them: a writer
// on another thread takes each one as soon as it is planned.
class SentencePlan {
 public:
  // One to be planned, record by record.
  explicit SentencePlan(int count);
  // One planned already.
  explicit SentencePlan(std::vector<PlannedSentence> planned);
  SentencePlan(const SentencePlan&) = delete;
  SentencePlan& operator=(const SentencePlan&) = delete;

  // The sentence of record r, once it is planned; throws what stopped the
  // planner before it came to r.
  const PlannedSentence& at(int r) const;
  // The planner's side: the sentence of the next record, or what stopped it.
  void add(PlannedSentence sentence);
  void stop(std::exception_ptr why);
  std::vector<PlannedSentence> taken() && { return std::move(sentences_); }

 private:
  // A waiting writer is woken every this many records, not for each one.
  static constexpr int WAKE_EVERY = 32;
  static constexpr int STOPPED = -1;
  std::vector<PlannedSentence> sentences_;
  std::exception_ptr stopped_;
  // The records planned so far; STOPPED once the planner has stopped.
  mutable std::atomic<int> planned_;
};

// Plans every sentence into the plan given, record by record.
void planSentences(const Conversion& conversion, SentencePlan& plan);

// A candidate sentence made again from the same words (a name listed twice)
// takes the analysis of the first (Reused, as planSentences does), or is
// analysed again (Analysed): the reference the reuse is tested against.
enum class Repeats { Reused, Analysed };
std::vector<PlannedSentence> planSentencesWith(const Conversion& conversion, Repeats repeats);

}  // namespace zorq
