#include "compiler/sentence.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/text_utilities.h"
#include "common/verb_table.h"
#include "compiler/source_reports.h"
#include "compiler/text_warnings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorq {

namespace {

struct Replacement {
  std::string_view pattern;
  std::string_view text;
};
constexpr Replacement REPLACEMENTS[] = {
    {",", " AND "},          {";", " AND "},         {"  ", " "},        {" AND AND ", " AND "},
    {" AND THEN ", " AND "}, {" IN TO ", " INTO "}, {" NEAR BY ", " BY "}, {" NEXT TO ", " NEAR "},
};

// The first two characters of a text (the second 0 when there is one), as
// one number.
constexpr unsigned pairAt(std::string_view text) {
  auto first = static_cast<unsigned char>(text[0]);
  return text.size() > 1 ? first << 8 | static_cast<unsigned char>(text[1]) : first << 8;
}

// Each pattern's first two characters; a pattern of one character matches
// whatever follows it.
struct PatternStart {
  unsigned pair;
  unsigned mask;
};
constexpr std::array<PatternStart, std::size(REPLACEMENTS)> PATTERN_PAIRS = [] {
  std::array<PatternStart, std::size(REPLACEMENTS)> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    std::string_view p = REPLACEMENTS[i].pattern;
    pairs[i] = {pairAt(p), p.size() > 1 ? 0xFFFFu : 0xFF00u};
  }
  return pairs;
}();

// True when a pattern starts the text.
bool startsAPattern(std::string_view text) {
  unsigned pair = pairAt(text);
  for (std::size_t i = 0; i < PATTERN_PAIRS.size(); ++i)
    if ((pair & PATTERN_PAIRS[i].mask) == PATTERN_PAIRS[i].pair &&
        text.starts_with(REPLACEMENTS[i].pattern))
      return true;
  return false;
}

// Every pattern is a comma, a semicolon, or a blank followed by a blank, A, I
// or N: the places where one may start are found eight bytes at a time.
constexpr bool startsAsScanned(std::string_view p) {
  if (p == "," || p == ";") return true;
  return p.size() > 1 && p[0] == ' ' && std::string_view(" AIN").find(p[1]) != std::string_view::npos;
}
static_assert(std::all_of(std::begin(REPLACEMENTS), std::end(REPLACEMENTS),
                          [](const Replacement& r) { return startsAsScanned(r.pattern); }));

#if defined(__SSE2__)
// One bit for each of the sixteen bytes at p where a pattern may start.
constexpr std::size_t SCAN_STEP = 16;
constexpr int BITS_PER_PLACE = 1;
std::uint64_t placesAt(const char* p) {
  __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  auto equal = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  __m128i followers = _mm_or_si128(_mm_or_si128(equal(next, ' '), equal(next, 'A')),
                                   _mm_or_si128(equal(next, 'I'), equal(next, 'N')));
  __m128i places = _mm_or_si128(_mm_or_si128(equal(here, ','), equal(here, ';')),
                                _mm_and_si128(equal(here, ' '), followers));
  return static_cast<std::uint64_t>(_mm_movemask_epi8(places));
}
// One bit for each of the sixteen bytes at p where the pattern's first two
// characters (or its one) stand.
std::uint64_t startsOf(const char* p, std::string_view pattern) {
  auto equal = [](const char* at, char c) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), _mm_set1_epi8(c));
  };
  __m128i starts = equal(p, pattern[0]);
  if (pattern.size() > 1) starts = _mm_and_si128(starts, equal(p + 1, pattern[1]));
  return static_cast<std::uint64_t>(_mm_movemask_epi8(starts));
}
#else
constexpr std::uint64_t ONES = 0x0101010101010101;
constexpr std::uint64_t LOW_SEVEN = ONES * 0x7F;

// A high bit in each of the eight bytes that equals c, and in no other.
constexpr std::uint64_t bytesEqual(std::uint64_t bytes, char c) {
  std::uint64_t x = bytes ^ (ONES * static_cast<unsigned char>(c));
  return ~(((x & LOW_SEVEN) + LOW_SEVEN) | x) & ~LOW_SEVEN;
}

// Eight bytes with the first in the lowest byte.
std::uint64_t eightAt(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, 8);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes;
}

// The high bit of each of the eight bytes at p where a pattern may start.
constexpr std::size_t SCAN_STEP = 8;
constexpr int BITS_PER_PLACE = 8;
std::uint64_t placesAt(const char* p) {
  std::uint64_t here = eightAt(p);
  std::uint64_t next = eightAt(p + 1);
  std::uint64_t followers = bytesEqual(next, ' ') | bytesEqual(next, 'A') |
                            bytesEqual(next, 'I') | bytesEqual(next, 'N');
  return bytesEqual(here, ',') | bytesEqual(here, ';') | (bytesEqual(here, ' ') & followers);
}
// The high bit of each of the eight bytes at p where the pattern's first two
// characters (or its one) stand.
std::uint64_t startsOf(const char* p, std::string_view pattern) {
  std::uint64_t starts = bytesEqual(eightAt(p), pattern[0]);
  if (pattern.size() > 1) starts &= bytesEqual(eightAt(p + 1), pattern[1]);
  return starts;
}
#endif

// A text of at most LINE_CAPACITY characters with zeros after it, so that
// it is read many bytes at a time (SSE2 where the processor has it).
class PaddedText {
 public:
  explicit PaddedText(std::string_view text) { take(text); }
  void take(std::string_view text) {
    std::memcpy(bytes_.data(), text.data(), text.size());
    std::memset(bytes_.data() + text.size(), 0, SCAN_STEP + 1);  // zeros start no pattern
    size_ = text.size();
  }
  std::string_view view() const { return {bytes_.data(), size_}; }
  const char* from(std::size_t at) const { return bytes_.data() + at; }

 private:
  std::array<char, LINE_CAPACITY + SCAN_STEP + 1> bytes_;  // read up to size_ + SCAN_STEP
  std::size_t size_ = 0;
};

// The first place in the text among those that marks(p) gives for the bytes
// from p on for which tried(place) is true; npos for none. Most sentences
// hold no pattern, and a scan of the places where one may start costs less
// than a search for each pattern.
template <typename Marks, typename Tried>
std::size_t firstPlace(const PaddedText& text, Marks marks, Tried tried) {
  std::size_t size = text.view().size();
  for (std::size_t at = 0; at < size; at += SCAN_STEP) {
    for (std::uint64_t places = marks(text.from(at)); places != 0; places &= places - 1) {
      std::size_t place = at + static_cast<std::size_t>(std::countr_zero(places) / BITS_PER_PLACE);
      if (tried(place)) return place;
    }
  }
  return std::string_view::npos;
}

bool holdsAPattern(const PaddedText& text) {
  auto starts = [&](std::size_t place) { return startsAPattern(text.view().substr(place)); };
  return firstPlace(text, placesAt, starts) != std::string_view::npos;
}

// The first place of a pattern in the text.
std::size_t findPattern(const PaddedText& text, std::string_view pattern) {
  return firstPlace(
      text, [&](const char* p) { return startsOf(p, pattern); },
      [&](std::size_t place) { return text.view().substr(place).starts_with(pattern); });
}

// Codes "0" .. "z" make words; an apostrophe or a hyphen continues one.
// Tables, as every character of every sentence is tested.
constexpr std::array<bool, 256> STARTS_WORD = [] {
  std::array<bool, 256> starts{};
  for (int c = '0'; c <= 'z'; ++c) starts[c] = true;
  return starts;
}();
constexpr std::array<bool, 256> CONTINUES_WORD = [] {
  std::array<bool, 256> continues = STARTS_WORD;
  continues['\''] = continues['-'] = true;
  return continues;
}();

bool startsWord(char c) { return STARTS_WORD[static_cast<unsigned char>(c)]; }
bool continuesWord(char c) { return CONTINUES_WORD[static_cast<unsigned char>(c)]; }

// Every sentence diagnostic is one line and counts once.
void reportSentence(Compilation& c, std::string_view text) {
  reportError(c, std::string(text) + "\n");
}

// What a rejected word was taken for, in the message about it.
enum class Role : std::uint8_t { Verb, Noun, Preposition, Object };
constexpr std::string_view ROLE_TEXTS[] = {
    " as a verb.", " as a noun.", " as a preposition.", " as the object of a preposition."};
constexpr std::size_t LONGEST_ROLE = std::max_element(std::begin(ROLE_TEXTS), std::end(ROLE_TEXTS), [](std::string_view a, std::string_view b) {
  return a.size() < b.size();
})->size();

// Made on the stack: the header planner's rejected candidates come here.
void reportWord(Compilation& c, const Str22& word, Role role) {
  constexpr std::string_view OPENING = "I don't understand ";
  std::string_view roleText = ROLE_TEXTS[static_cast<std::size_t>(role)];
  std::array<char, OPENING.size() + Str22::capacity + LONGEST_ROLE + 1> text;
  char* end = std::copy(OPENING.begin(), OPENING.end(), text.data());
  end = std::copy(word.view().begin(), word.view().end(), end);
  end = std::copy(roleText.begin(), roleText.end(), end);
  *end++ = '\n';
  reportError(c, std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

struct Adjectives {
  Str22 noun;
  Str22 object;
};

// The compilation's word index once the .CMD pass has built it.
WordLookup lookupOf(const Compilation& c) {
  return {c.game, c.wordIndex ? &*c.wordIndex : nullptr};
}

// The words after the verb: a noun, or a preposition and its object, with
// an adjective before either.
void examineRest(Compilation& c, WordList& words, Adjectives& adjectives, bool& error) {
  WordLookup lookup = lookupOf(c);
  adjectives.noun = mergeAdjective(lookup, words, 2);
  if (isThingWord(lookup, words[2].view())) {
    if (words.count() <= 2) return;
    if (isPreposition(words[3].view())) {
      adjectives.object = mergeAdjective(lookup, words, 4);
      if (!words[4].empty() && !isThingWord(lookup, words[4].view())) {
        reportWord(c, words[4], Role::Object);
        error = true;
      }
    } else {
      reportWord(c, words[3], Role::Preposition);
      error = true;
      c.screen.readLine();
    }
  } else if (isPreposition(words[2].view())) {
    Str22 adjective = mergeAdjective(lookup, words, 3);
    if (isThingWord(lookup, words[3].view())) {
      Str22 thing = words[3];
      Str22 preposition = words[2];
      words.set(2, thing.view());
      words.set(3, preposition.view());
      words.set(4, thing.view());
      adjectives.noun = adjective;
      adjectives.object = adjective;
    } else {
      reportWord(c, words[3], Role::Object);
      error = true;
    }
  } else {
    reportWord(c, words[2], Role::Noun);
    error = true;
  }
}

// IT, THEM, HIM and HER stand for the last noun named; any other noun
// (even none) becomes the last noun.
void resolvePronouns(SentenceMemory& memory, SentenceParts& parts, Adjectives& adjectives) {
  if (isPronoun(parts.object.view())) {
    parts.object = memory.lastNoun;
    adjectives.object = memory.lastNounAdjective;
  }
  if (isPronoun(parts.noun.view())) {
    parts.noun = memory.lastNoun;
    adjectives.noun = memory.lastNounAdjective;
  } else {
    memory.lastNoun = parts.noun;
    memory.lastNounAdjective = adjectives.noun;
  }
}

void useCanonicalName(const GameDatabase& game, Str22& word, int thing) {
  if (isDefinedThing(game, thing)) word = thingRecord(game, thing).name;
}

}  // namespace

void replacePhrases(std::string& sentence) {
  if (sentence.size() > LINE_CAPACITY) sentence.resize(LINE_CAPACITY);
  PaddedText padded(sentence);  // copied again after each replacement only
  if (!holdsAPattern(padded)) return;
  for (const Replacement& r : REPLACEMENTS) {
    for (std::size_t at; (at = findPattern(padded, r.pattern)) != std::string::npos;) {
      sentence.replace(at, r.pattern.size(), r.text);
      if (sentence.size() > LINE_CAPACITY) sentence.resize(LINE_CAPACITY);
      padded.take(sentence);
    }
  }
}

void detectAddressee(Compilation& c, std::string& sentence) {
  WordLookup lookup = lookupOf(c);
  const Edition& edition = c.game.edition;
  std::string_view first = firstWordView(sentence);
  // Only a creature can be addressed; most sentences name none first.
  int code = isCreatureWord(lookup, first)
                 ? findThing(lookup, first, c.sentence.lookupAdjective.view())
                 : 0;
  if (code < edition.firstCreature || code > edition.maxCreature) code = 0;
  if (first == "ANYBODY" || first == "ANYONE") code = ANYBODY_CODE;
  if (first == "EVERYBODY" || first == "EVERYONE") code = EVERYBODY_CODE;
  c.sentence.addresseeCode = static_cast<std::int16_t>(code);
  if (code == 0) return;
  dropFirstWord(sentence);
  if (firstWordView(sentence) == "AND") dropFirstWord(sentence);
}

// The noise words are left out as they are split off; they count towards
// the twelve words.
WordList splitWords(Compilation& c, std::string_view sentence, bool& error) {
  WordList words;
  std::size_t position = 0;
  const std::size_t end = sentence.size();
  auto skipSeparators = [&] {
    while (position < end && !startsWord(sentence[position])) ++position;
  };
  skipSeparators();
  for (int split = 0; split < MAX_WORDS && position < end; ++split) {
    std::size_t begin = position;
    while (position < end && continuesWord(sentence[position])) ++position;
    std::string_view word = sentence.substr(begin, position - begin);
    if (word.size() > WORD_CAPACITY)
      warnCut(c, "sentence word", WORD_CAPACITY, word.substr(0, WORD_CAPACITY),
              word.substr(WORD_CAPACITY));
    word = cut(word, WORD_CAPACITY);
    if (!isNoiseWord(word)) words.append(word);
    skipSeparators();
  }
  if (position < end) {
    reportSentence(c, "Too many words in sentence");
    error = true;
  }
  return words;
}

Str22 mergeAdjective(const WordLookup& lookup, WordList& words, int k) {
  const Str22& thingWord = words[k + 1];
  if (thingWord.empty()) return {};
  if (thingWithAdjective(lookup, thingWord.view(), words[k].view()) == 0) return {};
  Str22 adjective = words[k];
  words.remove(k);
  return adjective;
}

void dropFirstWord(std::string& text) {
  std::string_view rest = afterFirstWord(text);
  if (rest.empty()) {
    text.clear();
  } else {
    auto from = static_cast<std::size_t>(rest.data() - text.data());
    text.erase(from + rest.size());
    text.erase(0, from);
  }
  if (text.size() < LINE_CAPACITY) text += ' ';
}

SentenceParts analyseSentence(Compilation& c, std::string_view sentence) {
  WordLookup lookup = lookupOf(c);
  const GameDatabase& game = c.game;
  SentenceParts parts;
  if (sentence.empty()) {
    reportSentence(c, "Eh?");
    parts.error = true;
    return parts;
  }
  WordList words = splitWords(c, sentence, parts.error);
  Adjectives adjectives;
  int verb = foldToVerbIndex(lookup, words);
  if (!takenAsVerb(verb, words)) {
    reportWord(c, words[1], Role::Verb);
    parts.error = true;
  } else if (!isDirectionIndex(verb) && words.count() != 1) {
    examineRest(c, words, adjectives, parts.error);
  }
  parts.verb = words[1];
  parts.noun = words[2];
  parts.preposition = words[3];
  parts.object = words[4];
  if (parts.error) return parts;

  resolvePronouns(c.sentence, parts, adjectives);
  c.sentence.lookupAdjective = adjectives.noun;
  if (!parts.noun.empty())
    parts.nounNumber = findThing(lookup, parts.noun.view(), adjectives.noun.view());
  c.sentence.lookupAdjective = adjectives.object;
  if (!parts.object.empty())
    parts.objectNumber = findThing(lookup, parts.object.view(), adjectives.object.view());
  useCanonicalName(game, parts.noun, parts.nounNumber);
  useCanonicalName(game, parts.object, parts.objectNumber);
  return parts;
}

}  // namespace zorq
