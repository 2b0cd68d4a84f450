// The Edit class, single-line.
#pragma once

namespace platform::ui {

void RegisterEditClass();

}  // namespace platform::ui
