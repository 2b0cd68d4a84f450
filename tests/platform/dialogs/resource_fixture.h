// The test dialogs' resources (test_dialogs.rc, linked into the test
// program by pm_module_resources) under a stand-in instance.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/modules/exports.h"
#include "platform/modules/host.h"
#include "platform/modules/resources.h"
#include "tests/platform/dialogs/test_resources.h"

namespace dialog_test {

inline HINSTANCE TestInstance() {
  const HINSTANCE instance = platform::host::MakeFakeInstance(u"\\Windows\\dialogtests.exe");
  platform::host::RegisterResources(instance, pm_resources);
  return instance;
}

// The bytes of one resource, as its module holds them.
inline std::string ResourceBytes(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
  const HRSRC found = FindResource(instance, name, type);
  if (found == nullptr) return {};
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(instance, found)));
  return std::string(bytes, SizeofResource(instance, found));
}

}  // namespace dialog_test
