/*
 * Keeps a folder as a map from name to content and hands out file objects that work on it. An
 * input reads from its own copy, while an output gathers bytes privately and reaches the map only
 * on commit. To be able to undo a commit, a caller uses keepReplaced before it and revert after
 * it. Outputs refer to the map directly, so the file system must outlive them.
 */
#include "testing/in_memory_file_system.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace zorq {

namespace {

class MemoryInputFile : public InputFile {
 public:
  explicit MemoryInputFile(std::string content) : content_(std::move(content)) {}
  std::size_t read(std::span<std::uint8_t> buffer) override {
    // The position never exceeds the size, because seek refuses larger offsets, so the subtraction
    // cannot wrap. With 10 bytes, position 8 and a buffer of 4, it reads 2; the next read returns
    // 0.
    std::size_t n = std::min(buffer.size(), content_.size() - position_);
    std::copy_n(content_.data() + position_, n, reinterpret_cast<char*>(buffer.data()));
    position_ += n;
    return n;
  }
  bool seek(std::uint64_t offset) override {
    if (offset > content_.size()) return false;
    position_ = static_cast<std::size_t>(offset);
    return true;
  }
  bool failed() const override { return false; }

 private:
  std::string content_;
  std::size_t position_ = 0;
};

class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(std::map<std::string, std::string, std::less<>>& files, std::string name)
      : files_(files), name_(std::move(name)) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    content_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }
  bool commit() override {
    files_[name_] = std::move(content_);
    return true;
  }
  bool keepReplaced() override {
    auto it = files_.find(name_);
    // With no earlier file replaced_ stays empty, and kept_ then tells revert to erase the new
    // entry rather than do nothing.
    if (it != files_.end()) replaced_ = it->second;
    kept_ = true;
    return true;
  }
  void revert() override {
    if (!kept_) return;
    if (replaced_)
      files_[name_] = std::move(*replaced_);
    else
      files_.erase(name_);
  }

 private:
  std::map<std::string, std::string, std::less<>>& files_;
  std::string name_;
  std::string content_;
  std::optional<std::string> replaced_;
  bool kept_ = false;
};

}  // namespace

std::string InMemoryFileSystem::resolve(std::string_view name) const {
  if (files_.count(name) != 0) return std::string(name);
  // When several names differ only in case and none matches exactly, the first in map order wins.
  for (const auto& [entry, content] : files_)
    if (equalIgnoringCase(entry, name)) return entry;
  return std::string(name);
}

std::unique_ptr<InputFile> InMemoryFileSystem::openForReading(std::string_view name) {
  auto it = files_.find(resolve(name));
  if (it == files_.end()) return nullptr;
  return std::make_unique<MemoryInputFile>(it->second);
}

std::unique_ptr<OutputFile> InMemoryFileSystem::createOutput(std::string_view name) {
  // The name is settled here, so output to "game.da1" replaces an existing "GAME.DA1" instead of
  // adding a second entry.
  return std::make_unique<MemoryOutputFile>(files_, resolve(name));
}

bool InMemoryFileSystem::fileExists(std::string_view name) { return files_.count(resolve(name)) != 0; }

bool InMemoryFileSystem::changeDirectory(std::string_view) { return true; }

std::optional<std::string> InMemoryFileSystem::get(std::string_view name) const {
  // Unlike the other lookups this one takes the exact name only, letter case included.
  auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zorq
