// A file system that makes one chosen output operation fail, for tests of
// what a run does when the disk fails it. It passes everything to another
// file system and counts the operations on outputs: creating one, each write,
// moving an earlier file aside and each commit (close and rename).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/file_system.h"

namespace zorq {

class FaultyFileSystem : public FileSystem {
 public:
  // Operation number failAt (counted from 1) fails; 0 fails none.
  FaultyFileSystem(FileSystem& inner, long failAt) : inner_(inner), failAt_(failAt) {}

  std::unique_ptr<InputFile> openForReading(std::string_view name) override {
    return inner_.openForReading(name);
  }
  std::unique_ptr<OutputFile> createOutput(std::string_view name) override;
  bool fileExists(std::string_view name) override { return inner_.fileExists(name); }
  bool canReplace(std::string_view name) override { return inner_.canReplace(name); }
  RunLock lockGame(std::string_view lockName, std::string_view gameName,
                   const std::function<void()>& beforeWaiting) override {
    return inner_.lockGame(lockName, gameName, beforeWaiting);
  }
  bool changeDirectory(std::string_view directory) override {
    return inner_.changeDirectory(directory);
  }
  double freeBytes() override { return inner_.freeBytes(); }

  // The operations counted so far.
  long operations() const { return operations_; }
  // True when the chosen operation has come and failed.
  bool failed() const { return failAt_ != 0 && operations_ >= failAt_; }
  // The name of the output whose operation failed.
  const std::string& failedName() const { return failedName_; }
  // Counts one operation on the named output; false when it is the one
  // that fails.
  bool proceed(std::string_view name);

 private:
  FileSystem& inner_;
  long failAt_;
  long operations_ = 0;
  std::string failedName_;
};

}  // namespace zorq
