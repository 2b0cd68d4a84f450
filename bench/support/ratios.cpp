/*
 * Prints, after the usual benchmark console report, a table that sets each figure's median time
 * against that of the benchmark it named as its reference. The name travels through the run's
 * label: CompareWith writes it there, and the reporter parses it back as results arrive. Rows are
 * printed only once everything has run, so a reference may run before or after the figures that
 * name it. RunWithRatios ties this together by putting default flags ahead of the caller's and
 * handing the reporter to the library.
 */
#include "bench/support/ratios.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {
namespace {

constexpr char kPrefix[] = "vs ";
constexpr char kTimes[] = " x ";
// Compared as a whole argument, so only this exact spelling makes the table sorted.
constexpr char kRandomTurns[] = "--benchmark_enable_random_interleaving=true";

double Seconds(const benchmark::BenchmarkReporter::Run& run) {
  // The adjusted time is in the run's own unit, and the multiplier is units per second: 250 us
  // gives 250 / 1e6 = 0.00025 s. Runs with different units can then be divided by each other.
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string Readable(double seconds) {
  char text[32];
  if (seconds < 1e-6) {
    std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
  } else if (seconds < 1e-3) {
    std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
  } else {
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  }
  return text;
}

// The console's report, then the medians side by side.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // A single repetition is its own median.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      const std::string name = run.run_name.str();
      // Must come before the assignment below, which creates the entry. A name reported again
      // keeps its first place and takes the newer time.
      if (medians.count(name) == 0) order.push_back(name);
      medians[name] = Seconds(run);
      if (run.report_label.rfind(kPrefix, 0) == 0) {
        std::string reference = run.report_label.substr(sizeof kPrefix - 1);
        const std::size_t times = reference.find(kTimes);
        // "vs Copy/64 x 2.000000" gives the reference "Copy/64" and the scale 2; without the
        // separator the whole rest is the name and the scale is 1.
        scales[name] = times == std::string::npos ? 1.0 : std::stod(reference.substr(times + 3));
        references[name] = reference.substr(0, times);
      }
    }
  }

  // Runs taken in random turns arrive in that order; their table is put in
  // the order of names, sizes by number.
  void SortTable() { sorted = true; }

  void SortOrder() {
    // "Parse/512" becomes ("Parse", 512) and so comes before "Parse/1024", which plain text order
    // would put first. A name without a slash counts as size 0, and equal keys keep their order of
    // arrival.
    auto key = [](const std::string& name) {
      const std::size_t slash = name.find('/');
      const std::string family = name.substr(0, slash);
      const double size = slash == std::string::npos ? 0 : std::atof(name.c_str() + slash + 1);
      return std::make_pair(family, size);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (references.empty()) return;
    if (sorted) SortOrder();
    std::printf("\n%-58s %12s  %-40s %12s %8s\n", "figure (median)", "time", "reference", "time",
                "ratio");
    for (const std::string& name : order) {
      auto reference = references.find(name);
      // A benchmark that names no reference gets no row, though its median can still serve others.
      if (reference == references.end()) continue;
      auto base = medians.find(reference->second);
      const double own = medians[name];
      const double scale = scales[name];
      std::string shown = reference->second;
      if (scale != 1.0) {
        char times[32];
        std::snprintf(times, sizeof times, " x%g", scale);
        shown += times;
      }
      // Also keeps a zero time out of the division below.
      if (base == medians.end() || base->second <= 0) {
        std::printf("%-58s %12s  %-40s %12s %8s\n", name.c_str(), Readable(own).c_str(),
                    shown.c_str(), "not run", "-");
        continue;
      }
      // With 30 us against a reference of 10 us and a scale of 2, the ratio is 30 / 20 = 1.50;
      // above 1 the figure is slower than its scaled reference.
      const double scaled = base->second * scale;
      std::printf("%-58s %12s  %-40s %12s %8.2f\n", name.c_str(), Readable(own).c_str(),
                  shown.c_str(), Readable(scaled).c_str(), own / scaled);
    }
    std::fflush(stdout);
  }

 private:
  std::vector<std::string> order;
  std::map<std::string, double> medians;
  std::map<std::string, std::string> references;
  std::map<std::string, double> scales;
  bool sorted = false;
};

}  // namespace

void CompareWith(benchmark::State& state, const std::string& reference, double scale) {
  // The reporter splits this text at the same two constants, so both sides must change together.
  state.SetLabel(kPrefix + reference + (scale == 1.0 ? "" : kTimes + std::to_string(scale)));
}

int RunWithRatios(int argc, char** argv) {
  // The defaults go first, so that flags given on the command line win.
  std::vector<char*> args{argv[0]};
  // These strings must outlive the parsing, because args holds bare pointers into them.
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  std::string minTime = "--benchmark_min_time=0.05";
  args.push_back(repetitions.data());
  args.push_back(aggregates.data());
  args.push_back(minTime.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  bool randomTurns = false;
  // Looked for before Initialize, which takes the flags it recognizes out of the list.
  for (char* arg : args) randomTurns |= std::string(arg) == kRandomTurns;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  if (randomTurns) reporter.SortTable();
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
