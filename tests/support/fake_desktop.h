#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace kiv::test {

struct ShownBox {
  std::string text;  ///< UTF-8, like the caption.
  std::string caption;
  platform::BoxStyle style;
  platform::BoxOwner owner;
};

/// Takes the place of the platform's boxes and clock.
struct FakeDesktop {
  std::vector<ShownBox> boxes;
  std::deque<platform::BoxAnswer> answers;  ///< Given first; after them every box is cancelled.
  bool hasActiveWindow = false;
  int beeps = 0;
  std::vector<int> sleeps;            ///< In milliseconds, in order.
  std::function<void()> whileAsleep;  ///< Runs in each sleep, once it is counted.
  std::vector<platform::Input> discarded;
  platform::LocalTime now{2024, 7, 5, 9, 5, 7};
};

FakeDesktop& Desktop();

}  // namespace kiv::test
