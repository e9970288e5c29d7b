// The game's page: one self-contained HTML file (inline CSS and SVG, no
// script, nothing fetched) with the map, the limits used, the checks, the
// run's diagnostics and every table of the game with its cross-references.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/cross_references.h"
#include "common/diagnostics.h"
#include "common/game_data.h"
#include "common/game_map.h"

namespace zorq {

// Where a meta-command's header stands in its source file, as written.
struct CommandSource {
  std::string file;
  int line = 0;
  std::string header;
};

struct PageInput {
  const GameData& game;
  std::string gameName;
  std::string program;  // the program that wrote the page
  // The game's string file, for the texts of descriptions and messages.
  std::span<const std::uint8_t> stringFile;
  // By command record number - 1; records without an entry show none.
  std::vector<CommandSource> commandSources;
  const CrossReferences& references;
  // Every diagnostic of the run, in the order found.
  std::vector<Diagnostic> diagnostics;
  std::vector<bool> reachable;  // by room number
  // One drawing per map area; empty when dot could not draw them.
  std::vector<std::string> areaSvgs;
};

std::string gamePage(const PageInput& page);

// The lines of a description in the string file, trailing blanks removed;
// records beyond the file's end are left out.
std::vector<std::string> descriptionLines(std::span<const std::uint8_t> stringFile, DescrPtr descr);

// An SVG drawing from dot as it stands in a page: from its <svg> element on.
std::string inlineSvg(std::string_view svg);

}  // namespace zorq
