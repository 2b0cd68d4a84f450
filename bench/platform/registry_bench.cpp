// Loading and saving a registry of many sibling keys, beside a plain scan of
// the same bytes for their lines: both must grow linearly with the file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/support/ratios.h"
#include "platform/registry/registry_file.h"

namespace {

// `count` keys side by side under one parent, each with one value, as a
// device with many installed items would have them.
std::string ManySiblings(int count) {
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 80);
  for (int i = 0; i < count; ++i) {
    text += "[HKEY_LOCAL_MACHINE\\Software\\Apps\\Item";
    text += std::to_string(i);
    text += "]\n\"DLL\"=sz:\\Windows\\item.dll\n";
  }
  return text;
}

void BM_PlainLineScan(benchmark::State& state) {
  const std::string text = ManySiblings(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
      ++lines;
      p = static_cast<const char*>(nl) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadRegistryText(benchmark::State& state) {
  const std::string text = ManySiblings(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string problems;
    platform::registry::Tree tree = platform::registry::ReadRegistryText(text, &problems);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  bench::CompareWith(state, "BM_PlainLineScan/" + std::to_string(state.range(0)));
}

void BM_WriteRegistryText(benchmark::State& state) {
  const std::string text = ManySiblings(static_cast<int>(state.range(0)));
  const platform::registry::Tree tree = platform::registry::ReadRegistryText(text, nullptr);
  for (auto _ : state) {
    std::string written = platform::registry::WriteRegistryText(tree);
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  bench::CompareWith(state, "BM_PlainLineScan/" + std::to_string(state.range(0)));
}

}  // namespace

BENCHMARK(BM_PlainLineScan)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRegistryText)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRegistryText)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv); }
