#include "converter/driver.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/command_line.h"
#include "common/diagnostics.h"
#include "common/game_lock.h"
#include "common/game_report.h"
#include "common/journal.h"
#include "common/side_task.h"
#include "common/text_utilities.h"
#include "converter/command_source_writer.h"
#include "converter/command_sources.h"
#include "converter/data_source_writer.h"
#include "converter/message_source_writer.h"
#include "converter/normal_reader.h"
#include "converter/normalise.h"
#include "converter/title_screen.h"

namespace zorq {

namespace {

// The first of the game's final files that is missing; empty when none is.
std::string missingFinalFile(const Conversion& conversion) {
  for (const char* extension : {".D$$", ".DA1", ".DA2"}) {
    std::string name = conversion.gameName + extension;
    if (!conversion.files.fileExists(name)) return name;
  }
  return {};
}

// Standard error names the first final file missing and the folder looked in.
[[noreturn]] void reportNoFinalFiles(Conversion& conversion) {
  std::string missing = missingFinalFile(conversion);
  std::string folder =
      conversion.shownFolder.empty() ? "the current folder" : conversion.shownFolder;
  report(conversion.screen,
         "\nFinal version data file not present on default drive.\n"
         "You need to compile your adventure, before PELMITing it.\n"
         "(i.e., First do \"QUORLEX TARSELL\")\n"
         "\n"
         "PELMIT program terminated.\n",
         {"", 0, Severity::Error, "final data file " + missing + " not found in " + folder});
  throw FatalStop{EXIT_STOPPED};
}

// "/L" changes nothing but the count; "/B" also selects BIOS output.
bool takeSwitch(Conversion& conversion, std::string_view p) {
  if (p == "/L" || p == "L") return true;
  if (p == "/B" || p == "B") {
    conversion.biosOutput = true;
    return true;
  }
  return false;
}

void writeReport(Conversion& c) {
  std::vector<std::uint8_t> strings = fileBytes(c.files, c.gameName + ".D$$");
  std::vector<CommandSource> sources;
  if (c.game.commandsPresent)
    sources = commandSourcesInFile(fileBytes(c.files, c.gameName + ".CMB"),
                                   c.shownFolder + c.gameName + ".CMB", c.game.commandCount);
  writeGameReport(c.files, c.screen,
                  {c.game, c.gameName, "kaldrov", strings, sources, c.screen.diagnostics().list});
}

// A source file written beside the main thread: its journal, and what
// stopped the writer, if anything did.
struct Written {
  std::unique_ptr<Journal> journal;
  std::exception_ptr stopped;
};

Written writeBeside(const Conversion& conversion, const std::function<void(Journal&)>& write) {
  Written written{std::make_unique<Journal>(conversion.screen.console().colourMode()), nullptr};
  try {
    write(*written.journal);
  } catch (...) {
    written.stopped = std::current_exception();
  }
  return written;
}

// Does here what the writer did beside, and stops where it stopped.
void playBack(Conversion& conversion, Written written) {
  written.journal->play(conversion.screen, conversion.files);
  if (written.stopped) std::rethrow_exception(written.stopped);
}

// The documented form writes messages only for a game with meta-commands.
bool writesMessages(const Conversion& conversion) {
  const NormalGame& game = conversion.game;
  if (game.commandsPresent) return true;
  if (conversion.originalForm) return false;
  for (int m = 1; m <= game.edition.maxMessage; ++m)
    if (game.messageDescr(m).first > 0) return true;
  return false;
}

// A name held by a directory, a FIFO or a device stops the run before any
// file is written, and is left as it is.
void checkOutputNames(Conversion& conversion) {
  std::vector<std::string> extensions = {".DAB"};
  if (writesMessages(conversion)) extensions.push_back(".MSB");
  if (conversion.game.commandsPresent) extensions.push_back(".CMB");
  if (conversion.writeReport) extensions.insert(extensions.end(), {".DOT", ".HTM"});
  for (const std::string& extension : extensions) {
    std::string name = conversion.gameName + extension;
    if (conversion.files.canReplace(name)) continue;
    reportRunError(conversion.screen, "Cannot write " + name);
    throw FatalStop{EXIT_STOPPED};
  }
}

// The message and command sources are written on a thread of their own
// while the data source is written here, each into a journal that is played
// back here in turn, so that screen, diagnostics and files come out in the
// order of one thread. The lossless headers are planned on a third thread,
// and the command source takes each as soon as it is planned. They read
// nothing but the game, which no writer changes, and the marks of the uses,
// which only the command source writes.
void writeSources(Conversion& conversion) {
  const NormalGame& game = conversion.game;
  bool planned = game.commandsPresent && !conversion.originalForm;
  SentencePlan plan(planned ? game.commandCount : 0);
  std::optional<SideTask<void>> planning;
  if (planned) planning.emplace([&conversion, &plan] { planSentences(conversion, plan); });
  bool messagesBeside = writesMessages(conversion) && conversion.stringBytes;
  std::optional<SideTask<std::vector<Written>>> sources;
  if (messagesBeside || game.commandsPresent)
    sources.emplace([&conversion, &plan, messagesBeside] {
      std::vector<Written> written;
      if (messagesBeside)
        written.push_back(writeBeside(
            conversion, [&](Journal& journal) { writeMessageSource(conversion, journal); }));
      if (conversion.game.commandsPresent)
        written.push_back(writeBeside(
            conversion, [&](Journal& journal) { writeCommandFile(conversion, plan, journal); }));
      return written;
    });
  writeDataSource(conversion);
  std::vector<Written> written = sources ? sources->get() : std::vector<Written>{};
  auto next = written.begin();
  if (messagesBeside)
    playBack(conversion, std::move(*next++));
  else if (writesMessages(conversion))
    writeMessageSource(conversion);
  if (next != written.end()) playBack(conversion, std::move(*next));
}

void convert(Conversion& conversion, int argc, const char* const* argv) {
  Console& console = conversion.screen.console();
  console.setColours(console.colourMode() ? 14 : 15, 0);
  parseConverterArguments(conversion, argc, argv);
  TitleScreen title(conversion.screen);
  showTitleScreen(conversion, title);
  if (!conversion.finalFilesFound) reportNoFinalFiles(conversion);
  readNormalGame(conversion);
  normaliseGame(conversion.game, conversion.originalForm);
  checkOutputNames(conversion);
  writeSources(conversion);
  conversion.stringFile.reset();
  if (conversion.writeReport) writeReport(conversion);
}

}  // namespace

void parseConverterArguments(Conversion& conversion, int argc, const char* const* argv) {
  Screen& screen = conversion.screen;
  Arguments arguments = scanArguments(argc, argv, CONVERTER_SWITCHES);
  if (arguments.version) {
    screen.writeLine(std::string("kaldrov ") + ZORQ_VERSION);
    throw FatalStop{0};
  }
  if (arguments.help) showUsage(screen, "VOK", 0);
  if (arguments.unknownOption) showUsage(screen, "VOK", EXIT_STOPPED);
  conversion.writeReport = arguments.report;
  // "/O" may stand anywhere; the rules below see the other parameters.
  std::vector<std::string> p;
  std::vector<std::string_view> typed;
  for (const auto& parameter : arguments.parameters) {
    std::string normal = normalParameter(parameter);
    if (normal == "/O") {
      conversion.originalForm = true;
      continue;
    }
    p.push_back(std::move(normal));
    typed.push_back(parameter);
  }
  std::size_t count = p.size();
  if (p.size() >= 2 && takeSwitch(conversion, p[1])) --count;
  if (p.size() >= 3 && takeSwitch(conversion, p[2])) --count;
  if (count != 1) showUsage(screen, "VOK", EXIT_STOPPED);
  if (p[0] == "?" || p[0] == "HELP") showUsage(screen, "VOK", 0);
  if (isSwitch(p[0])) showUsage(screen, "VOK", EXIT_STOPPED);
  conversion.shownFolder = typedFolder(typed[0]);
  locateGameFiles(conversion, typed[0]);
}

void locateGameFiles(Conversion& conversion, std::string_view parameter) {
  Screen& screen = conversion.screen;
  FileSystem& files = conversion.files;
  GamePath path = gamePathOf(parameter);
  if (isSwitch(path.name) || !isGameName(path.name)) showUsage(screen, "VOK", EXIT_STOPPED);
  if (!path.directory.empty() && !files.changeDirectory(path.directory)) {
    reportRunError(screen, "Cannot find directory: " + path.directory);
    throw FatalStop{EXIT_STOPPED};
  }
  conversion.gameName = path.name;
  const std::string& game = conversion.gameName;
  // The lock is held on the game's .DAT, which the compiler locks too, or on
  // its .DA1 when it has none; neither program ever replaces these. What a
  // killed run left is recovered before the final files are looked for.
  std::string lockName = files.fileExists(game + ".DAT") ? game + ".DAT" : game + ".DA1";
  conversion.runLock = lockGame(files, screen.console(), lockName, game);
  conversion.finalFilesFound = missingFinalFile(conversion).empty();
  if (!conversion.finalFilesFound && !files.fileExists(game + ".DAT"))
    reportNoFinalFiles(conversion);
}

int runConverter(int argc, const char* const* argv, Console& console, FileSystem& files) {
  Screen screen(console);
  auto conversion = std::make_unique<Conversion>(screen, files);
  try {
    convert(*conversion, argc, argv);
  } catch (const FatalStop& stop) {
    screen.writeDiagnostics("kaldrov");
    return stop.status;
  }
  screen.writeDiagnostics("kaldrov");
  return 0;
}

}  // namespace zorq
