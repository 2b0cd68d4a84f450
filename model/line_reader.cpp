#include "model/line_reader.h"

#include <cstring>

namespace {

constexpr std::size_t kChunkBytes = kLineChunk * sizeof(WCHAR);

WCHAR CharAt(const unsigned char* bytes) {
  // The file is little-endian whatever the host is.
  return static_cast<WCHAR>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

void LineReader::Fill() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  while (end_ < buffer_.size() && !endOfData_ && !failed_) {
    DWORD got = 0;
    const auto want = static_cast<DWORD>(buffer_.size() - end_);
    if (!source_.Read(buffer_.data() + end_, want, got)) {
      failed_ = true;
    } else if (got == 0) {
      endOfData_ = true;
    } else {
      end_ += got < want ? got : want;
    }
  }
}

bool LineReader::Next(WCHAR* line, int& length) {
  length = 0;
  line[0] = 0;
  if (finished_) return false;
  if (end_ - begin_ < kChunkBytes && !endOfData_ && !failed_) Fill();
  const std::size_t available = end_ - begin_;
  if (available < kChunkBytes && failed_) {
    // The chunk this line needs could not be read.
    finished_ = true;
    return true;
  }
  if (available == 0) {
    finished_ = true;
    return false;
  }
  const std::size_t chars = (available < kChunkBytes ? available : kChunkBytes) / sizeof(WCHAR);
  if (chars == 0) {
    // A single byte left over at the end: half a character, which ends the
    // text (the position could not move past it by whole characters).
    finished_ = true;
    return true;
  }
  const unsigned char* chunk = buffer_.data() + begin_;
  std::size_t i = 0;
  while (i < chars) {
    const WCHAR c = CharAt(chunk + i * sizeof(WCHAR));
    if (c == u'\r' || c == u'\n') break;
    line[i] = c;
    ++i;
  }
  std::size_t consumed = i;
  if (i < chars) {
    const bool crlf = CharAt(chunk + i * sizeof(WCHAR)) == u'\r' && i + 1 < chars &&
                      CharAt(chunk + (i + 1) * sizeof(WCHAR)) == u'\n';
    consumed += crlf ? 2 : 1;
  }
  line[i] = 0;
  length = static_cast<int>(i);
  begin_ += consumed * sizeof(WCHAR);
  return true;
}
