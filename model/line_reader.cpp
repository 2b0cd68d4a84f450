#include "model/line_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/char_lanes.h"

// The file is little-endian; the buffer's characters are read in place.
static_assert(std::endian::native == std::endian::little,
              "the line reader takes UTF-16LE characters as they lie in memory");

namespace {

constexpr std::size_t kChunkBytes = kLineChunk * sizeof(WCHAR);

bool IsLineEnd(WCHAR c) { return c <= TEXT('\r') && (c == TEXT('\r') || c == TEXT('\n')); }

}  // namespace

void LineReader::Fill() {
  auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
  constexpr std::size_t kCapacity = kBufferChars * sizeof(WCHAR);
  if (begin > 0) {
    std::memmove(bytes, bytes + begin, end - begin);
    end -= begin;
    begin = 0;
  }
  while (end < kCapacity && !endOfData && !failed) {
    DWORD got = 0;
    const auto want = static_cast<DWORD>(kCapacity - end);
    if (!source.Read(bytes + end, want, got)) {
      failed = true;
    } else if (got == 0) {
      endOfData = true;
    } else {
      end += got < want ? got : want;
    }
  }
}

bool LineReader::Next(WCHAR* line, int& length) {
  length = 0;
  line[0] = 0;
  if (finished) return false;
  if (end - begin < kChunkBytes && !endOfData && !failed) Fill();
  const std::size_t available = end - begin;
  if (available < kChunkBytes && failed) {
    // The chunk this line needs could not be read.
    finished = true;
    return true;
  }
  if (available == 0) {
    finished = true;
    return false;
  }
  const std::size_t chars = (available < kChunkBytes ? available : kChunkBytes) / sizeof(WCHAR);
  if (chars == 0) {
    // A single byte left over at the end: half a character, which ends the
    // text (the position could not move past it by whole characters).
    finished = true;
    return true;
  }
  const WCHAR* chunk = buffer.data() + begin / sizeof(WCHAR);
  std::size_t i = 0;
  // Copied four characters at a time while none of them can be a CR or LF
  // (all above 13), then by character up to the line end: a line is short,
  // and a separate copy of it costs more than the scan.
  for (; i + 4 <= chars; i += 4) {
    const std::uint64_t four = FourAt(chunk + i);
    if (AnyOfFourBelow(four, 14)) break;
    PutFour(line + i, four);
  }
  for (; i < chars && !IsLineEnd(chunk[i]); ++i) line[i] = chunk[i];
  line[i] = 0;
  std::size_t consumed = i;
  if (i < chars)
    consumed += chunk[i] == TEXT('\r') && i + 1 < chars && chunk[i + 1] == TEXT('\n') ? 2 : 1;
  length = static_cast<int>(i);
  begin += consumed * sizeof(WCHAR);
  return true;
}
