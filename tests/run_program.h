// Runs a built program in a folder, with standard input from /dev/null (so
// the run is not interactive), and captures its standard output and errors.
// Drive mappings (ZORQ_DRIVE_X) come only from the environment given.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zorq::testing {

struct RunResult {
  int status = -1;   // exit status, or 128 + signal number
  std::string output;
  std::string errors;
};

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder,
                     const std::vector<std::pair<std::string, std::string>>& environment = {});

// A fresh temporary folder, removed with its contents when destroyed.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes a file (creating folders on the way) and returns its path.
  std::filesystem::path write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zorq::testing
