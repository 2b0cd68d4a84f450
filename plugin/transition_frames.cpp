#include "plugin/transition_frames.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "graphics/pixel_blend.h"
#include "graphics/vector_level.h"
#include "model/karvel_data.h"
#include "platform/gdi/gdi.h"
#include "plugin/animation_geometry.h"

namespace {

// Cube: the rule. The fold splits the page area into the left face [0, fold)
// and the right face [fold, w); each face is squeezed into the columns it
// gets. Column i of a face takes source column j * w / (face width) (j its
// column within the face) and a shrink s: shrink.left falling to 0 towards
// the fold on the left face, rising from 0 to shrink.right away from it on
// the right. Such a column shows fill in its s rows at either end of the
// page area and squeezes its source column into the A - 2s rows between:
// the pixel at offset s + k (from the bottom) takes source offset
// k * A / (A - 2s).
struct CubeColumns {
  std::vector<std::uint32_t> shrinkOf;      // per column
  std::vector<std::uint32_t> sourceColumn;  // per column
  // A row whose distance from the nearer end of the page area is t shows
  // fill in the columns whose shrink passes t. Shrinks fall towards the fold
  // on the left face and rise away from it on the right, so those columns
  // are [0, leftStart[t]) and [rightEnd[t], w).
  std::vector<unsigned> leftStart;  // per distance
  std::vector<unsigned> rightEnd;   // per distance
};

// floor(i * n / d) for i = 0, 1, 2, ... without a division per step.
class StepQuotient {
 public:
  StepQuotient(unsigned n, unsigned d) : whole(n / d), part(n % d), d(d) {}
  unsigned Value() const { return value; }
  void Next() {
    value += whole;
    rest += part;
    if (rest >= d) rest -= d, ++value;
  }

 private:
  unsigned whole, part, d;
  unsigned value = 0, rest = 0;
};

CubeColumns CubeColumnsAt(const CubeShrink& shrink, unsigned fold, unsigned w, unsigned shrinks) {
  CubeColumns c{std::vector<std::uint32_t>(w), std::vector<std::uint32_t>(w),
                std::vector<unsigned>(shrinks), std::vector<unsigned>(shrinks)};
  if (fold > 0) {
    StepQuotient fall(shrink.left, fold), column(w, fold);
    for (unsigned i = 0; i < fold; ++i, fall.Next(), column.Next()) {
      c.shrinkOf[i] = shrink.left - fall.Value();  // shrink.left - i * shrink.left / fold
      c.sourceColumn[i] = column.Value();          // i * w / fold
    }
  }
  if (fold < w) {
    const unsigned faceWidth = w - fold;
    StepQuotient rise(shrink.right, faceWidth), column(w, faceWidth);
    for (unsigned i = fold; i < w; ++i, rise.Next(), column.Next()) {
      c.shrinkOf[i] = rise.Value();        // j * shrink.right / faceWidth
      c.sourceColumn[i] = column.Value();  // j * w / faceWidth
    }
  }
  for (unsigned t = shrinks, i = 0; t-- > 0;) {
    while (i < fold && c.shrinkOf[i] > t) ++i;
    c.leftStart[t] = i;
  }
  for (unsigned t = 0, i = fold; t < shrinks; ++t) {
    while (i < w && c.shrinkOf[i] <= t) ++i;
    c.rightEnd[t] = i;
  }
  return c;
}

// Cube: the stepping. Each column climbs its own source column: per output
// row up its source offset grows by A / (A - 2s) rows, between 1 and 2 since
// s <= A / 4: one row, plus one more when the remainder of k * 2s / (A - 2s),
// which grows by 2s, passes A - 2s. Columns climb side by side in vector
// lanes and each pixel is then one indexed read: rows are stored bottom-up,
// so one row up is w words forward. The work per row is the width's,
// whatever the page height. With AVX2 the frame is walked in strips of
// columns from bottom to top; otherwise in blocks of four rows across the
// width.
struct CubeClimb {
  std::vector<std::uint32_t> word;       // the source pixel, in words from the face's first row
  std::vector<std::uint32_t> remainder;  // of k * 2s / (A - 2s)
  std::vector<std::uint32_t> twice;      // 2s
  std::vector<std::uint32_t> squeezed;   // A - 2s
};

// The climb as it stands one row below output offset `o` (counted from the
// bottom of the page area), so that every row of the frame is one step. A
// column still in its fill has k < 0: floor division keeps its stepping
// exact until k reaches 0, and its word is not read before then. `base`
// moves offsets from the page area's bottom row to the first row the faces
// hold in memory (modulo 2^32: only words of rows the faces hold are read).
CubeClimb CubeClimbAt(const CubeColumns& columns, unsigned o, unsigned area, std::uint32_t base,
                      unsigned w) {
  CubeClimb c{std::vector<std::uint32_t>(w), std::vector<std::uint32_t>(w),
              std::vector<std::uint32_t>(w), std::vector<std::uint32_t>(w)};
  std::uint32_t rows = 0;
  std::uint32_t remainder = 0;
  for (unsigned i = 0; i < w; ++i) {
    const std::uint32_t s = columns.shrinkOf[i];
    // Neighbouring columns mostly share their shrink, and with it the row.
    if (i == 0 || s != columns.shrinkOf[i - 1]) {
      const std::int64_t k = std::int64_t{o} - 1 - s;
      const std::int64_t squeezed = std::int64_t{area} - 2 * s;
      const std::int64_t product = k * 2 * s;
      std::int64_t below = product / squeezed;
      if (product % squeezed < 0) --below;
      remainder = static_cast<std::uint32_t>(product - below * squeezed);
      rows = static_cast<std::uint32_t>(k + below) + base;
    }
    c.word[i] = rows * w + columns.sourceColumn[i];
    c.remainder[i] = remainder;
    c.twice[i] = 2 * s;
    c.squeezed[i] = area - 2 * s;
  }
  return c;
}

// Output rows go four at a time, while each column's state is in registers;
// the words of row r of a block lie at words[r * w ...]. The block is read
// column by column: a column's four pixels lie in rows its neighbours read
// a moment before.
constexpr unsigned kCubeRowsAtOnce = 4;

// Four rows up for the columns from 0 as far as whole vectors go; each
// returns the first column it left. Remainders stay below A, so the signed
// comparisons are exact.
#if defined(__x86_64__)
unsigned ClimbSse2(CubeClimb& c, unsigned w, std::uint32_t* const words) {
  std::uint32_t* const remainder = c.remainder.data();
  std::uint32_t* const word = c.word.data();
  const std::uint32_t* const twice = c.twice.data();
  const std::uint32_t* const squeezed = c.squeezed.data();
  const __m128i row = _mm_set1_epi32(static_cast<int>(w));
  unsigned i = 0;
  for (; i + 4 <= w; i += 4) {
    __m128i rest = _mm_loadu_si128(reinterpret_cast<const __m128i*>(remainder + i));
    __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(word + i));
    const __m128i step = _mm_loadu_si128(reinterpret_cast<const __m128i*>(twice + i));
    const __m128i limit = _mm_loadu_si128(reinterpret_cast<const __m128i*>(squeezed + i));
    const auto up = [&] {
      const __m128i grown = _mm_add_epi32(rest, step);
      const __m128i stays = _mm_cmpgt_epi32(limit, grown);
      rest = _mm_sub_epi32(grown, _mm_andnot_si128(stays, limit));
      at = _mm_add_epi32(at, _mm_add_epi32(row, _mm_andnot_si128(stays, row)));
      return at;
    };
    const __m128i row0 = up();
    const __m128i row1 = up();
    const __m128i row2 = up();
    const __m128i row3 = up();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(remainder + i), rest);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(word + i), at);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + i), row0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + w + i), row1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + 2 * w + i), row2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words + 3 * w + i), row3);
  }
  return i;
}

#endif

// `rows` (at most four) rows up for every column.
void Climb(CubeClimb& c, unsigned w, unsigned rows, std::uint32_t* const words) {
  unsigned i = 0;
#if defined(__x86_64__)
  if (rows == kCubeRowsAtOnce && CurrentVectorLevel() != VectorLevel::kPlain) {
    i = ClimbSse2(c, w, words);
  }
#endif
  std::uint32_t* const word = c.word.data();
  std::uint32_t* const remainder = c.remainder.data();
  const std::uint32_t* const twice = c.twice.data();
  const std::uint32_t* const squeezed = c.squeezed.data();
  for (; i < w; ++i) {
    for (unsigned r = 0; r < rows; ++r) {
      const std::uint32_t grown = remainder[i] + twice[i];
      const std::uint32_t carry = 0u - static_cast<std::uint32_t>(grown >= squeezed[i]);
      remainder[i] = grown - (squeezed[i] & carry);
      word[i] += w + (w & carry);
      words[r * w + i] = word[i];
    }
  }
}

// The fill of a row's outer columns: a run of one value, stored a vector at
// a time (a plain loop is left storing one pixel per step).
void FillPixels(DWORD* out, unsigned count, DWORD fill) {
  unsigned i = 0;
#if defined(__x86_64__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(fill));
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
#endif
  for (; i < count; ++i) out[i] = fill;
}

// Face columns [begin, end) of the four rows from `out` up.
void ReadFourRows(DWORD* const out, const std::uint32_t* const words, const DWORD* const face,
                  unsigned w, unsigned begin, unsigned end) {
  DWORD* const out1 = out + w;
  DWORD* const out2 = out1 + w;
  DWORD* const out3 = out2 + w;
  const std::uint32_t* const at1 = words + w;
  const std::uint32_t* const at2 = at1 + w;
  const std::uint32_t* const at3 = at2 + w;
  for (unsigned i = begin; i < end; ++i) {
    out[i] = face[words[i]];
    out1[i] = face[at1[i]];
    out2[i] = face[at2[i]];
    out3[i] = face[at3[i]];
  }
}

#if defined(__x86_64__)
// What a strip of columns walks through: the faces, the frame's first row
// in memory and, per composed row (bottom-up), the columns [start, end)
// that show the faces rather than the fill.
struct CubeStripFrame {
  const DWORD* left;
  const DWORD* right;
  DWORD* outBottom;
  const unsigned* starts;
  const unsigned* ends;
  unsigned rows;
  unsigned peak;  // the composed row farthest from both ends of the page area
  unsigned fold;
  unsigned w;
  DWORD fill;
};

// Columns [x0, x1) from the bottom composed row to the top, one column's
// state at a time in scalar steps: the columns that no vector strip takes.
void CubeStripPlain(CubeClimb& c, const CubeStripFrame& f, unsigned x0, unsigned x1) {
  DWORD* out = f.outBottom;
  for (unsigned n = 0; n < f.rows; ++n, out += f.w) {
    for (unsigned i = x0; i < x1; ++i) {
      const std::uint32_t grown = c.remainder[i] + c.twice[i];
      const std::uint32_t carry = 0u - static_cast<std::uint32_t>(grown >= c.squeezed[i]);
      c.remainder[i] = grown - (c.squeezed[i] & carry);
      c.word[i] += f.w + (f.w & carry);
      out[i] =
          i < f.starts[n] || i >= f.ends[n] ? f.fill : (i < f.fold ? f.left : f.right)[c.word[i]];
    }
  }
}

#define PM_AVX2 __attribute__((target("avx2")))

// Sixteen columns walked from the bottom composed row to the top with their
// state in registers: the lines a column reads are mostly the ones its
// neighbours read a few rows before, and each row of the strip is written
// as one run.
constexpr unsigned kCubeStrip = 16;
constexpr unsigned kCubePrefetchRows = 20;

PM_AVX2 void CubeStripAvx2(const CubeClimb& c, const CubeStripFrame& f, unsigned x0) {
  const auto load = [&](const std::vector<std::uint32_t>& v, unsigned i) PM_AVX2 {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.data() + i));
  };
  __m256i rest0 = load(c.remainder, x0), rest1 = load(c.remainder, x0 + 8);
  __m256i word0 = load(c.word, x0), word1 = load(c.word, x0 + 8);
  const __m256i step0 = load(c.twice, x0), step1 = load(c.twice, x0 + 8);
  const __m256i limit0 = load(c.squeezed, x0), limit1 = load(c.squeezed, x0 + 8);
  const __m256i row = _mm256_set1_epi32(static_cast<int>(f.w));
  const __m256i fill = _mm256_set1_epi32(static_cast<int>(f.fill));
  const auto up = [&](__m256i& rest, __m256i& word, __m256i step, __m256i limit) PM_AVX2 {
    const __m256i grown = _mm256_add_epi32(rest, step);
    const __m256i stays = _mm256_cmpgt_epi32(limit, grown);
    rest = _mm256_sub_epi32(grown, _mm256_andnot_si256(stays, limit));
    word = _mm256_add_epi32(word, _mm256_add_epi32(row, _mm256_andnot_si256(stays, row)));
  };
  // The face of a strip that lies on one side of the fold, and each
  // column's face for the strip across it.
  const DWORD* const face = x0 + kCubeStrip <= f.fold ? f.left : x0 >= f.fold ? f.right : nullptr;
  const DWORD* faceOf[kCubeStrip];
  for (unsigned j = 0; j < kCubeStrip; ++j) faceOf[j] = x0 + j < f.fold ? f.left : f.right;
  const __m256i column0 = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(x0)),
                                           _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i column1 = _mm256_add_epi32(column0, _mm256_set1_epi32(8));
  // The words straight from the registers, two at a time: reading them back
  // from memory right after storing them would wait for the store.
  const auto four = [](__m128i words, const auto& read) PM_AVX2 {
    const auto pair01 = static_cast<std::uint64_t>(_mm_cvtsi128_si64(words));
    const auto pair23 = static_cast<std::uint64_t>(_mm_extract_epi64(words, 1));
    read(0, static_cast<std::uint32_t>(pair01));
    read(1, static_cast<std::uint32_t>(pair01 >> 32));
    read(2, static_cast<std::uint32_t>(pair23));
    read(3, static_cast<std::uint32_t>(pair23 >> 32));
  };
  DWORD* out = f.outBottom + x0;
  // A row of the strip that shows its face in every column.
  const auto whole = [&]() PM_AVX2 {
    const auto at = [&](unsigned j) PM_AVX2 {
      return [=](unsigned k, std::uint32_t word) { out[j + k] = face[word]; };
    };
    four(_mm256_castsi256_si128(word0), at(0));
    four(_mm256_extracti128_si256(word0, 1), at(4));
    four(_mm256_castsi256_si128(word1), at(8));
    four(_mm256_extracti128_si256(word1, 1), at(12));
    // The lines the strip's outer columns read some rows up, fetched
    // ahead; a prefetch of an address outside the face does not fault.
    const auto ahead = [&](std::uint32_t word) {
      const std::uintptr_t address =
          reinterpret_cast<std::uintptr_t>(face) +
          (std::uintptr_t{word} + std::uintptr_t{kCubePrefetchRows} * f.w) * sizeof(DWORD);
      _mm_prefetch(reinterpret_cast<const char*>(address), _MM_HINT_T0);
    };
    ahead(static_cast<std::uint32_t>(_mm256_cvtsi256_si32(word0)));
    ahead(static_cast<std::uint32_t>(_mm256_extract_epi32(word1, 7)));
  };
  // The rows in which the strip shows its face whole, walked without
  // looking at the fill: a row's fill columns shrink with its distance from
  // the nearer end of the page area, which rises up to the row `peak` and
  // falls after it, so those rows are one run about `peak`, found by halving.
  unsigned wholeFrom = f.rows, wholeTo = f.rows;
  const auto inside = [&](unsigned n) { return f.starts[n] <= x0 && x0 + kCubeStrip <= f.ends[n]; };
  if (face != nullptr && inside(f.peak)) {
    unsigned low = 0, high = f.peak;  // the first row inside is in [low, high]
    while (low < high) {
      const unsigned middle = low + (high - low) / 2;
      if (inside(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    wholeFrom = low;
    low = f.peak + 1, high = f.rows;  // the first row past them is in [low, high]
    while (low < high) {
      const unsigned middle = low + (high - low) / 2;
      if (inside(middle)) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    wholeTo = low;
  }
  for (unsigned n = 0; n < f.rows; ++n, out += f.w) {
    if (n == wholeFrom) {
      for (; n < wholeTo; ++n, out += f.w) {
        up(rest0, word0, step0, limit0);
        up(rest1, word1, step1, limit1);
        whole();
      }
      if (n == f.rows) break;
    }
    up(rest0, word0, step0, limit0);
    up(rest1, word1, step1, limit1);
    const unsigned start = f.starts[n];
    const unsigned end = f.ends[n];
    if (x0 + kCubeStrip <= start || x0 >= end) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), fill);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8), fill);
      continue;
    }
    if (face != nullptr && start <= x0 && x0 + kCubeStrip <= end) {
      whole();
      continue;
    }
    // Part fill, part face: columns outside [start, end) read word 0 of
    // their face, which every face holds, and store the fill instead.
    const __m256i from = _mm256_set1_epi32(static_cast<int>(start) - 1);
    const __m256i to = _mm256_set1_epi32(static_cast<int>(end));
    const auto shows = [&](__m256i column) PM_AVX2 {
      return _mm256_and_si256(_mm256_cmpgt_epi32(column, from), _mm256_cmpgt_epi32(to, column));
    };
    const __m256i shows0 = shows(column0);
    const __m256i shows1 = shows(column1);
    const auto lanes =
        static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(shows0)) |
                              (_mm256_movemask_ps(_mm256_castsi256_ps(shows1)) << 8));
    const DWORD fillValue = f.fill;
    const auto at = [&](unsigned j) PM_AVX2 {
      return [=, &faceOf](unsigned k, std::uint32_t word) {
        const DWORD pixel = faceOf[j + k][word];
        out[j + k] = (lanes >> (j + k) & 1) != 0 ? pixel : fillValue;
      };
    };
    const __m256i safe0 = _mm256_and_si256(word0, shows0);
    const __m256i safe1 = _mm256_and_si256(word1, shows1);
    four(_mm256_castsi256_si128(safe0), at(0));
    four(_mm256_extracti128_si256(safe0, 1), at(4));
    four(_mm256_castsi256_si128(safe1), at(8));
    four(_mm256_extracti128_si256(safe1, 1), at(12));
  }
}
#endif

void CubeFrame(Surface& back, const Surface& leftFace, const Surface& rightFace, unsigned fold,
               unsigned top, unsigned area, DWORD fill) {
  const unsigned w = back.Width();
  // Only the page area's rows that the back buffer holds are composed.
  const unsigned firstRow = std::max(top, back.Top());
  const unsigned endRow = std::min<std::uint64_t>(std::uint64_t{top} + area, back.Bottom());
  if (area == 0 || firstRow >= endRow || !back.HasPixels() || !leftFace.HasPixels() ||
      !rightFace.HasPixels() || leftFace.Width() != w || rightFace.Width() != w ||
      leftFace.Top() != rightFace.Top() || leftFace.Height() != rightFace.Height() ||
      static_cast<std::uint64_t>(w) * leftFace.Height() > UINT32_MAX) {
    return;
  }
  // Offsets from the page area's bottom: [low, high] are composed.
  const unsigned low = top + area - endRow;
  const unsigned high = top + area - 1 - firstRow;
  // Progress never runs past the width; a fold beyond it would leave the
  // right face no columns to divide among.
  fold = std::min(fold, w);
  const CubeShrink shrink = CubeShrinkAt(fold, w, area);
  const unsigned shrinks = std::max(shrink.left, shrink.right) + 1;
  const CubeColumns columns = CubeColumnsAt(shrink, fold, w, shrinks);
  // The faces' rows as offsets from the page area's bottom.
  const std::int64_t pageBottom = std::int64_t{top} + area - 1;
  const CubeSources read = CubeSourcesOf(low, high, shrinks, area);
  if (read.low <= read.high && (read.low < pageBottom - (leftFace.Bottom() - 1) ||
                                read.high > pageBottom - leftFace.Top())) {
    return;
  }
  const auto base = static_cast<std::uint32_t>(std::int64_t{leftFace.Bottom()} - top - area);
  CubeClimb climb = CubeClimbAt(columns, low, area, base, w);
  // Per composed row, bottom-up: the columns [start, end) that show the
  // faces. Shrinks passing the row's distance from the nearer end of the
  // page area show fill.
  const unsigned rows = high + 1 - low;
  std::vector<unsigned> edges(2 * static_cast<std::size_t>(rows));
  const unsigned* const starts = edges.data();
  const unsigned* const ends = edges.data() + rows;
  for (unsigned n = 0; n < rows; ++n) {
    const unsigned o = low + n;
    const unsigned t = std::min(o, area - 1 - o);
    edges[n] = t < shrinks ? columns.leftStart[t] : 0;
    edges[rows + n] = t < shrinks ? columns.rightEnd[t] : w;
  }
  DWORD* const outBottom = back.PixelRow(endRow - 1);
  const DWORD* const left = leftFace.Bits();
  const DWORD* const right = rightFace.Bits();
#if defined(__x86_64__)
  if (CurrentVectorLevel() == VectorLevel::kAvx2) {
    const unsigned middle = std::clamp((area - 1) / 2, low, high);
    const CubeStripFrame f{left, right, outBottom, starts, ends, rows, middle - low, fold, w, fill};
    unsigned x0 = 0;
    for (; x0 + kCubeStrip <= w; x0 += kCubeStrip) CubeStripAvx2(climb, f, x0);
    CubeStripPlain(climb, f, x0, w);
    return;
  }
#endif
  std::vector<std::uint32_t> words(static_cast<std::size_t>(kCubeRowsAtOnce) * w);
  for (unsigned n = 0; n < rows; n += kCubeRowsAtOnce) {
    const unsigned count = std::min(kCubeRowsAtOnce, rows - n);
    Climb(climb, w, count, words.data());
    DWORD* const out = outBottom + static_cast<std::size_t>(n) * w;
    unsigned allStart = 0;  // from here to the fold no row of the block has fill
    unsigned allEnd = w;    // and from the fold to here
    for (unsigned r = 0; r < count; ++r) {
      allStart = std::max(allStart, starts[n + r]);
      allEnd = std::min(allEnd, ends[n + r]);
    }
    if (count < kCubeRowsAtOnce) allStart = allEnd = fold;
    for (unsigned r = 0; r < count; ++r) {
      DWORD* const row = out + static_cast<std::size_t>(r) * w;
      const std::uint32_t* const at = words.data() + r * w;
      FillPixels(row, starts[n + r], fill);
      for (unsigned i = starts[n + r]; i < allStart; ++i) row[i] = left[at[i]];
      for (unsigned i = allEnd; i < ends[n + r]; ++i) row[i] = right[at[i]];
      FillPixels(row + ends[n + r], w - ends[n + r], fill);
    }
    if (count == kCubeRowsAtOnce) {
      ReadFourRows(out, words.data(), left, w, allStart, fold);
      ReadFourRows(out, words.data(), right, w, fold, allEnd);
    }
  }
}

// The mirrored stretch-copy of Turn done on the pixels (a 1:1 mirror needs
// no sampling): old columns [0, v) into [v, 2v) reversed from the left, or
// old columns [W - v, W) into [W - 2v, W - v) reversed from the right. Only
// columns inside the surface are written. False when either image has no
// pixels, so the caller falls back to the drawing call.
bool MirrorStrip(Surface& back, const Surface& oldImage, int v, bool fromLeft) {
  if (!back.HasPixels() || !oldImage.HasPixels() || back.Width() != oldImage.Width() ||
      back.Top() != oldImage.Top() || back.Height() != oldImage.Height() || v <= 0) {
    return v <= 0 && back.HasPixels() && oldImage.HasPixels();
  }
  const int w = static_cast<int>(back.Width());
  for (UINT row = back.Top(); row < back.Bottom(); ++row) {
    DWORD* const out = back.PixelRow(row);
    const DWORD* const in = oldImage.PixelRow(row);
    if (fromLeft) {
      // Destination column 2v - 1 - c takes source column c.
      for (int c = std::max(0, 2 * v - w); c < v; ++c) out[2 * v - 1 - c] = in[c];
    } else {
      // Destination column W - v - 1 - k takes source column W - v + k.
      for (int k = 0; k < v && w - v - 1 - k >= 0; ++k) out[w - v - 1 - k] = in[w - v + k];
    }
  }
  return true;
}

// Blend's frame row by row, each row copied and blended while it is in the
// cache: the same pixels as copying the old image whole and blending the
// new one into the margins' rectangle. False when an image has no pixels.
bool BlendRows(Surface& back, const Surface& oldImage, const Surface& newImage, BYTE alpha,
               const TransitionGeometry& g) {
  if (!back.HasPixels() || !oldImage.HasPixels() || !newImage.HasPixels() ||
      oldImage.Width() != back.Width() || newImage.Width() != back.Width() ||
      oldImage.Top() != back.Top() || newImage.Top() != back.Top() ||
      oldImage.Height() != back.Height() || newImage.Height() != back.Height() || g.hMargin < 0 ||
      g.vMargin < 0) {
    return false;
  }
  const UINT w = back.Width();
  const UINT left = std::min<UINT>(static_cast<UINT>(g.hMargin), w);
  const UINT right =
      w > left + static_cast<UINT>(g.hMargin) ? w - static_cast<UINT>(g.hMargin) : left;
  const UINT top = static_cast<UINT>(g.vMargin);
  const UINT bottom = back.PictureHeight() > top + static_cast<UINT>(g.vMargin)
                          ? back.PictureHeight() - static_cast<UINT>(g.vMargin)
                          : top;
  for (UINT row = back.Top(); row < back.Bottom(); ++row) {
    DWORD* const out = back.PixelRow(row);
    std::memcpy(out, oldImage.PixelRow(row), w * sizeof(DWORD));
    if (row < top || row >= bottom || alpha == 0) continue;
    if (alpha == 255) {
      std::memcpy(out + left, newImage.PixelRow(row) + left, (right - left) * sizeof(DWORD));
    } else {
      BlendRow(out + left, newImage.PixelRow(row) + left, right - left, alpha);
    }
  }
  return true;
}

}  // namespace

unsigned TransitionMaximum(int kind, const Surface& back) {
  switch (kind) {
    case kAnimationBlend:
      return 255;
    case kAnimationStripes:
      return StripesFor(back.Width()).width;
    default:
      return back.Width();
  }
}

void PrepareTransition(int kind, Surface& back, const Surface& oldImage) {
  if (kind == kAnimationTurn || kind == kAnimationStripes) {
    BitBlt(back.Dc(), 0, static_cast<int>(back.Top()), static_cast<int>(back.Width()),
           static_cast<int>(back.Height()), oldImage.Dc(), 0, static_cast<int>(back.Top()),
           SRCCOPY);
  }
}

RECT PresentedArea(int kind, const TransitionGeometry& g) {
  if (kind == kAnimationBlend) {
    return RECT{g.hMargin, g.vMargin, g.width - 2 * g.hMargin, g.height - 2 * g.vMargin};
  }
  return RECT{g.hMargin, g.contentTop, g.width - 2 * g.hMargin, g.area};
}

void DrawTransitionFrame(int kind, Surface& back, const Surface& oldImage, const Surface& newImage,
                         unsigned v, bool fromLeft, const TransitionGeometry& g) {
  const int w = g.width;
  const int h = g.height;
  const int x = static_cast<int>(v);
  switch (kind) {
    case kAnimationBlend:
      if (!BlendRows(back, oldImage, newImage, static_cast<BYTE>(v), g)) {
        BitBlt(back.Dc(), 0, 0, w, h, oldImage.Dc(), 0, 0, SRCCOPY);
        newImage.BlendInto(back, static_cast<BYTE>(v), g.hMargin, g.vMargin, w - 2 * g.hMargin,
                           h - 2 * g.vMargin);
      }
      break;
    case kAnimationSlide:
      if (fromLeft) {
        BitBlt(back.Dc(), x, 0, w - x, h, oldImage.Dc(), 0, 0, SRCCOPY);
        BitBlt(back.Dc(), 0, 0, x, h, newImage.Dc(), w - x, 0, SRCCOPY);
      } else {
        BitBlt(back.Dc(), 0, 0, w - x, h, oldImage.Dc(), x, 0, SRCCOPY);
        BitBlt(back.Dc(), w - x, 0, x, h, newImage.Dc(), 0, 0, SRCCOPY);
      }
      break;
    case kAnimationTurn:
      // The old page's edge strip folds over, mirrored, as the new one shows.
      if (!MirrorStrip(back, oldImage, x, fromLeft)) {
        if (fromLeft) {
          // A mirrored block starts at its own column: 2x - 1 down to x.
          StretchBlt(back.Dc(), 2 * x - 1, 0, -x, h, oldImage.Dc(), 0, 0, x, h, SRCCOPY);
        } else {
          StretchBlt(back.Dc(), w - x - 1, 0, -x, h, oldImage.Dc(), w - x, 0, x, h, SRCCOPY);
        }
      }
      if (fromLeft) {
        BitBlt(back.Dc(), 0, 0, x, h, newImage.Dc(), 0, 0, SRCCOPY);
      } else {
        BitBlt(back.Dc(), w - x, 0, x, h, newImage.Dc(), w - x, 0, SRCCOPY);
      }
      break;
    case kAnimationStripes: {
      const StripeLayout stripes = StripesFor(back.Width());
      const int s = static_cast<int>(stripes.width);
      for (unsigned k = 0; k < stripes.count; ++k) {
        const int left = static_cast<int>(k) * s + (fromLeft ? 0 : s - x);
        BitBlt(back.Dc(), left, 0, x, h, newImage.Dc(), left, 0, SRCCOPY);
      }
      break;
    }
    case kAnimationCube: {
      const unsigned fold = fromLeft ? v : static_cast<unsigned>(w) - v;
      CubeFrame(back, fromLeft ? newImage : oldImage, fromLeft ? oldImage : newImage, fold,
                static_cast<unsigned>(g.contentTop), g.area > 0 ? static_cast<unsigned>(g.area) : 0,
                g.cubeFill);
      break;
    }
    default:
      break;
  }
}
