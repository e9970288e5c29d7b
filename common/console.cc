#include "common/console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "common/interrupts.h"
#include "common/terminal_text.h"

namespace zorq {

namespace {

// PC colour order is blue-green-red in bits 0..2; ANSI is red-green-blue.
int ansiBase(int pcColour) {
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pcColour & 7];
}

// A dumb terminal shows escape sequences as text.
bool escapesAllowed() {
  const char* term = std::getenv("TERM");
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

bool colourAllowed() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || noColour[0] == '\0';
}

// A closed standard descriptor would be taken by the next file opened, and
// the screen text would go into it: each gets /dev/null instead, standard
// output read-only so that its writes still fail.
void holdStandardDescriptors() {
  for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    int flags = descriptor == STDERR_FILENO ? O_WRONLY : O_RDONLY;
    int opened = open("/dev/null", flags | O_NOCTTY);
    if (opened >= 0 && opened != descriptor) {
      dup2(opened, descriptor);
      close(opened);
    }
  }
}

// A pipe or socket, where someone may watch the lines as they come (| tee).
bool standardOutputIsPipe() {
  struct stat status;
  return fstat(STDOUT_FILENO, &status) == 0 &&
         (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

bool standardOutputIsTerminal() {
  holdStandardDescriptors();
  return isatty(STDOUT_FILENO) == 1;
}

constexpr std::string_view RESET_COLOURS = "\x1b[0m";
constexpr std::string_view HIDE_CURSOR = "\x1b[?25l";
constexpr std::string_view SHOW_CURSOR = "\x1b[?25h";

}  // namespace

std::string ansiColours(int foreground, int background) {
  int fg = foreground & 15;
  std::string code = "\x1b[0;";
  code += std::to_string((fg >= 8 ? 90 : 30) + ansiBase(fg));
  code += ';';
  code += std::to_string(40 + ansiBase(background & 7));
  code += 'm';
  return code;
}

TerminalConsole::TerminalConsole(bool noWait)
    : outputIsTerminal_(standardOutputIsTerminal()),
      escapes_(outputIsTerminal_ && escapesAllowed()),
      errorsAreTerminal_(isatty(STDERR_FILENO) == 1),
      utf8_((outputIsTerminal_ || errorsAreTerminal_) && localeIsUtf8()),
      interactive_(!noWait && outputIsTerminal_ && isatty(STDIN_FILENO) == 1),
      colourMode_(escapes_ && colourAllowed()) {
  // A terminal or a pipe gets each line as it comes; a file (or /dev/null) gets
  // the screen text in large blocks, and all of it before a file is published.
  if (outputIsTerminal_ || standardOutputIsPipe()) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
}

TerminalConsole::~TerminalConsole() { restoreTerminal(); }

void TerminalConsole::restoreTerminal() {
  if (coloured_) write(RESET_COLOURS);
  coloured_ = false;
  if (cursorHidden_) restoreCursor();
  flush();
  setTerminalRestore({});
}

void TerminalConsole::updateTerminalRestore() {
  std::string restore;
  if (coloured_) restore += RESET_COLOURS;
  if (cursorHidden_) restore += SHOW_CURSOR;
  setTerminalRestore(restore);
}

void TerminalConsole::write(std::string_view text) {
  if (outputFailed_) return;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout))
    failOutput(errno);
}

void TerminalConsole::failOutput(int error) {
  outputFailed_ = true;
  std::string line = std::string("Cannot write standard output: ") + std::strerror(error) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Standard output goes first, so that a terminal shows the screen before the
// diagnostics that follow it, and in its own colours again, not the screen's.
// The diagnostics quote the sources: a terminal gets them as writeFromFile
// gives them.
void TerminalConsole::writeErrors(std::string_view text) {
  restoreTerminal();
  std::string shown = errorsAreTerminal_ ? terminalText(text, utf8_) : std::string(text);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fflush(stderr);
}

void TerminalConsole::writeFromFile(std::string_view text) {
  if (outputIsTerminal_)
    write(terminalText(text, utf8_));
  else
    write(text);
}

void TerminalConsole::flush() {
  if (!outputFailed_ && std::fflush(stdout) != 0) failOutput(errno);
}

// The notice is no screen text: it comes in the terminal's own colours, and
// the screen's colours are set again after it.
void TerminalConsole::writeNotice(std::string_view text) {
  flush();
  if (!errorsAreTerminal_) return;
  if (coloured_) write(RESET_COLOURS);
  flush();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  if (coloured_) write(colours_);
  flush();
}

void TerminalConsole::clearScreen() {
  if (escapes_) write("\x1b[2J\x1b[H");
}

// The handlers learn of a change before its escape goes out.
void TerminalConsole::setColours(int foreground, int background) {
  if (!colourMode_) return;
  if (!coloured_) {
    coloured_ = true;
    updateTerminalRestore();
  }
  colours_ = ansiColours(foreground, background);
  write(colours_);
}

void TerminalConsole::hideCursor() {
  if (!escapes_) return;
  if (!cursorHidden_) {
    cursorHidden_ = true;
    updateTerminalRestore();
  }
  write(HIDE_CURSOR);
}

void TerminalConsole::restoreCursor() {
  if (!escapes_) return;
  write(SHOW_CURSOR);
  flush();
  if (cursorHidden_) {
    cursorHidden_ = false;
    updateTerminalRestore();
  }
}

std::string TerminalConsole::readLine() {
  flush();
  std::string line;
  // A byte at a time from the descriptor, so that nothing after the line is
  // taken from standard input.
  for (char c = 0;;) {
    ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    // A read that meets the end of input gets no RETURN echoed by the
    // terminal: end the screen line as the RETURN would have.
    if (got != 1) {
      write("\n");
      break;
    }
    if (c == '\n') break;
    line.push_back(c);
  }
  return line;
}

void TerminalConsole::delay(int milliseconds) {
  flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace zorq
