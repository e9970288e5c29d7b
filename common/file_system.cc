#include "common/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "common/interrupts.h"
#include "common/leftovers.h"

namespace zorq {

namespace fs = std::filesystem;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

bool OutputFile::writeShortLine(std::string_view text) {
  std::array<std::uint8_t, SHORT_LINE + 2> line;
  if (!text.empty()) std::memcpy(line.data(), text.data(), text.size());
  line[text.size()] = '\r';
  line[text.size() + 1] = '\n';
  return write({line.data(), text.size() + 2});
}

std::size_t readFully(InputFile& file, std::span<std::uint8_t> buffer) {
  std::size_t total = 0;
  while (total < buffer.size()) {
    std::size_t got = file.read(buffer.subspan(total));
    if (got == 0) break;
    total += got;
  }
  return total;
}

void forEachEntry(const std::filesystem::path& folder,
                  const std::function<void(std::string_view)>& visit) {
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") visit(name);
  }
  closedir(listing);
}

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

std::optional<struct stat> entryStatus(const fs::path& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// An entry of a folder as found, with what lstat(2) said of it; no status
// when nothing stands under the name.
struct FoundEntry {
  fs::path path;
  std::optional<struct stat> status;
};

// The names in a folder equal to name ignoring case, in name order.
std::vector<std::string> entriesIgnoringCase(const fs::path& folder, std::string_view name) {
  std::vector<std::string> found;
  forEachEntry(folder, [&](std::string_view entry) {
    if (equalIgnoringCase(entry, name)) found.emplace_back(entry);
  });
  std::sort(found.begin(), found.end());
  return found;
}

// The entry of a folder that a name stands for: the exact name when it
// exists, else the first entry (in name order) equal to it ignoring case,
// else the exact name without a status.
FoundEntry findEntry(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  if (std::optional<struct stat> status = entryStatus(exact)) return {exact, status};
  std::vector<std::string> found = entriesIgnoringCase(folder, name);
  if (found.empty()) return {exact, std::nullopt};
  fs::path path = folder / found.front();
  return {path, entryStatus(path)};
}

// Read straight through the descriptor: the caller's buffer is the only one.
class RealInputFile : public InputFile {
 public:
  explicit RealInputFile(int descriptor) : descriptor_(descriptor) {}
  ~RealInputFile() override { close(descriptor_); }
  // Fills the buffer unless the file ends first.
  std::size_t read(std::span<std::uint8_t> buffer) override {
    std::size_t total = 0;
    while (total < buffer.size()) {
      ssize_t got = ::read(descriptor_, buffer.data() + total, buffer.size() - total);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        if (got < 0 && total == 0) failed_ = true;
        break;
      }
      total += static_cast<std::size_t>(got);
    }
    position_ += total;
    return total;
  }
  // A seek to where the next read starts anyway is skipped: record files are
  // mostly read in order.
  bool seek(std::uint64_t offset) override {
    if (offset == position_ && !failed_) return true;
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) ||
        lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) < 0)
      return false;
    position_ = offset;
    return true;
  }
  bool failed() const override { return failed_; }

 private:
  int descriptor_;
  std::uint64_t position_ = 0;
  bool failed_ = false;
};

bool replaceableStatus(const std::optional<struct stat>& status) {
  return !status || S_ISREG(status->st_mode) || S_ISLNK(status->st_mode);
}

// What an output may replace: nothing, a regular file or a symlink.
bool replaceable(const fs::path& path) { return replaceableStatus(entryStatus(path)); }

// How many random names are tried for a hidden file beside the final one.
constexpr int ATTEMPTS = 100;

// Creates a hidden file of that kind beside the final file, exclusively: an
// entry already there, a symlink included, is never opened. Returns the
// descriptor (or -1) and the path taken.
int createBeside(const fs::path& final, LeftoverKind kind, mode_t mode, fs::path& path) {
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    path = final.parent_path() / leftoverName(final.filename().string(), kind);
    int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool writeAll(int descriptor, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Output is gathered here and handed to the system in large blocks: the
// text files are written a few bytes at a time.
constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;

class RealOutputFile : public OutputFile {
 public:
  RealOutputFile(int descriptor, fs::path temporary, fs::path final, int interruptTicket,
                 std::optional<std::pair<dev_t, ino_t>> identity)
      : descriptor_(descriptor),
        temporary_(std::move(temporary)),
        final_(std::move(final)),
        interruptTicket_(interruptTicket),
        identity_(identity) {}
  ~RealOutputFile() override {
    if (descriptor_ >= 0) close(descriptor_);
    if (!committed_) unlink(temporary_.c_str());
    forgetTemporaryFile(interruptTicket_);
    // Once committed the copy kept aside is done with; without a commit the
    // final name still holds a linked one, or gets back the one moved away.
    if (kept_ == Kept::linked || (kept_ == Kept::movedAside && committed_))
      unlink(old_.c_str());
    else if (kept_ == Kept::movedAside)
      std::rename(old_.c_str(), final_.c_str());
  }
  // Most pieces fit in the block; the rest, which calls the system, is kept
  // out of line so that this path saves no registers.
  bool write(std::span<const std::uint8_t> bytes) override {
    if (pending_ + bytes.size() >= OUTPUT_BUFFER_SIZE) return writeFull(bytes);
    if (!bytes.empty()) std::memcpy(block_.get() + pending_, bytes.data(), bytes.size());
    pending_ += bytes.size();
    return true;
  }
  // Straight into the block, where it fits.
  bool writeShortLine(std::string_view text) override {
    std::size_t size = text.size() + 2;
    if (pending_ + size >= OUTPUT_BUFFER_SIZE) return OutputFile::writeShortLine(text);
    std::uint8_t* end = block_.get() + pending_;
    if (!text.empty()) std::memcpy(end, text.data(), text.size());
    end[text.size()] = '\r';
    end[text.size() + 1] = '\n';
    pending_ += size;
    return true;
  }
  std::uint8_t* room(std::size_t size) override {
    if (pending_ + size >= OUTPUT_BUFFER_SIZE) return nullptr;
    std::uint8_t* at = block_.get() + pending_;
    pending_ += size;
    return at;
  }
  bool commit() override {
    bool flushed = flush();
    bool closed = close(descriptor_) == 0 && flushed;
    descriptor_ = -1;
    // The final name is tested again: it may have changed since the start.
    if (!closed || !replaceable(final_)) return false;
    committed_ = std::rename(temporary_.c_str(), final_.c_str()) == 0;
    if (committed_) {
      forgetTemporaryFile(interruptTicket_);
      interruptTicket_ = -1;
    }
    return committed_;
  }
  // The file replaced is kept as a hard link, so that the final name is
  // never empty, even when the run is killed; where the file system has no
  // hard links it is moved to a name reserved for it.
  bool keepReplaced() override {
    std::optional<struct stat> status = entryStatus(final_);
    if (!status) {
      kept_ = Kept::nothing;
      return true;
    }
    if (!S_ISREG(status->st_mode) && !S_ISLNK(status->st_mode)) return false;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
      old_ = final_.parent_path() / leftoverName(final_.filename().string(), LeftoverKind::old);
      // A symlink at the final name is linked itself, not its target.
      if (linkat(AT_FDCWD, final_.c_str(), AT_FDCWD, old_.c_str(), 0) == 0) {
        kept_ = Kept::linked;
        return true;
      }
      if (errno != EEXIST) break;
    }
    int reserved = createBeside(final_, LeftoverKind::old, 0600, old_);
    if (reserved < 0) return false;
    close(reserved);
    if (std::rename(final_.c_str(), old_.c_str()) != 0) {
      unlink(old_.c_str());
      return false;
    }
    kept_ = Kept::movedAside;
    return true;
  }
  // Only this run's own file is ever removed from the final name.
  void revert() override {
    if (!committed_) return;
    if (kept_ == Kept::linked || kept_ == Kept::movedAside) {
      std::rename(old_.c_str(), final_.c_str());
    } else if (kept_ == Kept::nothing) {
      std::optional<struct stat> status = entryStatus(final_);
      if (status && identity_ == std::pair{status->st_dev, status->st_ino}) unlink(final_.c_str());
    }
    committed_ = false;
    kept_ = Kept::notAsked;
  }

 private:
  enum class Kept { notAsked, nothing, linked, movedAside };

  bool flush() {
    bool written = writeAll(descriptor_, block_.get(), pending_);
    pending_ = 0;
    return written;
  }

  // A piece that fills the block tops it up, and the block goes out whole;
  // the rest of the piece starts the next one. Every write but the last thus
  // covers whole blocks of the file, which the system handles in large
  // pieces. Whole blocks of a long piece go out straight from it.
  [[gnu::noinline]] bool writeFull(std::span<const std::uint8_t> bytes) {
    if (pending_ > 0) {
      std::size_t part = OUTPUT_BUFFER_SIZE - pending_;
      std::memcpy(block_.get() + pending_, bytes.data(), part);
      pending_ = OUTPUT_BUFFER_SIZE;
      if (!flush()) return false;
      bytes = bytes.subspan(part);
    }
    std::size_t whole = bytes.size() - bytes.size() % OUTPUT_BUFFER_SIZE;
    if (whole > 0 && !writeAll(descriptor_, bytes.data(), whole)) return false;
    bytes = bytes.subspan(whole);
    if (!bytes.empty()) std::memcpy(block_.get(), bytes.data(), bytes.size());
    pending_ = bytes.size();
    return true;
  }

  int descriptor_;
  std::unique_ptr<std::uint8_t[]> block_ = std::make_unique_for_overwrite<std::uint8_t[]>(
      OUTPUT_BUFFER_SIZE);
  std::size_t pending_ = 0;  // bytes in the block
  fs::path temporary_;
  fs::path final_;
  fs::path old_;
  int interruptTicket_;
  // The device and inode of the new file, to know it at the final name.
  std::optional<std::pair<dev_t, ino_t>> identity_;
  bool committed_ = false;
  Kept kept_ = Kept::notAsked;
};

}  // namespace

RealFileSystem::RealFileSystem() {
  std::error_code error;
  current_ = fs::current_path(error).string();
}

std::string RealFileSystem::resolve(std::string_view name) const {
  return findEntry(current_, name).path.string();
}

std::vector<std::string> RealFileSystem::namesMatching(std::string_view name) {
  fs::path exact = fs::path(current_) / std::string(name);
  bool exists = entryStatus(exact).has_value();
  // One listing gives the entry used, when the exact name is missing, and the others.
  std::vector<std::string> names = entriesIgnoringCase(current_, name);
  if (exists) {
    std::erase(names, std::string(name));
    names.insert(names.begin(), std::string(name));
  }
  return names;
}

std::unique_ptr<InputFile> RealFileSystem::openForReading(std::string_view name) {
  FoundEntry entry = findEntry(current_, name);
  if (!entry.status) return nullptr;
  struct stat status = *entry.status;
  if (S_ISLNK(status.st_mode) && stat(entry.path.c_str(), &status) != 0) return nullptr;
  if (!S_ISREG(status.st_mode)) return nullptr;
  // Opened without blocking and tested again, so that a FIFO put there
  // meanwhile cannot hold the run up.
  int descriptor = open(entry.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // F_SETFL with no flags clears O_NONBLOCK, the only one of its flags set here.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
      fcntl(descriptor, F_SETFL, 0) != 0) {
    close(descriptor);
    return nullptr;
  }
  return std::make_unique<RealInputFile>(descriptor);
}

std::unique_ptr<OutputFile> RealFileSystem::createOutput(std::string_view name) {
  FoundEntry entry = findEntry(current_, name);
  if (!replaceableStatus(entry.status)) return nullptr;
  // A file replaced keeps its permission bits; a new one gets those of the
  // umask.
  struct stat replaced;
  bool keepsMode = false;
  if (entry.status) {
    replaced = *entry.status;
    keepsMode = (S_ISREG(replaced.st_mode) || stat(entry.path.c_str(), &replaced) == 0) &&
                S_ISREG(replaced.st_mode);
  }
  mode_t mode = keepsMode ? replaced.st_mode & 0777 : 0666;
  // Registered as soon as it exists, and no interrupt comes between.
  InterruptsDeferred deferred;
  fs::path temporary;
  int descriptor = createBeside(entry.path, LeftoverKind::temporary, mode, temporary);
  if (descriptor < 0) return nullptr;
  struct stat created;
  bool known = fstat(descriptor, &created) == 0;
  // The umask may have taken bits of the replaced file's mode away.
  if (keepsMode && (!known || (created.st_mode & 0777) != mode)) fchmod(descriptor, mode);
  int interruptTicket = rememberTemporaryFile(temporary.string());
  std::optional<std::pair<dev_t, ino_t>> identity;
  if (known) identity = {created.st_dev, created.st_ino};
  return std::make_unique<RealOutputFile>(descriptor, temporary, entry.path, interruptTicket,
                                          identity);
}

bool RealFileSystem::fileExists(std::string_view name) {
  return findEntry(current_, name).status.has_value();
}

bool RealFileSystem::canReplace(std::string_view name) {
  return replaceableStatus(findEntry(current_, name).status);
}

RunLock RealFileSystem::lockGame(std::string_view lockName, std::string_view gameName,
                                 const std::function<void()>& beforeWaiting) {
  RunLock lock = lockFile(resolve(lockName), beforeWaiting);
  if (lock.held()) recoverLeftovers(current_, gameName);
  return lock;
}

bool RealFileSystem::changeDirectory(std::string_view directory) {
  fs::path folder = current_;
  std::string_view rest = directory;
  if (rest.size() >= 2 && rest[1] == ':' &&
      ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
    char letter = rest[0] >= 'a' ? static_cast<char>(rest[0] - 'a' + 'A') : rest[0];
    std::string variable = std::string("ZORQ_DRIVE_") + letter;
    const char* root = std::getenv(variable.c_str());
    if (root == nullptr || root[0] == '\0') return false;
    folder = root;
    rest.remove_prefix(2);
  } else if (!rest.empty() && isSeparator(rest[0])) {
    folder = folder.root_path();
  }
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    std::string_view component = rest.substr(0, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      folder = folder.parent_path();
      continue;
    }
    FoundEntry entry = findEntry(folder, component);
    if (!entry.status) return false;
    folder = entry.path;
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  current_ = fs::canonical(folder, error).string();
  return !error;
}

double RealFileSystem::freeBytes() {
  std::error_code error;
  auto space = fs::space(current_, error);
  if (error) return 0;
  return static_cast<double>(space.available);
}

}  // namespace zorq
