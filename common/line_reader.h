// Reads a text file line by line: a line ends at LF, CR LF or a lone CR; a
// Ctrl-Z ends the file; the first `capacity` bytes of a line are kept and the
// rest skipped. Bytes are kept as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_system.h"
#include "common/screen.h"

namespace zorq {

class LineReader {
 public:
  // A read error writes "Cannot read " and the name, and stops the run.
  LineReader(std::unique_ptr<InputFile> file, std::string name, Screen& screen);

  // The next line; empty when the file has ended.
  std::string readLine(std::size_t capacity = 80);
  // The same, without a string of its own: the view holds until the next line
  // is read.
  std::string_view readLineView(std::size_t capacity = 80) {
    std::string_view line;
    if (takeWholeLine(capacity, line)) return line;
    return readOtherLine(capacity);
  }
  // The same, or nothing when no line is left: atEnd and readLineView in one
  // test of the buffer, for the loops that read every line of a file.
  std::optional<std::string_view> nextLine(std::size_t capacity = 80) {
    std::string_view line;
    if (takeWholeLine(capacity, line)) return line;
    if (atEnd()) return std::nullopt;
    return readOtherLine(capacity);
  }
  // True when no byte of another line is left. Asked before every line, so a
  // byte waiting in the buffer answers without a call.
  bool atEnd() {
    if (!ended_ && position_ < filled_ && buffer_[position_] != CTRL_Z) return false;
    return peek() == -1;
  }
  const std::string& name() const { return name_; }
  // The number of the line read last, counting physical lines from 1; 0
  // before the first.
  int lineNumber() const { return lineNumber_; }
  // Whether the line read last was longer than its capacity, and the first
  // bytes it lost (at most LOST_TEXT_KEPT of them).
  bool lastLineCut() const { return cut_; }
  std::string_view lostText() const { return cut_ ? std::string_view(lost_) : std::string_view(); }

  static constexpr std::size_t LOST_TEXT_KEPT = 80;
  static constexpr std::uint8_t CTRL_Z = 26;

 private:
  // Most lines lie whole in the buffer with a byte after their line end and
  // fit their capacity: they are handed out from there, and nothing refills
  // the buffer until the next line is read. Every line comes here, so inline.
  // False, with nothing read, for any other line or at the end of the file.
  bool takeWholeLine(std::size_t capacity, std::string_view& line) {
    if (ended_ || position_ >= filled_) return false;
    std::size_t end = lineEnd();
    std::size_t next = end + 1;
    if (next < filled_ && buffer_[end] == '\r' && buffer_[next] == '\n') ++next;
    if (next >= filled_ || buffer_[end] == CTRL_Z || end - position_ > capacity) return false;
    line = std::string_view(reinterpret_cast<const char*>(&buffer_[position_]), end - position_);
    cut_ = false;
    position_ = next;
    ++lineNumber_;
    return true;
  }
  // The next byte, or -1 at the end of the file (a Ctrl-Z is the end).
  int peek();
  // The position of the first LF, CR or Ctrl-Z from the read position on in
  // the buffer, or the end of what it holds.
  std::size_t lineEnd() const;
  // readLineView for a line that is cut or does not lie whole in the buffer.
  std::string_view readOtherLine(std::size_t capacity);
  void advance() { ++position_; }

  std::unique_ptr<InputFile> file_;
  std::string name_;
  Screen& screen_;
  static constexpr std::size_t BUFFER_SIZE = 1 << 16;
  // On the heap rather than in the reader: there it lies in pages the run
  // has touched already, where a stack buffer faults in 16 fresh pages.
  std::unique_ptr<std::uint8_t[]> buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(BUFFER_SIZE);
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  int lineNumber_ = 0;
  bool cut_ = false;
  std::string lost_;
  // The line being read, kept so that its storage serves every line.
  std::string line_;
};

// Opens a text file that exists for reading line by line. When it cannot be
// opened, writes "Cannot read " and the name and stops the run.
LineReader openLineReader(FileSystem& files, Screen& screen, const std::string& name);

}  // namespace zorq
