// Large blocks that a model fills with the many small things of one load
// (texts, items) and empties at once: no heap call per thing, and no heap
// call at all when a reload fills the blocks the last load left.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

// Under the address sanitizer the room of a block that is not handed out is
// poisoned, so that a text or item used after its load has ended is
// reported instead of reading what the next load put there.
inline void MarkArenaRoom(const void* at, std::size_t bytes, bool usable) {
#if defined(__SANITIZE_ADDRESS__)
  if (usable) {
    __asan_unpoison_memory_region(at, bytes);
  } else {
    __asan_poison_memory_region(at, bytes);
  }
#else
  (void)at, (void)bytes, (void)usable;
#endif
}

class Arena {
 public:
  // Blocks of `blockBytes` are kept across Clear; a request larger than that
  // gets a block of its own, given back at Clear.
  explicit Arena(std::size_t blockBytes) : blockSize(blockBytes) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // `bytes` (at least one) of uninitialised room at a multiple of
  // `alignment` (a power of two, at most that of max_align_t).
  void* Allocate(std::size_t bytes, std::size_t alignment) {
    const std::size_t start = (used + alignment - 1) & ~(alignment - 1);
    if (start > room || room - start < bytes) return AllocateInNextBlock(bytes);
    used = start + bytes;
    MarkArenaRoom(base + start, bytes, true);
    return base + start;
  }
  // Hands the last `bytes` of the latest allocation back for the next one.
  void Trim(std::size_t bytes) {
    used -= bytes;
    MarkArenaRoom(base + used, bytes, false);
  }
  // Ends everything allocated; nothing of it may be used afterwards.
  void Clear();

 private:
  void* AllocateInNextBlock(std::size_t bytes);

  std::size_t blockSize;
  std::vector<std::unique_ptr<std::byte[]>> blocks;
  std::vector<std::size_t> sizes;                      // bytes of each block
  std::size_t current = static_cast<std::size_t>(-1);  // the block being filled
  std::byte* base = nullptr;                           // its first byte
  std::size_t used = 0;                                // bytes taken from it
  std::size_t room = 0;                                // bytes it holds
};
