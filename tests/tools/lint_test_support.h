// What every pelmora-lint test needs: files in a folder of its own, the
// device's UTF-16 text, and one run of the lint with its two outputs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// UTF-16 LE with its byte-order mark, the text as it stands.
std::string Utf16File(std::u16string_view text);

class LintFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;  // also forgets the file failures a test set

  // Writes `bytes` to `name` below the folder; answers its host path.
  std::string Write(const std::string& name, const std::string& bytes);
  static std::string Read(const std::string& file);
  // The names in the folder: what a careful write left beside the file.
  std::vector<std::string> Files() const;
  // Runs the lint with `arguments`; `out` and `err` hold this run alone.
  int Run(const std::vector<std::string>& arguments);

  std::filesystem::path folder;
  std::ostringstream out;
  std::ostringstream err;
};
