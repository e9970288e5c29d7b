#include "common/leftovers.h"

#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "common/file_system.h"

namespace zorq {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LETTERS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RANDOM_LENGTH = 6;

std::string_view suffix(LeftoverKind kind) {
  return kind == LeftoverKind::temporary ? ".tmp" : ".old";
}

// Completes the letters where getentropy(3) fails.
std::string fallbackLetters(std::string letters) {
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
  while (letters.size() < RANDOM_LENGTH) letters += LETTERS[pick(device)];
  return letters;
}

// A random byte below this limit picks a letter without favouring any.
constexpr unsigned UNBIASED_LIMIT = 256 / LETTERS.size() * LETTERS.size();

// The letters come from getentropy(3), the system's random bytes on Linux,
// the BSDs and macOS: a std::random_device probes the processor each time it
// is made, which is slow in a virtual machine.
std::string randomLetters() {
  std::string letters;
  std::array<unsigned char, 2 * RANDOM_LENGTH> bytes;
  while (letters.size() < RANDOM_LENGTH) {
    if (getentropy(bytes.data(), bytes.size()) != 0) return fallbackLetters(letters);
    for (unsigned char byte : bytes)
      if (byte < UNBIASED_LIMIT && letters.size() < RANDOM_LENGTH)
        letters += LETTERS[byte % LETTERS.size()];
  }
  return letters;
}

// True when something other than a directory, FIFO or device is there: only
// such entries are put back or removed.
bool isFileOrLink(const fs::path& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
}

bool entryExists(const fs::path& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

bool belongsToGame(std::string_view finalName, std::string_view gameName) {
  std::size_t dot = finalName.rfind('.');
  return dot != std::string_view::npos && equalIgnoringCase(finalName.substr(0, dot), gameName);
}

}  // namespace

std::string leftoverName(std::string_view finalName, LeftoverKind kind) {
  std::string name = ".";
  name += finalName;
  name += '.';
  name += randomLetters();
  name += suffix(kind);
  return name;
}

std::optional<Leftover> parseLeftover(std::string_view entry) {
  // "." + final name + "." + six letters + suffix, the final name not empty.
  constexpr std::size_t TAIL = 1 + RANDOM_LENGTH + 4;
  if (entry.size() < 2 + TAIL || entry.front() != '.') return std::nullopt;
  std::string_view tail = entry.substr(entry.size() - TAIL);
  std::optional<LeftoverKind> kind;
  for (LeftoverKind k : {LeftoverKind::temporary, LeftoverKind::old})
    if (tail.ends_with(suffix(k))) kind = k;
  if (!kind || tail.front() != '.') return std::nullopt;
  std::string_view letters = tail.substr(1, RANDOM_LENGTH);
  if (!std::all_of(letters.begin(), letters.end(),
                   [](char c) { return LETTERS.find(c) != std::string_view::npos; }))
    return std::nullopt;
  return Leftover{std::string(entry.substr(1, entry.size() - 1 - TAIL)), *kind};
}

void recoverLeftovers(const fs::path& folder, std::string_view gameName) {
  std::vector<std::pair<fs::path, Leftover>> found;
  forEachEntry(folder, [&](std::string_view entry) {
    std::optional<Leftover> leftover = parseLeftover(entry);
    if (!leftover || !belongsToGame(leftover->finalName, gameName)) return;
    fs::path path = folder / entry;
    if (isFileOrLink(path)) found.emplace_back(std::move(path), std::move(*leftover));
  });
  for (const auto& [path, leftover] : found) {
    fs::path final = folder / leftover.finalName;
    if (leftover.kind == LeftoverKind::old && !entryExists(final))
      std::rename(path.c_str(), final.c_str());
    else
      unlink(path.c_str());
  }
}

}  // namespace zorq
