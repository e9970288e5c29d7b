#include "common/code_page_437.h"

#include <gtest/gtest.h>

namespace zorq {
namespace {

TEST(CodePage437, KeepsAsciiAndGivesTheGlyphsOfHighBytes) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"Lamp 7", "Lamp 7"},
      {"\x80", "\xC3\x87"},                      // C cedilla, two bytes
      {"\x9E", "\xE2\x82\xA7"},                  // peseta sign, three bytes
      {"\xB0\xDB", "\xE2\x96\x91\xE2\x96\x88"},  // light shade, full block
      {"\xE1", "\xC3\x9F"},                      // sharp s
      {"\xFF", "\xC2\xA0"},                      // no-break space
  };
  for (const Case& c : cases) EXPECT_EQ(utf8FromCodePage437(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace zorq
