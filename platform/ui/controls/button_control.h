// The Button class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons.
#pragma once

namespace platform::ui {

void RegisterButtonClass();

}  // namespace platform::ui
