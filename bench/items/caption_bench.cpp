// A framed caption of a text button, drawn once from one rendering of its
// text, beside the nine draws of the text that give the same pixels and
// beside one plain draw.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/support/ratios.h"
#include "graphics/surface.h"
#include "items/framed_text.h"
#include "items/text_item.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/scoped_objects.h"
#include "platform/headless/host.h"

namespace {

constexpr RECT kCell{4, 2, 236, 22};
constexpr WCHAR kCaption[] = u"Program 12";

// A surface with a font of the wanted quality selected, white text on a
// transparent background, as the caption painters leave it. The selection
// is undone before the font is freed, both before the surface goes.
class Canvas {
 public:
  explicit Canvas(bool smooth) {
    platform::host::Boot();
    surface.Create(240, 24, true);
    LOGFONT log{};
    log.lfQuality = smooth ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
    font.Reset(CreateFontIndirect(&log));
    selectedFont.emplace(surface.Dc(), font.Get());
    SetBkMode(surface.Dc(), TRANSPARENT);
    SetTextColor(surface.Dc(), RGB(255, 255, 255));
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Surface surface;

 private:
  OwnedFont font;
  std::optional<SelectedObject> selectedFont;
};

void BM_NineDraws(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  static constexpr POINT kRing[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2},
                                    {1, 2}, {0, 2}, {0, 1}, {1, 1}};
  for (auto _ : state) {
    int n = 0;
    for (const POINT& o : kRing) {
      SetTextColor(canvas.surface.Dc(), ++n == 9 ? RGB(255, 255, 255) : RGB(0, 0, 0));
      RECT r{kCell.left + o.x, kCell.top + o.y, kCell.right - 2 + o.x, kCell.bottom - 2 + o.y};
      DrawText(canvas.surface.Dc(), kCaption, -1, &r, kCaptionFormat);
    }
    benchmark::DoNotOptimize(canvas.surface.Bits());
  }
}

void BM_FramedCaption(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  for (auto _ : state) {
    DrawFramedText(canvas.surface, kCaption, kCell, kCaptionFormat, RGB(0, 0, 0));
    benchmark::DoNotOptimize(canvas.surface.Bits());
  }
  bench::CompareWith(state, "BM_NineDraws/smooth:" + std::to_string(state.range(0)));
}

// A caption drawn for the first time: each draw has another text, so no
// kept rendering serves it and the text is rendered anew.
void BM_FramedCaptionFirstDraw(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  std::vector<std::u16string> captions;
  for (int i = 0; i < 4096; ++i) {
    const std::string number = std::to_string(i);
    captions.push_back(u"Program " + std::u16string(number.begin(), number.end()));
  }
  std::size_t next = 0;
  for (auto _ : state) {
    next = (next + 1) % captions.size();
    DrawFramedText(canvas.surface, captions[next].c_str(), kCell, kCaptionFormat, RGB(0, 0, 0));
    benchmark::DoNotOptimize(canvas.surface.Bits());
  }
  bench::CompareWith(state, "BM_NineDraws/smooth:" + std::to_string(state.range(0)));
}

void BM_PlainCaption(benchmark::State& state) {
  Canvas canvas(state.range(0) != 0);
  for (auto _ : state) {
    RECT r = kCell;
    DrawText(canvas.surface.Dc(), kCaption, -1, &r, kCaptionFormat);
    benchmark::DoNotOptimize(canvas.surface.Bits());
  }
  bench::CompareWith(state, "BM_NineDraws/smooth:" + std::to_string(state.range(0)));
}

}  // namespace

BENCHMARK(BM_NineDraws)->ArgName("smooth")->Arg(0)->Arg(1);
BENCHMARK(BM_FramedCaption)->ArgName("smooth")->Arg(0)->Arg(1);
BENCHMARK(BM_FramedCaptionFirstDraw)->ArgName("smooth")->Arg(0)->Arg(1);
BENCHMARK(BM_PlainCaption)->ArgName("smooth")->Arg(0)->Arg(1);

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
