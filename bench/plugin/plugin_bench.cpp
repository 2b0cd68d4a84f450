// Transition frames and the full repaint, as multiples of copying one
// frame's bytes with memcpy (the counter "x_memcpy"). A frame includes
// presenting its rectangle to the screen, as the animation loop does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "model/karvel_data.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"
#include "plugin/karvel.h"
#include "pages/page_makers.h"
#include "plugin/today_screen.h"
#include "plugin/transition_frames.h"

namespace {

// Nanoseconds for one memcpy of a w x h frame of 32-bit pixels: warm
// buffers, the best of several batches.
double MemcpyNanoseconds(int w, int h) {
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  std::vector<char> from(bytes, 1), to(bytes, 2);
  constexpr int kRuns = 500;
  double best = 0;
  for (int batch = 0; batch < 7; ++batch) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) {
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::DoNotOptimize(to.data());
      benchmark::ClobberMemory();
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count() /
        kRuns;
    if (batch == 0 || ns < best) best = ns;
  }
  return best;
}

void ReportRatio(benchmark::State& state, double memcpyNs,
                 std::chrono::steady_clock::duration spent) {
  const double perIteration = std::chrono::duration<double, std::nano>(spent).count() /
                              static_cast<double>(state.iterations());
  state.counters["x_memcpy"] = perIteration / memcpyNs;
}

void BM_Memcpy(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy)->Args({240, 320})->Args({480, 640});

void BM_TransitionFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1));
  const int h = static_cast<int>(state.range(2));
  platform::host::BootOptions boot;
  boot.screenWidth = w;
  boot.screenHeight = h;
  platform::host::Boot(boot);
  Surface back, oldImage, newImage;
  back.Create(w, h, true);
  oldImage.Create(w, h, true);
  newImage.Create(w, h, true);
  for (UINT r = 0; r < static_cast<UINT>(h); ++r) {
    for (int c = 0; c < w; ++c) {
      oldImage.PixelRow(r)[c] = 0x00336699u + static_cast<DWORD>(c);
      newImage.PixelRow(r)[c] = 0x00996633u + static_cast<DWORD>(r);
    }
  }
  TransitionGeometry g;
  g.width = w;
  g.height = h;
  g.hMargin = 2;
  g.vMargin = 2;
  g.contentTop = 2 + 10;
  g.area = h - 4 - 10;
  const RECT shown = PresentedArea(kind, g);
  const unsigned maximum = TransitionMaximum(kind, back);
  HDC screen = GetDC(nullptr);
  PrepareTransition(kind, back, oldImage);
  const double memcpyNs = MemcpyNanoseconds(w, h);
  unsigned v = 1;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Sweep the progress so every geometry of the kind is measured.
    v = v % maximum + 1;
    DrawTransitionFrame(kind, back, oldImage, newImage, v, true, g);
    BitBlt(screen, shown.left, shown.top, shown.right, shown.bottom, back.dc, shown.left, shown.top,
           SRCCOPY);
  }
  ReportRatio(state, memcpyNs, std::chrono::steady_clock::now() - begin);
  ReleaseDC(nullptr, screen);
}

void KindArgs(benchmark::internal::Benchmark* b) {
  for (int kind :
       {kAnimationBlend, kAnimationSlide, kAnimationCube, kAnimationTurn, kAnimationStripes}) {
    b->Args({kind, 240, 320});
    b->Args({kind, 480, 640});
  }
  b->ArgNames({"kind", "w", "h"});
}
BENCHMARK(BM_TransitionFrame)->Apply(KindArgs);

// A Today screen stand-in for the item window: colours and a plain wallpaper.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == TODAYM_GETCOLOR) return wParam == TODAYCOLOR_TEXT ? 0xFFFFFF : 0x0000C8;
  if (message == TODAYM_DRAWWATERMARK) {
    auto* info = reinterpret_cast<TODAYDRAWWATERMARKINFO*>(lParam);
    HBRUSH brush = CreateSolidBrush(RGB(30, 90, 160));
    FillRect(info->hdc, &info->rc, brush);
    DeleteObject(brush);
    return 1;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void WriteIni(const std::filesystem::path& file, const std::string& text) {
  const std::u16string wide = platform::text::FromUtf8(text);
  std::ofstream out(file, std::ios::binary);
  out.put(static_cast<char>(0xFF));
  out.put(static_cast<char>(0xFE));
  for (char16_t c : wide) {
    out.put(static_cast<char>(c & 0xFF));
    out.put(static_cast<char>(c >> 8));
  }
}

// A full repaint of an open page with the blurred background: the
// wallpaper request with its decoration, the headers and the page, the
// final blend and the copy to the window.
void BM_FullRepaintBlur4(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  platform::host::BootOptions boot;
  boot.screenWidth = w;
  boot.screenHeight = h;
  platform::host::Boot(boot);
  const auto root = std::filesystem::temp_directory_path() / "pelmora_plugin_bench";
  std::filesystem::create_directories(root / "Program Files" / "Pelmora");
  platform::host::SetDeviceRoot(root);
  std::string ini = "[IconField]\r\n[Page]\r\nActive=yes\r\nTitle=Start\r\n";
  for (int i = 0; i < 8; ++i)
    ini += "[TextButton]\r\nText=Program " + std::to_string(i) + "\r\nCommand=x\r\n";
  ini +=
      "[IconField]\r\n[Page]\r\nTitle=More\r\n[Settings]\r\nBlurBkBlurRuns=4\r\nAlphaActive=30\r\n"
      "ConstantHeight=" +
      std::to_string(h - 40) + "\r\n";
  WriteIni(root / "Program Files" / "Pelmora" / "Pelmora.ini", ini);
  HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");

  WNDCLASS wc{};
  wc.lpfnWndProc = ParentProc;
  wc.lpszClassName = u"BenchToday";
  RegisterClass(&wc);
  HWND parent = CreateWindowEx(0, u"BenchToday", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, w, h,
                               nullptr, nullptr, nullptr, nullptr);
  {
    Karvel karvel;
    RegisterPageMakers(karvel);
    TodayScreen screen(karvel, u"Pelmora.Class");
    screen.RegisterWindowClass(instance);
    TODAYLISTITEM record{};
    record.fEnabled = TRUE;
    record.hinstDLL = instance;
    HWND item = screen.CreateItemWindow(&record, parent);
    SendMessage(item, WM_TODAYCUSTOM_QUERYREFRESHCACHE, reinterpret_cast<WPARAM>(&record), 0);
    MoveWindow(item, 0, 20, w, static_cast<int>(record.cyp), TRUE);
    platform::host::RunUntilIdle();
    const double memcpyNs = MemcpyNanoseconds(w, static_cast<int>(record.cyp));
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
      screen.DrawWatermark();
      screen.InvalidateFull();
      UpdateWindow(item);
    }
    ReportRatio(state, memcpyNs, std::chrono::steady_clock::now() - begin);
    DestroyWindow(parent);
    karvel.KillReturnTimer();
    screen.UnregisterWindowClass(instance);
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_FullRepaintBlur4)->Args({240, 320})->Args({480, 640});

}  // namespace

BENCHMARK_MAIN();
