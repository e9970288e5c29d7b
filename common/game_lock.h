// The lock a run of either program holds on its game, with the notice a
// person at the terminal gets while another run holds it.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/file_system.h"

namespace zorq {

// Takes the lock on the named file of the game and recovers what a killed
// run left; see FileSystem::lockGame.
RunLock lockGame(FileSystem& files, Console& console, std::string_view lockName,
                 const std::string& gameName);

}  // namespace zorq
