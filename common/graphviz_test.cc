/*
 * Checks renderSvg with a missing program, a failing one and two that run too long, and with the
 * real dot where it is installed. The long runners are shell scripts in the temporary directory,
 * named by process id; they get a limit of one second, and the elapsed time shows that nobody
 * waited for their 30.
 */
#include "common/graphviz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zorq {
namespace {

bool dotInstalled() { return std::system("command -v dot >/dev/null 2>&1") == 0; }

TEST(RenderSvg, NothingWhenTheProgramIsMissingOrFails) {
  EXPECT_FALSE(renderSvg("digraph { a -> b }", {}, "no-such-program-zorq"));
  // This program does start, but it exits with status 1 and draws nothing.
  EXPECT_FALSE(renderSvg("digraph { a -> b }", {}, "false"));
}

TEST(RenderSvg, DrawsAGraphWithDot) {
  if (!dotInstalled()) GTEST_SKIP() << "graphviz (dot) is not installed";
  std::optional<std::string> svg = renderSvg("digraph { a -> b }");
  ASSERT_TRUE(svg);
  EXPECT_NE(svg->find("<svg"), std::string::npos);
  EXPECT_NE(svg->find("</svg>"), std::string::npos);
  // The graph is cut off in mid-statement, so dot fails on its syntax.
  EXPECT_FALSE(renderSvg("digraph { a -> ", {}));
}

TEST(RenderSvg, RefusesADrawingBeyondTheSizeLimit) {
  if (!dotInstalled()) GTEST_SKIP() << "graphviz (dot) is not installed";
  // The limits are 60 seconds and 100 bytes; an SVG's opening lines alone are longer than that.
  EXPECT_FALSE(renderSvg("digraph { a -> b }", {60, 100}));
}

TEST(RenderSvg, StopsAProgramThatRunsTooLong) {
  std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("zorq-slow-" + std::to_string(getpid()));
  // With exec, sleep takes the place of the shell, so the kill reaches it directly.
  std::ofstream(script) << "#!/bin/sh\nexec sleep 30\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(renderSvg("digraph {}", {1, 1000}, script.c_str()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  std::filesystem::remove(script);
}

TEST(RenderSvg, StopsAProgramThatClosesItsOutputAndKeepsRunning) {
  std::filesystem::path script =
      std::filesystem::temp_directory_path() / ("zorq-lingering-" + std::to_string(getpid()));
  std::ofstream(script) << "#!/bin/sh\nexec >&-\nexec sleep 30\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  auto start = std::chrono::steady_clock::now();
  // With an empty graph and the output closed, exchange succeeds at once; the deadline in
  // endedWell is what ends this run.
  EXPECT_FALSE(renderSvg("", {1, 1000}, script.c_str()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace zorq
