// The kept inputs of each fuzz target (its seeds and whatever it once broke
// on), through the same code the target runs; the sanitizers turn a fault
// into a failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/inputs/fuzz_inputs.h"

namespace {

// The name serves twice: as the folder under tests/fuzz/inputs and as the suffix of the test's
// name.
struct Target {
  const char* name;
  void (*input)(const std::uint8_t*, std::size_t);
};

class FuzzReplay : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryKeptInputIsReadWithoutFault) {
  // The inputs are read from the source tree, so this variable must be set when the test runs;
  // without it the test fails rather than being skipped.
  const char* source = std::getenv("PM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const auto folder = std::filesystem::path(source) / "tests" / "fuzz" / "inputs" / GetParam().name;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    // An empty file leaves the string empty, and the target is then called with size 0.
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    // Adds the file's name to any failure reported while this input runs.
    SCOPED_TRACE(entry.path().filename().string());
    GetParam().input(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    ++replayed;
  }
  // An empty folder fails, so a target cannot pass without having read anything.
  EXPECT_GT(replayed, 0);
}

// The suffix may contain only letters, digits and underscores, and must be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         testing::Values(Target{"registry", fuzz_inputs::RegistryText},
                                         Target{"shortcut", fuzz_inputs::ShortcutText},
                                         Target{"shell_icon", fuzz_inputs::ShellIcon},
                                         Target{"script", fuzz_inputs::Script},
                                         Target{"png", fuzz_inputs::Png},
                                         Target{"command", fuzz_inputs::CommandValue}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
