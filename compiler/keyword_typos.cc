/*
 * Finds the keyword nearest to a mistyped word. likelyKeyword walks the list and calls
 * editDistance with a limit that shrinks as better matches turn up, so that distant keywords are
 * given up early.
 */
#include "compiler/keyword_typos.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/text_utilities.h"

namespace zorq {

namespace {

constexpr std::size_t MIN_WORD = 3;

int allowedEdits(std::string_view keyword) { return keyword.size() >= 5 ? 2 : 1; }

}  // namespace

// The optimal-alignment form of the Damerau distance, in rows on the stack.
int editDistance(std::string_view a, std::string_view b, int limit) {
  a = cut(a, WORD_CAPACITY);
  b = cut(b, WORD_CAPACITY);
  // Each edit changes the length by at most one, so the difference in length is a lower bound.
  if (std::abs(static_cast<int>(a.size()) - static_cast<int>(b.size())) > limit) return limit + 1;
  constexpr std::size_t N = WORD_CAPACITY + 1;
  std::array<int, N> twoBack{}, previous{}, current{};
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    int rowBest = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // Two neighbours that are crossed over cost one edit, counted from two rows back.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        best = std::min(best, twoBack[j - 2] + 1);
      current[j] = best;
      rowBest = std::min(rowBest, best);
    }
    // Later rows cannot fall below this row's minimum, not even through a swap.
    if (rowBest > limit) return limit + 1;
    twoBack = previous;
    previous = current;
  }
  return std::min(previous[b.size()], limit + 1);
}

std::optional<std::string_view> likelyKeyword(std::string_view word,
                                              std::span<const std::string_view> keywords) {
  if (word.size() < MIN_WORD || word == "REM") return std::nullopt;
  std::optional<std::string_view> best;
  int bestDistance = 3;
  for (std::string_view keyword : keywords) {
    if (keyword.size() < MIN_WORD) continue;
    // Only a strictly closer keyword can replace the best one, so the earlier of two equals wins.
    // After a match at distance 1 this is 0 and the search ends.
    int allowed = std::min(allowedEdits(keyword), bestDistance - 1);
    if (allowed < 1) break;
    int d = editDistance(word, keyword, allowed);
    if (d == 0) return std::nullopt;
    if (d <= allowed) {
      best = keyword;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace zorq
