#include "common/terminal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

namespace zorq {
namespace {

struct Case {
  std::string bytes;
  std::string utf8;   // on a UTF-8 terminal
  std::string other;  // on any other
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << '"' << terminalText(c.bytes, false) << '"';
}

class TerminalTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalTextTest, ShowsTheBytesHarmlessly) {
  EXPECT_EQ(terminalText(GetParam().bytes, true), GetParam().utf8);
  EXPECT_EQ(terminalText(GetParam().bytes, false), GetParam().other);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalTextTest,
    ::testing::Values(
        Case{"", "", ""}, Case{"THE LANTERN ROOM ~", "THE LANTERN ROOM ~", "THE LANTERN ROOM ~"},
        Case{"a\tb\n", "a\tb\n", "a\tb\n"},
        // Escape sequences and the other control characters, as cat -v shows them.
        Case{"\x1b[2J\x1b]0;title\x07", "^[[2J^[]0;title^G", "^[[2J^[]0;title^G"},
        Case{std::string("\0\x01\x1f\r\x7f", 5), "^@^A^_^M^?", "^@^A^_^M^?"},
        // The PC character set's glyphs, or cat -v's M- notation.
        Case{"\xc9\xcd\xbb", "╔═╗", "M-IM-MM-;"}, Case{"caf\x82", "café", "cafM-^B"},
        Case{"\x9b\x31m", "¢1m", "M-^[1m"}, Case{"\xff\x80", "\u00a0Ç", "M-^?M-^@"}));

TEST(LocaleIsUtf8, LeavesTheProgramsLocaleAsItWas) {
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  localeIsUtf8();
  EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), before);
}

}  // namespace
}  // namespace zorq
