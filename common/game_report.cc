#include "common/game_report.h"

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

// One drawing per area, or none when dot cannot draw one of them.
std::vector<std::string> drawAreas(const MapInput& map, const char* dotProgram) {
  std::vector<std::string> drawings;
  std::vector<MapArea> areas = mapAreas(map.game);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    std::string prefix = "a" + std::to_string(i + 1) + "_";
    std::optional<std::string> svg = renderSvg(areaDot(map, areas[i], prefix), {}, dotProgram);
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
  if (file->failed()) bytes.clear();
  return bytes;
}

}  // namespace zorq
