// A generated 20,000-line configuration: [Settings], both attribute
// sections, then one command field with thousands of button sections. The
// same lines are read four ways: by the model (what the plug-in does at
// every load), by the parser alone with empty handlers, by inih as UTF-8
// with an empty handler, and by a plain buffered scan that only finds the
// line ends. The last is the floor: reading the bytes at all.
#include <benchmark/benchmark.h>
#include <ini.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

constexpr int kLines = 20000;

std::u16string GeneratedText() {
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
  for (int i = 0; lines < kLines; ++i) {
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
  Files() {
    root = std::filesystem::temp_directory_path() / ("pm_bench_ini_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    platform::host::SetDeviceRoot(root);
    HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Pelmora.dll");
    platform::host::RegisterResources(instance, pm_reader_texts_de);
    SetStringModule(instance);

    const std::u16string text = GeneratedText();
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

Files& TheFiles() {
  static Files files;
  return files;
}

void BM_ModelLoad(benchmark::State& state) {
  Files& files = TheFiles();
  for (auto _ : state) {
    KarvelData model;
    RegisterPageMakers(model);
    benchmark::DoNotOptimize(model.LoadFile(u"\\Pelmora.ini"));
    if (!platform::host::MessageBoxes().empty()) state.SkipWithError("the file was reported");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

class SilentParser : public IniParser {
 public:
  using IniParser::Parse;
  int OnSection(const WCHAR*, int) override { return 1; }
  bool OnKeyValue(int, const WCHAR*, int, const WCHAR*, int) override { return true; }
};

void BM_ParserOnly(benchmark::State& state) {
  Files& files = TheFiles();
  for (auto _ : state) {
    SilentParser parser;
    benchmark::DoNotOptimize(parser.Parse(u"\\Pelmora.ini"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(BM_ParserOnly)->Unit(benchmark::kMillisecond);

int EmptyHandler(void*, const char*, const char*, const char*) { return 1; }

void BM_Inih(benchmark::State& state) {
  Files& files = TheFiles();
  const std::string path = (files.root / "Pelmora.utf8.ini").string();
  for (auto _ : state) benchmark::DoNotOptimize(ini_parse(path.c_str(), EmptyHandler, nullptr));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(BM_Inih)->Unit(benchmark::kMillisecond);

void BM_BufferedScan(benchmark::State& state) {
  Files& files = TheFiles();
  const std::string path = (files.root / "Pelmora.ini").string();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    unsigned char buffer[16 * 1024];
    std::size_t lines = 0;
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      for (std::size_t i = 0; i + 1 < got; i += 2) lines += buffer[i] == '\n' && buffer[i + 1] == 0;
    }
    std::fclose(file);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files.bytes));
}
BENCHMARK(BM_BufferedScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
