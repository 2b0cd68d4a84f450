// Costs of the drawing paths the launcher leans on every frame: copying a
// whole VGA surface, and drawing one caption.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/support/ratios.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/host.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 640;

// A 32-bit DIB section selected into its own memory context.
class DibSurface {
 public:
  DibSurface(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height makes the section bottom-up, so the first row at Bits() is the bottom row
    // of the picture; whole-surface copies between two such sections don't depend on that order.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    // The pixel memory belongs to the bitmap, so `bits` is valid only until DeleteObject in the
    // destructor.
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
  }
  ~DibSurface() {
    // The bitmap must leave the context before it is deleted, because GDI does not delete a bitmap
    // that is still selected.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC Dc() const { return dc; }
  void* Bits() const { return bits; }

 private:
  HBITMAP bitmap = nullptr;
  void* bits = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
};

void BM_BitBltFullVga(benchmark::State& state) {
  DibSurface from(kWidth, kHeight), to(kWidth, kHeight);
  for (auto _ : state) {
    BitBlt(to.Dc(), 0, 0, kWidth, kHeight, from.Dc(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  // The product starts from the 64-bit iteration count; each pass counts 480 * 640 * 4 = 1,228,800
  // bytes, the same as the memcpy it is compared with.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
  bench::CompareWith(state, "BM_MemcpyFullVga");
}
BENCHMARK(BM_BitBltFullVga);

void BM_MemcpyFullVga(benchmark::State& state) {
  DibSurface from(kWidth, kHeight), to(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(to.Bits(), from.Bits(), static_cast<std::size_t>(kWidth) * kHeight * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_MemcpyFullVga);

// The caption's 240x40 pixels copied: its reference.
void BM_MemcpyCaption(benchmark::State& state) {
  std::vector<DWORD> from(240 * 40, 0x00336699u), to(240 * 40);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyCaption);

// A 20-character caption, centred, monochrome (0) or smoothed (1).
void BM_DrawTextCaption(benchmark::State& state) {
  platform::host::SetFontSmoothing(state.range(0) != 0);
  DibSurface surface(240, 40);
  LOGFONT record{};
  // A negative height asks for a character height of 12 pixels, without the internal leading.
  record.lfHeight = -12;
  HFONT font = CreateFontIndirect(&record);
  HGDIOBJ previous = SelectObject(surface.Dc(), font);
  SetBkMode(surface.Dc(), TRANSPARENT);
  const char16_t caption[] = u"Messaging and Phone.";
  // Twenty characters and the terminator make 21, which keeps the length of 20 passed to DrawText
  // in step with the text.
  static_assert(sizeof caption / sizeof caption[0] == 21);
  for (auto _ : state) {
    // DrawText takes a writable rectangle, so each pass starts from a fresh one.
    RECT r{0, 0, 240, 40};
    benchmark::DoNotOptimize(
        DrawText(surface.Dc(), caption, 20, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
  }
  bench::CompareWith(state, "BM_MemcpyCaption");
  // The font is deselected before it is deleted, while the surface's context still exists.
  SelectObject(surface.Dc(), previous);
  DeleteObject(font);
  // Switched off again so that the smoothed run doesn't affect benchmarks that follow it.
  platform::host::SetFontSmoothing(false);
}
BENCHMARK(BM_DrawTextCaption)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
