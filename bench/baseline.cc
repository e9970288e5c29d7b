// The least a compiler or converter run has to do: read its input files whole
// and write as many bytes as the real run writes, to its files and to the
// screen. The bench times it beside the real programs.
//
//   baseline SCREEN_BYTES INPUT... --write OUTPUT=BYTES...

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

void writeFile(std::string_view spec, std::vector<unsigned char>& buffer) {
  std::size_t equals = spec.rfind('=');
  if (equals == std::string_view::npos) {
    std::fprintf(stderr, "baseline: output must be NAME=BYTES\n");
    std::exit(2);
  }
  std::string name(spec.substr(0, equals));
  unsigned long bytes = std::strtoul(std::string(spec.substr(equals + 1)).c_str(), nullptr, 10);
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "baseline: cannot write %s\n", name.c_str());
    std::exit(2);
  }
  writeBytes(file, bytes, buffer);
  if (std::fclose(file) != 0) std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: baseline SCREEN_BYTES INPUT... --write OUTPUT=BYTES...\n");
    return 2;
  }
  std::vector<unsigned char> buffer(CHUNK);
  int i = 2;
  unsigned long sum = 0;
  for (; i < argc && std::string_view(argv[i]) != "--write"; ++i) sum += readWhole(argv[i], buffer);
  for (auto& b : buffer) b = static_cast<unsigned char>('a' + sum % 26);
  for (++i; i < argc; ++i) writeFile(argv[i], buffer);
  writeBytes(stdout, std::strtoul(argv[1], nullptr, 10), buffer);
  return 0;
}
