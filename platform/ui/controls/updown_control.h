// The up-down class (UPDOWN_CLASS): two arrows that step a number, usually
// shown in a buddy edit.
#pragma once

namespace platform::ui {

void RegisterUpDownClass();

}  // namespace platform::ui
