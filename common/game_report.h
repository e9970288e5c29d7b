// Writes the game's page (GAME.HTM) and its map (GAME.DOT) for "/R": the map
// always, drawn into the page when Graphviz's dot is installed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/file_system.h"
#include "common/game_data.h"
#include "common/game_page.h"
#include "common/screen.h"

namespace zorq {

struct ReportInput {
  const GameData& game;
  std::string gameName;
  std::string program;
  std::span<const std::uint8_t> stringFile;
  std::vector<CommandSource> commandSources;
  std::vector<Diagnostic> diagnostics;
  // The program that draws the map; tests name one that is not there.
  const char* dotProgram = "dot";
};

// A failure to write either file writes "Cannot write " and its name and
// stops the run.
void writeGameReport(FileSystem& files, Screen& screen, const ReportInput& report);

// The whole content of a file of the current directory; empty when it
// cannot be read.
std::vector<std::uint8_t> fileBytes(FileSystem& files, std::string_view name);

}  // namespace zorq
