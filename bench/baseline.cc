// The least a compiler or converter run has to do: read its input files whole
// and write as many bytes as the real run writes, to its files and to the
// screen. The bench times it beside the real programs.
//
//   baseline [--publish] SCREEN_BYTES INPUT... --write OUTPUT=BYTES...
//
// Each output is written in place, or with --publish the way the programs
// publish a file in a shared folder: to a new file under an exclusive hidden
// name, the file it replaces kept as a hard link until the new one has been
// renamed over it, then removed. The difference between the two is the cost
// of publishing safely on the file system at hand.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t CHUNK = 1 << 16;

// Reads the whole file; returns a sum of its bytes so the reads are used.
unsigned long readWhole(const char* name, std::vector<unsigned char>& buffer) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "baseline: cannot read %s\n", name);
    std::exit(2);
  }
  unsigned long sum = 0;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
    for (std::size_t i = 0; i < n; ++i) sum += buffer[i];
  std::fclose(file);
  return sum;
}

void writeBytes(std::FILE* file, unsigned long bytes, std::vector<unsigned char>& buffer) {
  while (bytes > 0) {
    std::size_t n = bytes < buffer.size() ? bytes : buffer.size();
    if (std::fwrite(buffer.data(), 1, n, file) != n) {
      std::fprintf(stderr, "baseline: cannot write\n");
      std::exit(2);
    }
    bytes -= n;
  }
}

[[noreturn]] void cannotWrite(const std::string& name) {
  std::fprintf(stderr, "baseline: cannot write %s\n", name.c_str());
  std::exit(2);
}

// A hidden name beside the output; the run's process number makes it unique.
std::string besideName(const std::string& name, const char* kind) {
  return "." + name + "." + std::to_string(getpid()) + kind;
}

void writeFile(std::string_view spec, bool publish, std::vector<unsigned char>& buffer) {
  std::size_t equals = spec.rfind('=');
  if (equals == std::string_view::npos) {
    std::fprintf(stderr, "baseline: output must be NAME=BYTES\n");
    std::exit(2);
  }
  std::string name(spec.substr(0, equals));
  unsigned long bytes = std::strtoul(std::string(spec.substr(equals + 1)).c_str(), nullptr, 10);
  std::string temporary = besideName(name, ".tmp"), old = besideName(name, ".old");
  std::FILE* file = nullptr;
  if (publish) {
    int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor >= 0) file = fdopen(descriptor, "wb");
  } else {
    file = std::fopen(name.c_str(), "wb");
  }
  if (file == nullptr) cannotWrite(name);
  writeBytes(file, bytes, buffer);
  if (std::fclose(file) != 0) std::exit(2);
  if (!publish) return;
  bool kept = link(name.c_str(), old.c_str()) == 0;
  if (std::rename(temporary.c_str(), name.c_str()) != 0) cannotWrite(name);
  if (kept) unlink(old.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  bool publish = argc > 1 && std::string_view(argv[1]) == "--publish";
  if (publish) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: baseline [--publish] SCREEN_BYTES INPUT... --write OUTPUT=BYTES...\n");
    return 2;
  }
  std::vector<unsigned char> buffer(CHUNK);
  int i = 2;
  unsigned long sum = 0;
  for (; i < argc && std::string_view(argv[i]) != "--write"; ++i) sum += readWhole(argv[i], buffer);
  for (auto& b : buffer) b = static_cast<unsigned char>('a' + sum % 26);
  for (++i; i < argc; ++i) writeFile(argv[i], publish, buffer);
  writeBytes(stdout, std::strtoul(argv[1], nullptr, 10), buffer);
  return 0;
}
