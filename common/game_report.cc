/*
 * Writes two files for a game, first the graph text and then the page with the drawings in it. The
 * rooms that commands send the player to go into the map's reachable rooms, and one MapInput
 * serves both files, with its links changed in between. The drawing threads share the work through
 * one atomic index and put their results in separate slots, so the drawings keep the order of the
 * areas.
 */
#include "common/game_report.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "common/cross_references.h"
#include "common/game_map.h"
#include "common/graphviz.h"
#include "common/output_writer.h"

namespace zorq {

namespace {

std::vector<int> roomsCommandsEnter(const CrossReferences& references) {
  std::vector<int> rooms;
  for (const auto& [room, commands] : references.sendsPlayer) rooms.push_back(room);
  return rooms;
}

// One drawing per area, or none when dot cannot draw one of them. The areas
// are drawn side by side by a few runs of dot at once.
std::vector<std::string> drawAreas(const MapInput& map, const char* dotProgram) {
  std::vector<MapArea> areas = mapAreas(map.game);
  std::vector<std::optional<std::string>> drawn(areas.size());
  std::atomic<std::size_t> next{0};
  auto draw = [&] {
    // next++ gives each index to one thread only, so no two write the same slot and no lock is
    // needed. Index 0 draws with the prefix "a1_".
    for (std::size_t i; (i = next++) < areas.size();)
      drawn[i] = renderSvg(areaDot(map, areas[i], "a" + std::to_string(i + 1) + "_"), {},
                           dotProgram);
  };
  // hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16 becomes
  // 4.
  std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  {
    // The closing brace joins the threads, so every slot of drawn is settled before it is read
    // below.
    std::vector<std::jthread> threads;
    for (std::size_t w = 0; w < std::min(workers, areas.size()); ++w) threads.emplace_back(draw);
  }
  std::vector<std::string> drawings;
  for (auto& svg : drawn) {
    if (!svg) return {};
    drawings.push_back(std::move(*svg));
  }
  return drawings;
}

void writeFile(FileSystem& files, Screen& screen, const std::string& name,
               const std::string& text) {
  OutputWriter out(files, screen, name);
  out.writeText(text);
  out.commit();
}

}  // namespace

void writeGameReport(FileSystem& files, Screen& screen, const ReportInput& report) {
  CrossReferences references = crossReferences(report.game);
  MapInput map{report.game, reachableRooms(report.game, roomsCommandsEnter(references)),
               report.gameName + ".HTM"};
  writeFile(files, screen, report.gameName + ".DOT", mapDot(map));
  // Must come before the PageInput below, whose last member runs drawAreas on this map.
  map.linkBase.clear();
  PageInput page{report.game,        report.gameName,       report.program,
                 report.stringFile,  report.commandSources, references,
                 report.diagnostics, map.reachable,         drawAreas(map, report.dotProgram)};
  writeFile(files, screen, report.gameName + ".HTM", gamePage(page));
}

std::vector<std::uint8_t> fileBytes(FileSystem& files, std::string_view name) {
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<InputFile> file = files.openForReading(name);
  if (!file) return bytes;
  std::uint8_t buffer[1 << 16];
  for (std::size_t got; (got = readFully(*file, buffer)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + got);
  // A read that fails midway yields nothing rather than the first part of the file.
  if (file->failed()) bytes.clear();
  return bytes;
}

}  // namespace zorq
