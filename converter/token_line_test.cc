#include "converter/token_line.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "common/token_table.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

class TokenLineTest : public ::testing::Test {
 protected:
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen{console};
  Conversion conversion{screen, files};
};

// The converter writes a line for every token of the table but the
// connectives, the redirect, the end mark and RELOCATEALL, and for no code
// beyond the table.
TEST_F(TokenLineTest, EveryTokenButTheSpecialOnesHasALineUnderItsDisplayName) {
  TokenArgs t{conversion, 2, 3, "", "LAMP", "   "};
  for (int code = 0; code < 256; ++code) {
    std::optional<std::string> line = tokenLine(code, t);
    bool special = code == TOKEN_NOT || code == TOKEN_OR || code == TOKEN_RELOCATEALL ||
                   code == TOKEN_REDIRECTTO || code == TOKEN_QUITTHISCMD || code >= TOKEN_COUNT;
    ASSERT_EQ(line.has_value(), !special) << "code " << code;
    if (line) {
      EXPECT_NE(line->find(tokenRow(code).displayName), std::string::npos) << *line;
    }
  }
}

TEST_F(TokenLineTest, FlagCounterAndVariableArgumentsAreMarkedWithinTheirRanges) {
  struct Case {
    int code;
    std::int16_t a, b;
    int flag, counter, variable1, variable2;  // -1: none marked
  };
  const Case cases[] = {
      {57, 255, 0, 255, -1, -1, -1},   // FLAGON
      {154, 256, 0, -1, -1, -1, -1},   // TURNFLAGON beyond the flags
      {70, 25, 7, -1, 25, -1, -1},     // COUNTEREQUALS: the value is no counter
      {157, 26, 0, -1, -1, -1, -1},    // TURNCOUNTERON beyond the counters
      {98, 200, 4, -1, -1, 4, -1},     // SENDTOVARIABLEROOM: the second argument
      {162, 1, 2, -1, -1, 1, 2},       // ADDVARIABLES: both
      {164, 3, 9, -1, -1, 3, -1},      // RANDOMVARIABLE: the bound is no variable
      {13, 5, 6, -1, -1, -1, -1},      // PRESENT
  };
  for (const Case& c : cases) {
    UseMarks marks;
    markUses(marks, c.code, TokenArgs{conversion, c.a, c.b, "", "", ""});
    UseMarks expected;
    if (c.flag >= 0) expected.flags[c.flag] = true;
    if (c.counter >= 0) expected.counters[c.counter] = true;
    if (c.variable1 >= 0) expected.variables[c.variable1] = true;
    if (c.variable2 >= 0) expected.variables[c.variable2] = true;
    EXPECT_EQ(marks.flags, expected.flags) << "code " << c.code;
    EXPECT_EQ(marks.counters, expected.counters) << "code " << c.code;
    EXPECT_EQ(marks.variables, expected.variables) << "code " << c.code;
  }
}

}  // namespace
}  // namespace zorq
