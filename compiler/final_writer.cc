/*
 * Estimates the disk space, lists the files a game disk needs and writes the data files of the
 * compiled game. Every file is first written in full and held open by its writer; only when all
 * are complete are they published together with the string file. A run that stops while writing
 * therefore leaves none of them under their final names. The commands file and the creatures file
 * are written only when the game has such records.
 */
#include "compiler/final_writer.h"

#include <cmath>
#include <vector>

#include "common/da1_writer.h"
#include "common/record_files.h"

namespace zorq {

namespace {

// Writes one final file under its temporary name; it is published later.
template <typename Write>
std::unique_ptr<OutputWriter> writeFile(Compilation& c, std::string_view extension, Write write) {
  // The name is shown before writing starts, so if the run stops, the last name on the screen is
  // the file concerned. The caller must keep the returned writer until it is published.
  std::string name = c.names.gameName + std::string(extension);
  c.screen.writeLine(" " + name);
  auto out = std::make_unique<OutputWriter>(c.files, c.screen, name);
  write(c.game, *out);
  return out;
}

void showDiskSpace(Compilation& c) {
  double estimate = estimateDiskSpace(c.game);
  double free = (diskFreeBytes(c.files) + 500) / 1000;
  Screen& screen = c.screen;
  screen.console().clearScreen();
  screen.writeLine("About to begin writing Final Version Data Files.");
  screen.endLine();
  screen.writeLine("Data files require approximately " + wholeNumberField(estimate) +
                   " K bytes of disk space.");
  screen.writeLine("There are currently " + wholeNumberField(free) + " K bytes free on your disk.");
  screen.endLine();
  // A tenth of the free space is held back as a margin: with 100 K free, an estimate of 95 K
  // brings the advice, as 90 < 95. It is only advice, and the run goes on after RETURN either way.
  if (free * 0.9 < estimate) {
    screen.writeLine("You may wish to put in a fresh disk with lots of room.");
    screen.endLine();
  }
  screen.write("Hit RETURN when ready to proceed ");
  screen.readLine();
}

// Writes the final files in their listed order, each right after its line.
std::vector<std::unique_ptr<OutputWriter>> writeDataFiles(Compilation& c) {
  std::vector<std::unique_ptr<OutputWriter>> written;
  written.push_back(writeFile(c, ".DA1", writeDa1));
  written.push_back(writeFile(c, ".DA2", writeRoomRecords));
  written.push_back(writeFile(c, ".DA3", writeNounRecords));
  // The numbering is fixed: without creatures there is no .DA4, and the commands still go to .DA5.
  if (c.game.maxCreature > 0) written.push_back(writeFile(c, ".DA4", writeCreatureRecords));
  if (c.game.commandsPresent) written.push_back(writeFile(c, ".DA5", writeCommandRecords));
  return written;
}

}  // namespace

double estimateDiskSpace(const GameDatabase& game) {
  // Fixed sizes per record on top of a base of 11000 bytes. With maxRoom 10, nouns 300 to 301 and
  // nothing else, the sum is 1700 + 11000 + 558 = 13258, and the result (13258 + 500) / 1000 =
  // 13.758 is shown as 14. The range checks keep a game without nouns or creatures from adding a
  // negative amount.
  double e = game.maxRoom * 170.0 + 11000.0;
  if (game.commandCount > 0) e += game.commandCount * 140.0;
  if (game.maxNoun >= game.edition.firstNoun)
    e += (game.maxNoun - game.edition.firstNoun + 1) * 279.0;
  if (game.maxCreature >= game.edition.firstCreature)
    e += (game.maxCreature - game.edition.firstCreature + 1) * 380.0;
  return (e + 500.0) / 1000.0;
}

double diskFreeBytes(FileSystem& files) { return files.freeBytes(); }

std::string wholeNumberField(double value) {
  std::string digits = std::to_string(static_cast<long long>(std::round(value)));
  // Right-aligned in five columns, so 14 becomes three blanks and "14"; longer numbers are kept
  // whole and widen the field.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), ' ');
  return digits;
}

void writeFinalFiles(Compilation& c) {
  showDiskSpace(c);
  Screen& screen = c.screen;
  screen.console().clearScreen();
  screen.writeLine("Final version of the game disk MUST contain following files:");
  screen.endLine();
  screen.writeLine(" VOKB.EXE  <-- The BIG version of VOK");
  screen.writeLine(" " + c.names.batchFile);
  screen.writeLine(" " + c.names.stringFile);
  auto written = writeDataFiles(c);
  // Everything is complete: publish the string file and the final files together.
  std::vector<OutputWriter*> outputs;
  // These are borrowed pointers: the writers still belong to the compilation and to written, which
  // must both live until publishTogether has returned.
  if (c.stringFile) outputs.push_back(c.stringFile.get());
  for (auto& file : written) outputs.push_back(file.get());
  publishTogether(outputs);
  screen.endLine();
  screen.writeLine("And optionally these files:");
  screen.writeLine(" " + c.names.gameName + ".TTL -- a title file");
  screen.writeLine(" " + c.names.gameName + ".INS -- an instruction file");
  screen.endLine();
}

}  // namespace zorq
