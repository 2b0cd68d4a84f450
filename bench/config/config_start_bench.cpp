// The configuration program from its start to the main dialog on the
// screen, and one change of tab with the new page painted, over a file with
// every setting and every kind of tab. The reference is the plug-in reading
// the same file into its model (the counter "x_plugin_load"): the program
// reads it the same way and then builds its pages.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/ratios.h"
#include "config/config_strings.h"
#include "config/karvel_config.h"
#include "config/resource.h"
#include "items/item_strings.h"
#include "model/karvel_data.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/headless/host.h"
#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_host.h"
#include "platform/ui/host.h"
#include "platform/window/window.h"

namespace {

constexpr char16_t kIni[] = u"\\Program Files\\Pelmora\\Pelmora.ini";

struct Program {
  Program() {
    platform::host::Boot();
    root =
        std::filesystem::temp_directory_path() / ("pm_bench_config_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Program Files" / "Pelmora");
    platform::host::SetDeviceRoot(root);
    std::filesystem::copy_file(
        std::filesystem::path(PM_SOURCE_DIR) / "tests" / "config" / "fixtures" / "every-key.ini",
        root / "Program Files" / "Pelmora" / "Pelmora.ini",
        std::filesystem::copy_options::overwrite_existing);
    instance = platform::host::MakeFakeInstance(u"\\Program Files\\Pelmora\\PelmoraConfig.exe");
    platform::host::RegisterResources(instance, pm_resources);
    SetStringModule(instance);
  }
  ~Program() { std::filesystem::remove_all(root); }

  std::filesystem::path root;
  HINSTANCE instance = nullptr;
  std::vector<PmString> strings;
};

Program& TheProgram() {
  static Program program;
  return program;
}

void PluginLoad() {
  KarvelData model;
  RegisterPageMakers(model);
  benchmark::DoNotOptimize(model.LoadFile(kIni));
}

// Nanoseconds of the plug-in's read: the best of several batches.
double PluginLoadNanoseconds() {
  constexpr int kRuns = 50;
  double best = 0;
  for (int batch = 0; batch < 5; ++batch) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kRuns; ++i) PluginLoad();
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count() /
        kRuns;
    if (batch == 0 || ns < best) best = ns;
  }
  return best;
}

void BM_PluginLoad(benchmark::State& state) {
  TheProgram();
  for (auto _ : state) PluginLoad();
}
BENCHMARK(BM_PluginLoad)->Unit(benchmark::kMicrosecond);

// Paints what waits to be painted, the window and everything in it.
void PaintAll(HWND window) {
  UpdateWindow(window);
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    PaintAll(child);
  }
}

// The modal dialog around the page in use.
HWND MainDialog() {
  HWND dialog = platform::host::TopmostDialog();
  while (dialog != nullptr && !platform::host::IsModalDialog(dialog)) dialog = GetParent(dialog);
  return dialog;
}

// Runs the main dialog; `whileShown` runs once it is on the screen, then the
// dialog ends.
void RunMainDialog(Program& program, const std::function<void()>& whileShown) {
  KarvelConfig config(program.instance);
  config.Load(program.instance);
  config.AddMainPages();
  bool ended = false;
  platform::host::SetIdleHandler([&] {
    HWND dialog = MainDialog();
    if (ended || dialog == nullptr) return false;
    PaintAll(dialog);
    whileShown();
    ended = true;
    EndDialog(dialog, IDCANCEL);
    // Wakes the dialog's loop, which then sees that it has ended.
    PostMessage(dialog, WM_NULL, 0, 0);
    return true;
  });
  config.Run(nullptr);
  platform::host::SetIdleHandler(nullptr);
}

void BM_ConfigStart(benchmark::State& state) {
  Program& program = TheProgram();
  const double reference = PluginLoadNanoseconds();
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) RunMainDialog(program, [] {});
  const double perIteration =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count() /
      static_cast<double>(state.iterations());
  state.counters["x_plugin_load"] = perIteration / reference;
  bench::CompareWith(state, "BM_PluginLoad");
}
BENCHMARK(BM_ConfigStart)->Unit(benchmark::kMillisecond);

void BM_TabChange(benchmark::State& state) {
  Program& program = TheProgram();
  RunMainDialog(program, [&] {
    HWND dialog = MainDialog();
    HWND tabs = GetDlgItem(dialog, IDC_MAIN_TABS);
    int tab = 0;
    for (auto _ : state) {
      tab = (tab + 1) % 7;
      SendMessage(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
      NMHDR notice{tabs, IDC_MAIN_TABS, TCN_SELCHANGE};
      SendMessage(dialog, WM_NOTIFY, IDC_MAIN_TABS, reinterpret_cast<LPARAM>(&notice));
      PaintAll(dialog);
    }
  });
  bench::CompareWith(state, "BM_PluginLoad");
}
BENCHMARK(BM_TabChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
