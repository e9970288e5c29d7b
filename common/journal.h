// What a piece of the run writes while it runs beside the main thread: its
// screen text, its diagnostics and one output file, kept in the order they
// came and done again on the main thread, so that the screen, standard error
// and the file come out exactly as if the piece had run there, failures
// included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/file_system.h"
#include "common/output_writer.h"
#include "common/screen.h"

namespace zorq {

class Journal {
 public:
  // colourMode as the real console answers it; the piece never waits.
  explicit Journal(bool colourMode);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // The screen the piece writes to.
  Screen& screen() { return screen_; }
  // The piece's output file, to be published under that final name: its
  // bytes are kept here, and its commit is done when the journal is played.
  OutputWriter createOutput(std::string name);

  // Does on `screen` and in `files` what the piece did, in order: creates
  // the output, writes its bytes, the screen text and the diagnostics as
  // they came between them, and publishes the output where the piece did.
  // A failure stops the run where it would have stopped the piece.
  void play(Screen& screen, FileSystem& files);

 private:
  // A mark only says how far the file and the diagnostics had come: it is
  // made when a diagnostic came between two pieces of the file.
  enum class Kind { create, text, textFromFile, flush, commit, mark };
  // One thing done, after the first `fileSize` bytes of the file and the
  // first `diagnostics` diagnostics of the list: within the stretch since
  // the entry before it, the bytes came first. Its text, if any, ends at
  // `textEnd` in the text of all entries.
  struct Entry {
    Kind kind;
    std::size_t fileSize;
    std::size_t diagnostics;
    std::size_t textEnd;
  };
  class Recorder;
  class File;

  void add(Kind kind, std::string_view text = {});
  // Room for `size` more bytes at the end of the file's bytes.
  std::uint8_t* extend(std::size_t size);

  std::unique_ptr<Recorder> console_;
  Screen screen_;
  std::string name_;
  // The file's bytes: grown by hand, so that new room is not first zeroed.
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Entry> entries_;
  std::string text_;
};

}  // namespace zorq
