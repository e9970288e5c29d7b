/*
 * Records what a piece of a run sends to its screen and output file, and later repeats it on the
 * real ones in the same order. File bytes, screen text and diagnostics gather in separate stores,
 * and each entry notes how far all three had come. play walks the entries and catches up to those
 * marks before it acts on each. Writes and commits report success while recording, so a real
 * failure can appear only during play.
 */
#include "common/journal.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "common/diagnostics.h"

namespace zorq {

// The piece's console: text and flushes go into the journal. A piece beside
// the main thread never waits, reads the keyboard, changes the screen's look
// or writes standard error (the diagnostics are played back instead).
class Journal::Recorder : public TextOnlyConsole {
 public:
  Recorder(Journal& journal, bool colourMode) : journal_(journal), colourMode_(colourMode) {}
  void write(std::string_view text) override { journal_.add(Kind::text, text); }
  void writeFromFile(std::string_view text) override { journal_.add(Kind::textFromFile, text); }
  void flush() override { journal_.add(Kind::flush); }
  bool colourMode() const override { return colourMode_; }

 private:
  Journal& journal_;
  bool colourMode_;
};

// The piece's output file: its bytes are kept in the journal.
class Journal::File : public OutputFile {
 public:
  explicit File(Journal& journal) : journal_(journal) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    comeAfterDiagnostics();
    // An empty span may hold a null pointer, which memcpy must not be given.
    if (!bytes.empty()) std::memcpy(journal_.extend(bytes.size()), bytes.data(), bytes.size());
    return true;
  }
  bool writeShortLine(std::string_view text) override {
    comeAfterDiagnostics();
    std::uint8_t* at = journal_.extend(text.size() + 2);
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    return true;
  }
  // The space counts as written at once, so the caller must fill all of it. The pointer holds only
  // until the next bytes are added, since extend may move the store.
  std::uint8_t* room(std::size_t size) override {
    comeAfterDiagnostics();
    return journal_.extend(size);
  }
  bool commit() override {
    journal_.add(Kind::commit);
    return true;
  }

 private:
  // Bytes that follow a diagnostic reported since the last entry are marked
  // off from the bytes before it.
  void comeAfterDiagnostics() {
    // Say 20 bytes, a diagnostic and 30 bytes arrive with no entry between them. The mark added
    // before the 30 notes 20 bytes and one diagnostic, so play reports between the two stretches;
    // without it all 50 bytes would go first.
    std::size_t reported = journal_.screen_.diagnostics().list.size();
    if (journal_.entries_.empty() ? reported > 0 : journal_.entries_.back().diagnostics != reported)
      journal_.add(Kind::mark);
  }

  Journal& journal_;
};

// The Recorder only stores its reference to this journal here, as the journal is still being
// built.
Journal::Journal(bool colourMode)
    : console_(std::make_unique<Recorder>(*this, colourMode)), screen_(*console_) {}

Journal::~Journal() = default;

// Serves one output per journal, as there is a single name and a single store of bytes.
OutputWriter Journal::createOutput(std::string name) {
  name_ = name;
  add(Kind::create);
  return OutputWriter(std::make_unique<File>(*this), screen_, std::move(name));
}

// The text goes in first so that textEnd includes it; an entry without text ends where the one
// before it did.
void Journal::add(Kind kind, std::string_view text) {
  text_.append(text);
  entries_.push_back({kind, size_, screen_.diagnostics().list.size(), text_.size()});
}

// Returns uninitialised space for the caller to fill. Capacity at least doubles and starts at
// 65536 or more: 10 bytes beyond a full 65536 give 131072, while 200000 bytes on an empty store
// give exactly that.
std::uint8_t* Journal::extend(std::size_t size) {
  if (size_ + size > capacity_) {
    std::size_t capacity = std::max({capacity_ * 2, size_ + size, std::size_t{1} << 16});
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), size_);
    bytes_ = std::move(grown);
    capacity_ = capacity;
  }
  std::uint8_t* at = bytes_.get() + size_;
  size_ += size;
  return at;
}

void Journal::play(Screen& screen, FileSystem& files) {
  const Diagnostics& kept = screen_.diagnostics();
  std::optional<OutputWriter> out;
  std::size_t written = 0;
  std::size_t reported = 0;
  // Bytes go before diagnostics, because a mark already separates any bytes that followed one. out
  // is set by then, since only createOutput makes a File and it adds its create entry first.
  auto catchUp = [&](std::size_t fileSize, std::size_t diagnostics) {
    if (fileSize > written) {
      out->writeBytes(std::span(bytes_.get() + written, fileSize - written));
      written = fileSize;
    }
    for (; reported < diagnostics; ++reported) report(screen, "", kept.list[reported]);
  };
  std::size_t textStart = 0;
  for (const Entry& entry : entries_) {
    catchUp(entry.fileSize, entry.diagnostics);
    std::string_view text(text_.data() + textStart, entry.textEnd - textStart);
    textStart = entry.textEnd;
    switch (entry.kind) {
      case Kind::create:
        out.emplace(files, screen, name_);
        break;
      case Kind::text:
        screen.write(text);
        break;
      case Kind::textFromFile:
        screen.writeFromFile(text);
        break;
      case Kind::flush:
        screen.flush();
        break;
      case Kind::commit:
        out->commit();
        break;
      case Kind::mark:
        break;
    }
  }
  // Plays the bytes and diagnostics that came after the last entry.
  catchUp(size_, kept.list.size());
  // Those past the journal's own list were only counted, and are so here.
  Diagnostics& all = screen.diagnostics();
  int keptErrors = 0;
  int keptWarnings = 0;
  for (const Diagnostic& diagnostic : kept.list) {
    if (diagnostic.severity == Severity::Error) ++keptErrors;
    if (diagnostic.severity == Severity::Warning) ++keptWarnings;
  }
  // The listed ones went through report above, so only the rest is added: 120 errors with 100 in
  // the list add 20.
  all.errors += kept.errors - keptErrors;
  all.warnings += kept.warnings - keptWarnings;
  all.notKept += kept.notKept;
}

}  // namespace zorq
