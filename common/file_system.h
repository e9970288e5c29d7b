// Files as the programs see them: names relative to a current directory that
// the program can change, matched exactly first and then ignoring ASCII
// letter case; output written under a temporary name and renamed over the
// final name when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_lock.h"

namespace zorq {

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to buffer.size() bytes; returns how many, 0 at the end of the
  // file. Returns 0 and sets failed() on an error.
  virtual std::size_t read(std::span<std::uint8_t> buffer) = 0;
  // Positions the next read at a byte offset; false when that fails.
  virtual bool seek(std::uint64_t offset) = 0;
  virtual bool failed() const = 0;
};

class OutputFile {
 public:
  // Removes the temporary file unless commit() succeeded.
  virtual ~OutputFile() = default;
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
  // Writes a line of at most SHORT_LINE characters and CR LF after it, as
  // one piece for write().
  static constexpr std::size_t SHORT_LINE = 254;
  virtual bool writeShortLine(std::string_view text);
  // Room for `size` bytes straight in the file's block, counted as written:
  // the caller fills every one of them before anything else is written.
  // nullptr where there is none (no block, or no room left in it): the bytes
  // then go to write().
  virtual std::uint8_t* room(std::size_t /*size*/) { return nullptr; }
  // Closes the temporary file and renames it over the final name.
  virtual bool commit() = 0;
  // Called before commit() when several files are replaced as one: moves the
  // file that commit() would replace aside, so that revert() can put it back.
  // Once committed, the file kept aside is removed with this object; without
  // a commit it is put back then. False when it cannot be moved.
  virtual bool keepReplaced() { return true; }
  // Undoes a commit after keepReplaced(): puts the file kept aside back, or
  // removes the new final file when it replaced none.
  virtual void revert() {}
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // nullptr when the file cannot be opened or is no regular file.
  virtual std::unique_ptr<InputFile> openForReading(std::string_view name) = 0;
  // nullptr when the temporary file cannot be created, or when the final
  // name is held by something an output cannot replace.
  virtual std::unique_ptr<OutputFile> createOutput(std::string_view name) = 0;
  // True when anything stands under the name; nothing is opened.
  virtual bool fileExists(std::string_view name) = 0;
  // False when the name is held by anything but a regular file or a
  // symlink (a directory, a FIFO, a device): an output cannot replace it.
  virtual bool canReplace(std::string_view name) = 0;
  // Takes the lock of the game's runs on the named file, waiting while
  // another run holds it (beforeWaiting is called once, first), and then
  // recovers what a killed run of the game left. Without that file as a
  // regular file nothing is locked or recovered.
  virtual RunLock lockGame(std::string_view lockName, std::string_view gameName,
                           const std::function<void()>& beforeWaiting) = 0;
  // Enters a directory part as split off a game parameter ("\" and "/"
  // separate, "X:" names a drive); false when it cannot be entered.
  virtual bool changeDirectory(std::string_view directory) = 0;
  // Free bytes of the drive holding the current directory.
  virtual double freeBytes() = 0;
  // The entries of the current directory that a name stands for: the one
  // that is used first, then any other that matches it ignoring letter case.
  // Without a folder to list, the name itself when it exists.
  virtual std::vector<std::string> namesMatching(std::string_view name) {
    if (!fileExists(name)) return {};
    return {std::string(name)};
  }
};

// The real file system. Drive letters map to the folder named by the
// environment variable ZORQ_DRIVE_X (X the letter in upper case).
class RealFileSystem : public FileSystem {
 public:
  RealFileSystem();
  std::unique_ptr<InputFile> openForReading(std::string_view name) override;
  std::unique_ptr<OutputFile> createOutput(std::string_view name) override;
  bool fileExists(std::string_view name) override;
  bool canReplace(std::string_view name) override;
  RunLock lockGame(std::string_view lockName, std::string_view gameName,
                   const std::function<void()>& beforeWaiting) override;
  bool changeDirectory(std::string_view directory) override;
  double freeBytes() override;
  std::vector<std::string> namesMatching(std::string_view name) override;
  // The path a name of the current directory stands for.
  std::string resolve(std::string_view name) const;
  const std::string& currentDirectory() const { return current_; }

 private:
  std::string current_;
};

// True when a and b are equal ignoring ASCII letter case.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Calls visit with the name of every entry of the folder but "." and "..", in
// the order listed; nothing when the folder cannot be read. Nothing but the
// names is asked of the system.
void forEachEntry(const std::filesystem::path& folder,
                  const std::function<void(std::string_view)>& visit);

// Reads until the buffer is full or the file ends; returns the bytes read.
std::size_t readFully(InputFile& file, std::span<std::uint8_t> buffer);

}  // namespace zorq
