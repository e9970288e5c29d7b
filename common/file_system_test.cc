/*
 * Checks RealFileSystem against real disk entries: names looked up without regard to letter case,
 * directory changes, drive letters, and outputs that stay under a temporary name until commit().
 * The fixture gives each of its tests an empty folder and makes it the current directory of
 * `files`, so bare names passed to `files` and paths built from root_ mean the same entries. Tests
 * usually set the scene with std::filesystem, act through `files`, and then look at the folder
 * directly with entries() and read(), so the result doesn't rest on the class under test. Outputs
 * follow one order: createOutput(), writes, optionally keepReplaced(), then commit(), and possibly
 * revert() before destruction.
 */
#include "common/file_system.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/leftovers.h"
#include "common/output_writer.h"
#include "common/screen.h"
#include "testing/captured_console.h"

namespace zorq {
namespace {

namespace fs = std::filesystem;

// A real file system working in a fresh temporary folder.
class RealFileSystemTest : public ::testing::Test {
 protected:
  RealFileSystemTest() {
    // mkdtemp() replaces the X characters in place, so the pattern must be a writable string and
    // holds the real folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "zorq-fs-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    // The canonical path has no symlinks left in it, so comparing currentDirectory() with root_
    // also works where the temporary folder is reached through a link.
    root_ = fs::canonical(pattern);
    EXPECT_TRUE(files.changeDirectory(root_.string()));
  }
  ~RealFileSystemTest() override {
    // The environment belongs to the whole process, so a drive variable left set would leak into
    // later tests.
    for (const auto& name : variables_) unsetenv(name.c_str());
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void write(const std::string& name, const std::string& content) {
    fs::create_directories((root_ / name).parent_path());
    // The unnamed stream is closed at the end of this statement, so the content can be read back
    // as soon as write() returns.
    std::ofstream(root_ / name, std::ios::binary) << content;
  }
  std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The entry names of a folder below the root ("" for the root).
  std::set<std::string> entries(const std::string& folder = "") {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_ / folder))
      names.insert(entry.path().filename().string());
    return names;
  }
  std::string readThrough(std::string_view name) {
    auto file = files.openForReading(name);
    if (!file) return "<none>";
    std::string text(100, '\0');
    std::size_t got = readFully(*file, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    text.resize(got);
    return text;
  }
  // Sets the variable even when it already exists. An empty folder leaves it set but empty, which
  // is a different case from unmapDrive().
  void mapDrive(char letter, const fs::path& folder) {
    std::string name = std::string("ZORQ_DRIVE_") + letter;
    setenv(name.c_str(), folder.c_str(), 1);
    variables_.push_back(name);
  }
  void unmapDrive(char letter) { unsetenv((std::string("ZORQ_DRIVE_") + letter).c_str()); }

  fs::path root_;
  RealFileSystem files;

 private:
  std::vector<std::string> variables_;
};

using Names = std::set<std::string>;

TEST_F(RealFileSystemTest, FindsAFileByItsExactNameFirst) {
  // These two names must be able to exist side by side, so this test and the other case-variant
  // tests need a case-sensitive temporary folder.
  write("GAME.DAT", "upper");
  write("game.dat", "lower");
  EXPECT_EQ(readThrough("GAME.DAT"), "upper");
  EXPECT_EQ(readThrough("game.dat"), "lower");
}

TEST_F(RealFileSystemTest, FindsAFileIgnoringLetterCaseWhenNoNameIsExact) {
  write("tarsell.dat", "lower");
  EXPECT_TRUE(files.fileExists("TARSELL.DAT"));
  EXPECT_EQ(readThrough("TARSELL.DAT"), "lower");
  EXPECT_EQ(readThrough("TarSell.Dat"), "lower");
  EXPECT_FALSE(files.fileExists("TARSELL.MSG"));
  EXPECT_EQ(files.openForReading("TARSELL.MSG"), nullptr);
}

TEST_F(RealFileSystemTest, TakesTheFirstNameInOrderAmongCaseVariants) {
  write("game.dat", "lower");
  write("Game.dat", "mixed");
  // Neither name is exact, so byte order decides: 'G' (0x47) sorts before 'g' (0x67). The files
  // are created in the opposite order, so creation order would give "lower".
  EXPECT_EQ(readThrough("GAME.DAT"), "mixed");
}

// The name used comes first, then the other case variants in name order.
TEST_F(RealFileSystemTest, NamesTheEntryUsedFirstAndThenTheOtherCaseVariants) {
  write("game.dat", "lower");
  write("Game.dat", "mixed");
  write("GAME.DAT", "upper");
  write("GAME.MSG", "other");
  EXPECT_EQ(files.namesMatching("GAME.DAT"),
            (std::vector<std::string>{"GAME.DAT", "Game.dat", "game.dat"}));
  EXPECT_EQ(files.namesMatching("game.dat"),
            (std::vector<std::string>{"game.dat", "GAME.DAT", "Game.dat"}));
  // With no exact match the list is in plain byte order: "GAME.DAT" precedes "Game.dat" because
  // 'A' sorts before 'a' at the second character.
  EXPECT_EQ(files.namesMatching("GAME.Dat"),
            (std::vector<std::string>{"GAME.DAT", "Game.dat", "game.dat"}));
  EXPECT_EQ(files.namesMatching("game.msg"), (std::vector<std::string>{"GAME.MSG"}));
  EXPECT_TRUE(files.namesMatching("GAME.CMD").empty());
}

TEST_F(RealFileSystemTest, ReadsRecordsInAnyOrderAfterSeeks) {
  write("GAME.D$$", "000111222333");
  auto file = files.openForReading("GAME.D$$");
  ASSERT_NE(file, nullptr);
  // Reads the three-byte record at offset record * 3, so record 2 starts at byte 6 and gives
  // "222". A refused seek gives a text that no record can hold.
  auto recordAt = [&](std::uint64_t record) {
    std::string text(3, '\0');
    if (!file->seek(record * 3)) return std::string("<no seek>");
    text.resize(readFully(*file, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}));
    return text;
  };
  // In order (where the seek changes nothing), backwards, again, past the end.
  for (std::uint64_t record : {0, 1, 3, 2, 0, 0, 1}) {
    EXPECT_EQ(recordAt(record), std::string(3, static_cast<char>('0' + record)));
  }
  // Record 4 starts at byte 12, exactly the end of the file. The seek there must succeed and the
  // read give nothing; "<no seek>" would fail the check.
  EXPECT_EQ(recordAt(4), "");
  // Having reached the end must not stop a later seek back from working.
  EXPECT_EQ(recordAt(3), "333");
}

// Anything under a name exists, but only a regular file (or a symlink to
// one) is opened, and only a regular file or a symlink is replaced; none of
// these tests opens a FIFO, so none of them hangs.
TEST_F(RealFileSystemTest, OnlyRegularFilesAreReadAndOnlyFilesOrSymlinksReplaced) {
  struct Entry {
    std::string name;
    bool readable;
    bool replaceable;
  };
  fs::create_directory(root_ / "DIR.DAT");
  ASSERT_EQ(mkfifo((root_ / "FIFO.DAT").c_str(), 0644), 0);
  std::ofstream(root_ / "FILE.DAT") << "text";
  fs::create_symlink("FILE.DAT", root_ / "LINK.DAT");
  fs::create_directory_symlink("DIR.DAT", root_ / "DIRLINK.DAT");
  // The link has no target, yet it must count as existing: the entry itself is what occupies the
  // name.
  fs::create_symlink("NOWHERE.DAT", root_ / "DANGLING.DAT");
  for (const Entry& entry : {Entry{"DIR.DAT", false, false}, Entry{"FIFO.DAT", false, false},
                             Entry{"FILE.DAT", true, true}, Entry{"LINK.DAT", true, true},
                             Entry{"DIRLINK.DAT", false, true}, Entry{"DANGLING.DAT", false, true}}) {
    SCOPED_TRACE(entry.name);
    EXPECT_TRUE(files.fileExists(entry.name));
    EXPECT_EQ(files.openForReading(entry.name) != nullptr, entry.readable);
    EXPECT_EQ(files.canReplace(entry.name), entry.replaceable);
    // The output is destroyed within this statement without a commit, so the entry stays as it
    // was.
    EXPECT_EQ(files.createOutput(entry.name) != nullptr, entry.replaceable);
  }
  EXPECT_FALSE(files.fileExists("NONE.DAT"));
  // A free name has nothing in the way, so it counts as replaceable although it doesn't exist.
  EXPECT_TRUE(files.canReplace("NONE.DAT"));
}

TEST_F(RealFileSystemTest, EntersDirectoriesWithEitherSeparatorIgnoringCase) {
  fs::create_directories(root_ / "adv" / "Tarsell");
  write("adv/Tarsell/TARSELL.DAT", "x");
  for (std::string part : {"ADV\\TARSELL", "ADV/TARSELL", "adv\\tarsell/", "ADV//TARSELL",
                           "./ADV/./TARSELL", "ADV\\..\\ADV\\TARSELL"}) {
    SCOPED_TRACE(part);
    // Directory changes build on the current directory, so a new object starts each spelling from
    // the root again.
    RealFileSystem fresh;
    ASSERT_TRUE(fresh.changeDirectory(root_.string()));
    EXPECT_TRUE(fresh.changeDirectory(part));
    // The path is reported with the names found on disk, "adv" and "Tarsell", not with the letter
    // case that was asked for.
    EXPECT_EQ(fresh.currentDirectory(), (root_ / "adv" / "Tarsell").string());
    EXPECT_TRUE(fresh.fileExists("TARSELL.DAT"));
  }
}

TEST_F(RealFileSystemTest, PrefersTheExactDirectoryName) {
  fs::create_directories(root_ / "ADV");
  fs::create_directories(root_ / "adv");
  // "ADV" comes first in byte order, so only the preference for an exact name can lead to "adv".
  EXPECT_TRUE(files.changeDirectory("adv"));
  EXPECT_EQ(files.currentDirectory(), (root_ / "adv").string());
}

TEST_F(RealFileSystemTest, AMissingDirectoryCannotBeEnteredAndChangesNothing) {
  fs::create_directories(root_ / "ADV");
  write("NOTADIR", "x");
  // "NOSUCH/.." would shorten to the current directory if handled as text alone; it must fail
  // because the folder before ".." doesn't exist. The parts that begin with ADV fail after a valid
  // first step, which must not leave the current directory in ADV.
  for (std::string part : {"NOSUCH", "ADV/NOSUCH", "NOTADIR", "NOSUCH/..", "ADV\\NOSUCH\\..\\"}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(files.changeDirectory(part));
    EXPECT_EQ(files.currentDirectory(), root_.string());
  }
}

TEST_F(RealFileSystemTest, ALoneRootEntersTheRoot) {
  for (std::string part : {"/", "\\"}) {
    RealFileSystem fresh;
    EXPECT_TRUE(fresh.changeDirectory(part)) << part;
    EXPECT_EQ(fresh.currentDirectory(), "/") << part;
  }
}

TEST_F(RealFileSystemTest, ADriveLetterStandsForTheFolderOfItsVariable) {
  fs::create_directories(root_ / "drive" / "ADV");
  mapDrive('Q', root_ / "drive");
  struct Case {
    std::string part;
    fs::path folder;
  };
  // The letter's case doesn't matter, and a path without a separator after the colon, such as
  // "Q:adv", still starts at the drive's folder.
  for (const Case& c :
       {Case{"Q:", root_ / "drive"}, Case{"q:", root_ / "drive"}, Case{"Q:\\", root_ / "drive"},
        Case{"Q:/", root_ / "drive"}, Case{"Q:\\ADV", root_ / "drive" / "ADV"},
        Case{"Q:adv", root_ / "drive" / "ADV"}, Case{"q:/adv/", root_ / "drive" / "ADV"}}) {
    SCOPED_TRACE(c.part);
    RealFileSystem fresh;
    EXPECT_TRUE(fresh.changeDirectory(c.part));
    EXPECT_EQ(fresh.currentDirectory(), c.folder.string());
  }
}

TEST_F(RealFileSystemTest, ADriveWithoutItsVariableCannotBeEntered) {
  // The environment the tests are started from may already define this drive.
  unmapDrive('W');
  EXPECT_FALSE(files.changeDirectory("W:"));
  EXPECT_FALSE(files.changeDirectory("W:\\"));
  // A variable that is set but empty counts as no drive, even with a folder name after the colon.
  mapDrive('W', "");
  EXPECT_FALSE(files.changeDirectory("W:ADV"));
  mapDrive('V', root_ / "nosuch");
  EXPECT_FALSE(files.changeDirectory("V:"));
  EXPECT_EQ(files.currentDirectory(), root_.string());
}

TEST_F(RealFileSystemTest, OutputAppearsUnderItsNameOnlyAfterCommit) {
  auto out = files.createOutput("GAME.BAT");
  ASSERT_NE(out, nullptr);
  std::string text = "VOKB GAME\r\n";
  EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  // The one entry at this point is the temporary, under a name other than the final one.
  Names before = entries();
  EXPECT_EQ(before.size(), 1u);
  EXPECT_EQ(before.count("GAME.BAT"), 0u);
  EXPECT_TRUE(out->commit());
  EXPECT_EQ(entries(), Names{"GAME.BAT"});
  EXPECT_EQ(read(root_ / "GAME.BAT"), text);
}

TEST_F(RealFileSystemTest, OutputOfAnySizeArrivesWholeAndInOrder) {
  // Small pieces, pieces larger than a buffer (one of them over two, one of
  // exactly one), and pieces that fill one up.
  std::vector<std::string> pieces = {"first\r\n", std::string(70000, 'x'), "middle",
                                     std::string(2 * 65536 + 5, 'y'), std::string(65536, 'z')};
  // Lengths run from 1 to 80 and start over (i = 79 gives 80 bytes, i = 80 gives 1), while the
  // letter changes from piece to piece, so a lost or swapped piece shows in the comparison.
  for (int i = 0; i < 3000; ++i) pieces.push_back(std::string(1 + i % 80, 'a' + i % 26));
  auto out = files.createOutput("GAME.DAB");
  ASSERT_NE(out, nullptr);
  std::string expected;
  for (const std::string& p : pieces) {
    EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>(p.data()), p.size()}));
    expected += p;
  }
  EXPECT_TRUE(out->commit());
  EXPECT_EQ(read(root_ / "GAME.DAB"), expected);
}

TEST_F(RealFileSystemTest, ShortLinesArriveWithTheirLineEndsAmongOtherPieces) {
  auto out = files.createOutput("GAME.DAB");
  ASSERT_NE(out, nullptr);
  std::string expected;
  // Lines of every length up to the longest short one, over several blocks.
  for (int i = 0; i < 3000; ++i) {
    // Lengths go from 0 up to and including SHORT_LINE. The empty line at i = 0 must still produce
    // its line end, which writeShortLine() adds itself.
    std::string line(i % (OutputFile::SHORT_LINE + 1), static_cast<char>('a' + i % 26));
    EXPECT_TRUE(out->writeShortLine(line));
    expected += line + "\r\n";
    // Plain pieces between the lines check that both ways of writing keep one common order.
    if (i % 7 == 0) {
      EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("piece"), 5}));
      expected += "piece";
    }
  }
  EXPECT_TRUE(out->commit());
  EXPECT_EQ(read(root_ / "GAME.DAB"), expected);
}

TEST_F(RealFileSystemTest, BytesFilledInTheRoomGivenArriveAmongOtherPieces) {
  auto out = files.createOutput("GAME.DAB");
  ASSERT_NE(out, nullptr);
  std::string expected;
  // Records of 81 bytes over several blocks: where the block has no room,
  // they go to write() instead.
  int written = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string record(81, static_cast<char>('a' + i % 26));
    // The bytes count as output once room() has returned a pointer, so the caller must fill all of
    // them and must not pass them to write() as well. Null means that nothing was reserved.
    if (std::uint8_t* room = out->room(record.size())) {
      std::memcpy(room, record.data(), record.size());
    } else {
      ++written;
      EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>(record.data()), record.size()}));
    }
    expected += record;
    if (i % 5 == 0) {
      EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("piece"), 5}));
      expected += "piece";
    }
  }
  // Makes sure the fallback really ran; otherwise the test could pass without ever meeting a full
  // block.
  EXPECT_GT(written, 0);
  EXPECT_TRUE(out->commit());
  EXPECT_EQ(read(root_ / "GAME.DAB"), expected);
}

TEST_F(RealFileSystemTest, OutputReplacesAnEntryThatMatchesIgnoringCase) {
  write("game.bat", "old");
  auto out = files.createOutput("GAME.BAT");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("new"), 3}));
  EXPECT_TRUE(out->commit());
  // The new content takes over the existing spelling "game.bat"; a second entry "GAME.BAT" would
  // be ambiguous for later lookups.
  EXPECT_EQ(entries(), Names{"game.bat"});
  EXPECT_EQ(read(root_ / "game.bat"), "new");
}

TEST_F(RealFileSystemTest, OutputWithoutCommitLeavesNoTemporaryAndTheOldFile) {
  write("GAME.DA2", "earlier build");
  {
    // Leaving this scope destroys the output uncommitted, which must remove its temporary before
    // the folder is checked.
    auto out = files.createOutput("GAME.DA2");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("partial"), 7}));
  }
  EXPECT_EQ(entries(), Names{"GAME.DA2"});
  EXPECT_EQ(read(root_ / "GAME.DA2"), "earlier build");
}

TEST_F(RealFileSystemTest, OutputWriterStoppedBeforeCommitLeavesNoTemporary) {
  CapturedConsole console;
  Screen screen(console);
  {
    // The writer has to be gone before entries() is called, and dropping it uncommitted must print
    // nothing.
    OutputWriter out(files, screen, "GAME.D$$");
    out.writeLine("line");
  }
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(console.text(), "");
}

TEST_F(RealFileSystemTest, AFailedPublishReportsCannotWriteAndLeavesNoTemporary) {
  // A directory can't be replaced by an output, so the block below has to end in a FatalStop.
  // Which of its calls throws is left open; the status, the message and the untouched directory
  // are what count.
  fs::create_directories(root_ / "GAME.DA1" / "inside");
  CapturedConsole console;
  Screen screen(console);
  try {
    OutputWriter out(files, screen, "GAME.DA1");
    out.writeLine("2");
    out.commit();
    ADD_FAILURE() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(stop.status, 2);
  }
  EXPECT_EQ(console.text(), "Cannot write GAME.DA1\n");
  EXPECT_EQ(entries(), Names{"GAME.DA1"});
  EXPECT_TRUE(fs::is_directory(root_ / "GAME.DA1"));
}

TEST_F(RealFileSystemTest, OutputInAMissingFolderCannotBeCreated) {
  fs::create_directories(root_ / "ADV");
  ASSERT_TRUE(files.changeDirectory("ADV"));
  // The current directory vanishes while `files` still points to it, so there is no place for a
  // temporary and the result is null.
  fs::remove(root_ / "ADV");
  EXPECT_EQ(files.createOutput("GAME.BAT"), nullptr);
}

TEST_F(RealFileSystemTest, TemporaryNamesAreHiddenRandomAndOfTheGamesPattern) {
  // Two unfinished outputs for one final name must coexist, which works only if their temporaries
  // get different names.
  auto one = files.createOutput("GAME.DA1");
  auto two = files.createOutput("GAME.DA1");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  Names names = entries();
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Recovery after a killed run recognizes leftovers by name, so the names made by
    // createOutput() must be ones that parseLeftover() accepts.
    std::optional<Leftover> leftover = parseLeftover(name);
    ASSERT_TRUE(leftover.has_value());
    EXPECT_EQ(leftover->finalName, "GAME.DA1");
    EXPECT_EQ(leftover->kind, LeftoverKind::temporary);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / name)));
  }
}

// Gives the permission bits only, without the file type. stat() follows symlinks, so for a link
// these are the bits of its target.
std::uint32_t modeOf(const fs::path& path) {
  struct stat status;
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  return status.st_mode & 0777;
}

// A replaced file keeps its permission bits, whatever the umask; a new file
// gets the umask's.
TEST_F(RealFileSystemTest, AReplacedFileKeepsItsPermissionBits) {
  // The umask is shared by the whole process, so it is put back at the end. With 027 a mode such
  // as 0666 would be cut to 0640 if the bits were merely requested at creation, which the loop
  // would notice.
  mode_t umaskBefore = umask(027);
  for (mode_t mode : {0400, 0600, 0640, 0666, 0755}) {
    SCOPED_TRACE(mode);
    write("GAME.DA1", "old");
    ASSERT_EQ(chmod((root_ / "GAME.DA1").c_str(), mode), 0);
    auto out = files.createOutput("GAME.DA1");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->commit());
    EXPECT_EQ(modeOf(root_ / "GAME.DA1"), mode);
  }
  auto fresh = files.createOutput("GAME.DA2");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->commit());
  // 0666 without the bits of 027 leaves 0640.
  EXPECT_EQ(modeOf(root_ / "GAME.DA2"), 0640u);
  umask(umaskBefore);
}

// Through a symlink the mode is the target's; the symlink itself is replaced.
TEST_F(RealFileSystemTest, AReplacedSymlinkGivesTheModeOfItsTarget) {
  mode_t umaskBefore = umask(027);
  write("TARGET.DA1", "old");
  // A new file would get 0640 under this umask, so 0604 can only have come from the target.
  ASSERT_EQ(chmod((root_ / "TARGET.DA1").c_str(), 0604), 0);
  fs::create_symlink("TARGET.DA1", root_ / "GAME.DA1");
  auto out = files.createOutput("GAME.DA1");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->commit());
  EXPECT_FALSE(fs::is_symlink(root_ / "GAME.DA1"));
  EXPECT_EQ(modeOf(root_ / "GAME.DA1"), 0604u);
  umask(umaskBefore);
}

// While several files are replaced as one, every final name holds a file.
TEST_F(RealFileSystemTest, AFileKeptAsideStaysAtItsFinalNameUntilReplaced) {
  write("GAME.DA1", "old");
  auto out = files.createOutput("GAME.DA1");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("new"), 3}));
  // Must come before commit(): it keeps the old file under a second name, from which revert() can
  // bring it back.
  ASSERT_TRUE(out->keepReplaced());
  EXPECT_EQ(read(root_ / "GAME.DA1"), "old");
  EXPECT_EQ(entries().size(), 3u);  // the final file, its .old and the .tmp
  EXPECT_TRUE(out->commit());
  EXPECT_EQ(read(root_ / "GAME.DA1"), "new");
  out->revert();
  EXPECT_EQ(read(root_ / "GAME.DA1"), "old");
  // Destroying the output clears away what is left of its .old and .tmp entries.
  out.reset();
  EXPECT_EQ(entries(), Names{"GAME.DA1"});
}

// Undoing a publish removes only this output's own file: one that another
// run put at the final name meanwhile stays.
TEST_F(RealFileSystemTest, RevertNeverRemovesAnotherFileAtTheFinalName) {
  auto out = files.createOutput("GAME.DA3");
  ASSERT_NE(out, nullptr);
  // Nothing is at the final name yet, so there is nothing to keep aside, and that still counts as
  // success.
  ASSERT_TRUE(out->keepReplaced());
  ASSERT_TRUE(out->commit());
  write("OTHER", "another run's file");
  // The rename puts a different file at the same name, so revert() can't go by the name alone to
  // decide what is its own.
  fs::rename(root_ / "OTHER", root_ / "GAME.DA3");
  out->revert();
  out.reset();
  EXPECT_EQ(entries(), Names{"GAME.DA3"});
  EXPECT_EQ(read(root_ / "GAME.DA3"), "another run's file");
}

TEST_F(RealFileSystemTest, ASymlinkAtTheFinalNameIsReplacedAndItsTargetLeft) {
  write("outside/TARGET", "not ours");
  fs::create_symlink(root_ / "outside" / "TARGET", root_ / "GAME.DA1");
  auto out = files.createOutput("GAME.DA1");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->write({reinterpret_cast<const std::uint8_t*>("new"), 3}));
  EXPECT_TRUE(out->commit());
  // symlink_status() looks at the entry itself; following a link would report a regular file even
  // if the link were still there.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / "GAME.DA1")));
  EXPECT_EQ(read(root_ / "GAME.DA1"), "new");
  EXPECT_EQ(read(root_ / "outside" / "TARGET"), "not ours");
}

TEST_F(RealFileSystemTest, LockingTheGameRecoversWhatAKilledRunLeft) {
  write("GAME.DAT", "source");
  // The state of a run that ended between its steps: GAME.DA1 has only its kept copy, which must
  // return to the final name, while the unfinished GAME.DA2 must be deleted.
  write(".GAME.DA1.abc123.old", "kept aside");
  write(".GAME.DA2.Zz9y8X.tmp", "partial");
  {
    // The callback is for a lock held elsewhere. Nobody holds this one, so any call is a failure.
    RunLock lock = files.lockGame("GAME.DAT", "GAME", [] { ADD_FAILURE() << "waited"; });
    EXPECT_TRUE(lock.held());
  }
  EXPECT_EQ(entries(), (Names{"GAME.DA1", "GAME.DAT"}));
  EXPECT_EQ(read(root_ / "GAME.DA1"), "kept aside");
  write(".GAME.DA2.Zz9y8X.tmp", "partial");
  // The lock is taken on an existing file. Without it no lock is held, and recovery must not touch
  // leftovers that may belong to a running build.
  RunLock none = files.lockGame("NONE.DAT", "GAME", [] { ADD_FAILURE() << "waited"; });
  EXPECT_FALSE(none.held());
  EXPECT_EQ(entries().count(".GAME.DA2.Zz9y8X.tmp"), 1u);
}

TEST_F(RealFileSystemTest, ReportsFreeSpaceOfTheCurrentDrive) { EXPECT_GT(files.freeBytes(), 0); }

TEST(EqualIgnoringCase, ComparesAsciiLettersOnlyWithoutCase) {
  EXPECT_TRUE(equalIgnoringCase("Game.Dat", "GAME.DAT"));
  EXPECT_TRUE(equalIgnoringCase("", ""));
  EXPECT_FALSE(equalIgnoringCase("GAME", "GAMES"));
  // These bytes differ only by 0x20, just as ASCII letters of different case do, and so do "[" and
  // "{" below. Ignoring that bit for every byte would wrongly make them equal.
  EXPECT_FALSE(equalIgnoringCase("\xe9", "\xc9"));
  EXPECT_FALSE(equalIgnoringCase("[", "{"));
}

}  // namespace
}  // namespace zorq
