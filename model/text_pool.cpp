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
  while (room - used < needed) {
    // The next kept block, or a new one in its place.
    ++current;
    used = 0;
    if (current < blocks.size() && sizes[current] >= needed) {
      room = sizes[current];
      continue;
    }
    const std::size_t size = std::max(needed, kBlockCharacters);
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(current),
                  std::make_unique_for_overwrite<WCHAR[]>(size));
    sizes.insert(sizes.begin() + static_cast<std::ptrdiff_t>(current), size);
    room = size;
  }
  WCHAR* copy = blocks[current].get() + used;
  // Copied in one pass up to a NUL; what a shorter text leaves is the
  // next one's.
  std::size_t n = 0;
  while (n < length && text[n] != 0) {
    copy[n] = text[n];
    ++n;
  }
  copy[n] = 0;
  used += n + 1;
  return copy;
}

void TextPool::Clear() {
  // The blocks of the usual size are kept for the next load (a reload fills
  // them again without asking the heap); texts larger than that are not.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (sizes[i] != kBlockCharacters) continue;
    if (kept != i) {
      blocks[kept] = std::move(blocks[i]);
      sizes[kept] = sizes[i];
    }
    ++kept;
  }
  blocks.resize(kept);
  sizes.resize(kept);
  current = static_cast<std::size_t>(-1);
  used = 0;
  room = 0;
}

TextPoolScope::TextPoolScope(TextPool& pool) : previous(filling) { filling = &pool; }

TextPoolScope::~TextPoolScope() { filling = previous; }

OwnedText CopyOwnedText(const WCHAR* text, int length) {
  const std::size_t most = length > 0 ? static_cast<std::size_t>(length) : 0;
  if (filling != nullptr) return OwnedText(filling->Copy(text, most), TextRelease(true));
  std::size_t n = 0;
  while (n < most && text[n] != 0) ++n;
  auto copy = std::make_unique<WCHAR[]>(n + 1);
  std::copy(text, text + n, copy.get());
  return OwnedText(copy.release());
}
