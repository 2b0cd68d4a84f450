// A fresh device folder per test, removed afterwards; the process id keeps
// test runs of other build folders on the same machine out of it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace device {

inline std::filesystem::path FreshFolder(const std::string& purpose) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir =
      std::filesystem::path(testing::TempDir()) / (purpose + "_" + info->test_suite_name() + "_" +
                                                   info->name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace device
