/*
 * Carries one compilation from the command line to the published game files and the exit status.
 * The steps share a single Compilation, which holds the file names, the open files and the game
 * being built, and they depend on their order: names first, then the lock, the check of the data
 * source, the readers and finally the writers. A step that cannot go on throws FatalStop, which
 * runCompiler turns into the exit status. Diagnostics that do not stop the run are counted and
 * decide the status at the end.
 */
#include "compiler/driver.h"

#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/game_lock.h"
#include "common/game_report.h"
#include "common/input_file.h"
#include "common/text_utilities.h"
#include "compiler/compilation.h"
#include "compiler/data_reader.h"
#include "compiler/description_store.h"
#include "compiler/final_writer.h"
#include "compiler/message_reader.h"
#include "compiler/meta_command_reader.h"
#include "compiler/reference_checks.h"
#include "compiler/source_reports.h"

namespace zorq {

namespace {

constexpr std::string_view PRODUCT_TITLE = "ZORQ BIG Version 1.7";

void writeCentered(Screen& screen, std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // The division rounds down, so an odd remainder goes to the right: a text of 45 characters gets
  // (80 - 45) / 2 = 17 blanks. Text of 80 or more is written from the first column.
  int blanks = (80 - static_cast<int>(text.size())) / 2;
  if (blanks > 0) screen.write(std::string(blanks, ' '));
  screen.writeLine(text);
}

[[noreturn]] void stopNoDataFile(Compilation& c) {
  std::string folder = c.names.shownFolder.empty() ? "the current folder" : c.names.shownFolder;
  report(c.screen,
         "\nData file not present on default drive.\n"
         "You must specify a data file name on the DOS command line.\n"
         " (i.e. \"QUORLEXB TARSELL\")\n"
         "Program terminated.\n",
         {"", 0, Severity::Error, "data file " + c.names.dataSource + " not found in " + folder});
  throw FatalStop{EXIT_STOPPED};
}

void makeFileSet(Compilation& c, std::string_view typed) {
  GamePath path = gamePathOf(typed);
  // "/B" alone would split into the root and a game "B".
  if (normalParameter(typed) == "/B" || !isGameName(path.name))
    showUsage(c.screen, "QUORLEX", EXIT_STOPPED);
  // The directory is changed before the names are used, since they carry no directory part and are
  // looked up in the current one.
  if (!path.directory.empty() && !c.files.changeDirectory(path.directory)) {
    reportRunError(c.screen, "Cannot find directory: " + path.directory);
    throw FatalStop{EXIT_STOPPED};
  }
  FileSet& n = c.names;
  n.shownFolder = typedFolder(typed);
  n.gameName = path.name;
  // The extension is added to the name, not put in place of one: "game.dat" leads to GAME.DAT.DAT.
  n.dataSource = n.gameName + ".DAT";
  n.messages = n.gameName + ".MSG";
  n.metaCommands = n.gameName + ".CMD";
  n.stringFile = n.gameName + ".D$$";
  n.titleFile = n.gameName + ".TTL";
  n.instructionFile = n.gameName + ".INS";
  n.batchFile = n.gameName + ".BAT";
  if (!c.files.fileExists(n.dataSource)) stopNoDataFile(c);
}

void parseCommandLine(Compilation& c, int argc, const char* const* argv) {
  Arguments arguments = scanArguments(argc, argv, COMPILER_SWITCHES);
  // The order decides between conflicting options: the version comes before help, and help before
  // an unknown option, so "--foo --help" ends with status 0.
  if (arguments.version) {
    c.screen.writeLine(std::string("quorlexb ") + ZORQ_VERSION);
    // Not a failure: the throw is the way out of the run, and its status 0 becomes the exit
    // status.
    throw FatalStop{0};
  }
  if (arguments.help) showUsage(c.screen, "QUORLEX", 0);
  if (arguments.unknownOption) showUsage(c.screen, "QUORLEX", EXIT_STOPPED);
  c.writeReport = arguments.report;
  // The normalised copies serve only for comparing. The game is passed on as it was typed, so that
  // the folder can be shown in that form.
  std::vector<std::string> p;
  for (const auto& parameter : arguments.parameters) p.push_back(normalParameter(parameter));
  if (p.empty() || p.size() > 2) showUsage(c.screen, "QUORLEX", EXIT_STOPPED);
  if (p.size() == 1 && (p[0] == "HELP" || p[0] == "?")) showUsage(c.screen, "QUORLEX", 0);
  // With two parameters the second is the game only when the first is "/B"; otherwise it is
  // ignored, so "GAME X" compiles GAME. For "/B /B" the second one is chosen and refused in
  // makeFileSet.
  std::size_t game = p.size() == 2 && p[0] == "/B" ? 1 : 0;
  // "/B" selects BIOS output on the original console; output is the same here.
  makeFileSet(c, arguments.parameters[game]);
}

// A directory, a FIFO or a file that cannot be opened under the data
// source's name is no data source: the run stops before it writes anything.
void checkDataSource(Compilation& c) {
  c.dataSourceFile = openInputFile(c.files, c.screen, c.names.dataSource);
}

// Written only once the data source is known to exist, and left as it is
// when there is one already.
void writeBatchFile(Compilation& c) {
  const FileSet& n = c.names;
  if (c.files.fileExists(n.batchFile)) return;
  OutputWriter batch(c.files, c.screen, n.batchFile);
  batch.writeLine("VOKB " + n.gameName);
  // The batch file is published at once, so it remains even when the compilation stops later.
  batch.commit();
}

void showBanner(Compilation& c) {
  const std::string& source = c.names.dataSource;
  // Cut at the first dot, unlike names.gameName: for GAME.V2.DAT the banner shows GAME while the
  // files are still named GAME.V2.
  std::string gameName = source.substr(0, source.find('.'));
  c.screen.console().clearScreen();
  c.screen.endLine();
  writeCentered(c.screen, "BIG Compiling " + gameName + " using:" + std::string(PRODUCT_TITLE));
  c.screen.endLine();
  c.screen.delay(5000);
  writeCentered(c.screen, "BIG Compiling Final Game Version -- should take a few minutes");
}

void pauseForReturn(Screen& screen) {
  screen.endLine();
  screen.write(std::string(20, ' ') + "-- Hit <RETURN> to continue --");
  screen.readLine();
  screen.endLine();
}

// Must run after writeFinalFiles, because it reads the string file back under its final name,
// where it appears only once it is published.
void writeReport(Compilation& c) {
  std::vector<std::uint8_t> strings = fileBytes(c.files, c.names.stringFile);
  writeGameReport(c.files, c.screen,
                  {c.game, c.names.gameName, "quorlexb", strings, c.commandSources,
                   c.screen.diagnostics().list});
}

void compile(Compilation& c, int argc, const char* const* argv) {
  c.screen.console().setColours(c.screen.console().colourMode() ? 14 : 15, 0);
  parseCommandLine(c, argc, argv);
  // Taken before the first file is written and kept in the compilation, so it lasts until the run
  // ends.
  c.runLock = lockGame(c.files, c.screen.console(), c.names.dataSource, c.names.gameName);
  checkDataSource(c);
  writeBatchFile(c);
  showBanner(c);
  // Has to come before the readers, which append their description lines to this file.
  createStringFile(c);
  readMessages(c);
  readDataFile(c);
  checkReferences(c);
  // Cleared before the command file is read, as writeFinalFiles writes the .DA5 file only when
  // this is set.
  c.game.commandsPresent = false;
  readMetaCommands(c);
  pauseForReturn(c.screen);
  c.screen.console().clearScreen();
  writeFinalFiles(c);
  if (c.writeReport) writeReport(c);
}

}  // namespace

int runCompiler(int argc, const char* const* argv, Console& console, FileSystem& files) {
  Screen screen(console);
  auto compilation = std::make_unique<Compilation>(screen, files);
  try {
    compile(*compilation, argc, argv);
  } catch (const FatalStop& stop) {
    // Written on this path too, so a run that stops early still delivers its diagnostics.
    screen.writeDiagnostics("quorlexb");
    return stop.status;
  }
  screen.writeDiagnostics("quorlexb");
  // Reaching this point means the game files were published; diagnostics change only the status.
  return screen.diagnosticCount() > 0 ? EXIT_DIAGNOSTICS : 0;
}

}  // namespace zorq
