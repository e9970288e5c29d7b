// What a folder holds, to compare with what it should hold after a run.
#pragma once

#include <filesystem>
#include <iterator>
#include <map>
#include <string>

#include "testing/file_text.h"

namespace zorq::testing {

// Entry name to content.
using FolderEntries = std::map<std::string, std::string>;

// Every entry of a folder, hidden ones included: a file's content, or what
// else the entry is. Nothing is opened but regular files.
inline FolderEntries snapshot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  FolderEntries entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    fs::file_status status = fs::symlink_status(entry.path());
    if (fs::is_symlink(status)) {
      entries[name] = "<symlink to " + fs::read_symlink(entry.path()).string() + ">";
    } else if (fs::is_directory(status)) {
      entries[name] = "<directory of " +
                      std::to_string(std::distance(fs::directory_iterator(entry.path()),
                                                   fs::directory_iterator())) +
                      ">";
    } else if (fs::is_fifo(status)) {
      entries[name] = "<fifo>";
    } else {
      entries[name] = fileText(entry.path());
    }
  }
  return entries;
}

// The first entry that differs, or "" (printing whole game files would bury
// the failure).
inline std::string difference(const FolderEntries& actual, const FolderEntries& expected) {
  for (const auto& [name, content] : actual) {
    auto it = expected.find(name);
    if (it == expected.end()) return name + " should not be there";
    if (it->second != content) return name + " has changed";
  }
  for (const auto& [name, content] : expected)
    if (actual.count(name) == 0) return name + " is missing";
  return "";
}

}  // namespace zorq::testing
