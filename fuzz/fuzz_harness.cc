/*
 * Cuts one input into the files of a game called GAME in an in-memory folder, runs the compiler or
 * the converter on them, and judges the result. Both entry points copy the folder's content before
 * the run and hand it with the content afterwards to a fault function, which returns an empty
 * string or the first broken rule. A conversion that succeeds is then compiled as well, so a fault
 * of convertGame can come from the compiler. Runs share no state, since each builds its own folder
 * and console.
 */
#include "fuzz/fuzz_harness.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/records.h"
#include "common/string_file.h"
#include "testing/da1_lines.h"
#include "compiler/driver.h"
#include "converter/driver.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace zorq::fuzzing {

namespace {

using Files = std::map<std::string, std::string, std::less<>>;

// Puts the parts of the input into the folder under the names in order.
void putFiles(std::string_view input, std::span<const std::string_view> names,
              InMemoryFileSystem& files) {
  // An input without a further separator ends the loop, and the remaining names get no file: "a",
  // separator, "b" fills two of three names. Two separators in a row give an empty file, not a
  // missing one, and even an empty input puts an empty first file. Whatever follows the last
  // name's separator is dropped.
  for (std::string_view name : names) {
    std::size_t at = input.find(FILE_SEPARATOR);
    files.put(std::string(name), std::string(input.substr(0, at)));
    if (at == std::string_view::npos) return;
    input.remove_prefix(at + FILE_SEPARATOR.size());
  }
}

// A finished compile: the record files hold exactly the records that the
// counts of .DA1 name, and .DA1 exactly its sections.
std::string finishedCompileFault(const Files& before, const Files& after) {
  // .DA4 and .DA5 are not in this list because they depend on the game having creatures or
  // meta-commands; they are checked further down.
  for (std::string_view extension : {".D$$", ".DA1", ".DA2", ".DA3"})
    if (after.count("GAME" + std::string(extension)) == 0)
      return "a finished run did not write GAME" + std::string(extension);
  const std::string& da1 = after.at("GAME.DA1");
  if (!da1.ends_with("\r\n")) return "GAME.DA1 does not end with a line end";
  std::vector<std::string> lines = testing::crlfLines(da1);
  // Has to be the edition that the compiler run wrote, since the first noun and creature numbers
  // used in the counts below come from it. readDa1Lines fills it and answers how many lines it
  // used; lines left over are a fault too.
  GameData game(BIG_EDITION);
  std::optional<std::size_t> taken = testing::readDa1Lines(lines, game);
  if (!taken) return "GAME.DA1 has " + std::to_string(lines.size()) + " lines or a bad count";
  if (lines.size() != *taken)
    return "GAME.DA1 has " + std::to_string(lines.size()) + " lines, not " +
           std::to_string(*taken);
  // The max fields are highest numbers, not counts. A game without any of a kind can have a
  // maximum below the first number, which would give a negative count, hence the floor of 0.
  long rooms = std::max(0, game.maxRoom - FIRST_ROOM + 1);
  long nouns = std::max(0, game.maxNoun - game.edition.firstNoun + 1);
  long creatures = std::max(0, game.maxCreature - game.edition.firstCreature + 1);
  long commands = game.commandCount;
  bool present = game.commandsPresent;
  // A missing file counts as 0 bytes, so it passes when no records are expected. Three rooms
  // require exactly 3 * ROOM_RECORD_SIZE bytes in GAME.DA2.
  auto sizeFault = [&](const std::string& name, long records, std::size_t size) -> std::string {
    auto it = after.find(name);
    std::size_t actual = it == after.end() ? 0 : it->second.size();
    if (actual == records * size) return "";
    return name + " has " + std::to_string(actual) + " bytes for " + std::to_string(records);
  };
  std::string fault = sizeFault("GAME.DA2", rooms, ROOM_RECORD_SIZE);
  if (fault.empty()) fault = sizeFault("GAME.DA3", nouns, NOUN_RECORD_SIZE);
  if (fault.empty() && creatures > 0)
    fault = sizeFault("GAME.DA4", creatures, CREATURE_RECORD_SIZE);
  // Compares only whether the file exists. compileGame's folder starts with sources alone, so for
  // its runs this means that GAME.DA4 must be absent; GAME.DA5 is handled the same way below.
  if (fault.empty() && creatures == 0 && after.count("GAME.DA4") != before.count("GAME.DA4"))
    fault = "GAME.DA4 written without creatures";
  if (fault.empty() && present) fault = sizeFault("GAME.DA5", commands, COMMAND_RECORD_SIZE);
  if (fault.empty() && !present && after.count("GAME.DA5") != before.count("GAME.DA5"))
    fault = "GAME.DA5 written without meta-commands";
  if (!fault.empty()) return fault;
  // At least two records are needed, the header and the closing one. This check comes first
  // because the reads below take a record's length from its first byte and its text from the bytes
  // after it.
  const std::string& strings = after.at("GAME.D$$");
  if (strings.size() % STRING_RECORD_SIZE != 0 || strings.size() < 2 * STRING_RECORD_SIZE)
    return "GAME.D$$ has " + std::to_string(strings.size()) + " bytes";
  if (strings.substr(1, strings[0]) != STRING_FILE_HEADER) return "GAME.D$$ lost its header";
  std::string last = strings.substr(strings.size() - STRING_RECORD_SIZE);
  if (last.substr(1, last[0]) != END_OF_FILE_MARK) return "GAME.D$$ lost its closing record";
  return "";
}

// Status 2 is a run that stopped and must have written no game file. Both 0 and 1 count as
// finished and must leave a complete set.
std::string compileFault(int status, const Files& before, const Files& after) {
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  if (status != 2) return finishedCompileFault(before, after);
  for (std::string_view extension : {".D$$", ".DA1", ".DA2", ".DA3", ".DA4", ".DA5"}) {
    std::string name = "GAME" + std::string(extension);
    if (after.count(name) != before.count(name)) return "a stopped run wrote " + name;
  }
  return "";
}

std::string convertFault(int status, const std::string& screen, const Files& before,
                         const Files& after) {
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  // The check of the game's files comes before any output, and its report
  // is the run's last line.
  std::size_t lastLine = screen.rfind('\n', screen.size() >= 2 ? screen.size() - 2 : 0);
  // The search starts at size - 2 to pass over the newline that ends the screen. For "a\nBad game
  // file X\n", 18 characters long, it starts at 16, finds the newline at 1, and the last line
  // begins at 2. The 14 compared characters are the length of "Bad game file ". Other runs with
  // status 2 may leave files behind without a fault.
  lastLine = lastLine == std::string::npos ? 0 : lastLine + 1;
  if (status == 2 && screen.compare(lastLine, 14, "Bad game file ") == 0 && after != before)
    return "a bad game file left output behind";
  return "";
}

}  // namespace

RunOutcome compileGame(std::string_view input) {
  static constexpr std::array<std::string_view, 3> names = {"GAME.DAT", "GAME.MSG", "GAME.CMD"};
  InMemoryFileSystem files;
  putFiles(input, names, files);
  // A copy taken after the input is in place and before the run, so that what the run changes
  // shows up as a difference.
  Files before = files.files();
  CapturedConsole console;
  const char* argv[] = {"quorlexb", "GAME"};
  RunOutcome outcome;
  outcome.status = runCompiler(2, argv, console, files);
  outcome.screen = console.text();
  outcome.fault = compileFault(outcome.status, before, files.files());
  return outcome;
}

RunOutcome convertGame(std::string_view input) {
  static constexpr std::array<std::string_view, 7> names = {
      "GAME.DA1", "GAME.DA2", "GAME.DA3", "GAME.DA4", "GAME.DA5", "GAME.D$$", "GAME.TTL"};
  InMemoryFileSystem files;
  putFiles(input, names, files);
  Files before = files.files();
  CapturedConsole console;
  const char* argv[] = {"kaldrov", "GAME"};
  RunOutcome outcome;
  outcome.status = runConverter(2, argv, console, files);
  outcome.screen = console.text();
  outcome.fault = convertFault(outcome.status, outcome.screen, before, files.files());
  // What a whole conversion writes is source for the compiler, which must
  // take it like any other.
  if (outcome.fault.empty() && outcome.status == 0) {
    // Joined in the order in which compileGame cuts its input, so .DAB becomes GAME.DAT, .MSB
    // GAME.MSG and .CMB GAME.CMD. Only the compile's fault is passed on: its status and screen are
    // dropped, and outcome keeps those of the conversion.
    std::string sources = files.get("GAME.DAB").value_or("");
    for (const char* name : {"GAME.MSB", "GAME.CMB"})
      if (auto text = files.get(name)) sources += std::string(FILE_SEPARATOR) + *text;
    RunOutcome compiled = compileGame(sources);
    if (!compiled.fault.empty()) outcome.fault = "compiling the conversion: " + compiled.fault;
  }
  return outcome;
}

}  // namespace zorq::fuzzing
