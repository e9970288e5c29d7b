#include "common/file_system.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "common/interrupts.h"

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

std::size_t readFully(InputFile& file, std::span<std::uint8_t> buffer) {
  std::size_t total = 0;
  while (total < buffer.size()) {
    std::size_t got = file.read(buffer.subspan(total));
    if (got == 0) break;
    total += got;
  }
  return total;
}

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The entry of a folder that a name stands for: the exact name when it
// exists, else the first entry (in name order) equal to it ignoring case.
std::optional<fs::path> findEntry(const fs::path& folder, std::string_view name) {
  std::error_code error;
  fs::path exact = folder / fs::path(std::string(name));
  if (fs::exists(fs::symlink_status(exact, error))) return exact;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (equalIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  if (best) return folder / *best;
  return std::nullopt;
}

class RealInputFile : public InputFile {
 public:
  explicit RealInputFile(std::FILE* file) : file_(file) {}
  ~RealInputFile() override { std::fclose(file_); }
  std::size_t read(std::span<std::uint8_t> buffer) override {
    std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
    if (got == 0 && std::ferror(file_)) failed_ = true;
    position_ += got;
    return got;
  }
  // A seek to where the next read starts anyway is skipped: fseek would ask
  // the system every time, and record files are mostly read in order.
  bool seek(std::uint64_t offset) override {
    if (offset == position_ && !failed_) return true;
    if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
        std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
      return false;
    position_ = offset;
    return true;
  }
  bool failed() const override { return failed_; }

 private:
  std::FILE* file_;
  std::uint64_t position_ = 0;
  bool failed_ = false;
};

// A hidden name beside the final file: "." + its name + "." + pid + suffix.
fs::path besideFinal(const fs::path& final, std::string_view suffix) {
  return final.parent_path() /
         ("." + final.filename().string() + "." + std::to_string(getpid()) + std::string(suffix));
}

// Output is gathered here and handed to the system in large blocks: the
// text files are written a few bytes at a time.
constexpr std::size_t OUTPUT_BUFFER_SIZE = 1 << 16;

class RealOutputFile : public OutputFile {
 public:
  RealOutputFile(std::FILE* file, fs::path temporary, fs::path final, int interruptTicket)
      : file_(file),
        temporary_(std::move(temporary)),
        final_(std::move(final)),
        interruptTicket_(interruptTicket) {
    // The block is the buffer: the C library's own would split every block
    // into two writes of the system.
    std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  ~RealOutputFile() override {
    std::error_code ignored;
    if (file_ != nullptr) std::fclose(file_);
    if (!committed_) fs::remove(temporary_, ignored);
    forgetTemporaryFile(interruptTicket_);
    if (kept_ == Kept::movedAside) {
      if (committed_)
        fs::remove(besideFinal(final_, ".old"), ignored);
      else
        fs::rename(besideFinal(final_, ".old"), final_, ignored);
    }
  }
  bool write(std::span<const std::uint8_t> bytes) override {
    if (pending_ + bytes.size() > OUTPUT_BUFFER_SIZE && !flush()) return false;
    if (bytes.size() >= OUTPUT_BUFFER_SIZE)
      return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    if (!bytes.empty()) std::memcpy(block_.get() + pending_, bytes.data(), bytes.size());
    pending_ += bytes.size();
    return true;
  }
  bool commit() override {
    bool flushed = flush();
    bool closed = std::fclose(file_) == 0 && flushed;
    file_ = nullptr;
    if (!closed) return false;
    std::error_code error;
    fs::rename(temporary_, final_, error);
    committed_ = !error;
    if (committed_) {
      forgetTemporaryFile(interruptTicket_);
      interruptTicket_ = -1;
    }
    return committed_;
  }
  bool keepReplaced() override {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(final_, error))) {
      kept_ = Kept::nothing;
      return true;
    }
    fs::rename(final_, besideFinal(final_, ".old"), error);
    if (error) return false;
    kept_ = Kept::movedAside;
    return true;
  }
  void revert() override {
    if (!committed_) return;
    std::error_code ignored;
    if (kept_ == Kept::movedAside)
      fs::rename(besideFinal(final_, ".old"), final_, ignored);
    else if (kept_ == Kept::nothing)
      fs::remove(final_, ignored);
    committed_ = false;
    kept_ = Kept::notAsked;
  }

 private:
  enum class Kept { notAsked, nothing, movedAside };

  bool flush() {
    bool written = std::fwrite(block_.get(), 1, pending_, file_) == pending_;
    pending_ = 0;
    return written;
  }

  std::FILE* file_;
  std::unique_ptr<std::uint8_t[]> block_ = std::make_unique_for_overwrite<std::uint8_t[]>(
      OUTPUT_BUFFER_SIZE);
  std::size_t pending_ = 0;  // bytes in the block
  fs::path temporary_;
  fs::path final_;
  int interruptTicket_;
  bool committed_ = false;
  Kept kept_ = Kept::notAsked;
};

}  // namespace

RealFileSystem::RealFileSystem() {
  std::error_code error;
  current_ = fs::current_path(error).string();
}

std::string RealFileSystem::resolve(std::string_view name) const {
  if (auto entry = findEntry(current_, name)) return entry->string();
  return (fs::path(current_) / std::string(name)).string();
}

std::unique_ptr<InputFile> RealFileSystem::openForReading(std::string_view name) {
  std::string path = resolve(name);
  std::error_code error;
  if (fs::is_directory(path, error)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  return std::make_unique<RealInputFile>(file);
}

std::unique_ptr<OutputFile> RealFileSystem::createOutput(std::string_view name) {
  fs::path final = resolve(name);
  fs::path temporary = besideFinal(final, ".tmp");
  // Registered before it exists, so an interrupt never leaves it behind.
  int interruptTicket = rememberTemporaryFile(temporary.string());
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (file == nullptr) {
    forgetTemporaryFile(interruptTicket);
    return nullptr;
  }
  return std::make_unique<RealOutputFile>(file, temporary, final, interruptTicket);
}

bool RealFileSystem::fileExists(std::string_view name) { return openForReading(name) != nullptr; }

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
    auto entry = findEntry(folder, component);
    if (!entry) return false;
    folder = *entry;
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
