// The graphics code against the cheapest work of the same size: a memcpy of
// the same bytes (and, for the blend, pixman doing the same lerp). The closing
// table prints each ratio.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/support/ratios.h"
#include "graphics/blur_effect.h"
#include "graphics/blur_kernel.h"
#include "graphics/surface.h"
#include "graphics/xp_icon.h"
#include "platform/headless/host.h"

namespace {

constexpr UINT kWidth = 480;
constexpr UINT kHeight = 640;
constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;

void BootOnce() {
  static const bool booted = [] {
    platform::host::BootOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    platform::host::Boot(options);
    return true;
  }();
  (void)booted;
}

void FillRandom(DWORD* pixels, std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (std::size_t i = 0; i < count; ++i) pixels[i] = static_cast<DWORD>(random());
}

// A 480x640 surface with pixels full of noise; false (and the benchmark
// skipped) when it cannot be made.
bool MakeFrame(benchmark::State& state, Surface& surface, unsigned seed) {
  BootOnce();
  if (!surface.Create(kWidth, kHeight, true)) {
    state.SkipWithError("no surface");
    return false;
  }
  FillRandom(surface.Bits(), kPixels, seed);
  return true;
}

void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<DWORD> from(kPixels), to(kPixels);
  FillRandom(from.data(), kPixels, 1);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kPixels * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPixels * 4);
}
BENCHMARK(BM_MemcpyFrame);

void BM_BlendIntoFrameAlpha128(benchmark::State& state) {
  Surface source, destination;
  if (!MakeFrame(state, source, 2) || !MakeFrame(state, destination, 3)) return;
  for (auto _ : state) {
    source.BlendInto(destination, 128, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPixels * 4);
  bench::CompareWith(state, "BM_MemcpyFrame");
}
BENCHMARK(BM_BlendIntoFrameAlpha128);

// OVER with a solid mask of alpha 128 over an opaque source is the same
// constant-weight lerp (pixman rounds where the rule floors).
void BM_PixmanOverSolidMaskFrame(benchmark::State& state) {
  std::vector<DWORD> from(kPixels), to(kPixels);
  FillRandom(from.data(), kPixels, 2);
  FillRandom(to.data(), kPixels, 3);
  pixman_image_t* source =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, from.data(), kWidth * 4);
  pixman_image_t* target =
      pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, to.data(), kWidth * 4);
  const pixman_color_t weight{0, 0, 0, 0x8080};
  pixman_image_t* mask = pixman_image_create_solid_fill(&weight);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, 0, 0, 0, 0, 0, 0, kWidth,
                             kHeight);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(mask);
  pixman_image_unref(target);
  pixman_image_unref(source);
  state.SetBytesProcessed(state.iterations() * kPixels * 4);
  bench::CompareWith(state, "BM_MemcpyFrame");
}
BENCHMARK(BM_PixmanOverSolidMaskFrame);

// The whole effect with one blur run, hooks included.
void BM_BlurEffectOnePassFrame(benchmark::State& state) {
  Surface surface;
  if (!MakeFrame(state, surface, 4)) return;
  for (auto _ : state) {
    BlurEffect(1).Apply(surface, RECT{0, 0, kWidth, kHeight});
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPixels * 4);
  bench::CompareWith(state, "BM_MemcpyFrame");
}
BENCHMARK(BM_BlurEffectOnePassFrame);

// One pass alone, from a ready copy: argument 0 blurs, 1 tints.
void BM_PassKernelFrame(benchmark::State& state) {
  const bool tint = state.range(0) == 1;
  std::vector<DWORD> copy(kPixels), target(kPixels);
  FillRandom(copy.data(), kPixels, 5);
  for (auto _ : state) {
    if (tint) {
      TintPass({copy.data(), kWidth}, {target.data(), kWidth}, kWidth, kHeight, 0x00336699);
    } else {
      BlurPass({copy.data(), kWidth}, {target.data(), kWidth}, kWidth, kHeight);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPixels * 4);
  bench::CompareWith(state, "BM_MemcpyFrame");
}
BENCHMARK(BM_PassKernelFrame)->Arg(0)->Arg(1);

// The bytes of a 48x48 icon copied: the icon's reference.
void BM_MemcpyIcon48(benchmark::State& state) {
  std::vector<DWORD> from(48 * 48), to(48 * 48);
  FillRandom(from.data(), from.size(), 8);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyIcon48);

// A 48x48 icon with a realistic mix: an opaque body, a soft edge and
// transparent corners. Reported per icon pixel.
void BM_DrawIntoSurfaceIcon48(benchmark::State& state) {
  Surface surface;
  if (!MakeFrame(state, surface, 7)) return;
  XPIcon icon;
  if (!icon.Allocate(48, 48)) return;
  for (int r = 0; r < 48; ++r) {
    for (int c = 0; c < 48; ++c) {
      const int dx = 2 * c - 47, dy = 2 * r - 47;
      const int d2 = dx * dx + dy * dy;
      const DWORD alpha = d2 < 40 * 40 ? 255 : d2 < 48 * 48 ? 128 : 0;
      icon.Pixels()[r * 48 + c] = (alpha << 24) | static_cast<DWORD>(r * 5 + c * 3);
    }
  }
  for (auto _ : state) {
    icon.DrawIntoSurface(surface, 100, 200);
    benchmark::ClobberMemory();
  }
  // Seconds per icon pixel; the report prints it with its unit (ns).
  state.counters["per_pixel"] = benchmark::Counter(
      48 * 48, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  bench::CompareWith(state, "BM_MemcpyIcon48");
}
BENCHMARK(BM_DrawIntoSurfaceIcon48);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
