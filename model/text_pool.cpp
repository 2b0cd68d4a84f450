#include "model/text_pool.h"

#include <algorithm>
#include <cstdint>

#include "model/char_lanes.h"

namespace {

// Large enough that a configuration of thousands of buttons takes a few
// dozen blocks, small enough for a device's heap.
constexpr std::size_t kBlockCharacters = 16 * 1024;

TextPool* filling = nullptr;

}  // namespace

TextPool::TextPool() : arena(kBlockCharacters * sizeof(WCHAR)) {}

WCHAR* TextPool::Copy(const WCHAR* text, std::size_t length) {
  auto* copy = static_cast<WCHAR*>(arena.Allocate((length + 1) * sizeof(WCHAR), alignof(WCHAR)));
  // The text ends at `length` or at a NUL before it; what a shorter text
  // leaves is the next one's.
  std::size_t n = 0;
  for (; n + 4 <= length; n += 4) {
    const std::uint64_t four = FourAt(text + n);
    if (AnyOfFourBelow(four, 1)) break;
    PutFour(copy + n, four);
  }
  for (; n < length && text[n] != 0; ++n) copy[n] = text[n];
  copy[n] = 0;
  arena.Trim((length - n) * sizeof(WCHAR));
  return copy;
}

void TextPool::Clear() { arena.Clear(); }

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
