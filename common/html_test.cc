/*
 * Compares htmlText and htmlLink with the exact HTML expected for sample texts.
 */
#include "common/html.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

TEST(HtmlText, EscapesMarkupShowsControlsAndConvertsHighBytes) {
  struct Case {
    std::string text;
    std::string html;
  };
  // The single quote stays as it is; htmlLink puts its target in double quotes. Escape is 27, and
  // 27 + 64 is "[".
  const Case cases[] = {
      {"Hall", "Hall"},           {"<script>&\"'", "&lt;script&gt;&amp;&quot;'"},
      {"a\tb\x1B", "a^Ib^["},     {"\x7F", "^?"},
      {"caf\x82", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(htmlText(c.text), c.html) << c.text;
}

TEST(HtmlLink, EscapesTargetAndText) {
  EXPECT_EQ(htmlLink("room-5", "5 <Hall>"), "<a href=\"#room-5\">5 &lt;Hall&gt;</a>");
}

}  // namespace
}  // namespace zorq
