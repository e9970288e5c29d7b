#include "common/line_reader.h"

#include <algorithm>

#include "common/interrupts.h"

namespace zorq {

namespace {
constexpr int CTRL_Z = 26;
}

LineReader::LineReader(std::unique_ptr<InputFile> file, std::string name, Screen& screen)
    : file_(std::move(file)), name_(std::move(name)), screen_(screen) {}

int LineReader::peek() {
  if (ended_) return -1;
  if (position_ == filled_) {
    filled_ = file_->read(buffer_);
    position_ = 0;
    if (file_->failed()) {
      screen_.writeLine("Cannot read " + name_);
      throw FatalStop{EXIT_STOPPED};
    }
    if (filled_ == 0) {
      ended_ = true;
      return -1;
    }
  }
  int c = buffer_[position_];
  if (c == CTRL_Z) {
    ended_ = true;
    return -1;
  }
  return c;
}

std::string LineReader::readLine(std::size_t capacity) {
  std::string line;
  for (int c = peek(); c != -1; c = peek()) {
    // The bytes before the next line end or Ctrl-Z in the buffer go at once.
    std::size_t end = position_;
    while (end < filled_ && buffer_[end] != '\n' && buffer_[end] != '\r' &&
           buffer_[end] != CTRL_Z)
      ++end;
    if (end > position_) {
      std::size_t room = line.size() < capacity ? capacity - line.size() : 0;
      line.append(reinterpret_cast<const char*>(&buffer_[position_]),
                  std::min(room, end - position_));
      position_ = end;
      continue;
    }
    advance();
    if (c == '\r' && peek() == '\n') advance();
    break;
  }
  return line;
}

bool LineReader::atEnd() { return peek() == -1; }

LineReader openLineReader(FileSystem& files, Screen& screen, const std::string& name) {
  std::unique_ptr<InputFile> file = files.openForReading(name);
  if (!file) {
    screen.writeLine("Cannot read " + name);
    throw FatalStop{EXIT_STOPPED};
  }
  return LineReader(std::move(file), name, screen);
}

OutputWriter::OutputWriter(FileSystem& files, Screen& screen, std::string name)
    : file_(files.createOutput(name)), screen_(screen), name_(std::move(name)) {
  if (!file_) fail();
}

void OutputWriter::fail() {
  file_.reset();
  screen_.writeLine("Cannot write " + name_);
  throw FatalStop{EXIT_STOPPED};
}

void OutputWriter::writeBytes(std::span<const std::uint8_t> bytes) {
  if (!file_->write(bytes)) fail();
}

void OutputWriter::writeText(std::string_view text) {
  writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void OutputWriter::writeLine(std::string_view text) {
  writeText(text);
  writeText("\r\n");
}

void OutputWriter::writeNumberLine(long value) { writeLine(std::to_string(value)); }

void OutputWriter::commit() {
  if (!file_->commit()) fail();
  file_.reset();
}

void publishTogether(std::span<OutputWriter* const> writers) {
  InterruptsDeferred deferred;
  for (std::size_t i = 0; i < writers.size(); ++i) {
    OutputFile& file = *writers[i]->file_;
    if (file.keepReplaced() && file.commit()) continue;
    for (std::size_t j = 0; j < i; ++j) writers[j]->file_->revert();
    writers[i]->fail();
  }
  // Removes the files kept aside while interrupts still wait.
  for (OutputWriter* writer : writers) writer->file_.reset();
}

}  // namespace zorq
