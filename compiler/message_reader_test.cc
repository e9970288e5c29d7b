/*
 * Tests readMessages by putting a message file into an in-memory file system, running the reader
 * and checking what it leaves behind: the pointer of a message (first record and number of lines),
 * the records of the string file and the console text. The fixture creates the string file first,
 * and the reader adds records to it. lines() commits that file and then takes its bytes, so tests
 * call it after their last read.
 */
#include "compiler/message_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "common/string_file.h"
#include "common/text_utilities.h"
#include "compiler/description_store.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

class MessageReader : public ::testing::Test {
 protected:
  MessageReader() {
    c->names.gameName = "GAME";
    c->names.messages = "GAME.MSG";
    c->names.stringFile = "GAME.D$$";
    createStringFile(*c);
  }

  void read(const std::string& text) {
    files.put("GAME.MSG", text);
    readMessages(*c);
  }

  // The published string file's records after the header, unscrambled.
  std::vector<std::string> lines() {
    c->stringFile->commit();
    std::string bytes = files.get("GAME.D$$").value_or("");
    EXPECT_EQ(bytes.size() % STRING_RECORD_SIZE, 0u);
    std::vector<std::string> result;
    // Begins one record in, past the header. Record numbers in the pointers count from 1, so
    // element 0 of the result is record 1.
    for (std::size_t at = STRING_RECORD_SIZE; at + STRING_RECORD_SIZE <= bytes.size();
         at += STRING_RECORD_SIZE) {
      auto image = reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
      // A record image is 81 bytes, a length byte and room for 80 characters. The stored text is
      // 79 long, and what follows it up to the record size must be zero.
      Str80 record = Str80::readImage(std::span<const std::uint8_t, 81>(image, 81));
      EXPECT_EQ(record.size(), 79u);
      for (std::size_t i = 1 + record.size(); i < STRING_RECORD_SIZE; ++i)
        EXPECT_EQ(bytes[at + i], '\0');
      result.push_back(unscrambleLine(record.view()));
    }
    return result;
  }

  DescrPtr message(int n) const { return c->game.messageDescr(n); }

  CapturedConsole console;
  Screen screen{console};
  InMemoryFileSystem files;
  std::unique_ptr<Compilation> c = std::make_unique<Compilation>(screen, files);
};

std::string padded(const std::string& text) { return padLine(text); }

TEST_F(MessageReader, NoMessageFileReadsNothing) {
  readMessages(*c);
  EXPECT_EQ(c->nextStringRecord, 1);
  // A first record of -1 with no lines is the pointer of a message that was not read.
  EXPECT_EQ(message(1), (DescrPtr{-1, 0}));
  EXPECT_EQ(console.text(), "");
}

TEST_F(MessageReader, MessagesAreStoredInReadingOrder) {
  // Message 1 takes records 1 and 2, so message 2 begins at 3. The empty line and the REM line
  // between the blocks open nothing and take no record.
  read("MESSAGE 1\nHello.\n  Second line\nEND_MESSAGE\n\nREM between\nMESSAGE 2\nA\nB\nEND_\n");
  EXPECT_EQ(message(1), (DescrPtr{1, 2}));
  EXPECT_EQ(message(2), (DescrPtr{3, 2}));
  EXPECT_EQ(lines(), (std::vector<std::string>{padded("Hello."), padded("  Second line"),
                                               padded("A"), padded("B")}));
  EXPECT_EQ(console.text(), "");
  EXPECT_EQ(screen.diagnosticCount(), 0);
}

TEST_F(MessageReader, KeywordInAnyLetterCaseOpensAMessage) {
  // The line is trimmed and upper-cased before its first word is compared, and the colon is not
  // part of that word.
  read("  message 7 \nlower\nend_message\n\tMessage: 8\nx\nEnd_\n");
  EXPECT_EQ(message(7), (DescrPtr{1, 1}));
  EXPECT_EQ(message(8), (DescrPtr{2, 1}));
}

TEST_F(MessageReader, MessageMustBeTheWholeFirstWord) {
  // With no block opened, the text and END_ lines are passed over as well, so the next free record
  // is still 1.
  read("MESSAGE12\ntext\nEND_\nMESSAGES 3\ntext\nEND_\nMY MESSAGE 4\ntext\nEND_\n");
  EXPECT_EQ(c->nextStringRecord, 1);
  EXPECT_EQ(message(3), (DescrPtr{-1, 0}));
  EXPECT_EQ(message(4), (DescrPtr{-1, 0}));
  EXPECT_EQ(message(12), (DescrPtr{-1, 0}));
}

TEST_F(MessageReader, OutOfRangeNumbersAreReportedAndTheirLinesStillAppended) {
  // A missing number reads as 0, 601 is one too many and 40000 does not fit in 16 bits. The three
  // refused messages still use records 1 to 3, so message 600 begins at 4.
  read(
      "MESSAGE\nzero\nEND_\n   message 601  \nbig\nEND_\nMESSAGE 40000\nwrapped\nEND_\n"
      "MESSAGE 600\nlast\nEND_\n");
  EXPECT_EQ(console.text(),
            "\n  MESSAGE <-- MESSAGES have only been defined for 1 to 600\n"
            "\n  MESSAGE 601 <-- MESSAGES have only been defined for 1 to 600\n"
            "\n  MESSAGE 40000 <-- MESSAGES have only been defined for 1 to 600\n");
  EXPECT_EQ(screen.diagnosticCount(), 3);
  EXPECT_EQ(c->checks.failureCount, 3);
  EXPECT_EQ(message(600), (DescrPtr{4, 1}));
  EXPECT_EQ(lines(), (std::vector<std::string>{padded("zero"), padded("big"), padded("wrapped"),
                                               padded("last")}));
}

TEST_F(MessageReader, MessageGivenTwiceKeepsTheSecondText) {
  // The first text stays in the string file as records 1 to 3; just the pointer moves on to record
  // 4, which is why five lines are stored.
  read("MESSAGE 5\none\ntwo\nthree\nEND_\nMESSAGE 5\nfour\nfive\nEND_\n");
  EXPECT_EQ(message(5), (DescrPtr{4, 2}));
  EXPECT_EQ(lines().size(), 5u);
}

// Both messages of a case have one line, so storedLines is 1 when reading stopped before message 2
// and 2 when it went on.
struct StopCase {
  const char* name;
  const char* text;
  int storedLines;
};

// Outside a block the stop text is sought in the upper-cased line, but an end line is searched as
// written, so a lower case one does not stop. Text lines and opening lines are not searched.
TEST_F(MessageReader, EndOfFileTextStopsTheReading) {
  const StopCase cases[] = {
      {"plain line, any case", "MESSAGE 1\na\nEND_\n  the end of file here\nMESSAGE 2\nb\nEND_\n",
       1},
      {"end line as written", "MESSAGE 1\na\nEND_MESSAGE END OF FILE\nMESSAGE 2\nb\nEND_\n", 1},
      {"lower case end line goes on", "MESSAGE 1\na\nEND_message end of file\nMESSAGE 2\nb\nEND_\n",
       2},
      {"text line goes on", "MESSAGE 1\nEND OF FILE\nEND_\nMESSAGE 2\nb\nEND_\n", 2},
      {"message line itself", "MESSAGE 1 END OF FILE\na\nEND_\nMESSAGE 2\nb\nEND_\n", 2},
  };
  for (const auto& test : cases) {
    CapturedConsole out;
    Screen s(out);
    // A new Compilation per case starts again at record 1, with no message pointers left from the
    // case before.
    Compilation fresh(s, files);
    fresh.names.messages = "STOP.MSG";
    fresh.names.stringFile = "STOP.D$$";
    createStringFile(fresh);
    files.put("STOP.MSG", test.text);
    readMessages(fresh);
    EXPECT_EQ(fresh.nextStringRecord, 1 + test.storedLines) << test.name;
    EXPECT_EQ(fresh.game.messageDescr(2).first >= 0, test.storedLines == 2) << test.name;
  }
}

TEST_F(MessageReader, MessageEndingWithTheFileIsReported) {
  // Inside a block a line starting with message is text and takes a record. The end of the file
  // closes the block, and its two lines are kept.
  read("MESSAGE 3\nfirst\n  message 3 last line");
  EXPECT_EQ(message(3), (DescrPtr{1, 2}));
  EXPECT_EQ(console.text(), "Missing END_ line for: MESSAGE 3\n");
  EXPECT_EQ(screen.diagnosticCount(), 1);
  EXPECT_EQ(lines()[1], padded("  message 3 last line"));
}

TEST_F(MessageReader, OpeningLineIsReportedAsRead) {
  // The report quotes the line with its outer blanks, not the trimmed copy used for the number.
  // The message is still entered, with no lines.
  read("  message 600 ");
  EXPECT_EQ(message(600), (DescrPtr{1, 0}));
  EXPECT_EQ(console.text(), "Missing END_ line for:   message 600 \n");
}

TEST_F(MessageReader, LongLinesAreCutToEightyCharacters) {
  std::string huge(10 * 1024 * 1024, 'y');
  read("MESSAGE " + huge + "\n" + huge + "\nEND_\nMESSAGE 2\n" + huge + "\nEND_\n");
  // The opening line is cut to 80 characters and holds no digit.
  EXPECT_EQ(console.text(), "\n  MESSAGE " + std::string(72, 'Y') +
                                " <-- MESSAGES have only been defined for 1 to 600\n");
  // Stored lines are cut to 79 characters. The refused first message used record 1, so message 2
  // begins at record 2.
  EXPECT_EQ(message(2), (DescrPtr{2, 1}));
  EXPECT_EQ(lines(), (std::vector<std::string>{std::string(79, 'y'), std::string(79, 'y')}));
}

TEST_F(MessageReader, NulBytesAreKeptAsText) {
  // The length is given because a plain literal would end at its first NUL. Twenty characters
  // reach to the end of END_, without the last newline.
  read(std::string("MESSAGE 9\na\0b\n\0\nEND_\n", 20));
  EXPECT_EQ(message(9), (DescrPtr{1, 2}));
  auto stored = lines();
  EXPECT_EQ(stored[0], padded(std::string("a\0b", 3)));
  EXPECT_EQ(stored[1], padded(std::string(1, '\0')));
}

TEST_F(MessageReader, BinaryGarbageEndsWithACompleteStringFile) {
  std::mt19937 random(20240501);
  std::string garbage;
  for (int i = 0; i < 1 << 20; ++i) garbage.push_back(static_cast<char>(random() & 0xFF));
  read("MESSAGE 1\n" + garbage + "\nEND_\nMESSAGE 2\nafter\nEND_\n");
  auto stored = lines();
  // Random bytes may hold an end line anywhere, so the number of records is not fixed. What must
  // hold is that the next free record follows the last one stored.
  EXPECT_EQ(static_cast<std::int32_t>(stored.size()) + 1, c->nextStringRecord);
  EXPECT_GE(stored.size(), 1u);
}

// Files that are there but cannot be opened.
class UnreadableFiles : public InMemoryFileSystem {
 public:
  // With fileExists true and no file returned, the reader gets past its quiet return for a missing
  // file and fails at the opening.
  std::unique_ptr<InputFile> openForReading(std::string_view) override { return nullptr; }
  bool fileExists(std::string_view) override { return true; }
};

TEST(MessageReaderFiles, AMessageFileThatExistsButCannotBeOpenedStopsTheRun) {
  CapturedConsole console;
  Screen screen(console);
  UnreadableFiles files;
  Compilation c(screen, files);
  c.names.messages = "GAME.MSG";
  try {
    readMessages(c);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_EQ(console.text(), "Cannot read GAME.MSG\n");
}

}  // namespace
}  // namespace zorq
