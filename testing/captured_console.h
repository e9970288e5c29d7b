// A console for tests: records everything written and never waits.
#pragma once

#include <string>
#include <string_view>

#include "common/console.h"

namespace zorq {

class CapturedConsole : public TextOnlyConsole {
 public:
  explicit CapturedConsole(bool colourMode = false) : colourMode_(colourMode) {}
  // Writes are appended and nothing clears them, so text() holds all output since construction.
  // Errors go to a separate string, so the order between the two kinds is not kept.
  void write(std::string_view text) override { text_ += text; }
  void writeErrors(std::string_view text) override { errors_ += text; }
  bool colourMode() const override { return colourMode_; }
  const std::string& text() const { return text_; }
  const std::string& errors() const { return errors_; }

 private:
  bool colourMode_;
  std::string text_;
  std::string errors_;
};

}  // namespace zorq
