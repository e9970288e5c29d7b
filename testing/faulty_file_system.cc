#include "testing/faulty_file_system.h"

namespace zorq {

namespace {

// A failing step leaves the inner file as it is; its owner then drops it,
// which removes the temporary file as after any other failure.
class FaultyOutputFile : public OutputFile {
 public:
  FaultyOutputFile(std::unique_ptr<OutputFile> inner, FaultyFileSystem& files,
                   std::string_view name)
      : inner_(std::move(inner)), files_(files), name_(name) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    return files_.proceed(name_) && inner_->write(bytes);
  }
  bool commit() override { return files_.proceed(name_) && inner_->commit(); }
  bool keepReplaced() override { return files_.proceed(name_) && inner_->keepReplaced(); }
  void revert() override { inner_->revert(); }

 private:
  std::unique_ptr<OutputFile> inner_;
  FaultyFileSystem& files_;
  std::string name_;
};

}  // namespace

bool FaultyFileSystem::proceed(std::string_view name) {
  if (++operations_ != failAt_) return true;
  failedName_ = name;
  return false;
}

std::unique_ptr<OutputFile> FaultyFileSystem::createOutput(std::string_view name) {
  if (!proceed(name)) return nullptr;
  auto inner = inner_.createOutput(name);
  if (!inner) return nullptr;
  return std::make_unique<FaultyOutputFile>(std::move(inner), *this, name);
}

}  // namespace zorq
