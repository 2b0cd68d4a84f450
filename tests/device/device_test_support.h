// A fresh device folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace device {

inline std::filesystem::path FreshFolder(const std::string& purpose) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  // The process's number too: other checkouts may run the same tests now.
  std::filesystem::path dir = std::filesystem::path(testing::TempDir()) /
                              (purpose + "_" + std::to_string(::getpid()) + "_" +
                               info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace device
