#include "fuzz/fuzz_harness.h"

#include <array>
#include <cstddef>
#include <map>
#include <span>

#include "common/console.h"
#include "common/file_system.h"
#include "common/records.h"
#include "common/string_file.h"
#include "compiler/driver.h"
#include "converter/driver.h"

namespace zorq::fuzzing {

namespace {

using Files = std::map<std::string, std::string, std::less<>>;

// Puts the parts of the input into the folder under the names in order.
void putFiles(std::string_view input, std::span<const std::string_view> names,
              InMemoryFileSystem& files) {
  for (std::string_view name : names) {
    std::size_t at = input.find(FILE_SEPARATOR);
    files.put(std::string(name), std::string(input.substr(0, at)));
    if (at == std::string_view::npos) return;
    input.remove_prefix(at + FILE_SEPARATOR.size());
  }
}

std::string sizeFault(const Files& files, const std::string& name, std::size_t recordSize) {
  auto it = files.find(name);
  if (it == files.end()) return "";
  if (it->second.size() % recordSize != 0)
    return name + " holds a part record: " + std::to_string(it->second.size()) + " bytes";
  return "";
}

std::string compileFault(int status, const Files& before, const Files& after) {
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  static constexpr std::array<std::string_view, 6> finals = {".D$$", ".DA1", ".DA2",
                                                             ".DA3", ".DA4", ".DA5"};
  if (status == 2) {
    for (std::string_view extension : finals)
      if (after.count("GAME" + std::string(extension)) != before.count("GAME" + std::string(extension)))
        return "a stopped run wrote GAME" + std::string(extension);
    return "";
  }
  for (std::string_view extension : {".D$$", ".DA1", ".DA2", ".DA3"})
    if (after.count("GAME" + std::string(extension)) == 0)
      return "a finished run did not write GAME" + std::string(extension);
  std::string fault = sizeFault(after, "GAME.D$$", STRING_RECORD_SIZE);
  if (fault.empty()) fault = sizeFault(after, "GAME.DA2", ROOM_RECORD_SIZE);
  if (fault.empty()) fault = sizeFault(after, "GAME.DA3", NOUN_RECORD_SIZE);
  if (fault.empty()) fault = sizeFault(after, "GAME.DA4", CREATURE_RECORD_SIZE);
  if (fault.empty()) fault = sizeFault(after, "GAME.DA5", COMMAND_RECORD_SIZE);
  return fault;
}

std::string convertFault(int status, const std::string& screen, const Files& before,
                         const Files& after) {
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  // The check of the game's files comes before any output, and its report
  // is the run's last line.
  std::size_t lastLine = screen.rfind('\n', screen.size() >= 2 ? screen.size() - 2 : 0);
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
  return outcome;
}

}  // namespace zorq::fuzzing
