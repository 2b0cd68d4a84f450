#include "graphics/blur_kernel.h"

#include <cstdint>
#include <memory>
#include <new>

#include "graphics/vector_level.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Both kernels are the binomial [1 2 1] x [1 2 1]; the tint adds 12 more
// centres and four colour values. So each row is summed horizontally once
// and the sum kept for the three output rows that need it. Summing row r + 1
// and writing row r happen in one sweep: the newest sum goes on from
// registers, and only the two older ones are read back. The largest value,
// 32 * 255, fits an unsigned 16-bit lane; the bytes come out exactly as from
// the 3x3 sums.
//
// Row sums are kept per byte of a pixel (four lanes, the fourth unused) and
// indexed by column. A pass uses one level throughout, so each row's sums are
// laid out the way the rows after it read them. x86-64 always has SSE2;
// AVX2, where present, does eight pixels a step. Rows too narrow for one
// vector block take the plain code.

namespace {

using Lane = std::uint16_t;

struct TintTerm {
  Lane add[4] = {0, 0, 0, 0};  // 4 * colour channel, in pixel byte order
};

// One row's sums: by column, and those of the row's last vector block.
struct RowSums {
  Lane* columns;
  Lane* last;
};

inline Lane Byte(DWORD p, int lane) { return static_cast<Lane>((p >> (8 * lane)) & 0xFF); }

void SumRowScalar(const DWORD* row, Lane* sums, UINT from, UINT to) {
  for (UINT c = from; c < to; ++c) {
    for (int lane = 0; lane < 3; ++lane) {
      sums[c * 4 + lane] = static_cast<Lane>(Byte(row[c - 1], lane) + 2 * Byte(row[c], lane) +
                                             Byte(row[c + 1], lane));
    }
  }
}

template <bool kTint>
void CombineScalar(const Lane* above, const Lane* middle, const Lane* below, const DWORD* centre,
                   DWORD* out, const TintTerm& tint, UINT from, UINT to) {
  for (UINT c = from; c < to; ++c) {
    DWORD pixel = out[c] & 0xFF000000u;
    for (int lane = 0; lane < 3; ++lane) {
      const unsigned i = c * 4 + lane;
      unsigned v = above[i] + 2u * middle[i] + below[i];
      if constexpr (kTint) {
        v = (v + 12u * Byte(centre[c], lane) + tint.add[lane]) >> 5;
      } else {
        v >>= 4;
      }
      pixel |= static_cast<DWORD>(v) << (8 * lane);
    }
    out[c] = pixel;
  }
}

#if defined(__x86_64__)

inline __m128i LoadPixels(const DWORD* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline __m128i LoadLanes(const Lane* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// The row sums of the four pixels from column c, as two halves of two pixels.
inline void SumBlockSse2(const DWORD* row, UINT c, __m128i& lo, __m128i& hi) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i left = LoadPixels(row + c - 1);
  const __m128i centre = LoadPixels(row + c);
  const __m128i right = LoadPixels(row + c + 1);
  lo = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero)),
                     _mm_slli_epi16(_mm_unpacklo_epi8(centre, zero), 1));
  hi = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero)),
                     _mm_slli_epi16(_mm_unpackhi_epi8(centre, zero), 1));
}

inline void StoreSumsSse2(Lane* sums, __m128i lo, __m128i hi) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), lo);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 8), hi);
}

// Columns [1, end) in blocks of four, the last block ending at `end` and
// kept apart in sums.last (see FuseRowSse2); false, with nothing done, when
// the row has fewer than four inner pixels.
bool SumRowSse2(const DWORD* row, RowSums sums, UINT end) {
  if (end < 5) return false;
  for (UINT c = 1; c + 4 <= end; c += 4) {
    __m128i lo, hi;
    SumBlockSse2(row, c, lo, hi);
    StoreSumsSse2(sums.columns + c * 4, lo, hi);
  }
  __m128i lo, hi;
  SumBlockSse2(row, end - 4, lo, hi);
  StoreSumsSse2(sums.last, lo, hi);
  return true;
}

template <bool kTint>
inline __m128i CombineHalf(const Lane* above, const Lane* middle, __m128i below, __m128i centre,
                           __m128i tint) {
  __m128i v =
      _mm_add_epi16(_mm_add_epi16(LoadLanes(above), below), _mm_slli_epi16(LoadLanes(middle), 1));
  if constexpr (kTint) {
    // 12 * centre as 8 * centre + 4 * centre.
    const __m128i c4 = _mm_slli_epi16(centre, 2);
    v = _mm_add_epi16(v, _mm_add_epi16(_mm_add_epi16(c4, _mm_slli_epi16(c4, 1)), tint));
    return _mm_srli_epi16(v, 5);
  } else {
    return _mm_srli_epi16(v, 4);
  }
}

// One block of four pixels: sums row r + 1 at column c into `below` (kept
// for the next two rows) and writes row r from that sum, while it is still in
// registers, and the two older sums.
template <bool kTint>
inline void FuseBlockSse2(const DWORD* next, UINT c, Lane* below, const Lane* above,
                          const Lane* middle, __m128i centrePixels, DWORD* out, __m128i add) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i belowLo, belowHi;
  SumBlockSse2(next, c, belowLo, belowHi);
  StoreSumsSse2(below, belowLo, belowHi);
  __m128i centreLo = zero;
  __m128i centreHi = zero;
  if constexpr (kTint) {
    centreLo = _mm_unpacklo_epi8(centrePixels, zero);
    centreHi = _mm_unpackhi_epi8(centrePixels, zero);
  }
  const __m128i lo = CombineHalf<kTint>(above, middle, belowLo, centreLo, add);
  const __m128i hi = CombineHalf<kTint>(above + 8, middle + 8, belowHi, centreHi, add);
  __m128i* target = reinterpret_cast<__m128i*>(out + c);
  const __m128i old = _mm_loadu_si128(target);
  _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(old, fourth),
                                        _mm_andnot_si128(fourth, _mm_packus_epi16(lo, hi))));
}

// Row r in blocks of four. A width that is no multiple of four ends with a
// block that overlaps the one before rather than with plain code: its pixels
// come out the same from the same sums, which it keeps apart so as not to
// disturb the others'. Its centre pixels, needed by the tint, are read before
// the row is written. False, with nothing done, for fewer than four pixels.
template <bool kTint>
bool FuseRowSse2(const DWORD* next, RowSums below, RowSums above, RowSums middle,
                 const DWORD* centre, DWORD* out, const TintTerm& tint, UINT end) {
  if (end < 5) return false;
  const __m128i add = _mm_setr_epi16(tint.add[0], tint.add[1], tint.add[2], 0, tint.add[0],
                                     tint.add[1], tint.add[2], 0);
  const UINT last = end - 4;
  const __m128i lastCentre = kTint ? LoadPixels(centre + last) : _mm_setzero_si128();
  for (UINT c = 1; c + 4 <= end; c += 4) {
    const unsigned i = c * 4;
    const __m128i centrePixels = kTint ? LoadPixels(centre + c) : _mm_setzero_si128();
    FuseBlockSse2<kTint>(next, c, below.columns + i, above.columns + i, middle.columns + i,
                         centrePixels, out, add);
  }
  FuseBlockSse2<kTint>(next, last, below.last, above.last, middle.last, lastCentre, out, add);
  return true;
}

#define PM_AVX2 __attribute__((target("avx2")))

// Eight pixels a step. Unpacking works within 128-bit halves, so a block's
// sums are stored as pixels 0, 1, 4, 5 then 2, 3, 6, 7; the combining step
// reads the same blocks and its pack puts the pixels back in order. This is
// also why the overlapping last block must keep its sums apart.
PM_AVX2 inline __m256i LoadPixels256(const DWORD* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
PM_AVX2 inline __m256i LoadLanes256(const Lane* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The row sums of the eight pixels from column c, in the block order above.
PM_AVX2 inline void SumBlockAvx2(const DWORD* row, UINT c, __m256i& lo, __m256i& hi) {
  // left + 2 * centre in one multiply-add per byte pair, then + right.
  const __m256i oneTwo = _mm256_set1_epi16(0x0201);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i left = LoadPixels256(row + c - 1);
  const __m256i centre = LoadPixels256(row + c);
  const __m256i right = LoadPixels256(row + c + 1);
  lo = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(left, centre), oneTwo),
                        _mm256_unpacklo_epi8(right, zero));
  hi = _mm256_add_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(left, centre), oneTwo),
                        _mm256_unpackhi_epi8(right, zero));
}

PM_AVX2 inline void StoreSumsAvx2(Lane* sums, __m256i lo, __m256i hi) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums), lo);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + 16), hi);
}

// As SumRowSse2, in blocks of eight.
PM_AVX2 bool SumRowAvx2(const DWORD* row, RowSums sums, UINT end) {
  if (end < 9) return false;
  for (UINT c = 1; c + 8 <= end; c += 8) {
    __m256i lo, hi;
    SumBlockAvx2(row, c, lo, hi);
    StoreSumsAvx2(sums.columns + c * 4, lo, hi);
  }
  __m256i lo, hi;
  SumBlockAvx2(row, end - 8, lo, hi);
  StoreSumsAvx2(sums.last, lo, hi);
  _mm256_zeroupper();
  return true;
}

template <bool kTint>
PM_AVX2 inline __m256i CombineHalf256(const Lane* above, const Lane* middle, __m256i below,
                                      __m256i centre, __m256i add) {
  __m256i v = _mm256_add_epi16(_mm256_add_epi16(LoadLanes256(above), below),
                               _mm256_slli_epi16(LoadLanes256(middle), 1));
  if constexpr (kTint) {
    // 12 * centre as 8 * centre + 4 * centre.
    const __m256i c4 = _mm256_slli_epi16(centre, 2);
    v = _mm256_add_epi16(v, _mm256_add_epi16(_mm256_add_epi16(c4, _mm256_slli_epi16(c4, 1)), add));
    return _mm256_srli_epi16(v, 5);
  } else {
    return _mm256_srli_epi16(v, 4);
  }
}

template <bool kTint>
PM_AVX2 inline void FuseBlockAvx2(const DWORD* next, UINT c, Lane* below, const Lane* above,
                                  const Lane* middle, __m256i centrePixels, DWORD* out,
                                  __m256i add) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i fourth = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  __m256i belowLo, belowHi;
  SumBlockAvx2(next, c, belowLo, belowHi);
  StoreSumsAvx2(below, belowLo, belowHi);
  __m256i centreLo = zero;
  __m256i centreHi = zero;
  if constexpr (kTint) {
    centreLo = _mm256_unpacklo_epi8(centrePixels, zero);
    centreHi = _mm256_unpackhi_epi8(centrePixels, zero);
  }
  const __m256i lo = CombineHalf256<kTint>(above, middle, belowLo, centreLo, add);
  const __m256i hi = CombineHalf256<kTint>(above + 16, middle + 16, belowHi, centreHi, add);
  __m256i* target = reinterpret_cast<__m256i*>(out + c);
  _mm256_storeu_si256(
      target, _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), _mm256_loadu_si256(target), fourth));
}

// As FuseRowSse2, in blocks of eight.
template <bool kTint>
PM_AVX2 bool FuseRowAvx2(const DWORD* next, RowSums below, RowSums above, RowSums middle,
                         const DWORD* centre, DWORD* out, const TintTerm& tint, UINT end) {
  if (end < 9) return false;
  const __m256i add = _mm256_setr_epi16(tint.add[0], tint.add[1], tint.add[2], 0, tint.add[0],
                                        tint.add[1], tint.add[2], 0, tint.add[0], tint.add[1],
                                        tint.add[2], 0, tint.add[0], tint.add[1], tint.add[2], 0);
  const UINT last = end - 8;
  const __m256i lastCentre = kTint ? LoadPixels256(centre + last) : _mm256_setzero_si256();
  for (UINT c = 1; c + 8 <= end; c += 8) {
    const unsigned i = c * 4;
    const __m256i centrePixels = kTint ? LoadPixels256(centre + c) : _mm256_setzero_si256();
    FuseBlockAvx2<kTint>(next, c, below.columns + i, above.columns + i, middle.columns + i,
                         centrePixels, out, add);
  }
  FuseBlockAvx2<kTint>(next, last, below.last, above.last, middle.last, lastCentre, out, add);
  _mm256_zeroupper();
  return true;
}

#endif

void SumRow([[maybe_unused]] VectorLevel level, const DWORD* row, RowSums sums, UINT width) {
  const UINT end = width - 1;
#if defined(__x86_64__)
  switch (level) {
    case VectorLevel::kAvx2:
      if (SumRowAvx2(row, sums, end)) return;
      break;
    case VectorLevel::kSse2:
      if (SumRowSse2(row, sums, end)) return;
      break;
    case VectorLevel::kPlain:
      break;
  }
#endif
  SumRowScalar(row, sums.columns, 1, end);
}

// Sums row r + 1 into `below` and writes row r.
template <bool kTint>
void FuseRow([[maybe_unused]] VectorLevel level, const DWORD* next, RowSums below, RowSums above,
             RowSums middle, const DWORD* centre, DWORD* out, const TintTerm& tint, UINT width) {
  const UINT end = width - 1;
#if defined(__x86_64__)
  switch (level) {
    case VectorLevel::kAvx2:
      if (FuseRowAvx2<kTint>(next, below, above, middle, centre, out, tint, end)) return;
      break;
    case VectorLevel::kSse2:
      if (FuseRowSse2<kTint>(next, below, above, middle, centre, out, tint, end)) return;
      break;
    case VectorLevel::kPlain:
      break;
  }
#endif
  SumRowScalar(next, below.columns, 1, end);
  CombineScalar<kTint>(above.columns, middle.columns, below.columns, centre, out, tint, 1, end);
}

template <bool kTint>
void RunPass(ConstPixelBlock source, PixelBlock target, UINT width, UINT height,
             const TintTerm& tint) {
  if (width < 3 || height < 3) return;
  // Each row of sums starts 4 lanes before a 32-byte boundary, so that the
  // vector blocks, which start at column 1, never straddle cache lines. The
  // last blocks' sums follow the three rows, aligned as well.
  constexpr std::size_t kAlign = 32 / sizeof(Lane);
  constexpr std::size_t kLastLanes = 32;  // eight pixels
  const std::size_t lanes = (static_cast<std::size_t>(width) * 4 + kAlign - 1) / kAlign * kAlign;
  // Without room for the sums the pass is skipped: the image stays as it was.
  const std::unique_ptr<Lane[]> buffer(new (std::nothrow)
                                           Lane[lanes * 3 + 4 + 3 * kLastLanes + 2 * kAlign]());
  if (!buffer) return;
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(buffer.get());
  Lane* const first =
      buffer.get() + ((kAlign - 4) - address / sizeof(Lane) % kAlign + kAlign) % kAlign;
  Lane* const last = first + 3 * lanes + 4;
  RowSums sums[3] = {{first, last},
                     {first + lanes, last + kLastLanes},
                     {first + 2 * lanes, last + 2 * kLastLanes}};
  auto sourceRow = [&](UINT r) {
    return source.bits + static_cast<std::ptrdiff_t>(r) * source.stride;
  };
  // Row r + 1 is summed before row r is written, and row r is written only
  // after its own sum and the sum above it exist: so the pass may also run
  // in place, with source and target the same pixels.
  const VectorLevel level = CurrentVectorLevel();
  SumRow(level, sourceRow(0), sums[0], width);
  SumRow(level, sourceRow(1), sums[1], width);
  for (UINT r = 1; r + 1 < height; ++r) {
    FuseRow<kTint>(level, sourceRow(r + 1), sums[(r + 1) % 3], sums[(r - 1) % 3], sums[r % 3],
                   sourceRow(r), target.bits + static_cast<std::ptrdiff_t>(r) * target.stride, tint,
                   width);
  }
}

}  // namespace

void BlurPass(ConstPixelBlock source, PixelBlock target, UINT width, UINT height) {
  RunPass<false>(source, target, width, height, TintTerm{});
}

void TintPass(ConstPixelBlock source, PixelBlock target, UINT width, UINT height, COLORREF colour) {
  TintTerm tint;
  tint.add[0] = static_cast<Lane>(4 * GetBValue(colour));
  tint.add[1] = static_cast<Lane>(4 * GetGValue(colour));
  tint.add[2] = static_cast<Lane>(4 * GetRValue(colour));
  RunPass<true>(source, target, width, height, tint);
}
