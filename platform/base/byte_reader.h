// Reading the little-endian records of resource files and templates from a
// bounded byte range. Every read checks the bounds first; after the first
// failed read the reader stays failed and every further read gives zero, so
// a parser may read a whole record and check once at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/base/types.h"

namespace platform {

// A field that holds either a 16-bit number (written 0xFFFF, number) or a
// zero-terminated text; an empty text is how templates say "none".
struct NameOrOrdinal {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::u16string text;

  bool empty() const { return !isOrdinal && text.empty(); }
};

class ByteReader {
 public:
  ByteReader(const void* data, std::size_t size)
      : data_(static_cast<const BYTE*>(data)), size_(data == nullptr ? 0 : size) {}

  bool ok() const { return ok_; }
  std::size_t offset() const { return offset_; }
  std::size_t size() const { return size_; }
  std::size_t left() const { return ok_ ? size_ - offset_ : 0; }
  const BYTE* here() const { return data_ + offset_; }

  BYTE Byte() { return Read<BYTE>(); }
  WORD Word() { return Read<WORD>(); }
  DWORD Dword() { return Read<DWORD>(); }
  SHORT Short() { return static_cast<SHORT>(Read<WORD>()); }

  // Skips `count` bytes; fails when fewer are left.
  bool Skip(std::size_t count) {
    if (!ok_ || count > size_ - offset_) return Fail();
    offset_ += count;
    return true;
  }
  // Moves on to the next multiple of `alignment` (counted from the start of
  // the range, which is how the records are laid out). Running into the end
  // is no failure by itself: only a read there is.
  void Align(std::size_t alignment) {
    if (!ok_) return;
    const std::size_t rest = offset_ % alignment;
    if (rest != 0) offset_ = std::min(size_, offset_ + alignment - rest);
  }
  // A zero-terminated UTF-16 text; fails when the terminator is missing.
  bool String(std::u16string* out) {
    out->clear();
    for (;;) {
      const WORD unit = Word();
      if (!ok_) return false;
      if (unit == 0) return true;
      out->push_back(static_cast<char16_t>(unit));
    }
  }

  bool NameOrOrdinal(platform::NameOrOrdinal* out) {
    *out = platform::NameOrOrdinal{};
    const WORD first = Word();
    if (!ok_) return false;
    if (first == 0xFFFF) {
      out->isOrdinal = true;
      out->ordinal = Word();
      return ok_;
    }
    if (first == 0) return true;
    out->text.push_back(static_cast<char16_t>(first));
    std::u16string rest;
    if (!String(&rest)) return false;
    out->text += rest;
    return true;
  }

  bool Fail() {
    ok_ = false;
    return false;
  }

 private:
  template <typename T>
  T Read() {
    T value{};
    if (!ok_ || sizeof(T) > size_ - offset_) {
      Fail();
      return T{};
    }
    std::memcpy(&value, data_ + offset_, sizeof(T));
    offset_ += sizeof(T);
    return value;
  }

  const BYTE* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace platform
