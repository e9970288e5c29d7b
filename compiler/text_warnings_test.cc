#include "compiler/text_warnings.h"

#include <gtest/gtest.h>

#include <string>

#include "compiler/data_file_fixture.h"

namespace zorq {
namespace {

class TextWarningsTest : public DataFileTest {
 protected:
  int warnings() const { return screen->diagnostics().warnings; }
};

// The bytes of a text are tested eight at a time, so a UTF-8 character is
// put at every place of lines of every length up to five groups.
TEST_F(TextWarningsTest, FindsUtf8AtEveryPlaceOfALine) {
  for (std::size_t length = 0; length <= 40; ++length) {
    for (std::size_t at = 0; at <= length; ++at) {
      std::string line(length, 'a');
      bool held = at + 1 < length;
      if (held) line.replace(at, 2, "\xc3\xa9");
      restart();
      warnIfUtf8(*c, line);
      EXPECT_EQ(warnings(), held ? 1 : 0) << "length " << length << ", at " << at;
    }
  }
}

TEST_F(TextWarningsTest, AByteFrom128UpAloneIsNoUtf8) {
  for (std::size_t length = 1; length <= 20; ++length) {
    std::string line(length, 'a');
    line[length - 1] = '\xff';
    restart();
    warnIfUtf8(*c, line);
    EXPECT_EQ(warnings(), 0) << "length " << length;
  }
}

}  // namespace
}  // namespace zorq
