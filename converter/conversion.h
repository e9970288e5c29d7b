// Everything one run of the converter works on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/file_system.h"
#include "common/game_data.h"
#include "common/screen.h"
#include "common/string_file.h"

namespace zorq {

// A game as read from its final files: compiled by the normal edition, or
// by the BIG one (the reader tells them apart).
struct NormalGame : GameData {
  explicit NormalGame(const Edition& e = NORMAL_EDITION) : GameData(e) {}
};

// An allocator that leaves the elements it makes uninitialised: the string
// file's bytes are read straight over them, and zeroing half a megabyte
// first cost a third as much as all of its descriptions' conversion.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
};

using StringBytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

// A description starts at record 32767 at most and has at most 32767 lines:
// the string file's bytes past these records are never copied.
constexpr std::size_t ADDRESSABLE_STRING_BYTES = 2 * 32767 * STRING_RECORD_SIZE;

// The flags, counters and variables the written meta-commands use.
struct UseMarks {
  std::array<bool, 256> flags{};
  std::array<bool, 26> counters{};
  std::array<bool, 26> variables{};
};

struct Conversion {
  Conversion(Screen& s, FileSystem& f) : screen(s), files(f) {}

  Screen& screen;
  FileSystem& files;
  std::string gameName;
  // The folder part of the game parameter with its separator, as typed ("" for
  // the current folder): reports name the files with it.
  std::string shownFolder;
  // "/B" was given: BIOS output on the original console; output is the same here.
  bool biosOutput = false;
  // "/R": write the game's page after the source files.
  bool writeReport = false;
  // "/O": the documented source form, line for line, instead of the lossless one.
  bool originalForm = false;
  // The .D$$, .DA1 and .DA2 files were all found.
  bool finalFilesFound = false;
  // Held from before the final files are read to the end of the run.
  RunLock runLock;
  NormalGame game;
  UseMarks marks;
  // The string file, open for reading from the reader to the end of the run.
  std::unique_ptr<InputFile> stringFile;
  // Its bytes up to the last record a description can reach, read whole by
  // the reader as it counts the records (or else at the first description
  // copied): descriptions are copied in another order than they are stored,
  // and every line cost a seek and a read of the system.
  std::optional<StringBytes> stringBytes;
  // Whole 81-byte records in the string file; every description lies within them.
  std::int32_t stringRecordCount = 0;
};

}  // namespace zorq
