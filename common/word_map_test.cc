/*
 * Checks WordMap through its public calls. Small fixed cases cover the first value kept, the empty
 * map and words that differ in one place, chosen around the lengths where the comparison changes
 * its method. A randomized run then compares insert, find and size with std::map.
 */
#include "common/word_map.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace zorq {
namespace {

TEST(WordMap, KeepsTheFirstValueOfAWord) {
  WordMap map;
  EXPECT_EQ(map.insert("GET", 33), 33);
  EXPECT_EQ(map.insert("GET", 40), 33);
  // The empty word is a key like any other; its length of 0 takes the packed path without reading
  // a byte.
  map.insert("", 7);
  ASSERT_NE(map.find("GET"), nullptr);
  EXPECT_EQ(*map.find("GET"), 33);
  EXPECT_EQ(*map.find(""), 7);
  EXPECT_EQ(map.find("GE"), nullptr);
  EXPECT_EQ(map.find("GETS"), nullptr);
  EXPECT_EQ(map.size(), 2U);
}

TEST(WordMap, LongWordsAreToldByEveryByte) {
  // Lengths about the steps of the comparison: 8, 16 and 24 bytes.
  for (std::size_t n : {8U, 9U, 15U, 16U, 17U, 23U, 24U, 25U, 40U}) {
    WordMap map;
    // One changed letter at each position in turn must be noticed, wherever it falls among the
    // overlapping eight-byte loads. Lengths 25 and 40 go through memcmp instead.
    std::string word(n, 'A');
    map.insert(word, 1);
    for (std::size_t i = 0; i < n; ++i) {
      std::string other = word;
      other[i] = 'B';
      EXPECT_EQ(map.find(other), nullptr) << n << " " << i;
    }
    EXPECT_NE(map.find(word), nullptr) << n;
  }
}

TEST(WordMap, AnEmptyMapHoldsNothing) {
  WordMap map;
  EXPECT_EQ(map.find(""), nullptr);
  EXPECT_FALSE(map.contains("LAMP"));
}

TEST(WordMap, WordsThatDifferOnlyInTheMiddleAreTold) {
  // Their first and last eight bytes are the same, so their hashes are.
  WordMap map;
  // At 17 letters the first two words differ only at byte 8, which just the last comparison in
  // holds, bytes 8 to 15, can see. The third word has 16 letters and is told by its length.
  map.insert("ABCDEFGH1IJKLMNOP", 1);
  map.insert("ABCDEFGH2IJKLMNOP", 2);
  map.insert("ABCDEFGHIJKLMNOP", 3);
  EXPECT_EQ(*map.find("ABCDEFGH1IJKLMNOP"), 1);
  EXPECT_EQ(*map.find("ABCDEFGH2IJKLMNOP"), 2);
  EXPECT_EQ(*map.find("ABCDEFGHIJKLMNOP"), 3);
  EXPECT_EQ(map.find("ABCDEFGH3IJKLMNOP"), nullptr);
}

// Words of every length from a small alphabet, so that many share their
// beginnings and ends, against the standard map through every growth.
TEST(WordMap, AnswersAsTheStandardMapDoes) {
  // The fixed seed makes a failing run repeatable.
  std::mt19937 random(7);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto word = [&] {
    std::string w(static_cast<std::size_t>(pick(0, 20)), 'A');
    for (char& c : w) c = "AB 1-"[pick(0, 4)];
    return w;
  };
  for (int round = 0; round < 20; ++round) {
    WordMap map;
    std::map<std::string, int> expected;
    for (int k = pick(0, 600); k > 0; --k) {
      std::string w = word();
      int value = pick(-1000, 1000);
      // emplace leaves an existing entry alone, the same rule as insert, so both must answer the
      // first value.
      int kept = expected.emplace(w, value).first->second;
      EXPECT_EQ(map.insert(w, value), kept) << w;
    }
    EXPECT_EQ(map.size(), expected.size());
    for (int k = 0; k < 600; ++k) {
      // Fresh words are drawn, so the lookups are not limited to words that were inserted.
      std::string w = word();
      auto at = expected.find(w);
      const int* found = map.find(w);
      ASSERT_EQ(found != nullptr, at != expected.end()) << w;
      if (found != nullptr) {
        EXPECT_EQ(*found, at->second) << w;
      }
    }
  }
}

}  // namespace
}  // namespace zorq
