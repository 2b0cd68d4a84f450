#include "graphics/pixel_blend.h"

#include "graphics/vector_level.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The rule rewrites exactly as (d * (256 - a) + s * a) >> 8: d * 256 is a
// multiple of 256, so it passes through the floor unchanged. Both products
// and their sum stay below 65536, so each channel fits an unsigned 16-bit
// lane. The fourth byte gets the weights (256, 0), which gives back d itself:
// no masking needed.
//
// x86-64 always has SSE2; AVX2, where the processor has it, does twice the
// pixels per step. Every path gives the same bytes as BlendPixel.

#if defined(__x86_64__)
namespace {

struct Weights128 {
  __m128i source, destination;
};

Weights128 MakeWeights128(BYTE alpha) {
  const short a = alpha, keep = static_cast<short>(256 - alpha);
  return {_mm_setr_epi16(a, a, a, 0, a, a, a, 0),
          _mm_setr_epi16(keep, keep, keep, 256, keep, keep, keep, 256)};
}

inline __m128i BlendHalf128(__m128i d, __m128i s, const Weights128& w) {
  return _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(d, w.destination), _mm_mullo_epi16(s, w.source)), 8);
}

inline __m128i BlendFour(__m128i d, __m128i s, const Weights128& w) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(BlendHalf128(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), w),
                          BlendHalf128(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), w));
}

inline __m128i Load128(const DWORD* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store128(DWORD* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Answers how many pixels it did; the caller finishes the rest.
std::size_t BlendRowSse2(DWORD* dst, const DWORD* src, std::size_t count, BYTE alpha) {
  const Weights128 w = MakeWeights128(alpha);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4)
    Store128(dst + i, BlendFour(Load128(dst + i), Load128(src + i), w));
  return i;
}

std::size_t BlendColorRowSse2(DWORD* dst, std::size_t count, DWORD colour, BYTE alpha) {
  const Weights128 w = MakeWeights128(alpha);
  const __m128i s = _mm_set1_epi32(static_cast<int>(colour));
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) Store128(dst + i, BlendFour(Load128(dst + i), s, w));
  return i;
}

// Icon pixels carry their own weights: each pixel's alpha is spread over its
// colour lanes (the fourth lane keeps weight 0, so d's fourth byte stays),
// and opaque pixels are then taken whole. Blocks that are all opaque or all
// transparent, the bulk of an icon, skip the arithmetic.
inline __m128i IconWeights128(__m128i sHalf) {
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  return _mm_and_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sHalf, 0xFF), 0xFF), colourLanes);
}

inline __m128i IconHalf128(__m128i dHalf, __m128i sHalf) {
  const __m128i weight = IconWeights128(sHalf);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(dHalf, keep), _mm_mullo_epi16(sHalf, weight)),
                        8);
}

std::size_t BlendIconRowSse2(DWORD* dst, const DWORD* icon, std::size_t count) {
  const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = Load128(icon + i);
    const __m128i alpha = _mm_and_si128(s, alphaByte);
    const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaByte);
    const int opaqueBits = _mm_movemask_epi8(opaque);
    if (opaqueBits == 0xFFFF) {
      Store128(dst + i, s);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    const __m128i d = Load128(dst + i);
    const __m128i blended =
        _mm_packus_epi16(IconHalf128(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero)),
                         IconHalf128(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero)));
    Store128(dst + i, _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended)));
  }
  return i;
}

#define PM_AVX2 __attribute__((target("avx2")))

// With AVX2 a constant weight goes through one multiply-add per pair of
// bytes. Taking 128 off every pixel byte (p' = p ^ 0x80) makes the pixels
// signed and leaves the weights unsigned, as the instruction wants:
//   (256 - a) * d' + a * s' = (256 - a) * d + a * s - 32768,
// which lies in [-32768, 32512] for a in 1..255, so nothing saturates. An
// arithmetic shift by 8 and adding 128 back (the same xor) give exactly
// (d * (256 - a) + s * a) >> 8. Weight 256 does not fit a byte, so the
// fourth byte is put back from d afterwards, and weight 0 never gets here.
PM_AVX2 inline __m256i PairWeights(BYTE alpha) {
  return _mm256_set1_epi16(static_cast<short>((alpha << 8) | (256 - alpha)));
}

PM_AVX2 inline __m256i BlendEight(__m256i d, __m256i s, __m256i weights) {
  const __m256i bias = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i fourth = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i ds = _mm256_xor_si256(d, bias);
  const __m256i ss = _mm256_xor_si256(s, bias);
  // Unpacking and packing both work within 128-bit halves, so the pixels
  // come back in their places.
  const __m256i lo =
      _mm256_srai_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(ds, ss)), 8);
  const __m256i hi =
      _mm256_srai_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(ds, ss)), 8);
  const __m256i out = _mm256_xor_si256(_mm256_packs_epi16(lo, hi), bias);
  return _mm256_blendv_epi8(out, d, fourth);
}

PM_AVX2 inline __m256i Load256(const DWORD* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
PM_AVX2 inline void Store256(DWORD* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The first n (below 8) lanes of eight: the tail of a row goes through the
// same arithmetic as its blocks, reading and writing only its own pixels.
// Short rows (a header, an icon) would otherwise spend more on the tail
// than on the blocks.
PM_AVX2 inline __m256i TailLanes(std::size_t n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(n)),
                            _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
PM_AVX2 inline __m256i LoadTail(const DWORD* p, __m256i lanes) {
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), lanes);
}
PM_AVX2 inline void StoreTail(DWORD* p, __m256i lanes, __m256i v) {
  _mm256_maskstore_epi32(reinterpret_cast<int*>(p), lanes, v);
}

PM_AVX2 std::size_t BlendRowAvx2(DWORD* dst, const DWORD* src, std::size_t count, BYTE alpha) {
  if (alpha == 0) return count;  // the rule leaves every byte as it is
  const __m256i w = PairWeights(alpha);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8)
    Store256(dst + i, BlendEight(Load256(dst + i), Load256(src + i), w));
  if (i < count) {
    const __m256i lanes = TailLanes(count - i);
    StoreTail(dst + i, lanes, BlendEight(LoadTail(dst + i, lanes), LoadTail(src + i, lanes), w));
  }
  // Clean upper halves before any SSE2 code runs: mixing them costs far
  // more than the row itself.
  _mm256_zeroupper();
  return count;
}

PM_AVX2 std::size_t BlendColorRowAvx2(DWORD* dst, std::size_t count, DWORD colour, BYTE alpha) {
  if (alpha == 0) return count;
  const __m256i w = PairWeights(alpha);
  const __m256i s = _mm256_set1_epi32(static_cast<int>(colour));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) Store256(dst + i, BlendEight(Load256(dst + i), s, w));
  if (i < count) {
    const __m256i lanes = TailLanes(count - i);
    StoreTail(dst + i, lanes, BlendEight(LoadTail(dst + i, lanes), s, w));
  }
  _mm256_zeroupper();
  return count;
}

PM_AVX2 inline __m256i IconHalf256(__m256i dHalf, __m256i sHalf) {
  const __m256i colourLanes =
      _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0);
  const __m256i weight = _mm256_and_si256(
      _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHalf, 0xFF), 0xFF), colourLanes);
  const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(dHalf, keep), _mm256_mullo_epi16(sHalf, weight)), 8);
}

// Weight 0 gives d back whole (its fourth lane too), so a transparent pixel
// needs no case of its own; opaque ones are then taken whole.
PM_AVX2 inline __m256i IconEight(__m256i d, __m256i s) {
  const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(s, alphaByte), alphaByte);
  const __m256i blended = _mm256_packus_epi16(
      IconHalf256(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero)),
      IconHalf256(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero)));
  return _mm256_blendv_epi8(blended, s, opaque);
}

PM_AVX2 std::size_t BlendIconRowAvx2(DWORD* dst, const DWORD* icon, std::size_t count) {
  const __m256i alphaByte = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = Load256(icon + i);
    const __m256i alpha = _mm256_and_si256(s, alphaByte);
    // Blocks that are all opaque or all transparent, the bulk of an icon,
    // skip the arithmetic.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaByte)) == -1) {
      Store256(dst + i, s);
      continue;
    }
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
    Store256(dst + i, IconEight(Load256(dst + i), s));
  }
  if (i < count) {
    const __m256i lanes = TailLanes(count - i);
    StoreTail(dst + i, lanes, IconEight(LoadTail(dst + i, lanes), LoadTail(icon + i, lanes)));
  }
  _mm256_zeroupper();
  return count;
}

}  // namespace
#endif

void BlendRow(DWORD* dst, const DWORD* src, std::size_t count, BYTE alpha) {
  std::size_t i = 0;
#if defined(__x86_64__)
  switch (CurrentVectorLevel()) {
    case VectorLevel::kAvx2:
      i = BlendRowAvx2(dst, src, count, alpha);
      break;
    case VectorLevel::kSse2:
      i = BlendRowSse2(dst, src, count, alpha);
      break;
    case VectorLevel::kPlain:
      break;
  }
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(dst[i], src[i], alpha);
}

void BlendColorRow(DWORD* dst, std::size_t count, Quad colour) {
  const DWORD pixel = PixelFromQuad(colour);
  std::size_t i = 0;
#if defined(__x86_64__)
  switch (CurrentVectorLevel()) {
    case VectorLevel::kAvx2:
      i = BlendColorRowAvx2(dst, count, pixel, colour.alpha);
      break;
    case VectorLevel::kSse2:
      i = BlendColorRowSse2(dst, count, pixel, colour.alpha);
      break;
    case VectorLevel::kPlain:
      break;
  }
#endif
  for (; i < count; ++i) dst[i] = BlendPixel(dst[i], pixel, colour.alpha);
}

void BlendIconRow(DWORD* dst, const DWORD* icon, std::size_t count) {
  std::size_t i = 0;
#if defined(__x86_64__)
  switch (CurrentVectorLevel()) {
    case VectorLevel::kAvx2:
      i = BlendIconRowAvx2(dst, icon, count);
      break;
    case VectorLevel::kSse2:
      i = BlendIconRowSse2(dst, icon, count);
      break;
    case VectorLevel::kPlain:
      break;
  }
#endif
  for (; i < count; ++i) dst[i] = BlendIconPixel(dst[i], icon[i]);
}
