// The Static class: labels, hidden place markers, colour fields, icons.
#pragma once

namespace platform::ui {

void RegisterStaticClass();

}  // namespace platform::ui
