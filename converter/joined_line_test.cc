/*
 * Checks that numbers and pieces joined without a string of their own come out as plain
 * concatenation would give them. File lines go through an OutputWriter on files in memory and are
 * read back after commit; screen lines are read from the captured console.
 */
#include "converter/joined_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/console.h"
#include "common/file_system.h"
#include "common/screen.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

TEST(Decimal, SpellsANumberAsToStringDoes) {
  // The extremes of 16 bits and of long, and the negatives, take the general conversion; 0 and 7
  // take the digit table.
  for (long value : {0L, 7L, -1L, 32767L, -32768L, 65535L, LONG_MAX, LONG_MIN})
    EXPECT_EQ(std::string_view(Decimal(value)), std::to_string(value));
  // Runs across each change of length in the table, at 10, 100 and 1000, and across both its ends,
  // 0 and 10000.
  for (long value = -20; value <= 20000; ++value)
    EXPECT_EQ(std::string_view(Decimal(value)), std::to_string(value));
}

TEST(WriteJoined, WritesThePiecesAsOneLineOfAnyLength) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  OutputWriter out(files, screen, "GAME.DAB");
  std::string longPiece(300, 'x');
  writeJoined(out, {"ROOM", " ", Decimal(12), "  ; ", "Hall"});
  writeJoined(out, {});
  writeJoined(out, {"", "A"});
  // At 302 characters this line cannot fit the 256 byte buffer on the stack.
  writeJoined(out, {"<", longPiece, ">"});
  writeJoined(out, {std::string(254, 'y')});
  // Exactly as long as that buffer, the largest text that still fits it.
  writeJoined(out, {std::string(256, 'z')});
  // The call with no pieces counts as well: it writes an empty line.
  EXPECT_EQ(out.linesWritten(), 6);
  out.commit();
  EXPECT_EQ(files.get("GAME.DAB"), "ROOM 12  ; Hall\r\n\r\nA\r\n<" + longPiece + ">\r\n" +
                                       std::string(254, 'y') + "\r\n" + std::string(256, 'z') +
                                       "\r\n");
}

TEST(WriteJoined, WritesPiecesOfEveryShortLengthWhole) {
  InMemoryFileSystem files;
  CapturedConsole console;
  Screen screen(console);
  OutputWriter out(files, screen, "GAME.DAB");
  std::string expected;
  std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Lengths 0 to 36 span each case of copyPiece: none, 1 to 3, 4 to 7, 8 to 16 and above. The
  // piece stands once between others and once at the line's end, so a byte lost or written over
  // shows.
  for (std::size_t n = 0; n <= text.size(); ++n) {
    std::string piece = text.substr(0, n);
    writeJoined(out, {"<", piece, ">", piece});
    expected += "<" + piece + ">" + piece + "\r\n";
  }
  out.commit();
  EXPECT_EQ(files.get("GAME.DAB"), expected);
}

TEST(WriteJoined, WritesAScreenLineInOneWrite) {
  CapturedConsole console;
  Screen screen(console);
  writeJoined(screen, {"Noun", " ", Decimal(305)});
  // The line end makes this 301 characters, more than the stack buffer holds.
  writeJoined(screen, {std::string(300, 'n')});
  EXPECT_EQ(console.text(), "Noun 305\n" + std::string(300, 'n') + "\n");
}

}  // namespace
}  // namespace zorq
