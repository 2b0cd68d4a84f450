#include "model/text_pool.h"

#include <algorithm>

namespace {

// Large enough that a configuration of thousands of buttons takes a few
// dozen blocks, small enough for a device's heap.
constexpr std::size_t kBlockCharacters = 16 * 1024;

TextPool* filling = nullptr;

}  // namespace

WCHAR* TextPool::Copy(const WCHAR* text, std::size_t length) {
  const std::size_t needed = length + 1;
  if (room_ - used_ < needed) {
    const std::size_t size = std::max(needed, kBlockCharacters);
    blocks_.push_back(std::make_unique_for_overwrite<WCHAR[]>(size));
    used_ = 0;
    room_ = size;
  }
  WCHAR* copy = blocks_.back().get() + used_;
  used_ += needed;
  std::copy(text, text + length, copy);
  copy[length] = 0;
  return copy;
}

void TextPool::Clear() {
  blocks_.clear();
  used_ = 0;
  room_ = 0;
}

TextPoolScope::TextPoolScope(TextPool& pool) : previous_(filling) { filling = &pool; }

TextPoolScope::~TextPoolScope() { filling = previous_; }

OwnedText CopyOwnedText(const WCHAR* text, int length) {
  std::size_t n = 0;
  while (static_cast<long long>(n) < length && text[n] != 0) ++n;
  if (filling != nullptr) return OwnedText(filling->Copy(text, n), TextRelease(true));
  auto copy = std::make_unique<WCHAR[]>(n + 1);
  std::copy(text, text + n, copy.get());
  return OwnedText(copy.release());
}
