#include "common/journal.h"

#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "common/diagnostics.h"

namespace zorq {

// The piece's console: text and flushes go into the journal. A piece beside
// the main thread never waits, reads the keyboard, changes the screen's look
// or writes standard error (the diagnostics are played back instead).
class Journal::Recorder : public Console {
 public:
  Recorder(Journal& journal, bool colourMode) : journal_(journal), colourMode_(colourMode) {}
  void write(std::string_view text) override { journal_.add(Kind::text, text); }
  void writeFromFile(std::string_view text) override { journal_.add(Kind::textFromFile, text); }
  void flush() override { journal_.add(Kind::flush); }
  void writeErrors(std::string_view) override {}
  bool interactive() const override { return false; }
  bool colourMode() const override { return colourMode_; }
  void clearScreen() override {}
  void setColours(int, int) override {}
  void hideCursor() override {}
  void restoreCursor() override {}
  std::string readLine() override { return {}; }
  void delay(int) override {}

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
    journal_.bytes_.insert(journal_.bytes_.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool writeShortLine(std::string_view text) override {
    comeAfterDiagnostics();
    std::vector<std::uint8_t>& bytes = journal_.bytes_;
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
    return true;
  }
  std::uint8_t* room(std::size_t size) override {
    comeAfterDiagnostics();
    std::vector<std::uint8_t>& bytes = journal_.bytes_;
    bytes.resize(bytes.size() + size);
    return bytes.data() + bytes.size() - size;
  }
  bool commit() override {
    journal_.add(Kind::commit);
    return true;
  }

 private:
  // Bytes that follow a diagnostic reported since the last entry are marked
  // off from the bytes before it.
  void comeAfterDiagnostics() {
    std::size_t reported = journal_.screen_.diagnostics().list.size();
    if (journal_.entries_.empty() ? reported > 0 : journal_.entries_.back().diagnostics != reported)
      journal_.add(Kind::mark);
  }

  Journal& journal_;
};

Journal::Journal(bool colourMode)
    : console_(std::make_unique<Recorder>(*this, colourMode)), screen_(*console_) {}

Journal::~Journal() = default;

OutputWriter Journal::createOutput(std::string name) {
  name_ = name;
  add(Kind::create);
  return OutputWriter(std::make_unique<File>(*this), screen_, std::move(name));
}

void Journal::add(Kind kind, std::string_view text) {
  entries_.push_back(
      {kind, bytes_.size(), screen_.diagnostics().list.size(), std::string(text)});
}

void Journal::play(Screen& screen, FileSystem& files) {
  const Diagnostics& kept = screen_.diagnostics();
  std::optional<OutputWriter> out;
  std::size_t written = 0;
  std::size_t reported = 0;
  auto catchUp = [&](std::size_t fileSize, std::size_t diagnostics) {
    if (fileSize > written) {
      out->writeBytes(std::span(bytes_).subspan(written, fileSize - written));
      written = fileSize;
    }
    for (; reported < diagnostics; ++reported) report(screen, "", kept.list[reported]);
  };
  for (const Entry& entry : entries_) {
    catchUp(entry.fileSize, entry.diagnostics);
    switch (entry.kind) {
      case Kind::create:
        out.emplace(files, screen, name_);
        break;
      case Kind::text:
        screen.write(entry.text);
        break;
      case Kind::textFromFile:
        screen.writeFromFile(entry.text);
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
  catchUp(bytes_.size(), kept.list.size());
  // Those past the journal's own list were only counted, and are so here.
  Diagnostics& all = screen.diagnostics();
  int keptErrors = 0;
  int keptWarnings = 0;
  for (const Diagnostic& diagnostic : kept.list) {
    if (diagnostic.severity == Severity::Error) ++keptErrors;
    if (diagnostic.severity == Severity::Warning) ++keptWarnings;
  }
  all.errors += kept.errors - keptErrors;
  all.warnings += kept.warnings - keptWarnings;
  all.notKept += kept.notKept;
}

}  // namespace zorq
