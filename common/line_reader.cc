#include "common/line_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorq {

namespace {

constexpr int CTRL_Z = LineReader::CTRL_Z;

void keepLost(std::string& lost, const std::uint8_t* bytes, std::size_t count) {
  std::size_t room = LineReader::LOST_TEXT_KEPT - std::min(lost.size(), LineReader::LOST_TEXT_KEPT);
  lost.append(reinterpret_cast<const char*>(bytes), std::min(room, count));
}

bool endsLineBytes(std::uint8_t c) { return c == '\n' || c == '\r' || c == CTRL_Z; }

// A high bit in every one of the eight bytes (in memory order, from the low
// end) that is below 32, as LF, CR and Ctrl-Z are. A byte above such a byte
// may be marked as well, so only the lowest mark is sure.
std::uint64_t controlBytes(std::uint64_t bytes) {
  constexpr std::uint64_t ONES = 0x0101010101010101;
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
  return (bytes - ONES * 32) & ~bytes & HIGH_BITS;
}

}  // namespace

LineReader::LineReader(std::unique_ptr<InputFile> file, std::string name, Screen& screen)
    : file_(std::move(file)), name_(std::move(name)), screen_(screen) {}

int LineReader::peek() {
  if (ended_) return -1;
  if (position_ == filled_) {
    filled_ = file_->read(std::span(buffer_.get(), BUFFER_SIZE));
    position_ = 0;
    if (file_->failed()) {
      reportRunError(screen_, "Cannot read " + name_);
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
  return std::string(readLineView(capacity));
}

// Lines are most of the input, so the bytes are tested eight at a time, and
// the first control byte among them is found from its mark.
std::size_t LineReader::lineEnd() const {
  const std::uint8_t* bytes = buffer_.get();
  std::size_t from = position_;
  std::size_t to = filled_;
#if defined(__SSE2__)
  // Where the processor has them, sixteen bytes are tested at a time: a byte
  // is below 32 when the smaller of it and 31 is itself.
  const __m128i below32 = _mm_set1_epi8(31);
  while (to - from >= 16) {
    __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
    auto marks = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(sixteen, below32), sixteen)));
    while (marks != 0) {
      std::size_t at = from + static_cast<std::size_t>(std::countr_zero(marks));
      if (endsLineBytes(bytes[at])) return at;
      marks &= marks - 1;
    }
    from += 16;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    while (to - from >= 8) {
      std::uint64_t eight;
      std::memcpy(&eight, bytes + from, 8);
      std::uint64_t marks = controlBytes(eight);
      if (marks == 0) {
        from += 8;
        continue;
      }
      from += static_cast<std::size_t>(std::countr_zero(marks)) / 8;
      if (endsLineBytes(bytes[from])) return from;
      ++from;
    }
  }
  while (from < to && !endsLineBytes(bytes[from])) ++from;
  return from;
}

std::string_view LineReader::readOtherLine(std::size_t capacity) {
  // A line cut to its capacity that lies whole in the buffer is still handed
  // out from there.
  if (!ended_ && position_ < filled_) {
    std::size_t end = lineEnd();
    std::size_t next = end + 1;
    if (next < filled_ && buffer_[end] == '\r' && buffer_[next] == '\n') ++next;
    if (next < filled_ && buffer_[end] != CTRL_Z) {
      std::string_view line(reinterpret_cast<const char*>(&buffer_[position_]),
                            std::min(capacity, end - position_));
      cut_ = end - position_ > capacity;
      if (cut_) {
        lost_.clear();
        keepLost(lost_, &buffer_[position_ + capacity], end - position_ - capacity);
      }
      position_ = next;
      ++lineNumber_;
      return line;
    }
  }
  line_.clear();
  cut_ = false;
  lost_.clear();
  if (peek() != -1) ++lineNumber_;
  for (int c = peek(); c != -1; c = peek()) {
    // The bytes before the next line end or Ctrl-Z in the buffer go at once.
    std::size_t end = lineEnd();
    if (end > position_) {
      std::size_t room = line_.size() < capacity ? capacity - line_.size() : 0;
      std::size_t kept = std::min(room, end - position_);
      line_.append(reinterpret_cast<const char*>(&buffer_[position_]), kept);
      if (kept < end - position_) {
        cut_ = true;
        keepLost(lost_, &buffer_[position_ + kept], end - position_ - kept);
      }
      position_ = end;
      continue;
    }
    advance();
    if (c == '\r' && peek() == '\n') advance();
    break;
  }
  return line_;
}

LineReader openLineReader(FileSystem& files, Screen& screen, const std::string& name) {
  std::unique_ptr<InputFile> file = files.openForReading(name);
  if (!file) {
    reportRunError(screen, "Cannot read " + name);
    throw FatalStop{EXIT_STOPPED};
  }
  return LineReader(std::move(file), name, screen);
}

}  // namespace zorq
