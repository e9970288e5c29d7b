// Files held in memory for tests: one folder, names matched exactly first and
// then ignoring ASCII letter case, as the real file system does.
#pragma once

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_system.h"

namespace zorq {

// Files held in memory, in one folder; directories are accepted by name.
class InMemoryFileSystem : public FileSystem {
 public:
  std::unique_ptr<InputFile> openForReading(std::string_view name) override;
  std::unique_ptr<OutputFile> createOutput(std::string_view name) override;
  bool fileExists(std::string_view name) override;
  bool canReplace(std::string_view) override { return true; }
  // One run at a time is all a test has.
  RunLock lockGame(std::string_view, std::string_view, const std::function<void()>&) override {
    return {};
  }
  bool changeDirectory(std::string_view directory) override;
  double freeBytes() override { return 1e9; }

  void put(std::string name, std::string content) { files_[std::move(name)] = std::move(content); }
  // The content of a file, or nullopt when there is none of that name.
  std::optional<std::string> get(std::string_view name) const;
  const std::map<std::string, std::string, std::less<>>& files() const { return files_; }

 private:
  std::string resolve(std::string_view name) const;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace zorq
