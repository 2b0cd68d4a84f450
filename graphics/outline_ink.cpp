#include "graphics/outline_ink.h"

#include "graphics/vector_level.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

void OutlineClassRow(BYTE* classes, const BYTE* c0, const BYTE* c1, const BYTE* c2,
                     std::size_t count) {
  for (std::size_t j = 0; j < count; ++j) {
    const BYTE ring =
        c0[j] | c0[j + 1] | c0[j + 2] | c1[j] | c1[j + 2] | c2[j] | c2[j + 1] | c2[j + 2];
    classes[j] = c1[j + 1] != 0 ? kOutlineText : ring != 0 ? kOutlineFrame : kOutlineKeep;
  }
}

namespace {

#if defined(__x86_64__)
// Four pixels from the masks of their four bytes (0 or 0xFF each).
inline void InkFour(DWORD* p, __m128i textMask, __m128i frameMask, __m128i text, __m128i frame) {
  __m128i* at = reinterpret_cast<__m128i*>(p);
  const __m128i d = _mm_loadu_si128(at);
  const __m128i framed =
      _mm_or_si128(_mm_and_si128(frameMask, frame), _mm_andnot_si128(frameMask, d));
  _mm_storeu_si128(at,
                   _mm_or_si128(_mm_and_si128(textMask, text), _mm_andnot_si128(textMask, framed)));
}

// Sixteen pixels a step; answers how many it did.
std::size_t InkClassRowSse2(DWORD* row, const BYTE* classes, std::size_t count, DWORD frame,
                            DWORD text) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i frameClass = _mm_set1_epi8(kOutlineFrame);
  const __m128i textClass = _mm_set1_epi8(kOutlineText);
  const __m128i frameWords = _mm_set1_epi32(static_cast<int>(frame));
  const __m128i textWords = _mm_set1_epi32(static_cast<int>(text));
  std::size_t j = 0;
  for (; j + 16 <= count; j += 16) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(classes + j));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(c, zero)) == 0xFFFF) continue;
    const __m128i frameMask = _mm_cmpeq_epi8(c, frameClass);
    const __m128i textMask = _mm_cmpeq_epi8(c, textClass);
    // Each mask byte widened to its pixel's word.
    const __m128i frameLo = _mm_unpacklo_epi8(frameMask, frameMask);
    const __m128i frameHi = _mm_unpackhi_epi8(frameMask, frameMask);
    const __m128i textLo = _mm_unpacklo_epi8(textMask, textMask);
    const __m128i textHi = _mm_unpackhi_epi8(textMask, textMask);
    InkFour(row + j, _mm_unpacklo_epi16(textLo, textLo), _mm_unpacklo_epi16(frameLo, frameLo),
            textWords, frameWords);
    InkFour(row + j + 4, _mm_unpackhi_epi16(textLo, textLo), _mm_unpackhi_epi16(frameLo, frameLo),
            textWords, frameWords);
    InkFour(row + j + 8, _mm_unpacklo_epi16(textHi, textHi), _mm_unpacklo_epi16(frameHi, frameHi),
            textWords, frameWords);
    InkFour(row + j + 12, _mm_unpackhi_epi16(textHi, textHi),
            _mm_unpackhi_epi16(frameHi, frameHi), textWords, frameWords);
  }
  return j;
}
#endif

}  // namespace

void InkClassRow(DWORD* row, const BYTE* classes, std::size_t count, DWORD frame, DWORD text) {
  std::size_t j = 0;
#if defined(__x86_64__)
  if (CurrentVectorLevel() != VectorLevel::kPlain) j = InkClassRowSse2(row, classes, count, frame, text);
#endif
  for (; j < count; ++j) {
    if (classes[j] != kOutlineKeep) row[j] = classes[j] == kOutlineText ? text : frame;
  }
}
