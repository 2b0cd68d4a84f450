/*
 * Feeds each regular file of the kept fuzz folder to LoadIniBytes as raw bytes; the folder is
 * found through PM_SOURCE_DIR, and without that variable the test fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/model/load_ini_bytes.h"

namespace {

TEST(FuzzReplayTest, EveryKeptInputLoadsWithoutFault) {
  const char* source = std::getenv("PM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path folder =
      std::filesystem::path(source) / "tests" / "model" / "fixtures" / "fuzz";
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    SCOPED_TRACE(entry.path().filename().string());
    // The sanitizers turn any fault into a failure of this test.
    LoadIniBytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    ++replayed;
  }
  // An empty folder would run no load at all and still pass, so at least one replay is required.
  EXPECT_GT(replayed, 0);
}

}  // namespace
