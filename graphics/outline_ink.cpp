#include "graphics/outline_ink.h"

#include <cstring>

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

// Red and blue go together in 16-bit lanes, where t / 255 = (t + 1 +
// (t >> 8)) >> 8 holds for every t the sum can reach.
DWORD InkPixel(DWORD d, DWORD ink, BYTE c) {
  if (c == 0) return d;
  const DWORD k = 255u - c;
  DWORD rb = (ink & 0xFF00FF) * c + (d & 0xFF00FF) * k + 0x7F007F;
  rb = ((rb + 0x10001 + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  DWORD g = ((ink >> 8) & 0xFF) * c + ((d >> 8) & 0xFF) * k + 0x7F;
  g = ((g + 1 + (g >> 8)) >> 8) & 0xFF;
  return rb | (g << 8);
}

namespace {

// The nine draws' coverage rows and byte offsets, in drawing order: a draw
// shifted by (dx, dy) reads row dy at byte j + 2 - dx.
constexpr int kDrawRow[9] = {0, 0, 0, 1, 2, 2, 2, 1, 1};
constexpr int kDrawByte[9] = {2, 1, 0, 0, 0, 1, 2, 2, 1};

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
    InkFour(row + j + 12, _mm_unpackhi_epi16(textHi, textHi), _mm_unpackhi_epi16(frameHi, frameHi),
            textWords, frameWords);
  }
  return j;
}
// Four coverage bytes of one draw, each spread over the four 16-bit lanes
// of its pixel: pixels 0 and 1 in `low`, 2 and 3 in `high`.
inline void SpreadFour(const BYTE* p, __m128i* low, __m128i* high) {
  int bytes;
  std::memcpy(&bytes, p, sizeof bytes);
  const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), _mm_setzero_si128());
  const __m128i pairs = _mm_unpacklo_epi16(words, words);
  *low = _mm_unpacklo_epi32(pairs, pairs);
  *high = _mm_unpackhi_epi32(pairs, pairs);
}

// The rule on two pixels of 16-bit lanes. Both products and their sum stay
// below 65536 (ink * c + d * (255 - c) <= 255 * 255), so nothing wraps.
inline __m128i InkTwo(__m128i d, __m128i ink, __m128i c) {
  const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), c);
  const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(ink, c), _mm_mullo_epi16(d, k)),
                                  _mm_set1_epi16(127));
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)),
                        8);
}

// Four pixels a step; answers how many it did. Coverage 0 leaves every byte
// as it is, so each draw blends every pixel; a pixel no draw covers keeps
// its fourth byte, the others lose it.
std::size_t InkCoverageRowSse2(DWORD* row, const BYTE* const rows[3], std::size_t count,
                               DWORD frame, DWORD text) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i frameLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(frame)), zero);
  const __m128i textLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(text)), zero);
  const __m128i colourBytes = _mm_set1_epi32(0x00FFFFFF);
  std::size_t j = 0;
  for (; j + 4 <= count; j += 4) {
    int any = 0;
    for (int k = 0; k < 9; ++k) {
      int bytes;
      std::memcpy(&bytes, rows[kDrawRow[k]] + j + kDrawByte[k], sizeof bytes);
      any |= bytes;
    }
    if (any == 0) continue;
    __m128i* at = reinterpret_cast<__m128i*>(row + j);
    const __m128i d = _mm_loadu_si128(at);
    __m128i low = _mm_unpacklo_epi8(d, zero);
    __m128i high = _mm_unpackhi_epi8(d, zero);
    for (int k = 0; k < 9; ++k) {
      __m128i cLow, cHigh;
      SpreadFour(rows[kDrawRow[k]] + j + kDrawByte[k], &cLow, &cHigh);
      const __m128i ink = k == 8 ? textLanes : frameLanes;
      low = InkTwo(low, ink, cLow);
      high = InkTwo(high, ink, cHigh);
    }
    // Where some draw covered the pixel the fourth byte goes; elsewhere the
    // pixel came through unchanged.
    const __m128i untouchedBytes = _mm_cmpeq_epi8(_mm_cvtsi32_si128(any), zero);
    const __m128i untouchedWords = _mm_unpacklo_epi8(untouchedBytes, untouchedBytes);
    const __m128i untouched = _mm_unpacklo_epi16(untouchedWords, untouchedWords);
    _mm_storeu_si128(
        at, _mm_and_si128(_mm_packus_epi16(low, high), _mm_or_si128(untouched, colourBytes)));
  }
  return j;
}
#endif

}  // namespace

void InkCoverageRow(DWORD* row, const BYTE* c0, const BYTE* c1, const BYTE* c2, std::size_t count,
                    DWORD frame, DWORD text) {
  const BYTE* const rows[3] = {c0, c1, c2};
  std::size_t j = 0;
#if defined(__x86_64__)
  if (CurrentVectorLevel() != VectorLevel::kPlain)
    j = InkCoverageRowSse2(row, rows, count, frame, text);
#endif
  for (; j < count; ++j) {
    DWORD v = row[j];
    for (int k = 0; k < 9; ++k)
      v = InkPixel(v, k == 8 ? text : frame, rows[kDrawRow[k]][j + kDrawByte[k]]);
    row[j] = v;
  }
}

void InkClassRow(DWORD* row, const BYTE* classes, std::size_t count, DWORD frame, DWORD text) {
  std::size_t j = 0;
#if defined(__x86_64__)
  if (CurrentVectorLevel() != VectorLevel::kPlain)
    j = InkClassRowSse2(row, classes, count, frame, text);
#endif
  for (; j < count; ++j) {
    if (classes[j] != kOutlineKeep) row[j] = classes[j] == kOutlineText ? text : frame;
  }
}
