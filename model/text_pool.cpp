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
  while (room_ - used_ < needed) {
    // The next kept block, or a new one at the end.
    ++current_;
    used_ = 0;
    if (current_ < blocks_.size() && sizes_[current_] >= needed) {
      room_ = sizes_[current_];
      continue;
    }
    const std::size_t size = std::max(needed, kBlockCharacters);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(current_),
                   std::make_unique_for_overwrite<WCHAR[]>(size));
    sizes_.insert(sizes_.begin() + static_cast<std::ptrdiff_t>(current_), size);
    room_ = size;
  }
  WCHAR* copy = blocks_[current_].get() + used_;
  used_ += needed;
  std::copy(text, text + length, copy);
  copy[length] = 0;
  return copy;
}

void TextPool::Clear() {
  // The blocks of the usual size are kept for the next load (a reload fills
  // them again without asking the heap); texts larger than that are not.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (sizes_[i] != kBlockCharacters) continue;
    blocks_[kept] = std::move(blocks_[i]);
    sizes_[kept] = sizes_[i];
    ++kept;
  }
  blocks_.resize(kept);
  sizes_.resize(kept);
  current_ = static_cast<std::size_t>(-1);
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
