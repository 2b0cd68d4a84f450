// Message boxes on the device screen, for a person at the desktop window:
// the box is drawn over whatever is shown, takes the stylus and the keys
// until one of its buttons is chosen, and answers that button.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/types.h"
#include "platform/ui/host.h"

namespace device {

inline constexpr char16_t kMessageBoxClass[] = u"DeviceMessageBox";

struct MessageBoxGeometry {
  RECT box{};  // screen coordinates
  RECT caption{};
  RECT text{};
  std::vector<RECT> buttons;  // in the order of MessageBoxButtons(type)
};

// Where the box for `record` goes on the current screen.
MessageBoxGeometry LayOutMessageBox(const platform::host::MessageBoxRecord& record);

// Shows the box and waits for the answer; nothing when the type has no
// buttons. A quit request while it waits ends it with the first button.
std::optional<int> ShowMessageBoxOnScreen(const platform::host::MessageBoxRecord& record);

// Makes every message box show on the screen while it lives.
class ScreenMessageBoxes {
 public:
  ScreenMessageBoxes();
  ~ScreenMessageBoxes();
  ScreenMessageBoxes(const ScreenMessageBoxes&) = delete;
  ScreenMessageBoxes& operator=(const ScreenMessageBoxes&) = delete;
};

}  // namespace device
