// Everything one run of the compiler works on, passed to every pass.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/edition.h"
#include "common/file_system.h"
#include "common/fixed_string.h"
#include "common/game_page.h"
#include "common/line_reader.h"
#include "common/output_writer.h"
#include "common/screen.h"
#include "compiler/game_database.h"
#include "compiler/value_lines.h"
#include "compiler/word_index.h"

namespace zorq {

// The names of the game's files, each the game name and an extension.
struct FileSet {
  // The folder part of the game parameter with its separator, as typed ("" for
  // the current folder): reports name the files with it.
  std::string shownFolder;
  std::string gameName;
  std::string dataSource;       // .DAT
  std::string messages;         // .MSG
  std::string metaCommands;     // .CMD
  std::string stringFile;       // .D$$
  std::string titleFile;        // .TTL
  std::string instructionFile;  // .INS
  std::string batchFile;        // .BAT
};

// The limits that reference checks test against, and their failure count:
// the edition's until the data source ends, then the highest numbers defined.
struct CheckLimits {
  std::int16_t roomLimit = BIG_EDITION.maxRoom;
  std::int16_t nounLimit = BIG_EDITION.maxNoun;
  std::int16_t creatureLimit = BIG_EDITION.maxCreature;
  std::int16_t messageLimit = BIG_EDITION.maxMessage;
  std::int16_t failureCount = 0;
};

// What the sentence analysis keeps from one header to the next.
struct SentenceMemory {
  Str22 lastNoun;
  Str22 lastNounAdjective;
  Str22 lookupAdjective;
  std::int16_t addresseeCode = 0;
};

struct Compilation {
  Compilation(Screen& s, FileSystem& f) : screen(s), files(f) {}

  Screen& screen;
  FileSystem& files;
  FileSet names;
  GameDatabase game;
  CheckLimits checks;
  SentenceMemory sentence;
  // Built at the start of the .CMD pass, when the nouns, creatures and verb
  // synonyms are final; the sentence analysis looks its words up here.
  std::optional<WordIndex> wordIndex;

  // "/R": write the game's page after the final files.
  bool writeReport = false;
  // Where each kept command's header stands, by record number - 1.
  std::vector<CommandSource> commandSources;

  // The string file, written while the sources are read and published with
  // the final files; nextStringRecord is the number the next record gets.
  std::unique_ptr<OutputWriter> stringFile;
  std::int32_t nextStringRecord = 0;

  // Held for the whole run: no other run of the game in this folder meanwhile.
  RunLock runLock;
  // The data source as opened to test it, kept to be read: it is not opened
  // a second time.
  std::unique_ptr<InputFile> dataSourceFile;

  // The source file being read, whose current line a report names.
  const LineReader* source = nullptr;
  // The entry on disk that each source file's name stood for, by that name.
  std::map<std::string, std::string, std::less<>> foundNames;
  ValueLines valueLines;
};

}  // namespace zorq
