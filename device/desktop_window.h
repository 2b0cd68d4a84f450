// The desktop back end: the device screen in an SDL2 window (240x320 shown
// at twice its size), the mouse as the stylus, the arrow keys and Enter as
// the navigation keys, typed text as text input. Closing the window switches
// the device off cleanly.
#pragma once

namespace device {

class DeviceSession;

// Runs the device's message loop until the window is closed; returns the
// process exit status.
int RunDesktop(DeviceSession& session);

}  // namespace device
