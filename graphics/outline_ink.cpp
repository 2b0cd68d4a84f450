#include "graphics/outline_ink.h"

#include "graphics/vector_level.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

inline DWORD OutlinePixel(DWORD d, const BYTE* c0, const BYTE* c1, const BYTE* c2,
                          std::size_t j, DWORD frame, DWORD text) {
  const BYTE ring =
      c0[j] | c0[j + 1] | c0[j + 2] | c1[j] | c1[j + 2] | c2[j] | c2[j + 1] | c2[j + 2];
  return c1[j + 1] != 0 ? text : ring != 0 ? frame : d;
}

#if defined(__x86_64__)
inline __m128i Bytes(const BYTE* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Four pixels from the masks of their four bytes (0 or 0xFF each).
inline void InkFour(DWORD* p, __m128i textMask, __m128i ringMask, __m128i text, __m128i frame) {
  __m128i* at = reinterpret_cast<__m128i*>(p);
  const __m128i d = _mm_loadu_si128(at);
  const __m128i framed = _mm_or_si128(_mm_and_si128(ringMask, frame), _mm_andnot_si128(ringMask, d));
  _mm_storeu_si128(at,
                   _mm_or_si128(_mm_and_si128(textMask, text), _mm_andnot_si128(textMask, framed)));
}

// Sixteen pixels a step; answers how many it did.
std::size_t InkOutlineRowSse2(DWORD* row, const BYTE* c0, const BYTE* c1, const BYTE* c2,
                              std::size_t count, DWORD frame, DWORD text) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i frameWords = _mm_set1_epi32(static_cast<int>(frame));
  const __m128i textWords = _mm_set1_epi32(static_cast<int>(text));
  std::size_t j = 0;
  for (; j + 16 <= count; j += 16) {
    const __m128i ring = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(Bytes(c0 + j), Bytes(c0 + j + 1)),
                     _mm_or_si128(Bytes(c0 + j + 2), Bytes(c1 + j))),
        _mm_or_si128(_mm_or_si128(Bytes(c1 + j + 2), Bytes(c2 + j)),
                     _mm_or_si128(Bytes(c2 + j + 1), Bytes(c2 + j + 2))));
    const __m128i textBytes = Bytes(c1 + j + 1);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(ring, textBytes), zero)) == 0xFFFF) continue;
    const __m128i ringMask = _mm_xor_si128(_mm_cmpeq_epi8(ring, zero), _mm_set1_epi8(-1));
    const __m128i textMask = _mm_xor_si128(_mm_cmpeq_epi8(textBytes, zero), _mm_set1_epi8(-1));
    // Each mask byte widened to its pixel's word.
    const __m128i ringLo = _mm_unpacklo_epi8(ringMask, ringMask);
    const __m128i ringHi = _mm_unpackhi_epi8(ringMask, ringMask);
    const __m128i textLo = _mm_unpacklo_epi8(textMask, textMask);
    const __m128i textHi = _mm_unpackhi_epi8(textMask, textMask);
    InkFour(row + j, _mm_unpacklo_epi16(textLo, textLo), _mm_unpacklo_epi16(ringLo, ringLo),
            textWords, frameWords);
    InkFour(row + j + 4, _mm_unpackhi_epi16(textLo, textLo), _mm_unpackhi_epi16(ringLo, ringLo),
            textWords, frameWords);
    InkFour(row + j + 8, _mm_unpacklo_epi16(textHi, textHi), _mm_unpacklo_epi16(ringHi, ringHi),
            textWords, frameWords);
    InkFour(row + j + 12, _mm_unpackhi_epi16(textHi, textHi), _mm_unpackhi_epi16(ringHi, ringHi),
            textWords, frameWords);
  }
  return j;
}
#endif

}  // namespace

void InkOutlineRow(DWORD* row, const BYTE* c0, const BYTE* c1, const BYTE* c2, std::size_t count,
                   DWORD frame, DWORD text) {
  std::size_t j = 0;
#if defined(__x86_64__)
  if (CurrentVectorLevel() != VectorLevel::kPlain)
    j = InkOutlineRowSse2(row, c0, c1, c2, count, frame, text);
#endif
  for (; j < count; ++j) row[j] = OutlinePixel(row[j], c0, c1, c2, j, frame, text);
}
