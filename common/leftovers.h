// The hidden files a run keeps beside a final file while it replaces it, and
// what a later run does with those a killed run left. The new content is
// written to ".NAME.EXT.XXXXXX.tmp" and the file it replaces is kept as
// ".NAME.EXT.XXXXXX.old" until every file of the step is in place; XXXXXX
// are six random letters and digits.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorq {

enum class LeftoverKind { temporary, old };

// A fresh hidden name of that kind for the final file of that name.
std::string leftoverName(std::string_view finalName, LeftoverKind kind);

struct Leftover {
  std::string finalName;
  LeftoverKind kind;
};

// The final name and kind of a hidden name of the pattern; nothing for any
// other name.
std::optional<Leftover> parseLeftover(std::string_view entry);

// Called while holding the game's lock: puts a final file of the game whose
// .old copy remains back when the final name is empty, and removes every
// other hidden file of the pattern that belongs to the game's files (the
// game name before the extension, letter case ignored).
void recoverLeftovers(const std::filesystem::path& folder, std::string_view gameName);

}  // namespace zorq
