// Writes the generated seed corpus of the fuzz targets:
//   make_fuzz_seeds EXAMPLES_DIR OUT_DIR
// OUT_DIR/compile gets the example game and the sources that the converter
// makes of the sample games; OUT_DIR/convert gets the sample games.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "common/console.h"
#include "common/file_system.h"
#include "converter/driver.h"
#include "fuzz/fuzz_harness.h"
#include "fuzz/sample_games.h"
#include "testing/captured_console.h"
#include "testing/in_memory_file_system.h"

namespace fs = std::filesystem;
using namespace zorq;
using namespace zorq::fuzzing;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The compile input of a game's sources, given by their extensions.
std::string compileInput(const std::string& data, const std::string& messages,
                         const std::string& commands) {
  return data + std::string(FILE_SEPARATOR) + messages + std::string(FILE_SEPARATOR) + commands;
}

// The sources the converter makes of a sample game, as a compile input.
std::string convertedSources(const GameFiles& game) {
  InMemoryFileSystem files;
  for (const auto& [name, content] : game) files.put(name, content);
  CapturedConsole console;
  const char* argv[] = {"kaldrov", "GAME"};
  runConverter(2, argv, console, files);
  std::string sources = files.get("GAME.DAB").value_or("");
  for (const char* name : {"GAME.MSB", "GAME.CMB"})
    if (auto text = files.get(name)) sources += std::string(FILE_SEPARATOR) + *text;
  return sources;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_fuzz_seeds EXAMPLES_DIR OUT_DIR\n";
    return 2;
  }
  fs::path examples = argv[1];
  fs::path out = argv[2];
  fs::create_directories(out / "compile");
  fs::create_directories(out / "convert");
  writeFile(out / "compile" / "example_game",
            compileInput(readFile(examples / "LANTERN.DAT"), readFile(examples / "LANTERN.MSG"),
                         readFile(examples / "LANTERN.CMD")));
  for (const auto& [name, size] :
       {std::pair{"small_game", SMALL_GAME}, {"plain_game", PLAIN_GAME}}) {
    GameFiles game = normalGame("GAME", size);
    writeFile(out / "convert" / name, conversionInput(game, "GAME"));
    writeFile(out / "compile" / (std::string("converted_") + name), convertedSources(game));
  }
  return 0;
}
