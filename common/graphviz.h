// Draws a graph with Graphviz's dot program, when it is installed: dot is
// found on PATH and run directly (no shell) with a fixed argument list; the
// graph goes to its standard input and the SVG comes from its standard
// output, within bounds of time and size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorq {

struct DotLimits {
  int seconds = 60;                            // the run is killed after this
  std::size_t outputBytes = 64 * 1024 * 1024;  // a larger drawing is refused
};

// The SVG that "dot -Tsvg" makes of the graph; nullopt when dot cannot be
// started, fails, or goes beyond the limits.
std::optional<std::string> renderSvg(std::string_view graph, const DotLimits& limits = {},
                                     const char* program = "dot");

}  // namespace zorq
