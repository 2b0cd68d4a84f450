// The objects of a loaded configuration (its items and their parts, the
// pages' item lists) live in blocks of the model instead of one heap block
// each, like its texts.
//
// Every object still has one owner, an Owned pointer: a page's item list, a
// button for its parts. An object made while an arena is being filled (an
// ObjectArenaScope is open) lies in that arena, and its owner ends it by
// running its destructor; the arena takes the memory back at once when it is
// cleared. Any other object is a heap object of its own, so code outside a
// load (an editor adding an item) makes and owns objects as before.
#pragma once

#include <memory>
#include <new>
#include <utility>

#include "model/arena.h"

// Destroys and deletes a heap object; only destroys one in an arena.
struct ObjectRelease {
  ObjectRelease() = default;
  explicit ObjectRelease(bool inArena) : inArena(inArena) {}
  // An object made with new (the default deleter's kind) is a heap object.
  template <typename T>
  ObjectRelease(const std::default_delete<T>&) {}  // NOLINT: converting on purpose
  template <typename T>
  void operator()(T* object) const {
    if (inArena) {
      object->~T();
    } else {
      delete object;
    }
  }
  bool inArena = false;
};

template <typename T>
using Owned = std::unique_ptr<T, ObjectRelease>;

// While it lives, objects made with MakeOwned go to `arena`.
class ObjectArenaScope {
 public:
  explicit ObjectArenaScope(Arena& arena);
  ~ObjectArenaScope();
  ObjectArenaScope(const ObjectArenaScope&) = delete;
  ObjectArenaScope& operator=(const ObjectArenaScope&) = delete;

 private:
  Arena* previous;
};

// The arena being filled, or null.
Arena* FillingObjectArena();

// A new T: in the arena being filled, else on the heap.
template <typename T, typename... Args>
Owned<T> MakeOwned(Args&&... args) {
  if (Arena* arena = FillingObjectArena()) {
    void* place = arena->Allocate(sizeof(T), alignof(T));
    return Owned<T>(::new (place) T(std::forward<Args>(args)...), ObjectRelease(true));
  }
  return std::make_unique<T>(std::forward<Args>(args)...);
}

// Storage for a container made while an arena fills (a page's item list):
// taken from that arena, which keeps it until it is cleared (storage a
// growing container leaves behind stays there until then); a container made
// at any other time uses the heap.
template <typename T>
class ArenaAllocator {
 public:
  using value_type = T;

  ArenaAllocator() : arena(FillingObjectArena()) {}
  // Converting, as std::allocator is.
  template <typename U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}  // NOLINT

  T* allocate(std::size_t n) {
    if (arena == nullptr) return std::allocator<T>().allocate(n);
    return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (arena == nullptr) std::allocator<T>().deallocate(p, n);
  }

  friend bool operator==(const ArenaAllocator& a, const ArenaAllocator& b) {
    return a.arena == b.arena;
  }

  Arena* arena;
};
