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
    // The next kept block, or a new one in its place.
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
  // Copied in one pass up to a NUL; what a shorter text leaves is the
  // next one's.
  std::size_t n = 0;
  while (n < length && text[n] != 0) {
    copy[n] = text[n];
    ++n;
  }
  copy[n] = 0;
  used_ += n + 1;
  return copy;
}

void TextPool::Clear() {
  // The blocks of the usual size are kept for the next load (a reload fills
  // them again without asking the heap); texts larger than that are not.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (sizes_[i] != kBlockCharacters) continue;
    if (kept != i) {
      blocks_[kept] = std::move(blocks_[i]);
      sizes_[kept] = sizes_[i];
    }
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
  const std::size_t most = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (filling != nullptr) return OwnedText(filling->Copy(text, most), TextRelease(true));
  std::size_t n = 0;
  while (n < most && text[n] != 0) ++n;
  auto copy = std::make_unique<WCHAR[]>(n + 1);
  std::copy(text, text + n, copy.get());
  return OwnedText(copy.release());
}
