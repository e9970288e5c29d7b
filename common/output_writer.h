// Output files written under a temporary name and published over their final
// names when complete, alone or several as one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/file_system.h"
#include "common/screen.h"

namespace zorq {

// An output file written under a temporary name. Lines end with CR LF. A
// failure to create, write or publish it writes "Cannot write " and the name
// and stops the run.
class OutputWriter {
 public:
  OutputWriter(FileSystem& files, Screen& screen, std::string name);
  // Over an output file already made; nullptr when it could not be.
  OutputWriter(std::unique_ptr<OutputFile> file, Screen& screen, std::string name);
  void writeBytes(std::span<const std::uint8_t> bytes);
  // OutputFile::room: the caller fills the bytes or, given nullptr, writes them.
  std::uint8_t* room(std::size_t size) { return file_->room(size); }
  void writeText(std::string_view text);
  void writeLine(std::string_view text);
  // Room for a line of `size` bytes (at most OutputFile::SHORT_LINE)
  // straight in the file's block, its CR LF already after it, counted as a
  // line written: the caller fills it before anything else is written.
  // nullptr where there is none: the line then goes to writeLine().
  std::uint8_t* lineRoom(std::size_t size) {
    std::uint8_t* at = file_->room(size + 2);
    if (at == nullptr) return nullptr;
    at[size] = '\r';
    at[size + 1] = '\n';
    ++lines_;
    return at;
  }
  // The line and an empty line after it (the end of a block), in one write
  // where the file's block has room.
  void writeLineAndEmptyLine(std::string_view text);
  void writeNumberLine(long value);
  // The lines ended by writeLine so far: the next one is line linesWritten() + 1.
  int linesWritten() const { return lines_; }
  // Closes the file and renames it over its final name.
  void commit();
  const std::string& name() const { return name_; }
  // The screen its failures are shown on; notes about the file go there too.
  Screen& screen() { return screen_; }

  friend void publishTogether(std::span<OutputWriter* const> writers);

 private:
  [[noreturn]] void fail();
  std::unique_ptr<OutputFile> file_;
  Screen& screen_;
  std::string name_;
  int lines_ = 0;
};

// Commits the writers as one: when one of them cannot be published, every
// one already published is reverted, so either all their final files are
// replaced or none is. Interrupts wait until it is done.
void publishTogether(std::span<OutputWriter* const> writers);

}  // namespace zorq
