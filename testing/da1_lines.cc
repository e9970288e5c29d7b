/*
 * Splits .DA1 text into lines and fills a game from them. The layout's walk functions decide which
 * field comes next and call the decoder, which hands out one line after another. Running out of
 * lines or meeting a count outside the edition sets a flag that stays set, blocks further reading
 * and makes the result nullopt.
 */
#include "testing/da1_lines.h"

#include <cstdlib>

#include "common/da1_layout.h"

namespace zorq::testing {

namespace {

struct Da1LineDecoder {
  std::span<const std::string> lines;
  const Edition& edition;
  std::size_t next = 0;
  bool failed = false;

  const std::string* line() {
    if (failed || next >= lines.size()) {
      failed = true;
      return nullptr;
    }
    return &lines[next++];
  }
  void number(std::int16_t& n) {
    const std::string* l = line();
    n = l ? static_cast<std::int16_t>(std::strtol(l->c_str(), nullptr, 10)) : 0;
  }
  void count(std::int16_t& n, Da1Count what) {
    number(n);
    if (!countRange(edition, what).holds(n)) {
      failed = true;
      // The refused count becomes 0 so that it cannot serve as a table size.
      n = 0;
    }
  }
  void text(Str80& s) {
    // Without a line the string keeps its old value, whereas number() stores 0.
    if (const std::string* l = line()) s = *l;
  }
  void truth(bool& b) {
    const std::string* l = line();
    b = l && *l == "TRUE";
  }
};

}  // namespace

std::vector<std::string> crlfLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  // Empty lines are kept: "a", CR LF, CR LF, "b" gives "a", "" and "b". A lone LF stays inside its
  // line.
  for (std::size_t end; (end = text.find("\r\n", begin)) != std::string_view::npos;
       begin = end + 2)
    lines.emplace_back(text.substr(begin, end - begin));
  if (begin < text.size()) lines.emplace_back(text.substr(begin));
  return lines;
}

std::optional<std::size_t> readDa1Lines(std::span<const std::string> lines, GameData& game) {
  Da1LineDecoder decoder{lines, game.edition};
  walkDa1Header(decoder, game);
  if (!decoder.failed) walkDa1Tables(decoder, game);
  if (decoder.failed) return std::nullopt;
  return decoder.next;
}

}  // namespace zorq::testing
