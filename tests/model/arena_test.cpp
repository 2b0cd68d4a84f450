#include "model/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/object_arena.h"

namespace {

// Allocations of mixed sizes and alignments, some larger than a block: each
// is aligned, none overlaps another (every byte keeps what was written),
// and after Clear the kept blocks are handed out again from their start.
TEST(Arena, AlignedRoomThatAClearHandsOutAgain) {
  constexpr std::size_t kBlock = 256;
  Arena arena(kBlock);
  std::vector<void*> firstPlaces;
  for (int load = 0; load < 3; ++load) {
    struct Piece {
      unsigned char* at;
      std::size_t size;
      unsigned char fill;
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < 400; ++i) {
      const std::size_t size = i == 37 ? 3 * kBlock : 1 + static_cast<std::size_t>(i * 7) % 61;
      const std::size_t alignment = std::size_t{1} << (i % 5);
      auto* at = static_cast<unsigned char*>(arena.Allocate(size, alignment));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << i;
      const auto fill = static_cast<unsigned char>(i * 13 + load);
      std::memset(at, fill, size);
      pieces.push_back({at, size, fill});
    }
    for (const Piece& p : pieces) {
      for (std::size_t b = 0; b < p.size; ++b) ASSERT_EQ(p.at[b], p.fill);
    }
    firstPlaces.push_back(pieces.front().at);
    arena.Clear();
  }
  EXPECT_EQ(firstPlaces[1], firstPlaces[0]);
  EXPECT_EQ(firstPlaces[2], firstPlaces[0]);
}

// Trimming gives the end of the latest allocation to the next one.
TEST(Arena, TrimmedBytesGoToTheNextAllocation) {
  Arena arena(64);
  auto* first = static_cast<char*>(arena.Allocate(10, 1));
  arena.Trim(6);
  EXPECT_EQ(static_cast<char*>(arena.Allocate(1, 1)), first + 4);
}

#if defined(__SANITIZE_ADDRESS__)
// What a load left is poisoned once the arena is cleared, and so is the end
// a trim gives back: using it is reported, not read as the next load's.
TEST(ArenaDeathTest, RoomOfAnEndedLoadIsReportedWhenUsed) {
  Arena arena(256);
  auto* kept = static_cast<volatile char*>(arena.Allocate(16, 8));
  kept[15] = 1;
  arena.Trim(8);
  EXPECT_DEATH(kept[8] = 2, "use-after-poison");
  kept[7] = 1;
  arena.Clear();
  EXPECT_DEATH(kept[0] = 2, "use-after-poison");
}
#endif

struct Counted {
  explicit Counted(int& ends, int value) : ends(ends), value(value) {}
  virtual ~Counted() { ++ends; }
  int& ends;
  int value;
};

struct CountedPart : Counted {
  using Counted::Counted;
  std::string name = "a name longer than the small-string buffer";
};

// Made while an arena fills, an object lies in it and its owner ends it (its
// destructor runs when the owner lets go); the memory goes back with the
// arena. Outside a filling arena objects are heap objects, heap objects
// made elsewhere may take an owner's place, and scopes nest.
TEST(ObjectArena, OwnersEndObjectsWhereverTheyLie) {
  Arena outer(1024), inner(1024);
  int ends = 0;
  Owned<Counted> heap = MakeOwned<CountedPart>(ends, 1);
  EXPECT_FALSE(heap.get_deleter().inArena);
  Owned<Counted> innerObject;
  std::vector<Owned<Counted>> outerObjects;
  {
    ObjectArenaScope a(outer);
    {
      ObjectArenaScope b(inner);
      innerObject = MakeOwned<CountedPart>(ends, 2);
    }
    for (int i = 0; i < 100; ++i) outerObjects.push_back(MakeOwned<CountedPart>(ends, 10 + i));
  }
  EXPECT_TRUE(innerObject.get_deleter().inArena);
  for (const auto& o : outerObjects) EXPECT_TRUE(o.get_deleter().inArena);
  EXPECT_EQ(outerObjects[99]->value, 109);
  EXPECT_EQ(ends, 0);
  outerObjects.erase(outerObjects.begin());
  EXPECT_EQ(ends, 1);
  outerObjects.clear();
  EXPECT_EQ(ends, 100);
  innerObject = std::make_unique<CountedPart>(ends, 3);
  EXPECT_EQ(ends, 101);
  EXPECT_FALSE(innerObject.get_deleter().inArena);
  EXPECT_FALSE(MakeOwned<Counted>(ends, 4).get_deleter().inArena);
  EXPECT_EQ(ends, 102);
  outer.Clear();
  inner.Clear();
  heap.reset();
  innerObject.reset();
  EXPECT_EQ(ends, 104);
}

}  // namespace
