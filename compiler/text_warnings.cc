#include "compiler/text_warnings.h"

#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/text_utilities.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

std::uint8_t byteAt(std::string_view text, std::size_t i) {
  return static_cast<std::uint8_t>(text[i]);
}

bool isContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The length a lead byte announces: 2 to 4, or 0 for a byte that leads none.
std::size_t sequenceLength(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

std::uint64_t eightAt(std::string_view text, std::size_t i) {
  std::uint64_t eight;
  std::memcpy(&eight, text.data() + i, 8);
  return eight;
}

// The first whole UTF-8 sequence in the text, or an empty view.
std::string_view firstSequence(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t n = sequenceLength(byteAt(text, i));
    if (n == 0 || i + n > text.size()) continue;
    bool whole = true;
    for (std::size_t k = 1; k < n; ++k) whole = whole && isContinuation(byteAt(text, i + k));
    if (whole) return text.substr(i, n);
  }
  return {};
}

// True when the kept text ends inside a UTF-8 sequence that the lost text
// goes on with.
bool splitsSequence(std::string_view kept, std::string_view lost) {
  if (kept.empty() || lost.empty() || !isContinuation(byteAt(lost, 0))) return false;
  for (std::size_t back = 1; back <= 3 && back <= kept.size(); ++back) {
    std::uint8_t b = byteAt(kept, kept.size() - back);
    if (!isContinuation(b)) return sequenceLength(b) > back;
  }
  return false;
}

}  // namespace

// Every text line is tested, so its bytes are gathered eight at a time and
// tested once; a last part shorter than eight is read in one eight that
// overlaps the one before.
bool hasHighByte(std::string_view text) {
#if defined(__SSE2__)
  // Sixteen at a time where the processor has them: the high bits of the
  // bytes gathered are the mask of the sixteen.
  if (text.size() >= 16) {
    auto sixteenAt = [&](std::size_t i) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    };
    __m128i all = sixteenAt(text.size() - 16);
    for (std::size_t i = 0; i + 16 <= text.size(); i += 16) all = _mm_or_si128(all, sixteenAt(i));
    return _mm_movemask_epi8(all) != 0;
  }
#endif
  if (text.size() < 8) {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (byteAt(text, i) >= 0x80) return true;
    return false;
  }
  std::uint64_t all = eightAt(text, text.size() - 8);
  for (std::size_t i = 0; i + 8 <= text.size(); i += 8) all |= eightAt(text, i);
  return (all & 0x8080808080808080) != 0;
}

void warnCut(Compilation& c, std::string_view what, std::size_t limit, std::string_view kept,
             std::string_view lost) {
  std::string text = std::string(what) + " over " + std::to_string(limit) +
                     " characters is cut; lost: " + quoted(lost);
  if (splitsSequence(kept, lost)) text += "; the cut splits a UTF-8 character";
  warnAt(c, currentLine(c), text);
}

// A cut after a ";" loses only the comment that the converter and authors
// write there, which changes nothing.
void warnLineCut(Compilation& c, const LineReader& source, std::string_view kept) {
  if (!contains(kept, ";"))
    warnCut(c, "line", LINE_CAPACITY, kept, source.lostText());
}

void warnIfUtf8(Compilation& c, std::string_view text) {
  if (!hasHighByte(text)) return;
  std::string_view first = firstSequence(text);
  if (first.empty()) return;
  warnAt(c, currentLine(c),
         "UTF-8 text such as " + quoted(first) +
             " shows as other characters in the game's 8-bit character set");
}

void warnGameText(Compilation& c, std::string_view what, std::size_t limit,
                  std::string_view text, std::string_view lostByReader) {
  if (text.size() > limit || !lostByReader.empty()) {
    std::string lost(text.substr(std::min(limit, text.size())));
    lost += lostByReader;
    warnCut(c, what, limit, cut(text, limit), lost);
  }
  warnIfUtf8(c, cut(text, limit));
}

void checkListLength(Compilation& c, std::string_view what, std::string_view list) {
  if (list.size() > LINE_CAPACITY)
    warnCut(c, what, LINE_CAPACITY, list.substr(0, LINE_CAPACITY), list.substr(LINE_CAPACITY));
}

}  // namespace zorq
