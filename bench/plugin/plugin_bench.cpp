// Transition frames, tab switches and full repaints, each beside its
// reference (bench/support/ratios.h): a memcpy of the rows on the screen,
// or the same work on a short page. A frame includes presenting its
// rectangle to the screen, as the animation loop does.
//
// The item window lies below a title bar, as on the Today screen; items
// taller than the screen show only their top rows there, and the scaling
// runs (page heights of 160 to 10240 rows, 10 to 1000 items per tab) show
// whether the cost grows with what is not seen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/ratios.h"
#include "graphics/surface.h"
#include "model/karvel_data.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/host.h"
#include "platform/modules/host.h"
#include "platform/text/utf8.h"
#include "platform/window/window.h"
#include "plugin/animation_geometry.h"
#include "plugin/karvel.h"
#include "plugin/today_screen.h"
#include "plugin/transition_frames.h"
#include "setup/pm_ini_writer.h"

namespace {

// Rows of the screen above the item (the title bar) and below it (the soft
// keys), at 240 pixels of width; doubled on a VGA screen.
constexpr int kBarRows = 26;

std::string MemcpyName(int w, int rows) {
  return "BM_Memcpy/w:" + std::to_string(w) + "/rows:" + std::to_string(rows);
}

// Both buffers lie in one block, the destination half a page past a page
// boundary from the source: the library's copy of large blocks runs about
// fourteen times slower on this processor when the destination lies a few
// bytes past the source modulo 4096, which two separate allocations give
// now and then, and the reference would change from run to run.
void BM_Memcpy(benchmark::State& state) {
  constexpr std::size_t kPage = 4096;
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
  const std::size_t span = (bytes + kPage - 1) / kPage * kPage;
  std::vector<char> block(2 * span + 2 * kPage, 1);
  const auto start = reinterpret_cast<std::uintptr_t>(block.data());
  char* const from = block.data() + ((kPage - start % kPage) % kPage);
  char* const to = from + span + kPage / 2;
  for (auto _ : state) {
    std::memcpy(to, from, bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The memcpy references the run needs, registered before it starts.
void NeedMemcpy(int w, int rows) {
  static std::map<std::pair<int, int>, bool> registered;
  if (registered[{w, rows}]) return;
  registered[{w, rows}] = true;
  benchmark::RegisterBenchmark("BM_Memcpy", BM_Memcpy)->Args({w, rows})->ArgNames({"w", "rows"});
}

void Boot(int w, int h) {
  platform::host::BootOptions boot;
  boot.screenWidth = w;
  boot.screenHeight = h;
  platform::host::Boot(boot);
}

// One frame of a kind on an item `page` rows high whose top `screen` rows
// show: the back buffer holds those, the images what the frame reads.
void BM_TransitionFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1));
  const int screenRows = static_cast<int>(state.range(2));
  const int h = static_cast<int>(state.range(3));
  Boot(w, screenRows);
  TransitionGeometry g;
  g.width = w;
  g.height = h;
  g.hMargin = 2;
  g.vMargin = 2;
  g.contentTop = 2 + 10;
  g.area = h - 4 - 10;
  const UINT shown = static_cast<UINT>(std::min(h, screenRows));
  RowSpan held{0, shown};
  if (kind == kAnimationCube) {
    const auto a = static_cast<unsigned>(g.area);
    const unsigned pageBottom = static_cast<unsigned>(g.contentTop) + a - 1;
    const CubeSources read =
        CubeSourcesOf(pageBottom - std::min(shown - 1, pageBottom),
                      pageBottom - static_cast<unsigned>(g.contentTop), a / 4 + 1, a);
    held = Hull(held, RowSpan{static_cast<UINT>(pageBottom - read.high),
                              static_cast<UINT>(pageBottom - read.low + 1)});
  }
  Surface back, oldImage, newImage;
  back.CreateBand(static_cast<UINT>(w), static_cast<UINT>(h), 0, shown, true);
  oldImage.CreateBand(static_cast<UINT>(w), static_cast<UINT>(h), held.top, held.Rows(), true);
  newImage.CreateBand(static_cast<UINT>(w), static_cast<UINT>(h), held.top, held.Rows(), true);
  for (UINT r = held.top; r < held.bottom; ++r) {
    for (int c = 0; c < w; ++c) {
      oldImage.PixelRow(r)[c] = 0x00336699u + static_cast<DWORD>(c);
      newImage.PixelRow(r)[c] = 0x00996633u + static_cast<DWORD>(r);
    }
  }
  const RECT present = PresentedArea(kind, g);
  const unsigned maximum = TransitionMaximum(kind, back);
  HDC screen = GetDC(nullptr);
  PrepareTransition(kind, back, oldImage);
  unsigned v = 1;
  for (auto _ : state) {
    // Sweep the progress so every geometry of the kind is measured.
    v = v % maximum + 1;
    DrawTransitionFrame(kind, back, oldImage, newImage, v, true, g);
    BitBlt(screen, present.left, present.top, present.right, present.bottom, back.Dc(),
           present.left, present.top, SRCCOPY);
  }
  ReleaseDC(nullptr, screen);
  bench::CompareWith(state, MemcpyName(w, static_cast<int>(shown)));
}

void FrameArgs(benchmark::internal::Benchmark* b) {
  for (int kind :
       {kAnimationBlend, kAnimationSlide, kAnimationCube, kAnimationTurn, kAnimationStripes}) {
    for (const auto& [w, h] : {std::pair{240, 320}, std::pair{480, 640}}) {
      for (int page : {160, 640, 1280, 2560, 10240}) {
        b->Args({kind, w, h, page});
        NeedMemcpy(w, std::min(page, h));
      }
    }
  }
  b->ArgNames({"kind", "w", "screen", "page"});
}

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

// The device's folder on the host, for this run.
std::filesystem::path BenchRoot() {
  return std::filesystem::temp_directory_path() /
         ("pelmora_plugin_bench_" + std::to_string(::getpid()));
}

// Two tabs of `items` text buttons each, the first open.
std::string TwoTabs(int items, const std::string& settings) {
  std::string ini = "[Settings]\r\n" + settings;
  for (const char* title : {"One", "Two"}) {
    ini += std::string("[IconField]\r\n[Page]\r\nTitle=") + title + "\r\n";
    if (title[1] == 'n') ini += "Active=yes\r\n";
    for (int i = 0; i < items; ++i)
      ini += "[TextButton]\r\nText=Program " + std::to_string(i) + "\r\nCommand=x\r\n";
  }
  return ini;
}

// The plug-in in this process on a booted device: its window below a title
// bar, in a parent that plays the Today screen.
class Launcher {
 public:
  // Without `ini`, the configuration the device holds already.
  Launcher(int w, int h, const std::optional<std::string>& ini) : width(w) {
    Boot(w, h);
    root = BenchRoot();
    std::filesystem::create_directories(root / "Program Files" / "Pelmora");
    platform::host::SetDeviceRoot(root);
    if (ini) WriteIni(root / "Program Files" / "Pelmora" / "Pelmora.ini", *ini);
    instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\Pelmora.dll");
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = u"BenchToday";
    RegisterClass(&wc);
    const int bars = kBarRows * (w >= 480 ? 2 : 1);
    parent = CreateWindowEx(0, u"BenchToday", nullptr, WS_POPUP | WS_VISIBLE, 0, bars, w,
                            h - 2 * bars, nullptr, nullptr, nullptr, nullptr);
    RegisterPageMakers(karvel);
    screen = std::make_unique<TodayScreen>(karvel, u"Pelmora.Class");
    screen->RegisterWindowClass(instance);
    record.fEnabled = TRUE;
    record.hinstDLL = instance;
    item = screen->CreateItemWindow(&record, parent);
    Poll();
    platform::host::RunUntilIdle();
  }
  ~Launcher() {
    DestroyWindow(parent);
    karvel.KillReturnTimer();
    screen->UnregisterWindowClass(instance);
    screen.reset();
  }
  Launcher(const Launcher&) = delete;
  Launcher& operator=(const Launcher&) = delete;

  // The Today screen's refresh query: a new height is given to the window.
  void Poll() {
    if (SendMessage(item, WM_TODAYCUSTOM_QUERYREFRESHCACHE, reinterpret_cast<WPARAM>(&record), 0)) {
      MoveWindow(item, 0, 0, width, static_cast<int>(record.cyp), TRUE);
    }
  }
  int Height() const { return static_cast<int>(record.cyp); }
  // Rows of the item on the screen.
  int Shown() const {
    RECT client;
    GetClientRect(parent, &client);
    return std::min(Height(), static_cast<int>(client.bottom));
  }

  Karvel karvel;
  std::unique_ptr<TodayScreen> screen;
  HWND item = nullptr;

 private:
  int width;
  std::filesystem::path root;
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;
  TODAYLISTITEM record{};
};

constexpr int kAnimationKinds[] = {kAnimationSlide, kAnimationCube, kAnimationBlend};

const char* KindName(int kind) {
  static const char* const kNames[] = {"Blend", "Slide", "Cube", "Turn", "Stripes", "None"};
  return kNames[kind];
}

// One switch to the other tab, with its whole animation (the virtual clock
// moves 16 ms per presented frame), and what it leaves to be painted.
void BM_TabSwitch(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int items = static_cast<int>(state.range(1));
  Launcher launcher(240, 320,
                    TwoTabs(items, std::string("AnimationDuration=500\r\nSlideAnimation=") +
                                       KindName(kind) + "\r\n"));
  Karvel& k = launcher.karvel;
  for (auto _ : state) {
    // A slide across the page area opens the other tab with SlideAnimation.
    k.OnLButtonDown(100, 50);
    k.OnMouseMove(148, 50);
    k.OnLButtonUp(148, 50);
    launcher.Poll();
    platform::host::RunUntilIdle();
  }
  state.counters["item_rows"] = launcher.Height();
  state.counters["shown_rows"] = launcher.Shown();
  bench::CompareWith(state, "BM_TabSwitch/kind:" + std::to_string(kind) + "/items:10");
}

void SwitchArgs(benchmark::internal::Benchmark* b) {
  for (int kind : kAnimationKinds) {
    for (int items : {10, 100, 1000}) b->Args({kind, items});
  }
  b->ArgNames({"kind", "items"})->Unit(benchmark::kMillisecond);
}

// A full repaint of the open tab: the headers and the page, the final blend
// and the copy to the window.
void BM_FullRepaint(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  Launcher launcher(240, 320, TwoTabs(items, "AlphaActive=30\r\n"));
  for (auto _ : state) {
    launcher.screen->InvalidateFull();
    UpdateWindow(launcher.item);
  }
  state.counters["item_rows"] = launcher.Height();
  bench::CompareWith(state, MemcpyName(240, launcher.Shown()));
}

void RepaintArgs(benchmark::internal::Benchmark* b) {
  for (int items : {10, 100, 1000}) b->Arg(items);
  b->ArgNames({"items"});
}

// A full repaint of an open page with the blurred background: the
// wallpaper request with its decoration, the headers and the page, the
// final blend and the copy to the window.
void BM_FullRepaintBlur4(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  std::string ini = "[IconField]\r\n[Page]\r\nActive=yes\r\nTitle=Start\r\n";
  for (int i = 0; i < 8; ++i)
    ini += "[TextButton]\r\nText=Program " + std::to_string(i) + "\r\nCommand=x\r\n";
  ini +=
      "[IconField]\r\n[Page]\r\nTitle=More\r\n[Settings]\r\nBlurBkBlurRuns=4\r\nAlphaActive=30\r\n"
      "ConstantHeight=" +
      std::to_string(h - 4 * kBarRows * (w >= 480 ? 2 : 1)) + "\r\n";
  Launcher launcher(w, h, ini);
  for (auto _ : state) {
    launcher.screen->DrawWatermark();
    launcher.screen->InvalidateFull();
    UpdateWindow(launcher.item);
  }
  bench::CompareWith(state, MemcpyName(w, launcher.Shown()));
}

void BlurArgs(benchmark::internal::Benchmark* b) {
  for (const auto& [w, h] : {std::pair{240, 320}, std::pair{480, 640}}) {
    b->Args({w, h});
    NeedMemcpy(w, h - 4 * kBarRows * (w >= 480 ? 2 : 1));
  }
}

// The configuration the installer writes on a device with the installed
// icons and a dozen programs in its programs folder.
void InstallDefaultConfiguration() {
  namespace fs = std::filesystem;
  Boot(240, 320);
  const fs::path root = BenchRoot();
  fs::create_directories(root);
  platform::host::SetDeviceRoot(root);
  const fs::path icons = root / "Program Files" / "Pelmora" / "Icons";
  fs::create_directories(icons);
  for (const fs::directory_entry& icon : fs::directory_iterator(PM_SOURCE_DIR "/setup/Icons"))
    fs::copy_file(icon.path(), icons / icon.path().filename(),
                  fs::copy_options::overwrite_existing);
  const fs::path programs = root / "Windows" / "Start Menu" / "Programs";
  fs::create_directories(programs);
  // Shortcuts ("length#target") to programs that are there.
  for (int i = 0; i < 12; ++i) {
    const std::string program = "program" + std::to_string(i) + ".exe";
    std::ofstream(root / "Windows" / program) << "MZ";
    const std::string target = "\\Windows\\" + program;
    std::ofstream(programs / ("Program " + std::to_string(i) + ".lnk"))
        << target.size() << "#" << target;
  }
  PMIniWriter writer;
  writer.WriteDefaultFile(u"\\Program Files\\Pelmora", nullptr);
}

// "Reload ini" with the default configuration: the file read, the model
// built, the pages and their icons made, the item repainted. Once the
// installed files are a clock tick old the shell gives the buttons' icons
// from its image list, after one status call per file they came from, as a
// device's shell does for a configuration that did not change.
void BM_DefaultReload(benchmark::State& state) {
  InstallDefaultConfiguration();
  Launcher launcher(240, 320, std::nullopt);
  for (auto _ : state) {
    SendMessage(launcher.item, kReloadMessage, 1, 0);
    launcher.Poll();
    platform::host::RunUntilIdle();
  }
  state.counters["item_rows"] = launcher.Height();
}

// The item's start with the default configuration: the window made, the
// configuration loaded, the first paint. The shell (and its image list)
// outlives the item, as on the device.
void BM_DefaultStartup(benchmark::State& state) {
  InstallDefaultConfiguration();
  for (auto _ : state) {
    Launcher started(240, 320, std::nullopt);
    benchmark::DoNotOptimize(started.item);
  }
}

// A full repaint of the default configuration's open tab.
void BM_DefaultRepaint(benchmark::State& state) {
  InstallDefaultConfiguration();
  Launcher launcher(240, 320, std::nullopt);
  for (auto _ : state) {
    launcher.screen->InvalidateFull();
    UpdateWindow(launcher.item);
  }
  state.counters["item_rows"] = launcher.Height();
  bench::CompareWith(state, MemcpyName(240, launcher.Shown()));
}

}  // namespace

int main(int argc, char** argv) {
  // The rows each tab size shows, for the references of the repaints.
  for (int items : {10, 100, 1000}) {
    Launcher launcher(240, 320, TwoTabs(items, ""));
    NeedMemcpy(240, launcher.Shown());
  }
  benchmark::RegisterBenchmark("BM_TransitionFrame", BM_TransitionFrame)->Apply(FrameArgs);
  benchmark::RegisterBenchmark("BM_TabSwitch", BM_TabSwitch)->Apply(SwitchArgs);
  benchmark::RegisterBenchmark("BM_FullRepaint", BM_FullRepaint)->Apply(RepaintArgs);
  benchmark::RegisterBenchmark("BM_FullRepaintBlur4", BM_FullRepaintBlur4)->Apply(BlurArgs);
  {
    InstallDefaultConfiguration();
    Launcher launcher(240, 320, std::nullopt);
    NeedMemcpy(240, launcher.Shown());
  }
  benchmark::RegisterBenchmark("BM_DefaultRepaint", BM_DefaultRepaint);
  benchmark::RegisterBenchmark("BM_DefaultReload", BM_DefaultReload)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DefaultStartup", BM_DefaultStartup)
      ->Unit(benchmark::kMillisecond);
  const int result = bench::RunWithRatios(argc, argv);
  std::error_code ec;
  std::filesystem::remove_all(BenchRoot(), ec);
  return result;
}
