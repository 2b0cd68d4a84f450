// Generated configurations of 1,000 to 800,000 lines: [Settings], both
// attribute sections, then one command field with button sections. The same
// lines are read five ways: by the model (what the plug-in does at every
// load), by the parser alone with empty handlers, by inih as UTF-8 with an
// empty handler, and by a plain read() with a memchr scan for the line ends,
// the floor: reading the bytes at all. Freeing a loaded model and loading
// into a model that already holds the file (a reload) are measured apart,
// and so is the part of a reload that ends the old pages; each freeing is
// set beside the size before it, scaled by the lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <ini.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratios.h"
#include "model/ini_parser.h"
#include "model/karvel_data.h"
#include "model/string_module.h"
#include "pages/page_makers.h"
#include "platform/files/host.h"
#include "platform/modules/host.h"
#include "platform/text/utf8.h"
#include "platform/ui/host.h"
#include "tools/pelmora-lint/reader_texts.h"

namespace {

std::u16string GeneratedText(int wantedLines) {
  std::u16string text =
      u"[Settings]\r\nhMargin = 3\r\nvMargin = 3\r\nHeightTitle = 16\r\nVisibleTitles = 4\r\n"
      u"FontSize = 11\r\nFontName = DejaVu Sans\r\nActiveTextColor = FFFFFF\r\n"
      u"ActiveBkColor = 203040\r\nGridColor = 808080\r\nTextColor = C0C0C0\r\n"
      u"AlphaNormal = 50\r\nAlphaActive = 20\r\nSlideAnimation = Cube\r\n"
      u"ClickAnimation = Turn\r\nAnimationDuration = 300\r\nAcceleration = SpeedUp\r\n"
      u"MaxExecutionMove = 12\r\nTitlePos = Bottom\r\nReturnStartPage = 60000\r\n\r\n"
      u"[NormalIconAttributes]\r\nSize = 32\r\nScale = 90\r\nAddAlpha = -10\r\n\r\n"
      u"[PushedIconAttributes]\r\nSize = 48\r\nGray = yes\r\nAdd = 20\r\n\r\n\r\n"
      u"[IconField]\r\n\r\n[Page]\r\nTitle = Programs\r\nActive = yes\r\n";
  int lines = 0;
  for (char16_t c : text) lines += c == u'\n';
  for (int i = 0; lines < wantedLines; ++i) {
    const std::u16string n = platform::text::FromUtf8(std::to_string(i));
    text += u"\r\n[TextButton]\r\nText = Program " + n + u"\r\nCommand = \"\\Windows\\prog" + n +
            u".exe\" -open \"\\My Documents\\file" + n + u".txt\"\r\n";
    lines += 4;
  }
  return text;
}

// The generated file, in UTF-16 for the model and in UTF-8 for inih, in a
// device folder of its own.
struct Files {
  explicit Files(int lines) {
    root = std::filesystem::temp_directory_path() /
           ("pm_bench_ini_" + std::to_string(::getpid()) + "_" + std::to_string(lines));
    std::filesystem::create_directories(root);
    platform::host::SetDeviceRoot(root);
    HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Pelmora.dll");
    platform::host::RegisterResources(instance, pm_reader_texts_de);
    SetStringModule(instance);

    const std::u16string text = GeneratedText(lines);
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : text) {
      utf16 += static_cast<char>(c & 0xFF);
      utf16 += static_cast<char>(c >> 8);
    }
    std::ofstream(root / "Pelmora.ini", std::ios::binary) << utf16;
    std::ofstream(root / "Pelmora.utf8.ini", std::ios::binary) << platform::text::ToUtf8(text);
    bytes = utf16.size();
  }
  ~Files() { std::filesystem::remove_all(root); }

  std::filesystem::path root;
  std::size_t bytes = 0;
};

// One set of files per size, made once and kept for the run; the device
// root follows the size asked for.
Files& TheFiles(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<Files>> files;
  const int lines = static_cast<int>(state.range(0));
  std::unique_ptr<Files>& entry = files[lines];
  if (!entry) entry = std::make_unique<Files>(lines);
  platform::host::SetDeviceRoot(entry->root);
  return *entry;
}

constexpr int kSizes[] = {1000, 20000, 200000, 800000};

void Sizes(benchmark::internal::Benchmark* b) {
  for (int lines : kSizes) b->Arg(lines);
  b->Unit(benchmark::kMillisecond);
}

// The size before this one, or 0 for the smallest.
int SmallerSize(int lines) {
  int smaller = 0;
  for (int size : kSizes) {
    if (size < lines) smaller = size;
  }
  return smaller;
}

// Sets the figure beside the size before it of its own family times the
// growth in lines, so that 1.00 is linear; the smallest size beside
// `firstReference` of the same size.
void CompareWithSmallerSize(benchmark::State& state, const std::string& family,
                            const std::string& firstReference) {
  const int lines = static_cast<int>(state.range(0));
  if (const int smaller = SmallerSize(lines); smaller != 0) {
    bench::CompareWith(state, family + std::to_string(smaller),
                       static_cast<double>(lines) / smaller);
  } else {
    bench::CompareWith(state, firstReference + std::to_string(lines));
  }
}

// Bytes the heap hands out, as the allocator counts them.
std::size_t HeapBytesInUse() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

// A fresh load; the model is freed outside the timing.
void BM_ModelLoad(benchmark::State& state) {
  Files& files = TheFiles(state);
  const std::size_t before = HeapBytesInUse();
  std::size_t held = 0;
  for (auto _ : state) {
    auto model = std::make_unique<KarvelData>();
    RegisterPageMakers(*model);
    benchmark::DoNotOptimize(model->LoadFile(u"\\Pelmora.ini"));
    if (!platform::host::MessageBoxes().empty()) state.SkipWithError("the file was reported");
    state.PauseTiming();
    held = HeapBytesInUse() - before;
    model.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
  // What the loaded model holds of the heap: every new page of it is a page
  // fault for a fresh load.
  state.counters["held_per_line"] = static_cast<double>(held) / static_cast<double>(state.range(0));
  bench::CompareWith(state, "BM_Inih/" + std::to_string(state.range(0)));
}
BENCHMARK(BM_ModelLoad)->Apply(Sizes);

// Freeing a loaded model, alone.
void BM_ModelFree(benchmark::State& state) {
  TheFiles(state);
  for (auto _ : state) {
    state.PauseTiming();
    auto model = std::make_unique<KarvelData>();
    RegisterPageMakers(*model);
    model->LoadFile(u"\\Pelmora.ini");
    state.ResumeTiming();
    model.reset();
  }
  // Freeing is linear when this stays the same at every size, and when each
  // size takes what the size before it took, times the growth in lines (the
  // ratio then is 1); the smallest size is compared with its load.
  state.counters["per_line"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  CompareWithSmallerSize(state, "BM_ModelFree/", "BM_ModelLoad/");
}
BENCHMARK(BM_ModelFree)->Apply(Sizes);

// What a reload frees before it reads: the pages and their items end, the
// model keeps its blocks. Set beside the size before it, as freeing is; the
// difference to freeing is the heap giving the blocks back to the system.
void BM_ModelClear(benchmark::State& state) {
  TheFiles(state);
  KarvelData model;
  RegisterPageMakers(model);
  for (auto _ : state) {
    state.PauseTiming();
    model.LoadFile(u"\\Pelmora.ini");
    state.ResumeTiming();
    model.ClearPages();
  }
  CompareWithSmallerSize(state, "BM_ModelClear/", "BM_ModelFree/");
}
BENCHMARK(BM_ModelClear)->Apply(Sizes);

// "Reload ini": the same model loads the file again, freeing what it held.
void BM_ModelReload(benchmark::State& state) {
  Files& files = TheFiles(state);
  KarvelData model;
  RegisterPageMakers(model);
  model.LoadFile(u"\\Pelmora.ini");
  for (auto _ : state) benchmark::DoNotOptimize(model.LoadFile(u"\\Pelmora.ini"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
  bench::CompareWith(state, "BM_ModelLoad/" + std::to_string(state.range(0)));
}
BENCHMARK(BM_ModelReload)->Apply(Sizes);

class SilentParser : public IniParser {
 public:
  using IniParser::Parse;
  int OnSection(const WCHAR*, int) override { return 1; }
  bool OnKeyValue(int, const WCHAR*, int, const WCHAR*, int) override { return true; }
};

void BM_ParserOnly(benchmark::State& state) {
  Files& files = TheFiles(state);
  for (auto _ : state) {
    SilentParser parser;
    benchmark::DoNotOptimize(parser.Parse(u"\\Pelmora.ini"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
  bench::CompareWith(state, "BM_PlainRead/" + std::to_string(state.range(0)));
}
BENCHMARK(BM_ParserOnly)->Apply(Sizes);

int EmptyHandler(void*, const char*, const char*, const char*) { return 1; }

void BM_Inih(benchmark::State& state) {
  Files& files = TheFiles(state);
  const std::string path = (files.root / "Pelmora.utf8.ini").string();
  for (auto _ : state) benchmark::DoNotOptimize(ini_parse(path.c_str(), EmptyHandler, nullptr));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
  bench::CompareWith(state, "BM_PlainRead/" + std::to_string(state.range(0)));
}
BENCHMARK(BM_Inih)->Apply(Sizes);

// The floor: the bytes read with read() in large blocks and their line
// ends found with memchr (the low byte of a UTF-16 line feed).
void BM_PlainRead(benchmark::State& state) {
  Files& files = TheFiles(state);
  const std::string path = (files.root / "Pelmora.ini").string();
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t lines = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
      const char* p = buffer.data();
      const char* end = p + got;
      while (
          (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))))
        ++lines, ++p;
    }
    ::close(fd);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(BM_PlainRead)->Apply(Sizes);

}  // namespace

// The repetitions of all benchmarks run in random turns, so that a slow
// stretch of a shared machine falls on a figure and its reference alike;
// flags given on the command line still win.
int main(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  args.push_back(interleaved.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  return bench::RunWithRatios(static_cast<int>(args.size()), args.data());
}
