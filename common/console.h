// The console the programs talk to: standard output, the keyboard, colours
// and the clock. Tests replace it with a captured one.
#pragma once

#include <string>
#include <string_view>

namespace zorq {

class Console {
 public:
  virtual ~Console() = default;
  virtual void write(std::string_view text) = 0;
  // Text that comes from a game's files; a terminal shows it as the PC screen
  // did and never takes it for commands. Elsewhere it goes out unchanged.
  virtual void writeFromFile(std::string_view text) { write(text); }
  // Standard error: the diagnostics at the end of a run.
  virtual void writeErrors(std::string_view text) = 0;
  // Standard input and output are terminals and waiting was not switched off.
  virtual bool interactive() const = 0;
  // False behaves like a monochrome screen (video mode 7).
  virtual bool colourMode() const = 0;
  virtual void clearScreen() = 0;
  // PC colour numbers: foreground 0..15, background 0..7.
  virtual void setColours(int foreground, int background) = 0;
  virtual void hideCursor() = 0;
  virtual void restoreCursor() = 0;
  // One line from the keyboard; only called in an interactive run.
  virtual std::string readLine() = 0;
  virtual void delay(int milliseconds) = 0;
  // Hands the screen text written so far on to where it goes.
  virtual void flush() {}
  // True once the screen text could not be written: the run ends then.
  virtual bool outputFailed() const { return false; }
  // A line for a person watching: on standard error at once, and only when
  // that is a terminal.
  virtual void writeNotice(std::string_view) {}
};

// A console that only takes text: it never waits, reads no keyboard, writes
// no standard error and has no colours or cursor to change. The hidden
// screens of the programs build on it.
class TextOnlyConsole : public Console {
 public:
  void writeErrors(std::string_view) override {}
  bool interactive() const override { return false; }
  bool colourMode() const override { return false; }
  void clearScreen() override {}
  void setColours(int, int) override {}
  void hideCursor() override {}
  void restoreCursor() override {}
  std::string readLine() override { return {}; }
  void delay(int) override {}
};

// The real console over standard input and output. Escape sequences are
// written only when standard output is a terminal whose TERM is not "dumb";
// while the run has changed the terminal, a stop signal restores it too.
class TerminalConsole : public Console {
 public:
  explicit TerminalConsole(bool noWait);
  ~TerminalConsole() override;
  void write(std::string_view text) override;
  void writeFromFile(std::string_view text) override;
  void writeErrors(std::string_view text) override;
  bool interactive() const override { return interactive_; }
  bool colourMode() const override { return colourMode_; }
  void clearScreen() override;
  void setColours(int foreground, int background) override;
  void hideCursor() override;
  void restoreCursor() override;
  std::string readLine() override;
  void delay(int milliseconds) override;
  // Line by line, so that a pipe or a log shows the run as it goes.
  void flush() override;
  bool outputFailed() const override { return outputFailed_; }
  void writeNotice(std::string_view text) override;

 private:
  // Writes the one line on standard error that tells the screen is lost.
  void failOutput(int error);
  // Tells the signal handlers how to put back what the run has changed.
  void updateTerminalRestore();
  // Resets the colours and shows the cursor, if the run changed them.
  void restoreTerminal();

  bool outputIsTerminal_;
  bool escapes_;
  bool errorsAreTerminal_;
  bool utf8_;  // the terminal takes UTF-8
  bool interactive_;
  bool colourMode_;
  bool cursorHidden_ = false;
  bool coloured_ = false;
  std::string colours_;  // the escape of the colours last set
  bool outputFailed_ = false;
};

// ANSI escape for a PC colour pair, in the classic palette's appearance.
std::string ansiColours(int foreground, int background);

}  // namespace zorq
