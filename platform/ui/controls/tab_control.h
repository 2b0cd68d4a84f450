// The tab control (WC_TABCONTROL) with its tabs along the bottom, as the
// device shows them, scrolled by two arrow buttons when they do not fit.
#pragma once

namespace platform::ui {

void RegisterTabControlClass();

}  // namespace platform::ui
