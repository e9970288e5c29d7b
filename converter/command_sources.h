// Where the written .CMB file holds the header of each meta-command, for the
// game's page: read back from the file as it was written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/game_page.h"

namespace zorq {

// One entry per command record, in order, up to count: a record that begins
// at a COMMAND line gets that line; a redirect target, which begins at a
// ReDirectTo line, gets the COMMAND line of the command it belongs to.
std::vector<CommandSource> commandSourcesInFile(std::span<const std::uint8_t> file,
                                                const std::string& shownName, int count);

}  // namespace zorq
