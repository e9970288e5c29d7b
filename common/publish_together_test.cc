/*
 * Checks that publishing several output files as a group either replaces them all or changes
 * nothing. The tests run one three-file publish over a real folder or an in-memory file system.
 * The failure tests first count the file operations of a successful run, then repeat the publish
 * once per operation with that one made to fail. After each failure the earlier files must have
 * their old content and no extra file may remain.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "common/output_writer.h"
#include "testing/captured_console.h"
#include "testing/faulty_file_system.h"
#include "testing/folder_snapshot.h"
#include "testing/in_memory_file_system.h"
#include "testing/temporary_folder.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;

using testing::FolderEntries;
using testing::snapshot;
using testing::TemporaryFolder;

// Writes new GAME.DA1 to GAME.DA3 and publishes them together; returns the
// exit status of the stop, or 0.
int publish(FileSystem& files, Screen& screen) {
  try {
    OutputWriter one(files, screen, "GAME.DA1");
    OutputWriter two(files, screen, "GAME.DA2");
    OutputWriter three(files, screen, "GAME.DA3");
    one.writeText("new one");
    two.writeText("new two");
    three.writeText("new three");
    // Plain pointers, so the writers must outlive the call; they are destroyed on leaving the try
    // block, before a status is returned.
    std::vector<OutputWriter*> all = {&one, &two, &three};
    publishTogether(all);
  } catch (const FatalStop& stop) {
    return stop.status;
  }
  return 0;
}

// A folder holding an earlier build of GAME.DA1 and GAME.DA2 (no GAME.DA3).
class PublishTogether : public ::testing::Test {
 protected:
  PublishTogether() {
    folder_.write("GAME.DA1", "old one");
    // Lower case, yet GAME.DA2 must find and replace it; the expected results keep this spelling.
    folder_.write("game.da2", "old two");
    earlier_ = snapshot(folder_.path());
  }

  TemporaryFolder folder_;
  FolderEntries earlier_;
};

// For checks of the status alone: the console text is dropped.
int publish(FileSystem& files) {
  CapturedConsole console;
  Screen screen(console);
  return publish(files, screen);
}

TEST_F(PublishTogether, ReplacesEveryFile) {
  RealFileSystem real;
  ASSERT_TRUE(real.changeDirectory(folder_.path().string()));
  CapturedConsole console;
  Screen screen(console);
  EXPECT_EQ(publish(real, screen), 0);
  FolderEntries expected = {
      {"GAME.DA1", "new one"}, {"game.da2", "new two"}, {"GAME.DA3", "new three"}};
  EXPECT_EQ(snapshot(folder_.path()), expected);
  EXPECT_EQ(console.text(), "");
}

TEST_F(PublishTogether, AnyFailedStepLeavesEveryEarlierFileAsItWas) {
  RealFileSystem real;
  ASSERT_TRUE(real.changeDirectory(folder_.path().string()));
  FaultyFileSystem counting(real, 0);
  ASSERT_EQ(publish(counting), 0);
  long steps = counting.operations();
  ASSERT_GE(steps, 12);  // three creates, writes, moves aside and commits
  for (long n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    // The counting run replaced the files, so each round restores exactly what the fixture wrote;
    // otherwise earlier_ would not be a valid reference.
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove(entry.path());
    folder_.write("GAME.DA1", "old one");
    folder_.write("game.da2", "old two");
    FaultyFileSystem faulty(real, n);
    CapturedConsole console;
    Screen screen(console);
    EXPECT_EQ(publish(faulty, screen), 2);
    // Proves that the run got as far as step n.
    EXPECT_TRUE(faulty.failed());
    EXPECT_EQ(snapshot(folder_.path()), earlier_);
    EXPECT_TRUE(console.text().starts_with("Cannot write GAME.DA")) << console.text();
    // The three names are equally long, so this length fits a message about any one of them and
    // rules out a second line.
    EXPECT_EQ(console.text().size(), std::string("Cannot write GAME.DA1\n").size());
  }
}

TEST_F(PublishTogether, InMemoryFilesRevertToo) {
  InMemoryFileSystem memory;
  memory.put("GAME.DA1", "old one");
  FaultyFileSystem counting(memory, 0);
  ASSERT_EQ(publish(counting), 0);
  long steps = counting.operations();
  for (long n = 1; n <= steps; ++n) {
    SCOPED_TRACE(n);
    InMemoryFileSystem files;
    files.put("GAME.DA1", "old one");
    FaultyFileSystem faulty(files, n);
    EXPECT_EQ(publish(faulty), 2);
    // GAME.DA2 and GAME.DA3 did not exist before, so reverting means removing them.
    std::map<std::string, std::string, std::less<>> expected = {{"GAME.DA1", "old one"}};
    EXPECT_EQ(files.files(), expected);
  }
}

}  // namespace
}  // namespace zorq
