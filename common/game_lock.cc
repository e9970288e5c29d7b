/*
 * Takes a game's lock through the file system and tells the user when it has to wait.
 */
#include "common/game_lock.h"

namespace zorq {

RunLock lockGame(FileSystem& files, Console& console, std::string_view lockName,
                 const std::string& gameName) {
  return files.lockGame(lockName, gameName, [&] {
    console.writeNotice("Waiting for another run of " + gameName + " in this folder to end");
  });
}

}  // namespace zorq
