// Steps a test plays into the program: one per idle turn of whichever
// dialog's loop is running. The idle handler goes with the object, so a
// test that fails half-way leaves no steps behind for the next.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/headless/host.h"

namespace config_test {

class IdleSteps {
 public:
  explicit IdleSteps(std::deque<std::function<void()>> steps) : pending(std::move(steps)) {
    platform::host::SetIdleHandler([this] {
      if (pending.empty()) return false;
      auto step = std::move(pending.front());
      pending.pop_front();
      step();
      return true;
    });
  }
  ~IdleSteps() { platform::host::SetIdleHandler(nullptr); }
  IdleSteps(const IdleSteps&) = delete;
  IdleSteps& operator=(const IdleSteps&) = delete;

 private:
  std::deque<std::function<void()>> pending;
};

}  // namespace config_test
