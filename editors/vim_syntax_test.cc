// The vim files: each syntax file loads without an error, game sources are
// told apart from other files with the same extensions, and lines are
// highlighted as the compiler reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

// Runs vim without any user setup, with the editors' vim folder first on its
// runtime path, on the commands given; answers what they wrote to OUT.
std::string runVim(const TemporaryFolder& folder, const std::vector<std::string>& commands) {
  // Vim runs its -c commands in the order given. The runtime path has to be set before "filetype
  // on", which is when vim loads the detection scripts it finds along that path. Vim accepts at
  // most ten -c arguments: four are taken here and by the final "qa!", so a caller can pass six.
  std::vector<std::string> arguments = {"-Nu", "NONE", "-i", "NONE", "-n", "-es", "-c",
                                        "set rtp^=" + editorFile("vim").string(), "-c",
                                        "filetype on", "-c", "syntax on"};
  for (const std::string& command : commands) {
    arguments.push_back("-c");
    arguments.push_back(command);
  }
  // Has to come last: without it vim would stay in Ex mode and read further commands from its
  // input. The "!" lets it quit even if a command left a buffer modified.
  arguments.push_back("-c");
  arguments.push_back("qa!");
  RunResult result = runProgram(VIM_PATH, arguments, folder.path());
  EXPECT_EQ(result.status, 0) << result.output << result.errors;
  // The run has to be silent as well as successful, so a message printed by a syntax or detection
  // script fails the test even when vim exits with 0. Both checks are non-fatal, so OUT is still
  // read and the caller's own comparison is reported too.
  EXPECT_EQ(result.output + result.errors, "");
  return folder.exists("OUT") ? folder.read("OUT") : std::string();
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in. Inside a
// helper it would leave only the helper, and the test would go on to start vim.
#define SKIP_WITHOUT_VIM() \
  if (std::string(VIM_PATH).empty()) GTEST_SKIP() << "vim is not installed"

// Setting 'syntax' by hand loads the file directly, so this test does not depend on detection. If
// a file left b:current_syntax unset, the writefile call would fail and OUT would be missing,
// which reads as an empty string and cannot equal the name plus its newline.
TEST(VimSyntax, EachFileLoadsWithoutError) {
  SKIP_WITHOUT_VIM();
  for (std::string language : {"zorqdat", "zorqmsg", "zorqcmd"}) {
    TemporaryFolder folder;
    EXPECT_EQ(runVim(folder, {"set syntax=" + language,
                              "call writefile([b:current_syntax], 'OUT')"}),
              language + "\n");
  }
}

struct Detection {
  std::string file;
  std::string content;
  std::string filetype;  // empty: left to vim's own detection
};

// Each case gets its own folder and its own vim. RUN.CMD and notes.msg are near misses: the first
// starts with COMMAND and contains END_, but not at the start of a line, and the second has
// MESSAGE followed by words instead of a number.
TEST(VimSyntax, DetectsGameSourcesByTheirContent) {
  SKIP_WITHOUT_VIM();
  const std::vector<Detection> cases = {
      {"MILL.DAT", "REM the mill\nROOM 2\nMill\nEND_ROOM\n", "zorqdat"},
      {"mill.dat", "STARTING_ROOM 2\nROOM_DESCR 2\nA mill.\nEND_ROOM_DESCR\n", "zorqdat"},
      {"MILL.MSG", "MESSAGE 1\nHello.\nEND_MESSAGE\n", "zorqmsg"},
      {"MILL.CMD", "REM rules\nCOMMAND GET LAMP\nPRINTMESSAGE 1\nEND_COMMAND\n", "zorqcmd"},
      {"mill.cmd", "C_ LOOK\nBLANKLINE\nEND_\n", "zorqcmd"},
      // The converter's files, by their title line even when they hold no block.
      {"MILL.DAB", "\r\nREM  ----  The MILL Adventure  *.DAT file\r\n\r\n", "zorqdat"},
      {"MILL.MSB", "\r\nREM  ----  The MILL Adventure  *.MSG file\r\n\r\n", "zorqmsg"},
      {"MILL.CMB", "\r\nREM  ----  The MILL Adventure  *.CMD file\r\n\r\n", "zorqcmd"},
      // Other files with these extensions.
      {"build.cmd", "@echo off\r\nREM build\r\ncall make.bat\r\n", "dosbatch"},
      {"RUN.CMD", "COMMAND /C SETUP\r\nECHO END_\r\n", ""},
      {"table.dat", "1 2 3\n4 5 6\n", ""},
      {"notes.msg", "MESSAGE from Ann: see you\n", ""},
  };
  for (const Detection& c : cases) {
    TemporaryFolder folder;
    folder.write(c.file, c.content);
    // The file is on disk before vim edits it, since detection looks at the content as the buffer
    // is read. writefile ends each list item with a newline, so an empty filetype is expected as a
    // lone "\n", which still differs from a missing OUT.
    EXPECT_EQ(runVim(folder, {"edit " + c.file, "call writefile([&filetype], 'OUT')"}),
              c.filetype + "\n")
        << c.file;
  }
}

// Line and column count from 1, and the column counts bytes, as vim's synID takes them. The group
// is the syntax item's own name, before any link to a standard highlight group is followed.
struct Highlight {
  int line, column;
  std::string group;
};

// Checks all positions in one vim run. The highlights {2, 15, "zorqdatNumber"} and {3, 1,
// "zorqdatBlock"} become the vim list [2,15],[3,1] and the expected lines "2:15 zorqdatNumber" and
// "3:1 zorqdatBlock". The syntax is never set here: it follows from detection, so the name and
// content must be ones that detection recognises. A position without a syntax item gives an empty
// name.
void expectHighlights(const std::string& file, const std::string& content,
                      const std::vector<Highlight>& highlights) {
  TemporaryFolder folder;
  folder.write(file, content);
  std::string expected, positions;
  for (const Highlight& h : highlights) {
    expected += std::to_string(h.line) + ":" + std::to_string(h.column) + " " + h.group + "\n";
    positions += (positions.empty() ? "" : ",") + std::string("[") + std::to_string(h.line) +
                 "," + std::to_string(h.column) + "]";
  }
  EXPECT_EQ(runVim(folder, {"edit " + file,
                            "call writefile(map([" + positions +
                                "], {_, p -> p[0] . ':' . p[1] . ' ' . "
                                "synIDattr(synID(p[0], p[1], 1), 'name')}), 'OUT')"}),
            expected);
}

TEST(VimSyntax, HighlightsTheWorldAsTheCompilerReadsIt) {
  SKIP_WITHOUT_VIM();
  expectHighlights("G.DAT",
                   "REM a comment\n"            // 1
                   "STARTING_ROOM 4 ; not 9\n"  // 2
                   "ROOM 2\n"                   // 3
                   "North Tower\n"              // 4: the name, though it begins like an exit
                   "NORTH 3\n"                  // 5
                   "NOTRH 4\n"                  // 6: no keyword, ignored
                   "SPECIAL 5\n"                // 7: an exit here
                   "END_ROOM\n"                 // 8
                   "SPECIAL 2\n"                // 9: a description at the top level
                   "north of here\n"            // 10
                   "END_SPECIAL\n"              // 11
                   "NOUN 301\n"                 // 12
                   "Lamp\n"                     // 13
                   "\n"                         // 14: no adjective
                   "A brass lamp\n"             // 15
                   "LOCATION 2\n"               // 16
                   "END_NOUN\n",                // 17
                   {{1, 1, "zorqdatComment"},
                    {2, 1, "zorqdatStatement"},
                    {2, 15, "zorqdatNumber"},
                    {2, 23, "zorqdatArgument"},
                    {3, 1, "zorqdatBlock"},
                    {3, 6, "zorqdatNumber"},
                    {4, 1, "zorqdatRoomFixed"},
                    {5, 1, "zorqdatRoomKeyword"},
                    {5, 7, "zorqdatNumber"},
                    {6, 1, "zorqdatBlockComment"},
                    {7, 1, "zorqdatRoomKeyword"},
                    {8, 1, "zorqdatBlock"},
                    {9, 1, "zorqdatBlock"},
                    {10, 1, "zorqdatDescription"},
                    {11, 1, "zorqdatBlock"},
                    {13, 1, "zorqdatNounFixed"},
                    {15, 1, "zorqdatShortDescription"},
                    {16, 1, "zorqdatNounKeyword"},
                    {17, 1, "zorqdatBlock"}});
}

TEST(VimSyntax, HighlightsMessagesAndMetaCommands) {
  SKIP_WITHOUT_VIM();
  expectHighlights("G.MSG", "REM x\nMESSAGE 3\nEND_ROOM is text\n  END_ too\nEND_MESSAGE\n",
                   {{1, 1, "zorqmsgComment"},
                    {2, 1, "zorqmsgBlock"},
                    {2, 9, "zorqmsgNumber"},
                    {3, 1, "zorqmsgBlock"},  // any line that begins with END_ ends it
                    {4, 3, "zorqmsgComment"}});
  expectHighlights("G.CMD",
                   "REM PRESENT 5\n"    // 1
                   "COMMAND GET LAMP\n"  // 2
                   "PRESENT 301\n"       // 3
                   "NOT ISON 301\n"      // 4
                   "PRINTMESAGE 4\n"     // 5: no token
                   "OR\n"                // 6
                   "  ;FLAGON 5\n"       // 7: read as FLAGON 5
                   "END_COMMAND\n",      // 8
                   {{1, 5, "zorqcmdComment"},
                    {2, 1, "zorqcmdBlock"},
                    {2, 9, "zorqcmdHeader"},
                    {3, 1, "zorqcmdCondition"},
                    {3, 9, "zorqcmdNumber"},
                    {4, 1, "zorqcmdNot"},
                    {4, 5, "zorqcmdCondition"},
                    {5, 1, "zorqcmdWord"},
                    {6, 1, "zorqcmdConnective"},
                    {7, 4, "zorqcmdCondition"},
                    {8, 1, "zorqcmdBlock"}});
}

}  // namespace
}  // namespace zorq::testing
