#include "converter/header_planner.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "compiler/compilation.h"
#include "compiler/meta_command_reader.h"
#include "compiler/sentence.h"
#include "compiler/word_classes.h"
#include "converter/labels.h"

namespace zorq {

namespace {

// The analysis writes its reports to a screen nobody sees.
class SilentConsole : public TextOnlyConsole {
 public:
  void write(std::string_view) override {}
};

// A COMMAND line and a REDIRECTTO line are read up to 80 characters.
constexpr std::size_t HEADER_ROOM = LINE_CAPACITY - std::string_view("COMMAND ").size();
constexpr std::size_t REDIRECT_ROOM = LINE_CAPACITY - std::string_view("REDIRECTTO ").size();
// Candidates tried for one sentence before the nearest one is taken.
constexpr int MAX_CANDIDATES = 400;

template <typename Thing>
Thing renumbered(const NormalGame& game, Thing thing) {
  thing.location = bigNumber(game, thing.location);
  return thing;
}

// The game as the compiler holds it when it reads the .CMD file: the
// things in the BIG numbering and the verb synonym lists.
void fillDatabase(const NormalGame& game, GameDatabase& big) {
  big.startingRoom = game.startingRoom;
  big.maxRoom = game.maxRoom;
  big.maxNoun = bigNumber(game, game.maxNoun);
  big.maxCreature = bigNumber(game, game.maxCreature);
  for (int n = game.edition.firstNoun; n <= game.maxNoun; ++n) {
    NounRecord noun = renumbered(game, game.noun(n));
    noun.key = bigNumber(game, noun.key);
    big.noun(bigNumber(game, static_cast<std::int16_t>(n))) = noun;
  }
  for (int c = game.edition.firstCreature; c <= game.maxCreature; ++c)
    big.creature(bigNumber(game, static_cast<std::int16_t>(c))) =
        renumbered(game, game.creature(c));
  big.verbSynonyms = game.verbSynonyms;
}

// What a record's sentence must give back.
struct Target {
  std::int16_t verbCode;
  Str22 verb, noun, object;
  bool redirect;
  std::int16_t addressee;  // 0, ANYBODY, EVERYBODY or a BIG creature number
};

Target targetOf(const NormalGame& game, const CommandRecord& record, const Edition& big) {
  Target t{record.verbCode, record.verb, record.noun, record.object, false, 0};
  if (t.verbCode >= REDIRECT_BASE) {
    t.verbCode = static_cast<std::int16_t>(t.verbCode - REDIRECT_BASE);
    t.redirect = true;
  }
  t.verbCode = bigNumber(game, t.verbCode);
  if (t.verbCode == ANYBODY_CODE || t.verbCode == EVERYBODY_CODE ||
      (t.verbCode >= big.firstCreature && t.verbCode <= big.maxCreature))
    t.addressee = t.verbCode;
  return t;
}

// How near a sentence comes to its target.
enum class Fit { Rejected, Accepted, SameWords, Exact };

Fit fitOf(const CommandSentence& s, const Target& t) {
  if (s.error) return Fit::Rejected;
  if (s.verb != t.verb || s.noun != t.noun || s.object != t.object) return Fit::Accepted;
  return s.verbCode == t.verbCode ? Fit::Exact : Fit::SameWords;
}

// A word to try in one place of a sentence, as views of the game's records
// and of the target: head, then sep and tail ("OLD" " " "LAMP", "TROLL" " ").
struct Phrase {
  std::string_view head = {};
  std::string_view sep = {};
  std::string_view tail = {};

  bool empty() const { return head.empty() && sep.empty() && tail.empty(); }
  // The lengths first: most phrases differ in them, and they cost no call.
  bool operator==(const Phrase& p) const {
    return head.size() == p.head.size() && sep.size() == p.sep.size() &&
           tail.size() == p.tail.size() && head == p.head && sep == p.sep && tail == p.tail;
  }
};

// The phrases to try in one place, each with the place of its first
// occurrence in the list (the same parts make the same text). Rebuilt for
// every record in the same vectors, so that planning takes no new memory.
struct Phrases {
  std::vector<Phrase> list;
  std::vector<int> first;

  void clear() {
    list.clear();
    first.clear();
  }
  void add(const Phrase& p) {
    int i = 0;
    while (i < count() && !(list[i] == p)) ++i;
    first.push_back(i);
    list.push_back(p);
  }
  int count() const { return static_cast<int>(list.size()); }
};

void append(std::string& text, const Phrase& p) {
  text += p.head;
  if (!p.sep.empty()) text += p.sep;
  if (!p.tail.empty()) text += p.tail;
}

// A candidate's place in the order the candidates are made: by addressee,
// verb, noun and object word (64 bits: hundreds of things of one name make
// long lists).
std::int64_t place(std::int64_t a, std::int64_t v, std::int64_t n, std::int64_t o,
                   const Phrases& verbs, const Phrases& nouns, const Phrases& objects) {
  return ((a * verbs.count() + v) * nouns.count() + n) * objects.count() + o;
}

// A defined thing and its name, as the planner's database holds it.
struct Named {
  std::string_view name;
  int thing;
};

// By length, then by the characters: a length decides most comparisons.
bool byName(const Named& a, const Named& b) {
  if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
  return a.name < b.name;
}

class Planner {
 public:
  Planner(const Conversion& conversion, Repeats repeats)
      : game_(conversion.game),
        reuse_(repeats == Repeats::Reused),
        screen_(console_),
        c_(screen_, conversion.files) {
    fillDatabase(game_, c_.game);
    c_.wordIndex.emplace(c_.game);
    const GameDatabase& g = c_.game;
    scanDefinedThings(g, [&](int t) {
      byName_.push_back({thingRecord(g, t).name.view(), t});
      return false;
    });
    std::stable_sort(byName_.begin(), byName_.end(), byName);
  }

  void plan(SentencePlan& into) {
    for (int r = 1; r <= game_.commandCount; ++r) into.add(choose(r));
  }

 private:
  Target target(int r) const { return targetOf(game_, game_.command(r), c_.game.edition); }

  struct Analysis {
    CommandSentence sentence;
    SentenceMemory after;
  };
  // The compiler's analysis of text from the memory as it stands.
  Analysis analyse(std::string_view text) {
    c_.sentence = memory_;
    sentence_.assign(text);
    Analysis a{analyseCommandSentence(c_, sentence_), c_.sentence};
    // Nobody reads the reports: dropped at once, they take no new memory.
    screen_.diagnostics().list.clear();
    return a;
  }

  // The exact candidates of record r from the memory as it stands, each with
  // the memory it leaves; at most `wanted` of them.
  struct Choice {
    std::string text;
    SentenceMemory after;
  };
  std::vector<Choice> exactChoices(int r, std::size_t wanted, PlannedSentence* nearest) {
    Target t = target(r);
    std::size_t room = t.redirect ? REDIRECT_ROOM : HEADER_ROOM;
    std::vector<Choice> choices;
    choices.reserve(wanted);
    Fit best = Fit::Rejected;
    int tried = 0;
    outcomes_.clear();
    forEachCandidate(t, [&](std::string_view text, std::int64_t sameAs) {
      if (text.size() > room) {
        outcomes_.push_back({});
        return true;
      }
      Outcome o;
      if (reuse_ && sameAs >= 0) {
        // The same text from the same memory: the first one's analysis holds.
        o = outcomes_[static_cast<std::size_t>(sameAs)];
        if (o.fit == Fit::Exact) {
          Choice again = choices[o.choice];
          choices.push_back(std::move(again));
        }
      } else {
        Analysis a = analyse(text);
        o.fit = fitOf(a.sentence, t);
        if (o.fit == Fit::Exact) {
          o.choice = static_cast<int>(choices.size());
          choices.push_back({std::string(text), a.after});
        }
      }
      outcomes_.push_back(o);
      if (nearest != nullptr && o.fit > best) {
        best = o.fit;
        *nearest = {std::string(text), false};
      }
      return choices.size() < wanted && ++tried < MAX_CANDIDATES;
    });
    return choices;
  }

  PlannedSentence choose(int r) {
    PlannedSentence nearest{record(r).verb.str(), false};
    SentenceMemory before = memory_;
    std::vector<Choice> first = lookedAhead(r) ? std::move(lookahead_.choices)
                                               : exactChoices(r, 1, &nearest);
    if (first.empty()) {
      memory_ = analyse(nearest.text).after;
      return nearest;
    }
    // Look one sentence ahead: the first choice stays unless the next record
    // has no exact sentence after it; then the first other choice after
    // which it has one is taken.
    if (r < game_.commandCount && !nextFits(r, first.front().after)) {
      memory_ = before;
      for (const Choice& choice : exactChoices(r, 8, nullptr))
        if (nextFits(r, choice.after)) {
          memory_ = choice.after;
          return {choice.text, true};
        }
    }
    memory_ = first.front().after;
    return {first.front().text, true};
  }

  // Record r + 1 has an exact sentence after the memory given. The choices
  // found are kept for when record r + 1 is planned from that memory.
  bool nextFits(int r, const SentenceMemory& after) {
    SentenceMemory saved = memory_;
    memory_ = after;
    std::vector<Choice> choices = exactChoices(r + 1, 1, nullptr);
    memory_ = saved;
    if (choices.empty()) return false;
    lookahead_ = {r + 1, after, std::move(choices)};
    return true;
  }

  // The look ahead found record r's first exact choice from the memory as it
  // stands, so the analysis need not run again.
  bool lookedAhead(int r) const {
    const SentenceMemory& a = lookahead_.before;
    const SentenceMemory& b = memory_;
    return lookahead_.record == r && a.lastNoun == b.lastNoun &&
           a.lastNounAdjective == b.lastNounAdjective && a.lookupAdjective == b.lookupAdjective &&
           a.addresseeCode == b.addresseeCode;
  }

  const CommandRecord& record(int r) const { return game_.command(r); }

  // Calls word(w) for the words that name a thing: its synonyms when it uses
  // them, else its name when that is one word.
  template <typename Word>
  void forEachThingWord(int thing, Word word) const {
    ThingView view = thingRecord(c_.game, thing);
    if (view.useSynonyms)
      forEachListedWord(view.synonyms.view(), word);
    else if (view.name.view().find(' ') == std::string_view::npos)
      word(view.name.view());
  }

  // The ways to write a noun or object word that resolves to a thing of the
  // stored name: the stored word itself, the name's words alone and after
  // the thing's adjective, and a pronoun.
  void nounWords(const Str22& stored, Phrases& words) const {
    words.clear();
    if (stored == "ANY") {
      words.add({});
      words.add({"ANY"});
      return;
    }
    words.add({stored.view()});
    for (const Named& named : thingsNamed(stored.view())) {
      std::string_view adjective = thingRecord(c_.game, named.thing).adjective.view();
      forEachThingWord(named.thing, [&](std::string_view w) {
        words.add({w});
        if (!adjective.empty()) words.add({adjective, " ", w});
      });
    }
    words.add({"IT"});
  }

  // The defined things of that name, in the order of scanDefinedThings.
  std::span<const Named> thingsNamed(std::string_view name) const {
    auto [from, to] = std::equal_range(byName_.begin(), byName_.end(), Named{name, 0}, byName);
    return {from, to};
  }

  void addresseeWords(const Target& t, Phrases& words) const {
    words.clear();
    if (t.addressee == 0)
      words.add({});
    else if (t.addressee == ANYBODY_CODE)
      words.add({"ANYBODY", " "});
    else if (t.addressee == EVERYBODY_CODE)
      words.add({"EVERYBODY", " "});
    else
      forEachThingWord(t.addressee, [&](std::string_view w) { words.add({w, " "}); });
  }

  // The stored verb, then the words of its synonym list (a reserved verb
  // is reached through them).
  void verbWords(const Target& t, Phrases& words) const {
    words.clear();
    words.add({t.verb.view()});
    int v = verbNumber(t.verb.view());
    if (v > 0 && game_.verbSynonyms[v] != "none")
      forEachListedWord(game_.verbSynonyms[v].view(), [&](std::string_view w) {
        if (w != "*") words.add({w});
      });
  }

  // Calls try(text, sameAs) for candidate sentences, most natural first,
  // until it answers false; sameAs is the place among the calls of an
  // earlier candidate made from the same words, else -1. Each text is built
  // in one string that the next reuses.
  template <typename Try>
  void forEachCandidate(const Target& t, Try tryText) {
    std::int64_t offset = 0;
    if (t.verb == "ANY" && t.noun == "ANY" && t.object == "ANY") {
      if (!tryText("", -1)) return;
      offset = 1;
    }
    Phrases& addressees = addressees_;
    Phrases& verbs = verbs_;
    Phrases& nouns = nouns_;
    Phrases& objects = objects_;
    addresseeWords(t, addressees);
    verbWords(t, verbs);
    nounWords(t.noun, nouns);
    if (t.object == "ANY") {
      objects.clear();
      objects.add({});
    } else {
      nounWords(t.object, objects);
    }
    std::string& text = text_;
    for (int a = 0; a < addressees.count(); ++a)
      for (int v = 0; v < verbs.count(); ++v)
        for (int n = 0; n < nouns.count(); ++n)
          for (int o = 0; o < objects.count(); ++o) {
            text.clear();
            append(text, addressees.list[a]);
            append(text, verbs.list[v]);
            if (const Phrase& noun = nouns.list[n]; !noun.empty()) {
              text += ' ';
              append(text, noun);
            }
            if (const Phrase& object = objects.list[o]; !object.empty()) {
              text += " IN ";
              append(text, object);
            }
            std::int64_t at = place(a, v, n, o, verbs, nouns, objects);
            std::int64_t first = place(addressees.first[a], verbs.first[v], nouns.first[n],
                                       objects.first[o], verbs, nouns, objects);
            if (!tryText(std::string_view(text), first == at ? -1 : offset + first)) return;
          }
  }

  struct Lookahead {
    int record = 0;
    SentenceMemory before;
    std::vector<Choice> choices;
  };
  Lookahead lookahead_;
  const NormalGame& game_;
  // The defined things sorted by name, in the order of scanDefinedThings
  // within one name.
  std::vector<Named> byName_;
  // The phrases of the record being planned.
  Phrases addressees_, verbs_, nouns_, objects_;
  // What each candidate of the record being planned came to, by place.
  struct Outcome {
    Fit fit = Fit::Rejected;
    int choice = -1;  // its place among the exact choices
  };
  std::vector<Outcome> outcomes_;
  bool reuse_;
  // The candidate being made, and the copy the analysis edits in place.
  std::string text_;
  std::string sentence_;
  SilentConsole console_;
  Screen screen_;
  Compilation c_;
  // The pronoun memory and lookup adjective the next sentence is analysed with.
  SentenceMemory memory_;
};

}  // namespace

SentencePlan::SentencePlan(int count)
    : sentences_(static_cast<std::size_t>(count) + 1), planned_(0) {}

SentencePlan::SentencePlan(std::vector<PlannedSentence> planned)
    : sentences_(std::move(planned)), planned_(static_cast<int>(sentences_.size()) - 1) {}

const PlannedSentence& SentencePlan::at(int r) const {
  for (int planned = planned_.load(std::memory_order_acquire); planned < r;
       planned = planned_.load(std::memory_order_acquire)) {
    if (planned == STOPPED) std::rethrow_exception(stopped_);
    planned_.wait(planned, std::memory_order_acquire);
  }
  return sentences_[static_cast<std::size_t>(r)];
}

void SentencePlan::add(PlannedSentence sentence) {
  int r = planned_.load(std::memory_order_relaxed) + 1;
  sentences_[static_cast<std::size_t>(r)] = std::move(sentence);
  planned_.store(r, std::memory_order_release);
  if (r % WAKE_EVERY == 0 || r + 1 == static_cast<int>(sentences_.size())) planned_.notify_all();
}

void SentencePlan::stop(std::exception_ptr why) {
  stopped_ = std::move(why);
  planned_.store(STOPPED, std::memory_order_release);
  planned_.notify_all();
}

void planSentences(const Conversion& conversion, SentencePlan& plan) {
  try {
    std::make_unique<Planner>(conversion, Repeats::Reused)->plan(plan);
  } catch (...) {
    plan.stop(std::current_exception());
  }
}

std::vector<PlannedSentence> planSentences(const Conversion& conversion) {
  return planSentencesWith(conversion, Repeats::Reused);
}

std::vector<PlannedSentence> planSentencesWith(const Conversion& conversion, Repeats repeats) {
  auto planner = std::make_unique<Planner>(conversion, repeats);
  SentencePlan plan(conversion.game.commandCount);
  planner->plan(plan);
  return std::move(plan).taken();
}

}  // namespace zorq
