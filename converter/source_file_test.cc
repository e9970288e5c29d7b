/*
 * Creates a source file for each of three extensions, over a captured console and files held in
 * memory, and compares the file's name, the message shown and the title lines in full.
 */
#include "converter/source_file.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/file_system.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq {
namespace {

TEST(SourceFile, NamedAfterItsSourceExtensionWithBAndOpenedByItsTitle) {
  struct Case {
    const char* extension;
    const char* written;
  };
  for (Case c : {Case{".DAT", "TARSELL.DAB"}, Case{".MSG", "TARSELL.MSB"},
                 Case{".CMD", "TARSELL.CMB"}}) {
    CapturedConsole console;
    Screen screen(console);
    InMemoryFileSystem files;
    Conversion conversion(screen, files);
    conversion.gameName = "TARSELL";
    OutputWriter out = createSourceFile(conversion, c.extension);
    out.commit();
    // The message ends in a line feed alone, while the lines of the file end in a carriage return
    // and a line feed.
    EXPECT_EQ(console.text(), std::string("Writing TARSELL") + c.extension + " file\n");
    EXPECT_EQ(files.get(c.written), std::string("\r\nREM  ----  The TARSELL Adventure  *") +
                                        c.extension + " file\r\n\r\n");
  }
}

}  // namespace
}  // namespace zorq
