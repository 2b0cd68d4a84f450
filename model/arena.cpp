#include "model/arena.h"

void* Arena::AllocateInNextBlock(std::size_t bytes) {
  // The next kept block, or a new one in its place; a block starts at the
  // alignment of max_align_t.
  ++current;
  if (current >= blocks.size() || sizes[current] < bytes) {
    const std::size_t size = bytes > blockSize ? bytes : blockSize;
    blocks.insert(blocks.begin() + static_cast<std::ptrdiff_t>(current),
                  std::make_unique_for_overwrite<std::byte[]>(size));
    sizes.insert(sizes.begin() + static_cast<std::ptrdiff_t>(current), size);
    MarkArenaRoom(blocks[current].get(), size, false);
  }
  base = blocks[current].get();
  room = sizes[current];
  used = bytes;
  MarkArenaRoom(base, bytes, true);
  return base;
}

void Arena::Clear() {
  // The blocks of the usual size are kept for the next load (a reload fills
  // them again without asking the heap); larger ones are not.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (sizes[i] != blockSize) continue;
    MarkArenaRoom(blocks[i].get(), sizes[i], false);
    if (kept != i) {
      blocks[kept] = std::move(blocks[i]);
      sizes[kept] = sizes[i];
    }
    ++kept;
  }
  blocks.resize(kept);
  sizes.resize(kept);
  current = static_cast<std::size_t>(-1);
  base = nullptr;
  used = 0;
  room = 0;
}
