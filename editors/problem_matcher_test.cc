// The problem matchers of the VS Code extension read the diagnostics both
// programs write to standard error, and nothing else they write.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor_files.h"
#include "tests/run_program.h"

namespace zorq::testing {
namespace {

// Compared field by field, so a test that expects a Problem checks which matcher took the line as
// well as what it took.
struct Problem {
  std::string matcher;
  std::string file;
  std::string line;  // empty for a problem of a whole file
  std::string severity;
  std::string message;
  bool operator==(const Problem&) const = default;
};

// Lets a failed expectation print the problem; the brackets make an empty field visible.
std::ostream& operator<<(std::ostream& out, const Problem& p) {
  return out << p.matcher << " [" << p.file << "] [" << p.line << "] [" << p.severity << "] ["
             << p.message << "]";
}

// The order in package.json matters to the tests: the first matcher takes problems with a line
// number, the second those of a whole file.
const nlohmann::json& matchers() {
  static const nlohmann::json list =
      readEditorJson("vscode/package.json").at("contributes").at("problemMatchers");
  return list;
}

// What one matcher takes from a line, read as VS Code reads it: its regular
// expression (JavaScript's, which std::regex's default grammar follows) and
// the group numbers of its pattern.
std::optional<Problem> matchWith(const nlohmann::json& matcher, const std::string& line) {
  const nlohmann::json& pattern = matcher.at("pattern");
  std::smatch groups;
  // The groups point into the line, which outlives them here; the fields are copied out as strings
  // before returning.
  if (!std::regex_search(line, groups, std::regex(pattern.at("regexp").get<std::string>())))
    return std::nullopt;
  auto group = [&](const char* field) {
    // A field the pattern does not name comes back empty. That is how a whole-file problem gets
    // its empty line.
    return pattern.contains(field) ? groups[pattern.at(field).get<int>()].str() : std::string();
  };
  return Problem{matcher.at("name"), group("file"), group("line"), group("severity"),
                 group("message")};
}

// The problems all matchers find in a line.
std::vector<Problem> problemsIn(const std::string& line) {
  std::vector<Problem> found;
  // Does not stop at the first match, so a line that two matchers take yields two problems and
  // fails the tests that expect exactly one.
  for (const nlohmann::json& matcher : matchers())
    if (auto problem = matchWith(matcher, line)) found.push_back(*problem);
  return found;
}

TEST(ProblemMatchers, ShareOneOwnerAndFindFilesFromTheWorkspace) {
  // An ASSERT, since the checks below index both entries and must not run on a shorter list.
  ASSERT_EQ(matchers().size(), 2u);
  for (const nlohmann::json& matcher : matchers()) {
    EXPECT_EQ(matcher.at("owner"), "zorq");
    EXPECT_EQ(matcher.at("fileLocation"),
              (nlohmann::json::array({"autoDetect", "${workspaceFolder}"})));
  }
  // VS Code drops a problem without a line unless its pattern says it is of a whole file.
  EXPECT_FALSE(matchers()[0].at("pattern").contains("kind"));
  EXPECT_EQ(matchers()[1].at("pattern").at("kind"), "file");
}

struct Sample {
  std::string line;
  std::optional<Problem> expected;
};

TEST(ProblemMatchers, TakeEachFormOfDiagnosticWithExactlyOneMatcher) {
  const std::vector<Sample> samples = {
      {"games/MILL.DAT:12: error: ERROR: \"FLY\" is not a valid verb!",
       Problem{"zorq", "games/MILL.DAT", "12", "error", "ERROR: \"FLY\" is not a valid verb!"}},
      {"MILL.DAT:3: warning: NOTRH is no keyword here, so the line is ignored; did you mean NORTH?",
       Problem{"zorq", "MILL.DAT", "3", "warning",
               "NOTRH is no keyword here, so the line is ignored; did you mean NORTH?"}},
      {"MILL.CMD:1: note: in the command COMMAND GET LAMP",
       Problem{"zorq", "MILL.CMD", "1", "note", "in the command COMMAND GET LAMP"}},
      {"/home/ann/my games/MILL.MSG:40: error: MESSAGE 700 <-- too high",
       Problem{"zorq", "/home/ann/my games/MILL.MSG", "40", "error", "MESSAGE 700 <-- too high"}},
      {"C:\\GAMES\\MILL.DAT:7: error: ROOM 300",
       Problem{"zorq", "C:\\GAMES\\MILL.DAT", "7", "error", "ROOM 300"}},
      {"MILL.DA1:7: error: Bad game file MILL.DA1: not a number",
       Problem{"zorq", "MILL.DA1", "7", "error", "Bad game file MILL.DA1: not a number"}},
      {"games/MILL.DAT: error: Cannot read games/MILL.DAT",
       Problem{"zorq-file", "games/MILL.DAT", "", "error", "Cannot read games/MILL.DAT"}},
      {"quorlexb: error: Data file MILL.DAT not found in games/",
       Problem{"zorq-file", "quorlexb", "", "error", "Data file MILL.DAT not found in games/"}},
      {"kaldrov: error: Bad game file MILL.DA2: too short",
       Problem{"zorq-file", "kaldrov", "", "error", "Bad game file MILL.DA2: too short"}},
      {"quorlexb: note: 12 more diagnostics not listed",
       Problem{"zorq-file", "quorlexb", "", "note", "12 more diagnostics not listed"}},
      // The summary, and lines of the screen, which a task's terminal shows too.
      {"quorlexb: 2 errors, 1 warning", std::nullopt},
      {"kaldrov: 0 errors, 3 warnings", std::nullopt},
      {"ERROR: \"FLY\" is not a valid verb!", std::nullopt},
      {"Illegal Token: FOO 3", std::nullopt},
      {"For Command: GET LAMP ANY", std::nullopt},
      {"Missing END_ line for: ROOM_DESCR 2", std::nullopt},
      {"Bad game file MILL.DA1: not a number", std::nullopt},
      {"                    -- Hit <RETURN> to continue --", std::nullopt},
      {"Writing MILL.DAT file", std::nullopt},
      {"", std::nullopt},
  };
  for (const Sample& sample : samples) {
    std::vector<Problem> found = problemsIn(sample.line);
    // Comparing with a list of one checks the count along with the fields. In the other branch
    // front() is evaluated only when the expectation fails, so it is not called on an empty list.
    if (sample.expected)
      EXPECT_EQ(found, std::vector<Problem>{*sample.expected}) << sample.line;
    else
      EXPECT_TRUE(found.empty()) << sample.line << " -> " << found.front();
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty last line, so the last entry is the program's
  // summary.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line a program writes to standard error but the summary is one
// problem, in a file that is there (or of the program itself). Answers the
// severities found.
std::set<std::string> expectEveryDiagnosticFound(const std::string& program,
                                                 const RunResult& result,
                                                 const TemporaryFolder& folder) {
  std::set<std::string> severities;
  std::vector<std::string> lines = linesOf(result.errors);
  // At least one diagnostic and the summary; without this, a program that wrote only its summary
  // would pass through the loop unchecked.
  EXPECT_GE(lines.size(), 2u) << result.errors;
  // ASSERT cannot be used in a function that returns a value, so this return keeps back() below
  // from being called on an empty list.
  if (lines.empty()) return severities;
  // Stops one short of the end, leaving the summary for the checks after the loop: of four lines,
  // the first three must be problems.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::vector<Problem> found = problemsIn(lines[i]);
    EXPECT_EQ(found.size(), 1u) << lines[i];
    if (found.empty()) continue;
    const Problem& problem = found.front();
    severities.insert(problem.severity);
    // A diagnostic tied to no input file carries the program's name where the file would be. Other
    // names are looked up from the test's folder, so the program has to print paths that resolve
    // from there.
    EXPECT_TRUE(problem.file == program ||
                std::filesystem::is_regular_file(folder.path() / problem.file))
        << lines[i];
    // Holds in both directions: the line matcher must yield a line number, and the whole-file
    // matcher must not.
    EXPECT_EQ(problem.matcher == "zorq", !problem.line.empty()) << lines[i];
  }
  // A summary such as "quorlexb: 2 errors, 1 warning" starts like a whole-file diagnostic, so it
  // is checked that no matcher takes it.
  EXPECT_TRUE(problemsIn(lines.back()).empty()) << lines.back();
  EXPECT_TRUE(lines.back().starts_with(program + ": ")) << lines.back();
  return severities;
}

TEST(ProblemMatchers, FindEveryDiagnosticOfARealCompile) {
  TemporaryFolder folder;
  // The sources mix several mistakes, among them the misspelt NOTRH and the unknown token FOO, so
  // that one run writes all three severities. The set compared below fails if any of them is no
  // longer produced or matched.
  folder.write("games/T.DAT",
               "ROOM 2\nCave\nNORTH 400\nNOTRH 3\nEND_ROOM\nVERBS\nFLY SOAR\nEND_VERBS\n");
  folder.write("games/T.CMD", "COMMAND LOOK\nFOO 3\nEND_COMMAND\n");
  RunResult result = runProgram(QUORLEXB_PATH, {"games/T"}, folder.path());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(expectEveryDiagnosticFound("quorlexb", result, folder),
            (std::set<std::string>{"error", "warning", "note"}));
}

TEST(ProblemMatchers, FindTheDiagnosticOfARunThatFindsNoDataFile) {
  TemporaryFolder folder;
  // Only a message file is written, so the run finds no games/T.DAT. It is expected to end with
  // status 2, unlike the compile above, which reports its errors and ends with 1.
  folder.write("games/T.MSG", "MESSAGE 1\nHello.\nEND_MESSAGE\n");
  RunResult result = runProgram(QUORLEXB_PATH, {"games/T"}, folder.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(expectEveryDiagnosticFound("quorlexb", result, folder), std::set<std::string>{"error"});
}

TEST(ProblemMatchers, FindTheDiagnosticOfAConversionThatStops) {
  TemporaryFolder folder;
  // The three files are there but hold nothing except an "x", so the conversion stops on their
  // content, not on a missing file.
  for (std::string extension : {"DA1", "DA2", "D$$"}) folder.write("games/G." + extension, "x\r\n");
  RunResult result = runProgram(KALDROV_PATH, {"/N", "games/G"}, folder.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(expectEveryDiagnosticFound("kaldrov", result, folder),
            std::set<std::string>{"error"});
}

}  // namespace
}  // namespace zorq::testing
