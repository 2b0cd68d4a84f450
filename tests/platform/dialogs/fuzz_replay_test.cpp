/*
 * Replays each regular file among the stored fuzz inputs through ReadResourceBytes as an ordinary
 * test, finding the folder through PM_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "fuzz/platform/read_resource_bytes.h"

namespace {

TEST(ResourceFuzzReplayTest, EveryKeptInputIsReadWithoutFault) {
  const char* source = std::getenv("PM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path folder =
      std::filesystem::path(source) / "tests" / "platform" / "dialogs" / "fuzz_inputs";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Its own buffer, exactly as long as the input, so that the sanitizer
    // sees any read past it.
    const std::string data = bytes.str();
    // An empty input still allocates one byte, so the pointer handed on is a real address while
    // the size passed with it stays 0.
    auto copy = std::make_unique<std::uint8_t[]>(data.size() + (data.empty() ? 1 : 0));
    std::memcpy(copy.get(), data.data(), data.size());
    SCOPED_TRACE(entry.path().filename().string());
    ReadResourceBytes(copy.get(), data.size());
    ++replayed;
  }
  // An empty folder would otherwise let the test pass with nothing read.
  EXPECT_GT(replayed, 0);
}

}  // namespace
