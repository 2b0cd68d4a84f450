// A fresh device root folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/host.h"

class DeviceRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    base = std::filesystem::temp_directory_path() /
           (std::string("pm-files-") + info->test_suite_name() + "-" + info->name() + "-" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    root = base / "device";
    std::filesystem::create_directories(root);
    platform::host::SetDeviceRoot(root);
    platform::host::ClearFileFailures();
  }
  void TearDown() override {
    platform::host::ClearFileFailures();
    std::filesystem::remove_all(base);
  }

  // Writes a host file below the root (folders made as needed).
  void HostFile(const std::filesystem::path& relative, const std::string& contents = "x") {
    std::filesystem::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << contents;
  }
  std::string HostContents(const std::filesystem::path& relative) {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path base;  // holds the root and a folder beside it
  std::filesystem::path root;
};
