// The ComboBox class in the drop-down list style (every combo box style is
// shown as one): the selected entry's text beside a drop-down button, and a
// list that drops over whatever lies below or above it.
#pragma once

namespace platform::ui {

void RegisterComboBoxClass();

}  // namespace platform::ui
