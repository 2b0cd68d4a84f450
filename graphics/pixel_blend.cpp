#include "graphics/pixel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The rule rewrites exactly as (d * (256 - a) + s * a) >> 8: d * 256 is a
// multiple of 256, so it passes through the floor unchanged. Both products
// and their sum stay below 65536, which lets eight channels share one
// register of unsigned 16-bit lanes.

#if defined(__SSE2__)
namespace {

inline __m128i BlendFour(__m128i d, __m128i s, __m128i weight, __m128i inverse) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), weight)),
                     8);
  const __m128i hi =
      _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), weight)),
                     8);
  const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  return _mm_or_si128(_mm_and_si128(d, fourth), _mm_andnot_si128(fourth, _mm_packus_epi16(lo, hi)));
}

inline __m128i Load(const DWORD* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(DWORD* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace
#endif

void BlendRow(DWORD* dst, const DWORD* src, std::size_t count, BYTE alpha) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i weight = _mm_set1_epi16(alpha);
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(256 - alpha));
  for (; i + 4 <= count; i += 4)
    Store(dst + i, BlendFour(Load(dst + i), Load(src + i), weight, inverse));
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i], alpha);
}

void BlendColorRow(DWORD* dst, std::size_t count, Quad colour) {
  const DWORD pixel = PixelFromQuad(colour);
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i source = _mm_set1_epi32(static_cast<int>(pixel));
  const __m128i weight = _mm_set1_epi16(colour.alpha);
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(256 - colour.alpha));
  for (; i + 4 <= count; i += 4) Store(dst + i, BlendFour(Load(dst + i), source, weight, inverse));
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(dst[i], pixel, colour.alpha);
}

void BlendIconRow(DWORD* dst, const DWORD* icon, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) dst[i] = BlendIconPixel(dst[i], icon[i]);
}
