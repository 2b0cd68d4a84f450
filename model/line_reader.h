// Cuts UTF-16 text into the lines of the configuration format.
//
// The format's lines are what a reader gets that reads 259 characters at a
// time from the start of each line, ends the line at the first CR or LF of
// that chunk and starts the next line behind CR LF (both in the chunk) or
// behind the single CR or LF. So a line longer than 259 characters comes out
// in pieces, and a CR LF pair whose LF falls just outside a chunk yields an
// extra empty line. This reader produces exactly those lines from one fixed
// buffer that is refilled in large reads instead of a read and a seek per
// line.
#pragma once

#include <array>

#include "model/byte_source.h"
#include "platform/base/types.h"

inline constexpr int kLineCapacity = 260;  // 259 characters and a terminator
inline constexpr int kLineChunk = kLineCapacity - 1;

class LineReader {
 public:
  explicit LineReader(ByteSource& source) : source_(source) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Fills `line` (kLineCapacity characters, terminated) and its length.
  // False at the end of the data. A failed read gives one empty line and then
  // the end: a reader that cannot move on must not spin on the same place.
  bool Next(WCHAR* line, int& length);
  // Whether the data ended because a read failed, not at its end.
  bool Failed() const { return failed_; }

 private:
  void Fill();

  ByteSource& source_;
  static constexpr std::size_t kBufferChars = 8 * 1024;

  // Large enough for many lines per read, small enough to sit on any
  // stack. Filled byte by byte, so a read may end in the middle of a
  // character; read as characters from begin_ on.
  std::array<WCHAR, kBufferChars> buffer_{};
  std::size_t begin_ = 0;  // first byte not yet given out (always even)
  std::size_t end_ = 0;    // one past the last byte read
  bool endOfData_ = false;
  bool failed_ = false;
  bool finished_ = false;
};
