/*
 * Writes message source from a string file in memory and compares the resulting file and the
 * progress lines on the console. Each test lays out the stored lines first, then points messages
 * at them with a first line and a line count, and then runs the writer in the documented or the
 * lossless form.
 */
#include "converter/message_source_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/string_file.h"
#include "common/text_utilities.h"
#include "converter/conversion_test_fixture.h"
#include "testing/string_file_images.h"

namespace zorq {
namespace {

using zorq::testing::stringRecord;
using zorq::testing::stringFileOf;

using MessageSourceWriterTest = testing::ConversionTest;

TEST_F(MessageSourceWriterTest, MessageSourceHoldsEveryMessageWithText) {
  conversion.originalForm = true;
  useStringFile(stringFileOf({"Hello there.", "Second line.", "Not counted.", "Last one."}));
  game.messageDescr(1) = {1, 2};
  game.messageDescr(7) = {3, 0};
  game.messageDescr(250) = {4, 1};
  writeMessageSource(conversion);
  const std::string expected =
      "\r\n"
      "REM  ----  The TARSELL Adventure  *.MSG file\r\n"
      "\r\n"
      "MESSAGE 1  ; Hello there." +
      std::string(38, ' ') + "\r\n" + padLine("Hello there.") + "\r\n" + padLine("Second line.") +
      "\r\n" +
      "END_MESSAGE\r\n"
      "\r\n"
      "MESSAGE 7  ; Not counted." +
      std::string(38, ' ') +
      "\r\n"
      "END_MESSAGE\r\n"
      "\r\n"
      "MESSAGE 250  ; Last one." +
      std::string(41, ' ') + "\r\n" + padLine("Last one.") + "\r\n" +
      "END_MESSAGE\r\n"
      "\r\n";
  EXPECT_EQ(files.get("TARSELL.MSB"), expected);
  EXPECT_EQ(console.text(), "Writing TARSELL.MSG file\nMessage 1\nMessage 7\nMessage 250\n");
}

TEST_F(MessageSourceWriterTest, MessageSourceWithoutMessagesHasTheTitleOnly) {
  useStringFile(stringFileOf({}));
  writeMessageSource(conversion);
  EXPECT_EQ(files.get("TARSELL.MSB"), "\r\nREM  ----  The TARSELL Adventure  *.MSG file\r\n\r\n");
}

TEST_F(MessageSourceWriterTest, MessageSourceThatCannotBeReadIsNotLeftBehind) {
  useStringFile(stringFileOf({"one"}));
  game.messageDescr(1) = {1, 1};
  // Asks for five lines where the file holds one. Message 1 is written by then, but the stop comes
  // before commit, so no file appears.
  game.messageDescr(2) = {1, 5};
  EXPECT_THROW(writeMessageSource(conversion), FatalStop);
  EXPECT_FALSE(files.get("TARSELL.MSB").has_value());
  EXPECT_EQ(console.text(),
            "Writing TARSELL.MSG file\nMessage 1\nMessage 2\nCannot read TARSELL.D$$\n");
}

// The lossless form writes the messages in the order of their lines in the
// string file, which is the order the compiler stores them in again.
TEST_F(MessageSourceWriterTest, LosslessFormFollowsTheStringFile) {
  useStringFile(stringFileOf({"First stored.", "Second stored.", "Third stored."}));
  // The first lines are 2, 1 and 3 for messages 4, 9 and 2, so sorting by them gives 9, 4, 2.
  game.messageDescr(4) = {2, 1};
  game.messageDescr(9) = {1, 1};
  game.messageDescr(2) = {3, 1};
  writeMessageSource(conversion);
  EXPECT_EQ(console.text(), "Writing TARSELL.MSG file\nMessage 9\nMessage 4\nMessage 2\n");
  conversion.originalForm = true;
  writeMessageSource(conversion);
  // The console still holds the first run's text, so only its end is compared; the documented form
  // goes by number.
  EXPECT_TRUE(console.text().ends_with("Writing TARSELL.MSG file\nMessage 2\nMessage 4\nMessage 9\n"));
}

}  // namespace
}  // namespace zorq
