#include "common/output_writer.h"

#include <cstring>
#include <deque>

#include "common/interrupts.h"
#include "common/side_task.h"

namespace zorq {

OutputWriter::OutputWriter(FileSystem& files, Screen& screen, std::string name)
    : OutputWriter(files.createOutput(name), screen, std::string(name)) {}

OutputWriter::OutputWriter(std::unique_ptr<OutputFile> file, Screen& screen, std::string name)
    : file_(std::move(file)), screen_(screen), name_(std::move(name)) {
  if (!file_) fail();
}

void OutputWriter::fail() {
  file_.reset();
  reportRunError(screen_, "Cannot write " + name_);
  throw FatalStop{EXIT_STOPPED};
}

void OutputWriter::writeBytes(std::span<const std::uint8_t> bytes) {
  if (!file_->write(bytes)) fail();
}

void OutputWriter::writeText(std::string_view text) {
  writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void OutputWriter::writeLine(std::string_view text) {
  ++lines_;
  // A line of the usual length goes out with its line end in one write.
  if (text.size() <= OutputFile::SHORT_LINE) {
    if (!file_->writeShortLine(text)) fail();
    return;
  }
  writeText(text);
  writeText("\r\n");
}

void OutputWriter::writeLineAndEmptyLine(std::string_view text) {
  std::size_t size = text.size() + 2;
  // The room's own line end ends the empty line.
  std::uint8_t* at = size <= OutputFile::SHORT_LINE ? lineRoom(size) : nullptr;
  if (at == nullptr) {
    writeLine(text);
    writeLine("");
    return;
  }
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\r';
  at[text.size() + 1] = '\n';
  ++lines_;
}

void OutputWriter::writeNumberLine(long value) { writeLine(std::to_string(value)); }

// The screen goes out before a file is published, so that a run whose screen
// cannot be written stops before it replaces any file.
void OutputWriter::commit() {
  screen_.flush();
  if (!file_->commit()) fail();
  file_.reset();
}

void publishTogether(std::span<OutputWriter* const> writers) {
  if (!writers.empty()) writers.front()->screen_.flush();
  InterruptsDeferred deferred;
  for (std::size_t i = 0; i < writers.size(); ++i) {
    OutputFile& file = *writers[i]->file_;
    if (file.keepReplaced() && file.commit()) continue;
    for (std::size_t j = 0; j < i; ++j) writers[j]->file_->revert();
    writers[i]->fail();
  }
  // Removes the files kept aside while interrupts still wait, all at once,
  // each but the first on a thread of its own: removing a file waits for the
  // disk to discard its blocks, and the disk takes such requests side by side.
  std::deque<SideTask<void>> removals;
  for (std::size_t i = 1; i < writers.size(); ++i)
    removals.emplace_back([writer = writers[i]] { writer->file_.reset(); });
  if (!writers.empty()) writers.front()->file_.reset();
  for (SideTask<void>& removal : removals) removal.get();
}

}  // namespace zorq
