// The texts of a loaded configuration (captions, commands) live in a few
// large blocks of the model instead of one heap block each: loading makes
// no allocation per text, and the model frees them all at once.
//
// A text is held as an OwnedText. One made while a pool is being filled
// (a TextPoolScope is open) lies in that pool, and releasing it frees
// nothing; any other one is a heap block of its own, so code outside a load
// may keep assigning copies of its own (CopyName and the like).
#pragma once

#include <cstddef>
#include <memory>

#include "model/arena.h"
#include "platform/base/types.h"

// Deletes a heap text; leaves one that lies in a pool to its pool.
struct TextRelease {
  TextRelease() = default;
  explicit TextRelease(bool inPool) : pooled(inPool) {}
  // A text made with new[] (the default deleter's kind) is a heap text.
  TextRelease(const std::default_delete<WCHAR[]>&) {}  // NOLINT: converting on purpose
  void operator()(WCHAR* text) const {
    if (!pooled) delete[] text;
  }
  bool pooled = false;
};

using OwnedText = std::unique_ptr<WCHAR[], TextRelease>;

class TextPool {
 public:
  TextPool();
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  // A NUL-terminated copy of at most `length` characters of `text`, ending
  // early at a NUL.
  WCHAR* Copy(const WCHAR* text, std::size_t length);
  // Ends every text; none of them may be used afterwards. The blocks stay
  // for the texts of the next load.
  void Clear();

 private:
  Arena arena;
};

// While it lives, texts made with CopyOwnedText go to `pool`.
class TextPoolScope {
 public:
  explicit TextPoolScope(TextPool& pool);
  ~TextPoolScope();
  TextPoolScope(const TextPoolScope&) = delete;
  TextPoolScope& operator=(const TextPoolScope&) = delete;

 private:
  TextPool* previous;
};

// A NUL-terminated copy of at most `length` characters of `text`, ending
// early at a NUL: in the pool being filled, else on the heap.
OwnedText CopyOwnedText(const WCHAR* text, int length);
